#pragma once
// The surge line of the map pictures: a red dashed polyline in world
// coordinates, clipped to the plot area.

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/MapTypes.h"

namespace cambrel {

// Points first..last of (x, y) joined by dashed segments in red, curve line
// width; nothing when last < first + 1. The pen stays red.
void DrawRedCurve(DrawingSurface& canvas, TPlotState& ps, int first, int last, const Parameter_Values& x,
                  const Parameter_Values& y);

}  // namespace cambrel
