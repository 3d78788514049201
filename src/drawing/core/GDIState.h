#pragma once
// The anti-aliased ("GDI+") layer: the same diagrams as the canvas layer, drawn
// with the fractional calls of the surface. It reads and writes the shared
// diagram state (TPlotState: scaling, plot rectangle, line-width factors,
// symbol size, axis texts) like the canvas layer does, so transforms, mouse
// read-outs and the axis-scale dialog work on its pictures unchanged; what
// only this layer uses is kept in GDIState.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/MapTypes.h"

namespace cambrel {

struct PictureSettings;

// Label boxes one picture keeps; further labels are left out.
inline constexpr int MaxMovableTexts = 120;

struct GDIState {
  // Device width of one step of a line-width factor: 1 on screen, a fraction
  // of the page width on the printer and in a metafile (SetLineWidthUnit).
  double LineWidthUnit = 1.0;
  // Set by the copy commands while the picture goes into a metafile.
  bool GDIMetafileOutput = false;
  // Set by the print helper while it prints: the page is then in millimetres,
  // and the axes keep the numbers of the picture last drawn on screen.
  bool Printing = false;
  // 5000: every marker is a circle filled with SymbolFillColor.
  std::int32_t GDIMarkerMode = 0;

  // Em heights of the texts, device units (GDIPageLayout).
  double GDITitleTextSize = 12;   // axis titles, base values
  double GDINumberTextSize = 11;  // axis numbers
  double GDISmallTextSize = 10;   // "*10", heading lines 1 and 2, line labels, point numbers
  double GDICharWidth = 7;        // the exponent digits after "*10" (a text size)
  double GDICharHeight = 8;       // heading line 3, the page stamp
  double GDITickLength = 5;
  std::int32_t SavedYpixels = 1;  // Ypixels as laid out; every frame restores it
  double GDIYSpan = 1;            // the y span handed to the y axis
  std::uint8_t GDITickLabelCount = 0;

  // The movable line labels of the last picture: entries 1..MovableTextCount
  // of TextPositions were filled by it (entry 0 is not used). The vector grows
  // as labels come, up to MaxMovableTexts entries; the shifts of its entries
  // stay from one drawing to the next until an automatic ranging clears them.
  std::int32_t MovableTextCount = 0;
  std::vector<TTextPosition> TextPositions = std::vector<TTextPosition>(1);
};

// What every routine of the layer draws with: the surface (the graphics
// object), the shared diagram state, the layer's own state, and the picture
// settings of the map model (SymbolFillColor).
struct GDIGraphics {
  DrawingSurface* Graphics;  // null: nothing can be drawn
  TPlotState& Plot;
  GDIState& State;
  const PictureSettings& Pictures;
};

// A failed check of the layer ("Assertion in GDIWriteString failed: Font size
// = 0"); GDIDiagram ends its drawing quietly on it.
class GDIAssertionFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Colours of the layer, $BBGGRR.
inline constexpr TColor GDIPictureBackground = 0xFFF8F0;  // a very light blue
inline constexpr TColor GDIGrey = 0x808080;
inline constexpr TColor GDIBlack = 0x000000;

}  // namespace cambrel
