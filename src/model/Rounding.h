#pragma once
#include <cmath>
#include <cstdint>

namespace cambrel {

// Round to the nearest integer, halves to the even neighbour:
// Round(0.5) = 0, Round(1.5) = 2, Round(2.5) = 2, Round(-0.5) = 0.
inline std::int64_t Round(double x) {
  // Below 2^51 the sum with 1.5 * 2^52 (an even whole number) has units for
  // its last place, so adding and taking it away rounds to the nearest
  // whole as the default mode does, halves to even, without a call: the
  // pictures round every point they draw.
  constexpr double Units = 6755399441055744.0, Below = 2251799813685248.0;
  if (std::fabs(x) < Below) return static_cast<std::int64_t>((x + Units) - Units);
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
