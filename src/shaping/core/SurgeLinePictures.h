#pragma once
// What the surge-line window draws: the grid speed lines, the measured lines
// over them as the data editor shows them, the grid's surge line with a square
// at each line's surge point, and the measured surge points in red.

#include <array>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/EditorPlotSettings.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

// Device position of each line's surge point as drawn, lines 1..60.
using SurgePointPositions = std::array<TPoint, MaxLines + 1>;

// The whole picture on width x height; the ranges requested in ps are used
// and written back (automatic ranges take in every surge point); `drawn`
// receives the surge points' positions.
void DrawSurgeLinePlot(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const EditorPlotSettings& s,
                       const TAxisTexts& texts, int width, int height, SurgePointPositions& drawn);

// The dashed red surge line through points 1..count and the square marks.
void DrawSurgeLine(DrawingSurface& canvas, TPlotState& ps, int count, const Parameter_Values& flow,
                   const Parameter_Values& pressureRatio, SurgePointPositions& drawn);

// The measured surge points of the lines not made by interpolation, red, in
// the line's symbol, sized to the picture's width.
void DrawSurgePoints(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, int width);

}  // namespace cambrel
