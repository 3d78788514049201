#include "drawing/core/LineValueText.h"

#include <gtest/gtest.h>

#include <vector>

using namespace cambrel;

TEST(LineValueText, TakesTheDigitsItNeedsToNameItsOwnLine) {
  struct Case {
    double value;
    std::vector<double> lines;
    int digits;
    char separator;
    const char* text;
  };
  // The speeds as single-precision values give them.
  const double quarter = 1.025f, below = 0.975f;
  for (const Case& c : {
           Case{quarter, {1.0, quarter, 1.05}, 3, '.', "1.025"},  // "1.02" would name a line between
           Case{below, {below, 1.0, quarter}, 3, '.', "0.975"},
           Case{1.0, {below, 1.0, quarter}, 3, '.', "1"},
           Case{0.98765, {0.5, 0.98765, 1.1}, 3, ',', "0,988"},  // lines far apart: the digits asked
           Case{quarter, {quarter}, 3, '.', "1.02"},              // no other line to tell it from
           Case{0.12345, {0.12345, 0.12346}, 3, '.', "0.12345"},
       })
    EXPECT_EQ(LineValueText(c.value, c.lines, c.digits, c.separator), c.text) << c.value;
}

TEST(LineValueText, FixedPointKeepsItsFieldAndAddsDecimalsWhereNeeded) {
  const std::vector<double> levels = {0.84, 0.845, 0.85};
  EXPECT_EQ(LineValueFixed(0.87, {}, 2, 5, '.'), " 0.87");
  EXPECT_EQ(LineValueFixed(0.84, levels, 2, 5, '.'), " 0.84");
  EXPECT_EQ(LineValueFixed(0.845, levels, 2, 5, '.'), "0.845");
  EXPECT_EQ(LineValueFixed(0.845, levels, 2, 5, ','), "0,845");
}
