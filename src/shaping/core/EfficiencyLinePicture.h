#pragma once
// The efficiency window's speed-line picture: the current speed line with
// its two neighbours in one of the six views, the beta lines marked, the
// isentropic work in the work views, the cycle points and the reference
// marker, and the line as its neighbours would give it. The picture reads
// the model and writes only the plot state and what it reports back.

#include <array>
#include <cstdint>
#include <string>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"
#include "shaping/core/EditingLinePicture.h"

namespace cambrel {

// The picture's automatic ranges for view plotType, line `line` shown with
// first..last at `zoom`: at zoom >= 1 the three lines, below that the line
// alone; efficiency views from 0.5 (or their lowest efficiency) to 0.03
// above their highest, work views from the measured works of the whole map
// scaled to the lines' speeds; then the x range widened by 0.2 of its span
// on either side and the y range 1.2 times its span times zoom around its
// centre. Below RubberBandZoom the line's data ranges as they are.
PlotRange EfficiencyLineRanges(const MapModel& m, int plotType, std::uint8_t line, std::uint8_t first,
                               std::uint8_t last, double zoom);

struct EfficiencyLinePlotArgs : EditingLineArgs {
  int PlotType = 0;
};

using EfficiencyLinePlotResult = EditingLinePoints;

// Draws the picture in the requested ranges of ps (set them first, e.g.
// from EfficiencyLineRanges); Diagram writes back the ranges it used. Points
// whose measured efficiency is missing are left out of the work views. The
// pen is left in the not-XOR mode for the drag feedback.
EfficiencyLinePlotResult DrawSpeedLinePlot(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                           const TAxisTexts& texts, const EfficiencyLinePlotArgs& a);

// The window's caption for line `line`.
std::string EfficiencyCaption(const MapModel& m, std::uint8_t line);

// Beta-line marks 2 pixels wide: NB div 2, NB div 4 and their sum.
bool WideBetaMark(int j, int nb);

}  // namespace cambrel
