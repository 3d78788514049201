#pragma once
// Axes and grid of the anti-aliased layer. Both axes fill the axis's fields
// of the shared scale (not while printing: a printed copy keeps the numbers
// of the picture last drawn on screen, and only the device scale is computed
// again).

#include <cstdint>
#include <string_view>

#include "drawing/core/GDIState.h"

namespace cambrel {

// The mark at the start of an x title that leaves out ticks and numbers.
inline constexpr std::string_view NoNumbersMark = "#NoNumbers#";

// x axis along the plot's bottom edge axisY from x0, `length` long, showing
// min .. min + span; title centred below. A title that contains
// "#NoNumbers#" gets the axis line and the title without its first 11
// characters only.
// From the y axis to the right edge of its horizontal numbers: beyond the
// ticks, with air between.
double GDINumberGap(const GDIState& gs);

void GDIXAxis(GDIGraphics& g, std::int32_t x0, std::int32_t length, std::int32_t axisY, double min, double span,
              std::string_view title);

// y axis from (x0, y0) upwards, `length` long. mode 1: intervalCount receives
// the number of tick intervals; otherwise a non-zero intervalCount forces that
// many intervals onto the axis. labelsHorizontal 1: numbers written
// horizontally, otherwise turned to read upwards.
void GDIYAxis(GDIGraphics& g, std::uint8_t mode, std::uint8_t labelsHorizontal, std::int32_t x0, std::int32_t y0,
              std::int32_t length, double min, double span, std::string_view title, std::uint8_t& intervalCount);

// gridMode 0: the top and right borders of the plot area only; 1 coarse grid,
// 2 fine and coarse grid, each with the borders and the axis lines.
void GDIDrawGrid(GDIGraphics& g, std::uint16_t gridMode);

}  // namespace cambrel
