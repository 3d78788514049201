#pragma once
// The grid of a diagram, drawn over the plot area after the axes.

#include <cstdint>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"

namespace cambrel {

// gridMode 1: grey lines at the ticks and the top and right borders; 2 adds
// fine lines between the ticks (cyan, the first of every interval grey). The
// axis lines are drawn again on top; the pen is left LineWidth wide.
void DrawGrid(DrawingSurface& canvas, TPlotState& ps, std::uint16_t gridMode, bool onPrinter);

}  // namespace cambrel
