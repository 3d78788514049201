#pragma once
// Marker symbols and the block arrow, in device units. While
// ps.RecordPlotCommands is set they are appended to the display list instead.

#include <cstdint>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"

namespace cambrel {

// One marker centred at (x, y), filled with fillColor and outlined black.
// Kinds: 1 square, 2 triangle down, 3 diamond, 4 triangle up, 5 circle,
// 6 triangle left, 7 triangle right, 8 and 9 right triangles, 10 hourglass;
// kinds above 10 repeat them, 0 draws nothing. Size is the size unit (at least
// 0.5). Afterwards the brush is clear and the pen has its old width again.
void DrawSymbol(DrawingSurface& canvas, TPlotState& ps, TColor fillColor, std::uint8_t kind, double size,
                std::int32_t x, std::int32_t y);

// A mark of the plot: DrawSymbol when (x, y) lies in the plot area of ps,
// nothing otherwise, so that a zoomed picture shows no mark beyond its frame.
void DrawPlotSymbol(DrawingSurface& canvas, TPlotState& ps, TColor fillColor, std::uint8_t kind, double size,
                    std::int32_t x, std::int32_t y);

// An outlined block arrow with its tip at (x, y), pointing down the page, in
// size unit d.
void DrawArrow(DrawingSurface& canvas, TPlotState& ps, std::int32_t x, std::int32_t y, double d);
// The same pointing at a place of the plot: cut at the plot area's edges.
void DrawPlotArrow(DrawingSurface& canvas, TPlotState& ps, std::int32_t x, std::int32_t y, double d);

}  // namespace cambrel
