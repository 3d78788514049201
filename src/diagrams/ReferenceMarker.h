#pragma once
// The circle that marks the map's reference point in the pictures of the
// shaping windows and on the anti-aliased contour maps, and a symbol of the
// anti-aliased layer placed at a world point.

#include <cstdint>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/GDIState.h"
#include "drawing/core/PlotState.h"
#include "model/MapModel.h"

namespace cambrel {

// Where the marker sits in the axes of a picture: 0 flow / efficiency,
// 1 pressure ratio / efficiency, 2 flow / specific work, 3 pressure ratio /
// specific work, 4 flow / work per speed, 5 pressure ratio / work per speed,
// 10 flow / pressure ratio. False for any other kind.
bool ReferencePointOf(const MapModel& m, std::uint8_t kind, double& x, double& y);

// The circle (symbol 5, 1.3 x SymbolSize, ReferenceMarkerColor) at the
// absolute reference values of the kind, in the current scale; other kinds
// draw nothing.
void DrawReferencePoint(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, std::uint8_t kind);

// The same on the anti-aliased layer, at fractional device positions; while
// the map is shown relative to its reference point the marker sits at (1, 1),
// whatever the kind.
void GDIDrawReferencePoint(GDIGraphics& g, const MapModel& m, std::uint8_t kind);

// A symbol of the anti-aliased layer at the world point (x, y) of the
// current scale.
void GDIDrawSymbolAt(GDIGraphics& g, TColor fillColor, std::uint8_t kind, double size, double x, double y);

}  // namespace cambrel
