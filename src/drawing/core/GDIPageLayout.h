#pragma once
// Page layout, clearing and the plot-area clip of the anti-aliased layer.

#include <cstdint>

#include "drawing/core/GDIState.h"

namespace cambrel {

struct RectF {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Fills the surface with the light blue of these pictures.
void GDIClearPicture(GDIGraphics& g);

// The plot area with its left and bottom edges moved inwards by half the axis
// pen, so that curves clipped to it never paint over the axis lines.
// How far the labels of the data keep inside the plot area's edges: half
// the width of the frame's and the axes' lines and a unit of air.
double GDILabelInset(const TPlotState& ps, const GDIState& gs);

RectF GDIPlotAreaRegion(const TPlotState& ps, const GDIState& gs);

// Lays out a page from left, top, right, bottom (device units, fractions
// allowed): text sizes, margins (top `topFactor` of the height; left `factor`
// of the width for one axis, 0.065 of it per axis otherwise; right 0.4 x
// factor), plot rectangle, tick length, symbol size, LineWidthUnit; then the
// page stamp (ps.PageStampDate at the lower left, "Cambrel" at the lower
// right, hanging below the page).
void GDIPageLayout(GDIGraphics& g, std::int8_t axesCount, double left, double topFactor, double factor, double top,
                   double right, double bottom);

}  // namespace cambrel
