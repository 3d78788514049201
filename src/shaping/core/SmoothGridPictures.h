#pragma once
// What the grid build shows on the mass-flow window's map, in its current
// scale: a speed line interpolated from its neighbours as a silver preview,
// and the zero-speed line in red with its label "0".

#include <cstdint>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/MapModel.h"

namespace cambrel {

// The line that InterpolateSpeedLine would store, drawn in silver and
// clipped to the plot area; nothing when it has no neighbours. Changes
// nothing in the map. The surface's pen colour is kept.
void DrawInterpolationPreview(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, std::uint8_t line,
                              double zeroLineShape);

// Row 0 of the grid in red, clipped, segments only between beta lines that
// cross the zero-speed line, labelled "0" at beta line 1. The pen's colour and
// mode come back afterwards.
void DrawZeroSpeedLine(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TLogFont& font,
                       double zeroLineShape);

}  // namespace cambrel
