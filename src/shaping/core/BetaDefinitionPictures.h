#pragma once
// What the grid window draws: the measured map with its peak-efficiency line
// and surge points, the limit lines with their handles, the beta lines between
// them, and the work coefficient at three betas over speed. Pictures read the
// map and never write it; a drawing error goes into ps.DrawingErrors.

#include <array>
#include <cstdint>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/EditorPlotSettings.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

inline constexpr const char* CrossedLimitLines = "Error:\rBeta=1 line lower than beta=0 line.";

// The measured map as the data editor shows it, in the requested ranges of ps
// (written back), on the whole paint box.
void DrawMeasuredBetaMap(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const EditorPlotSettings& s,
                         const TAxisTexts& texts, int width, int height);

// The peak-efficiency line of the measured lines (dashed magenta) and its
// legend below the plot, in the current scale. The reference-point window
// draws it over its own map as well.
void plot_peak_efficiency_line(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TLogFont& font);

// The lines of constant work coefficient H/N² of the smoothed grid over the
// map, in the current scale.
void DrawWorkCoefficientLines(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TLogFont& font);

// A red square at every measured surge point.
void DrawMeasuredSurgePoints(DrawingSurface& canvas, TPlotState& ps, const MapModel& m);

// Handles are device positions; the middle ones are not drawn for straight
// lines.
void DrawBetaHandles(DrawingSurface& canvas, const std::array<TPoint, 6>& handles, bool linearBeta);

// Limit line `which` (0: beta 0, 1: beta 1) through 20 flows over
// minMass..maxMass, in blue.
void DrawLimitBetaLines(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, int which, double minMass,
                        double maxMass);

// n beta lines (n >= 2) over wLo..wHi, widened by 5 % each side, in blue,
// clipped to the plot area; the first and last twice as wide. Crossed limit
// lines leave CrossedLimitLines in ps.DrawingErrors.
void DrawBetaLines(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TLogFont& font, int n, double wLo,
                   double wHi);

// The work coefficient at betas 0.25, 0.5 and 0.75 over the speed values of
// the grid lines. initialize: the ranges follow from the curves; otherwise
// range (the previous drawing's) is kept. range receives the ranges drawn and
// drawn the scaling of the picture; the current scaling of ps is kept.
struct PsiRange {
  double min_xPsi = 0, max_xPsi = 0, min_yPsi = 0, max_yPsi = 0;
};
void DrawWorkCoefficientPicture(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const EditorPlotSettings& s,
                                int width, int height, bool initialize, PsiRange& range,
                                PictureScaleSlot& drawn);

}  // namespace cambrel
