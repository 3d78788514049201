#pragma once
// The cell of a grid over the page that a point falls in, for the grids that
// keep a page's ink and a picture's labels by where they lie.

namespace cambrel {

// The cell 0 .. last that lies `q` cells from the grid's first along one
// side: its whole part from below (a floor that needs no call), a point
// before or beyond the grid in its first or last cell.
inline int GridCell(double q, int last) { return q <= 0 ? 0 : q >= last ? last : static_cast<int>(q); }

}  // namespace cambrel
