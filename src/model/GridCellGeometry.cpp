/*
 * Tests points against grid cells and measures where a point lies in a triangle. The position
 * comes out as two fractions, one along an edge and one along the ray to it. Lines count as
 * endless, so a ray may meet its edge outside the end points.
 */
#include "model/GridCellGeometry.h"

#include <cmath>

namespace cambrel {

namespace {

double Distance(ScreenPoint p, ScreenPoint q) { return std::hypot(p.x - q.x, p.y - q.y); }

// Where the line through p1 and p2 meets the line through p3 and p4.
bool Meet(ScreenPoint p1, ScreenPoint p2, ScreenPoint p3, ScreenPoint p4, ScreenPoint& q) {
  const double d = (p1.x - p2.x) * (p3.y - p4.y) - (p1.y - p2.y) * (p3.x - p4.x);
  if (d == 0) return false;
  const double t = ((p1.x - p3.x) * (p3.y - p4.y) - (p1.y - p3.y) * (p3.x - p4.x)) / d;
  q = {p1.x + t * (p2.x - p1.x), p1.y + t * (p2.y - p1.y)};
  return true;
}

}  // namespace

ScreenPoint GridNode(const GridScreenPositions& screen, int i, int j) {
  return {static_cast<double>(screen.X[i][j]), static_cast<double>(screen.Y[i][j])};
}

double LineYAt(ScreenPoint p, ScreenPoint q, double x) { return p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x); }

bool PointInGridCell(const GridScreenPositions& screen, int i, int j, double x, double y) {
  const ScreenPoint a = GridNode(screen, i, j), b = GridNode(screen, i, j + 1), c = GridNode(screen, i + 1, j),
                    d = GridNode(screen, i + 1, j + 1);
  // The cell lies to the right of its low-speed edge. With y growing downwards that means above an
  // edge that leans left and below one that leans right; the high-speed edge mirrors this.
  const bool lowSpeed = a.x == b.x ? x >= a.x : (b.x < a.x ? y <= LineYAt(a, b, x) : y >= LineYAt(a, b, x));
  const bool highSpeed = c.x == d.x ? x <= c.x : (d.x < c.x ? y >= LineYAt(c, d, x) : y <= LineYAt(c, d, x));
  const bool lowBeta = a.x == c.x ? y <= a.y : y <= LineYAt(a, c, x);
  const bool highBeta = b.x == d.x ? y >= b.y : y >= LineYAt(b, d, x);
  return lowSpeed && highSpeed && lowBeta && highBeta;
}

bool EdgeFractions(ScreenPoint a, ScreenPoint b, ScreenPoint from, ScreenPoint p, double& u, double& w,
                   bool fromApex) {
  ScreenPoint q{};
  if (a.x == b.x) {
    // With a (4, 0), b (4, 10), from (0, 5) and p (1, 5), q is (4, 5) and u is 0.5; w is 0.25 with
    // fromApex, otherwise 0.75.
    q.x = a.x;
    q.y = LineYAt(from, p, q.x);
    u = (q.y - a.y) / (b.y - a.y);
    w = fromApex ? (p.x - from.x) / (q.x - from.x) : (p.x - q.x) / (from.x - q.x);
  } else {
    if (!Meet(from, p, a, b, q)) return false;
    u = Distance(q, a) / Distance(b, a);
    w = fromApex ? Distance(p, from) / Distance(q, from) : Distance(p, q) / Distance(from, q);
  }
  // A division by zero above arrives here as infinity or NaN.
  return std::isfinite(u) && std::isfinite(w);
}

}  // namespace cambrel
