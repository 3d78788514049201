/*
 * Pins how doubles become 64-bit integers: Round by hand-picked cases and then against
 * std::nearbyint on over 800,000 values, Trunc by the hand-picked cases.
 */
#include "model/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace cambrel;

TEST(Rounding, HalvesGoToTheEvenNeighbourAndTruncCutsTowardZero) {
  struct Case {
    double x;
    std::int64_t round, trunc;
  };
  // 1e20 exceeds the integer range, and both functions answer with the largest integer.
  for (auto c : {Case{0.5, 0, 0}, Case{1.5, 2, 1}, Case{2.5, 2, 2}, Case{-0.5, 0, 0}, Case{-1.5, -2, -1},
                 Case{-2.7, -3, -2}, Case{2.4999, 2, 2}, Case{1e20, INT64_MAX, INT64_MAX}}) {
    EXPECT_EQ(Round(c.x), c.round) << c.x;
    EXPECT_EQ(Trunc(c.x), c.trunc) << c.x;
  }
}

// Round agrees with the library's round-to-nearest-even everywhere: near
// halves, at the edges of its fast path, far beyond it and off its range.
TEST(Rounding, RoundIsNearbyintToTheLastBit) {
  auto expected = [](double x) -> std::int64_t {
    const double r = std::nearbyint(x);
    // Infinities and NaN give 0, while finite values out of range stop at the nearest limit.
    if (!std::isfinite(r)) return 0;
    // Slightly below 2^63, about 9.223e18, so the cast further down stays within range.
    if (r >= 9.2e18) return INT64_MAX;
    if (r <= -9.2e18) return INT64_MIN;
    return static_cast<std::int64_t>(r);
  };
  // A fixed seed repeats the same values in every run.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> exponent(-3, 20), fraction(-1, 1);
  std::vector<double> xs = {0.0, -0.0, 0.49999999999999994, -0.49999999999999994, 2251799813685247.5,
                            -2251799813685247.5, 2251799813685248.0, 4503599627370495.5, 4503599627370497.0,
                            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min()};
  for (int k = 0; k < 200000; ++k) {
    // Spreads the magnitudes evenly over powers of ten, up to 1e20.
    const double x = fraction(random) * std::pow(10.0, exponent(random));
    // (And the halves and their neighbours, where the rounding decides.)
    const double half = std::floor(x) + 0.5;
    xs.insert(xs.end(), {x, half, std::nextafter(half, 0.0), std::nextafter(half, 1e300)});
  }
  for (const double x : xs) ASSERT_EQ(Round(x), expected(x)) << x;
}
