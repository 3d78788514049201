#pragma once
// The contour families on the canvas layer (recordable into the display
// list): efficiency with one label per level, work coefficient H/N², exit
// corrected flow and the zero specific-work line, over a map drawn in the
// current scaling. The pictures draw the map first and these over it.

#include "diagrams/ContourFamilies.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/MapModel.h"

namespace cambrel {

// Dashed in the pen colour the caller left, labelled " 0.87"; segments above
// the boundary curve are cut off. Leaves the level count in
// ps.ContourLevelCount and returns the levels.
ContourLevelList DrawEfficiencyContours(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                        const ContourArgs& a);

// Solid, dark red ($000080); cut at the boundary only while the model's
// SurgeLineGiven is set. The pen is black afterwards.
ContourLevelList DrawWorkCoefficientContours(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                             const ContourArgs& a);

// Dashed, black; cut at the boundary only while SurgeLineGiven is set.
ContourLevelList DrawExitFlowContours(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                      const ContourArgs& a);

// The line of zero specific work (from the pressure ratio and the efficiency
// S), dashed red (black on the printer), with the legend "zero specific work"
// when some work is negative; true when the legend was drawn.
bool DrawZeroWorkLine(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const ContourArgs& a);

}  // namespace cambrel
