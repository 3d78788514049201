#pragma once
// The drawing state: the current diagram's world-to-device scaling and what
// every primitive shares (pen widths, font heights, axis texts, the display
// list). The caller owns one TPlotState and hands it by reference to every
// drawing routine; a window with several paint boxes keeps a PictureScaleSlot per
// paint box and loads it before it draws or converts a mouse position.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "drawing/core/TextBox.h"

namespace cambrel {

class LabelEngine;

// The label engines that keep labels handed over with a plot state, to be
// written with it once the picture is drawn. A plot state that ends first (a
// drawing that keeps one of its own inside a picture) has its labels placed
// as it ends, while it can still take them. A copy keeps none.
class PendingLabels {
 public:
  PendingLabels() = default;
  PendingLabels(const PendingLabels&) {}
  PendingLabels& operator=(const PendingLabels&) { return *this; }
  ~PendingLabels();

  void Hold(LabelEngine* engine);
  void Release(LabelEngine* engine);

 private:
  std::vector<LabelEngine*> engines_;
};

struct TPlotScale {
  // Per axis: a world value x is drawn as the scaled value
  // s = (x - ScaleDelta) / 10^Exponent; Lowest/Highest are the first and last
  // tick in scaled units, Scale is device units per scaled unit.
  double LowestX = 0, HighestX = 1;
  double ScaleDeltaX = 0;
  double ScaleX = 1;
  std::int8_t ExponentX = 0;  // a multiple of 3
  double TickStepX = 1;
  std::int32_t Xorigin = 0;  // device x of the plot area's left edge
  std::int32_t Xpixels = 1;

  double LowestY = 0, HighestY = 1;
  double ScaleDeltaY = 0;
  double ScaleY = 1;
  std::int8_t ExponentY = 0;
  double TickStepY = 1;
  std::int32_t Yorigin = 0;  // device y of the plot area's bottom edge
  std::int32_t Ypixels = 1;

  // Requested world range of the next diagram; min = max = 0 means automatic.
  double min_x = 0, max_x = 0, min_y = 0, max_y = 0;
};

// Axis number texts, used at 1..20; "*" marks a tick without a number.
using TickLabelArray = std::array<std::string, 21>;

struct TPlotState : TPlotScale {
  // Every pen is a width factor times PenScale device units wide.
  std::uint8_t PenScale = 1;
  std::uint8_t LineWidth = 1;       // ticks, grid, symbols
  std::uint8_t CurveLineWidth = 2;  // data curves and the page pen
  std::uint8_t AxisLineWidth = 3;   // axis lines and the plot frame

  double SymbolSize = 1;
  std::uint16_t SymbolKind = 0;
  // The symbol fill colour of the data plots is SymbolFillColor of the map
  // model's picture settings.
  std::uint16_t GridLineStyle = 0;  // 0 none, 1 coarse, 2 fine

  std::int32_t PageWidth = 0, PageHeight = 0;
  std::int32_t FontHeightBase = 12, FontHeightNormal = 12, FontHeightLarge = 14;
  std::int32_t FontHeightSmall = 10, FontHeightSmaller = 9, FontHeightSmallest = 8;
  double DashLength = 10, DashGap = 5;  // device units

  TickLabelArray XTickLabels, YTickLabels;
  std::uint8_t TickLabelCount = 0;
  std::string XBaseText, YBaseText;  // a non-zero ScaleDelta, e.g. "1000+"
  std::string XAxisExponentText, YAxisExponentText;  // "E+3", "E-3"; empty for 0
  // Where the last axes drew their numbers, base value and power of ten, so
  // that titles and line labels can keep clear of them.
  std::vector<TextBox> XNumberBoxes, YNumberBoxes;
  // The device rectangle of the current page, and the boxes of every text
  // written on it since it was laid out (headings, axis numbers and titles,
  // line and contour labels, legends), so that a label is written only where
  // it meets no other text.
  TextBox PageArea;
  std::vector<TextBox> TextBoxes;

  // While RecordPlotCommands is set the primitives append display-list lines
  // to PlotCommandList instead of drawing; coordinates are then 0.01 mm of a
  // metafile page of MetafilePageWidth x MetafilePageHeight.
  bool RecordPlotCommands = false;
  std::vector<std::string> PlotCommandList;
  std::int32_t MetafilePageWidth = 0, MetafilePageHeight = 0;
  // The placeable Windows metafile built by ReplayPlotToMetafile.
  std::vector<std::uint8_t> PlotMetafile;
  std::string LastMetafileName;

  // Injected by the window (or a tool), so that pictures do not change with
  // the day or the machine: the date of the page stamp, already formatted,
  // and the system's decimal separator.
  std::string PageStampDate;
  char DecimalSeparator = '.';

  // Switches of the map pictures, chosen in one window and in force for all.
  bool PlotOverMachNumber = false;  // x axis Mach number instead of corrected flow
  // Contours on the map: 1 efficiency, 2 work coefficient H/N², 3 exit
  // corrected flow.
  std::uint8_t ContourKind = 2;
  // The variant of the secondary map's loss picture (its Kind, 1..3).
  std::uint8_t WorkCoefficientKind = 2;
  // The number of efficiency levels the last contour picture drew. The map
  // pictures take it by reference; MapPlotOption() is the same storage.
  std::uint8_t ContourLevelCount = 0;
  std::uint8_t& MapPlotOption() { return ContourLevelCount; }

  // Drawing errors (such as "Label Origin Error") collected while painting;
  // the window shows them after the paint and clears the list.
  std::vector<std::string> DrawingErrors;

  // Last, so that it ends first, while the rest can still take its labels.
  PendingLabels Pending;
};

// The part of the scaling a window keeps per paint box.
struct PictureScaleSlot {
  double ScaleDeltaX_ = 0;
  std::int32_t Xorigin_ = 0, Xpixels_ = 1;
  double ScaleX_ = 1, LowestX_ = 0;
  std::int8_t ExponentX_ = 0;
  double ScaleDeltaY_ = 0;
  std::int32_t Yorigin_ = 0, Ypixels_ = 1;
  double ScaleY_ = 1, LowestY_ = 0;
  std::int8_t ExponentY_ = 0;
  double min_x_ = 0, max_x_ = 0, min_y_ = 0, max_y_ = 0;
};

void StoreScaleSlot(const TPlotScale& scale, PictureScaleSlot& slot);
void LoadScaleSlot(const PictureScaleSlot& slot, TPlotScale& scale);

// A requested world range of a picture; all 0 scales automatically.
struct PlotRange {
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  bool Automatic() const { return XMin == 0 && XMax == 0 && YMin == 0 && YMax == 0; }
};

}  // namespace cambrel
