#pragma once
// The named arguments every picture of the map takes besides the surface, the
// plot state, the model and the axis texts. Each picture's own record adds
// its selectors to these.

#include <cstdint>

#include "drawing/core/Diagram.h"
#include "drawing/core/DrawingSurface.h"

namespace cambrel {

struct TPictureArgs {
  TLogFont LogFont;  // the window's font, template of every text
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;  // the device rectangle
  std::uint16_t LabelMode = LabelsFirst;  // where the grid curves are labelled
  std::uint16_t GridMode = 0;             // 0 none, 1 coarse, 2 fine
  bool InitializePic = false;             // first drawing: the picture may choose its ranges
  bool OnPrinter = false;
  std::uint8_t FirstLine = 0, LastLine = 0;  // the speed lines drawn
  // The requested ranges, 0 = automatic; the ranges drawn are the scale's.
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};

// Colours $BBGGRR the pictures share.
inline constexpr TColor PictureGrey = 0x808080;
inline constexpr TColor PictureBlue = 0xFF0000;
inline constexpr TColor PictureWhite = 0xFFFFFF;
inline constexpr TColor PictureYellow = 0x00FFFF;

// A TDiagramArgs with the picture's rectangle, font, grid mode, printer flag,
// line range and ranges filled in, straight lines, no labels.
TDiagramArgs PictureDiagramArgs(const TPictureArgs& a);

// The line range of a picture within the map's lines: false when the map has
// none or the range is empty.
bool PictureLineRange(const MapModel& m, const TPictureArgs& a, std::uint8_t& first, std::uint8_t& last);

// The line range to draw; when there is none, or the grid has fewer than 2
// beta lines, the frame alone is drawn with d and the result is false.
bool PictureLinesOrFrame(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TPictureArgs& a,
                         TDiagramArgs& d, std::uint8_t& first, std::uint8_t& last);

// The reference marker: a circle of the symbol size in the marker colour at
// the nearest device point of (x, y), when the point is finite.
void DrawReferenceMarker(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, double x, double y);

}  // namespace cambrel
