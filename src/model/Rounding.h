#pragma once
#include <cmath>
#include <cstdint>

namespace cambrel {

// Round to the nearest integer, halves to the even neighbour:
// Round(0.5) = 0, Round(1.5) = 2, Round(2.5) = 2, Round(-0.5) = 0.
inline std::int64_t Round(double x) {
  double r = std::nearbyint(x);  // default rounding mode: to nearest, ties to even
  if (!std::isfinite(r)) return 0;
  if (r >= 9.2e18) return INT64_MAX;
  if (r <= -9.2e18) return INT64_MIN;
  return static_cast<std::int64_t>(r);
}

// Cut toward zero.
inline std::int64_t Trunc(double x) {
  double t = std::trunc(x);
  if (!std::isfinite(t)) return 0;
  if (t >= 9.2e18) return INT64_MAX;
  if (t <= -9.2e18) return INT64_MIN;
  return static_cast<std::int64_t>(t);
}

}  // namespace cambrel
