#include "model/Rounding.h"

#include <gtest/gtest.h>

using namespace cambrel;

TEST(Rounding, HalvesGoToTheEvenNeighbourAndTruncCutsTowardZero) {
  struct Case {
    double x;
    std::int64_t round, trunc;
  };
  for (auto c : {Case{0.5, 0, 0}, Case{1.5, 2, 1}, Case{2.5, 2, 2}, Case{-0.5, 0, 0}, Case{-1.5, -2, -1},
                 Case{-2.7, -3, -2}, Case{2.4999, 2, 2}, Case{1e20, INT64_MAX, INT64_MAX}}) {
    EXPECT_EQ(Round(c.x), c.round) << c.x;
    EXPECT_EQ(Trunc(c.x), c.trunc) << c.x;
  }
}
