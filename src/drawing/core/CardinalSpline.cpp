#include "drawing/core/CardinalSpline.h"

#include <algorithm>
#include <cmath>

namespace cambrel {

namespace {

// The tangent of a cardinal spline at a point is this many times the tension
// times the chord of its neighbours (a third of the Hermite tangent).
constexpr double TangentFactor = 0.3;

}  // namespace

std::vector<TRealPoint> CardinalSplineBeziers(std::span<const TRealPoint> p, double tension) {
  std::vector<TRealPoint> out;
  const std::size_t n = p.size();
  if (n < 2) return out;
  const double t = TangentFactor * tension;
  out.reserve(3 * (n - 1) + 1);
  out.push_back(p[0]);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // The end points have a one-sided tangent towards their only neighbour.
    const TRealPoint& before = i == 0 ? p[0] : p[i - 1];
    const TRealPoint& after = i + 2 < n ? p[i + 2] : p[n - 1];
    out.push_back({p[i].x + t * (p[i + 1].x - before.x), p[i].y + t * (p[i + 1].y - before.y)});
    out.push_back({p[i + 1].x - t * (after.x - p[i].x), p[i + 1].y - t * (after.y - p[i].y)});
    out.push_back(p[i + 1]);
  }
  return out;
}

std::vector<TRealPoint> FlattenBeziers(std::span<const TRealPoint> b, double tolerance) {
  std::vector<TRealPoint> out;
  if (b.empty()) return out;
  out.push_back(b[0]);
  if (!(tolerance > 0)) tolerance = 0.5;
  for (std::size_t i = 0; i + 3 < b.size(); i += 3) {
    const TRealPoint p0 = b[i], p1 = b[i + 1], p2 = b[i + 2], p3 = b[i + 3];
    // The second differences bound the curvature, and with it the distance of
    // a chord from the curve: 6 * d / (8 * n^2) for n equal steps.
    const double d = std::max(std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y),
                              std::hypot(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y));
    double steps = std::ceil(std::sqrt(0.75 * d / tolerance));
    if (!(steps >= 1)) steps = 1;
    const int n = static_cast<int>(std::min(steps, 100.0));
    for (int k = 1; k <= n; ++k) {
      const double u = static_cast<double>(k) / n, v = 1 - u;
      const double a = v * v * v, bb = 3 * v * v * u, c = 3 * v * u * u, e = u * u * u;
      out.push_back({a * p0.x + bb * p1.x + c * p2.x + e * p3.x, a * p0.y + bb * p1.y + c * p2.y + e * p3.y});
    }
  }
  return out;
}

}  // namespace cambrel
