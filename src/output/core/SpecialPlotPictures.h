#pragma once
// The special plot: formula 2 over formula 1, as grey curves through the
// grid points of each speed line with the measured points as symbols over
// them (a symbol of its own for each line), drawn from the series that the
// window evaluated when the user confirmed the formulas.

#include <cstdint>
#include <string>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/MapModel.h"
#include "output/core/SpecialPlotSeries.h"

namespace cambrel {

inline constexpr TColor SpecialPlotGrey = 0x808080;

struct SpecialPlotDrawing {
  TLogFont LogFont;
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;  // the device rectangle
  std::uint16_t LabelMode = 1;  // line labels at each line's first (1) or last (2) point
  std::uint16_t GridMode = 1;
  bool ResetRanges = true;  // automatic ranges instead of the requested ones
  bool OnPrinter = false;
  int FromLine = 1, ToLine = 1;  // "from line", "to line", in any order
  std::string XTitle, YTitle;    // the formulas as the user typed them
};

// Draws the plot. The ranges used are written back into ps.min_x .. max_y;
// the curves of every line were evaluated, those of the range are drawn.
void DrawSpecialPlot(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const SpecialPlotSeries& series,
                     const SpecialPlotDrawing& d);

}  // namespace cambrel
