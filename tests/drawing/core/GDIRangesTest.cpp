#include "drawing/core/GDIRanges.h"

#include <gtest/gtest.h>

using namespace cambrel;

namespace {

struct Lines {
  TMapMatrix x{}, y{};
  NumberofPoints n{};
  void Set(int line, std::initializer_list<double> xs, std::initializer_list<double> ys) {
    int k = 0;
    for (double v : xs) x[line][++k] = static_cast<float>(v);
    n[line] = static_cast<std::uint8_t>(k);
    k = 0;
    for (double v : ys) y[line][++k] = static_cast<float>(v);
  }
};

}  // namespace

TEST(GDIRanges, WidenRange) {
  struct Case {
    double min, max, wantMin, wantMax;
  };
  for (auto [min, max, wantMin, wantMax] : {Case{5, 5, 4.5, 5.5}, Case{3, 1, 1, 3}, Case{0, 0, 0, 0},
                                            Case{-2, -2, -2.2, -1.8}, Case{0, 1e-9, 0, 1e-9}}) {
    double a = min, b = max;
    WidenRange(a, b);
    EXPECT_DOUBLE_EQ(a, wantMin) << min << " " << max;
    EXPECT_DOUBLE_EQ(b, wantMax) << min << " " << max;
  }
}

TEST(GDIRanges, LinesMinMaxWithMargins) {
  Lines l;
  l.Set(1, {0, 10}, {5, 5});
  l.Set(2, {2, 4}, {5, 5});
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  GDILinesMinMax(true, l.x, l.y, 0.1, 0.1, l.n, 1, 2, xMin, xMax, yMin, yMax);
  // A minimum of 0 is not lowered; a single y value becomes 10 % of it wide.
  EXPECT_DOUBLE_EQ(xMin, 0);
  EXPECT_DOUBLE_EQ(xMax, 11);
  EXPECT_DOUBLE_EQ(yMin, 4.75 - 0.05);
  EXPECT_DOUBLE_EQ(yMax, 5.25 + 0.05);

  double a = 7, b = 8, c = 9, d = 10;
  GDILinesMinMax(true, l.x, l.y, 0.1, 0.1, l.n, 0, 2, a, b, c, d);  // line 0: untouched
  EXPECT_EQ(a + b + c + d, 34);

  // Lines without points give an empty frame 0 .. 1, not +-1e30.
  Lines empty;
  GDILinesMinMax(true, empty.x, empty.y, 0, 0, empty.n, 1, 3, a, b, c, d);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
}

TEST(GDIRanges, GivenRangeNarrowerThanAThousandthOfTheData) {
  Lines l;
  l.Set(1, {0, 10}, {0, 2});
  double xMin = 1.0, xMax = 1.001, yMin = 0, yMax = 1;
  WidenGivenRanges(l.x, l.y, 0, 0, l.n, 1, 1, xMin, xMax, yMin, yMax);
  EXPECT_DOUBLE_EQ(xMin, 1.0);
  EXPECT_DOUBLE_EQ(xMax, 1.01);
  EXPECT_DOUBLE_EQ(yMax, 1);  // wide enough already
}

TEST(GDIRanges, YRangeFromTheXWindow) {
  Lines l;
  l.Set(1, {1, 2, 3, 4, 5}, {10, 30, 20, 50, 40});
  GDIState gs;
  double yMin = 0, yMax = 0;
  RangeFromXWindow(gs, l.x, l.y, l.n, 1, 1.5, 3.5, yMin, yMax);
  EXPECT_DOUBLE_EQ(yMin, 19.9);
  EXPECT_DOUBLE_EQ(yMax, 30.1);
  EXPECT_DOUBLE_EQ(gs.GDIYSpan, 10.2);

  // No point inside: the points nearest to the window's ends; the same point
  // twice takes its neighbour (the one before, at the last point).
  RangeFromXWindow(gs, l.x, l.y, l.n, 1, 10, 20, yMin, yMax);
  EXPECT_DOUBLE_EQ(yMin, 39.9);
  EXPECT_DOUBLE_EQ(yMax, 50.1);

  // The y values of the last group line, at the points of line 1's window.
  l.Set(2, {0, 0, 0, 0, 0}, {7, 7, 7, 7, 7});
  RangeFromXWindow(gs, l.x, l.y, l.n, 2, 1.5, 3.5, yMin, yMax);
  EXPECT_DOUBLE_EQ(yMin, 7);
  EXPECT_DOUBLE_EQ(yMax, 7);
  EXPECT_DOUBLE_EQ(gs.GDIYSpan, 0.07);
}
