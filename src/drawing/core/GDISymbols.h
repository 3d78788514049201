#pragma once
// Marker symbols of the anti-aliased layer, at fractional device positions.

#include <cstdint>

#include "drawing/core/GDIState.h"

namespace cambrel {

// A marker centred at (x, y) in size unit `size`, filled and outlined in
// black (LineWidth x LineWidthUnit). Kinds 1 square, 2 plus sign, 3 diamond,
// 4 triangle up, 5 circle, 6 diagonal cross, 7 four-pointed star,
// 8 three-pointed star, 9 four triangles meeting at the centre, 10 triangle
// down; kinds above 10 repeat them with the fill $00FF00 (11-20), $008000
// (21-30), $000080 (31-40) or black (41-50) instead of `color`; 0 draws
// nothing. With GDIMarkerMode 5000 every marker is a circle in
// SymbolFillColor.
void GDIDrawSymbol(GDIGraphics& g, TColor color, std::uint8_t kind, double size, double x, double y);

}  // namespace cambrel
