#pragma once
// The x and y axes of a diagram: axis line, ticks pointing out of the plot,
// numbers, base value, power of ten and title. Both fill the axis's fields of
// the scale (unless keepScale: a printed copy keeps the numbers of the diagram
// last drawn on screen, and only the device scale is computed again).

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"

namespace cambrel {

// The ticks' length on an axis across a page extent (height for the x
// axis, width for the y axis).
std::int32_t TickLength(std::int32_t pageExtent);

// x0, length: the plot area's left edge and width; axisY its bottom edge;
// pageTop, pageBottom: the page. The axis shows min .. min + span.

void XAxis(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, bool keepScale, std::int32_t pageTop,
           std::int32_t pageBottom, std::int32_t x0, std::int32_t length, std::int32_t axisY, double min, double span,
           std::string_view title);

// x0, y0: the plot area's left and bottom edge; length its height; pageLeft,
// pageRight: the page. The title reads upwards. A number that would lie on
// one of `keepClearOf` (the x axis's numbers, in the corner where the axes
// meet) is left out while two others remain.
void YAxis(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, bool keepScale, std::int32_t pageLeft,
           std::int32_t pageRight, std::int32_t x0, std::int32_t y0, std::int32_t length, double min, double span,
           std::string_view title, std::span<const TextBox> keepClearOf = {});

// Where XAxis with these arguments will write its numbers, worked out
// before it is drawn (its numbers and scale prepared as it prepares them),
// for the y axis drawn first.
std::vector<TextBox> PlannedXNumberBoxes(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont,
                                         bool keepScale, std::int32_t pageTop, std::int32_t pageBottom,
                                         std::int32_t x0, std::int32_t length, std::int32_t axisY, double min,
                                         double span);

}  // namespace cambrel
