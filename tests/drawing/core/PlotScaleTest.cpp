/*
 * Checks the conversion between world values and device units, in both directions, and the saving
 * of a scale in a slot. A world value is reduced by ScaleDelta, divided by its power of ten, and
 * then counted from Lowest in steps of Scale. ToPixel results are distances from the plot origin,
 * so callers add them to Xorigin but subtract them from Yorigin. FromPixel takes absolute device
 * positions.
 */
#include "drawing/core/PlotScale.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace cambrel;

namespace {

// A diagram 400 x 300 device units at (100, 500); x shows 0..10, y 2..5.
TPlotScale Scale() {
  TPlotScale s;
  // The scales match the spans: 400 / 10 = 40 units per x step, and 300 / 3 = 100 for y.
  s.Xorigin = 100, s.Xpixels = 400, s.LowestX = 0, s.HighestX = 10, s.ScaleX = 40;
  s.Yorigin = 500, s.Ypixels = 300, s.LowestY = 2, s.HighestY = 5, s.ScaleY = 100;
  return s;
}

}  // namespace

TEST(PlotScale, AxisEndsMapToPlotEdges) {
  const TPlotScale s = Scale();
  EXPECT_DOUBLE_EQ(ToPixelX(s, 0), 0);
  EXPECT_DOUBLE_EQ(ToPixelX(s, 10), 400);
  EXPECT_DOUBLE_EQ(ToPixelY(s, 2), 0);
  EXPECT_DOUBLE_EQ(ToPixelY(s, 5), 300);
}

// Both cases end at 2.5 axis steps: 2500 / 1000, and 1002.5 - 1000. Each gives 2.5 x 40 = 100.
TEST(PlotScale, ExponentAndBaseValueScaleTheWorldValue) {
  TPlotScale s = Scale();
  s.ExponentX = 3;
  EXPECT_DOUBLE_EQ(ToPixelX(s, 2500), 100);  // like 2.5
  s.ExponentX = 0;
  s.ScaleDeltaX = 1000;
  EXPECT_DOUBLE_EQ(ToPixelX(s, 1002.5), 100);
}

// The limit is 128000 units either way: 200 x 1000 is cut to it, 100 x 1000 passes unchanged.
TEST(PlotScale, FarValuesAreClampedWithTheirSign) {
  TPlotScale s = Scale();
  s.ScaleX = 1000;
  EXPECT_EQ(ToPixelX(s, 200), 128000);   // 200000 units
  EXPECT_EQ(ToPixelX(s, -200), -128000);
  EXPECT_EQ(ToPixelX(s, 100), 100000);
}

// Exponent and base value are set on both axes so that the inverse has to undo them in the right
// order: scale by the power of ten first, then add the base.
TEST(PlotScale, FromPixelInvertsToPixel) {
  TPlotScale s = Scale();
  s.ExponentX = -3, s.ScaleDeltaX = 0.25;
  s.ExponentY = 3, s.ScaleDeltaY = -7000;
  double x = 0, y = 0;
  FromPixelX(s, s.Xorigin, x);
  EXPECT_DOUBLE_EQ(x, 0.001 * s.LowestX + 0.25);
  FromPixelY(s, s.Yorigin, y);
  EXPECT_DOUBLE_EQ(y, -7000 + 1000 * s.LowestY);
  for (int px : {100, 137, 300, 500, 731}) {
    FromPixelX(s, px, x);
    EXPECT_NEAR(s.Xorigin + ToPixelX(s, x), px, 1e-9) << px;
  }
  for (int py : {200, 333, 500}) {
    FromPixelY(s, py, y);
    EXPECT_NEAR(s.Yorigin - ToPixelY(s, y), py, 1e-9) << py;
  }
}

// INT_MIN - 1000 does not fit an int, so the difference from the origin must be formed in double.
// The y origin is negative for the same reason at the other end.
TEST(PlotScale, FromPixelDoesNotOverflowAtTheIntegerLimits) {
  TPlotScale s = Scale();
  s.Xorigin = 1000;
  s.Yorigin = -1000;
  double x = 0, y = 0;
  FromPixelX(s, INT_MIN, x);
  FromPixelY(s, INT_MAX, y);
  EXPECT_DOUBLE_EQ(x, (static_cast<double>(INT_MIN) - 1000) / 40);
  EXPECT_TRUE(std::isfinite(y));
  EXPECT_LT(y, 0);
}

// Zero counts as positive, so the result is never 0 here.
TEST(PlotScale, SignOf) {
  EXPECT_EQ(SignOf(0), 1);
  EXPECT_EQ(SignOf(-3), -1);
  EXPECT_EQ(SignOf(0.5), 1);
}

// The scale is the width over 1000, held within 1..255. A width of 500 gives 0.5, rounds to 0 and
// is raised to 1; 2500 gives 2.5 and rounds to 2; 255500 rounds to 256 and is cut to 255. The last
// case has a width that overflows an int.
TEST(PlotScale, PenScaleRoundsHalfToEvenAndStaysInAByte) {
  struct Case {
    int right, left, scale;
  };
  for (auto [right, left, scale] : {Case{500, 0, 1}, Case{4961, 0, 5}, Case{1500, 0, 2}, Case{2500, 0, 2},
                                    Case{0, 500, 1}, Case{255500, 0, 255}, Case{300000, 0, 255},
                                    Case{INT_MAX, INT_MIN, 255}}) {
    TPlotState ps;
    SetPenScale(ps, right, left);
    EXPECT_EQ(ps.PenScale, scale) << right << " " << left;
  }
}

// The two scales are compared by what they compute, so a lost origin, scale, exponent, lowest or
// base value shows as a different world value.
TEST(PlotScale, SlotKeepsTheScaleOfAPaintBox) {
  TPlotScale s = Scale();
  s.ScaleDeltaX = 3, s.ExponentX = 3, s.ExponentY = -3, s.ScaleDeltaY = 0.5;
  s.min_x = 1, s.max_x = 2, s.min_y = 3, s.max_y = 4;
  PictureScaleSlot slot;
  StoreScaleSlot(s, slot);
  TPlotScale other;
  LoadScaleSlot(slot, other);
  for (int px : {100, 250, 500}) {
    double a = 0, b = 0;
    FromPixelX(s, px, a);
    FromPixelX(other, px, b);
    EXPECT_DOUBLE_EQ(a, b);
    FromPixelY(s, px, a);
    FromPixelY(other, px, b);
    EXPECT_DOUBLE_EQ(a, b);
  }
  EXPECT_EQ(other.max_y, 4);
  EXPECT_EQ(other.min_x, 1);
}
