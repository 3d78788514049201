#pragma once
// The cells of the grid on the screen, as the last drawn map placed its nodes
// (GridScreenPositions: integer device positions, y growing downwards):
// whether a point lies in a cell, and where the ray from a triangle's corner
// through a point meets the triangle's far edge. The windows that read
// values off a map interpolate in these triangles.

#include "model/MapModel.h"

namespace cambrel {

// Where a drawing of the map placed each grid node, [speed line][beta line]:
// the picture's own record, which the window that reads values off it keeps.
struct GridScreenPositions {
  IntMatrix X{}, Y{};
};

struct ScreenPoint {
  double x = 0, y = 0;
};

// Node (speed line i, beta line j) on the screen.
ScreenPoint GridNode(const GridScreenPositions& screen, int i, int j);

// The y of the straight line through p and q at x (p.x != q.x).
double LineYAt(ScreenPoint p, ScreenPoint q, double x);

// Whether (x, y) passes the four side tests of the cell of lines i, i+1 and
// beta lines j, j+1: on or inside both speed-line edges and both beta-line
// edges (a vertical edge is tested by its x, a level one by its y).
bool PointInGridCell(const GridScreenPositions& screen, int i, int j, double x, double y);

// In the triangle of edge a-b and the corner `from`: the ray from `from`
// through p meets the line a-b at q; u is the fraction of q from a to b, w
// that of p from q to `from` (fromApex: from `from` to q). On a vertical edge
// both are signed coordinate ratios. False where a division has no finite
// result (an edge of zero length, a ray parallel to the edge).
bool EdgeFractions(ScreenPoint a, ScreenPoint b, ScreenPoint from, ScreenPoint p, double& u, double& w,
                   bool fromApex);

}  // namespace cambrel
