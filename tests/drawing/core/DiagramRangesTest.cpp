/*
 * Checks how the axis ranges of a diagram are settled from line points, extra range points, ranges
 * given by the caller or the current plot scale. Lines holds the coordinate matrices and point
 * counts, and its Args points a DiagramArgs at them. SettleDiagramRanges then writes the settled
 * limits back into those args and returns the axis lengths through xSpan and ySpan. Because the
 * limits are overwritten, a case that needs automatic scaling again starts from fresh args.
 * LinesMinMax and EnsureRange are also tested directly.
 */
#include "drawing/core/DiagramRanges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace cambrel;

namespace {

// Lines with points (x, y) given row by row; point counts from the rows.
struct Lines {
  std::unique_ptr<TMapMatrix> x = std::make_unique<TMapMatrix>(), y = std::make_unique<TMapMatrix>();
  NumberofPoints count{};
  // Points are stored from index 1. Adding a line again replaces its count, so points left over
  // from a longer earlier version are no longer counted.
  void Add(int line, std::initializer_list<std::pair<float, float>> points) {
    int k = 0;
    for (auto [px, py] : points) {
      ++k;
      (*x)[line][k] = px;
      (*y)[line][k] = py;
    }
    count[line] = static_cast<std::uint8_t>(k);
  }
  // The result points into this object's matrices, so the Lines must outlive it. The ranges keep
  // their defaults, which the tests rely on for automatic scaling.
  DiagramArgs Args(std::uint8_t first, std::uint8_t last) const {
    DiagramArgs a;
    a.XValues = x.get();
    a.YValues = y.get();
    a.PointCount = count;
    a.FirstLine = first;
    a.LastLine = last;
    return a;
  }
};

}  // namespace

TEST(DiagramRanges, AutomaticRangesGetOnePerCentExceptAtZero) {
  Lines l;
  l.Add(1, {{0, 2}, {5, 3}});
  l.Add(2, {{10, 4}});
  DiagramArgs a = l.Args(1, 2);
  double xSpan = 0, ySpan = 0;
  SettleDiagramRanges(TPlotScale(), a, xSpan, ySpan);
  EXPECT_EQ(a.XMin, 0);  // an axis starting at 0 keeps starting there
  // The margin is 1 % of the span: x 0..10 gains 0.1 at the top, and y 2..4 gains 0.02 at both
  // ends.
  EXPECT_DOUBLE_EQ(a.XMax, 10.1);
  EXPECT_DOUBLE_EQ(a.YMin, 1.98);
  EXPECT_DOUBLE_EQ(a.YMax, 4.02);
  EXPECT_DOUBLE_EQ(xSpan, 10.1);
  EXPECT_DOUBLE_EQ(ySpan, 2.04);

  // A given y range does not stop automatic scaling when x is automatic.
  a = l.Args(1, 2);
  a.YMin = 100, a.YMax = 200;
  SettleDiagramRanges(TPlotScale(), a, xSpan, ySpan);
  EXPECT_DOUBLE_EQ(a.YMin, 1.98);
  EXPECT_DOUBLE_EQ(a.YMax, 4.02);
}

TEST(DiagramRanges, SinglePointKeepsItsRangeAndTheAxisShowsOnePerCent) {
  Lines l;
  l.Add(3, {{5, 5}});
  DiagramArgs a = l.Args(3, 3);
  double xSpan = 0, ySpan = 0;
  SettleDiagramRanges(TPlotScale(), a, xSpan, ySpan);
  EXPECT_EQ(a.XMin, 5);
  EXPECT_EQ(a.XMax, 5);
  // With no span to take a percentage of, the length is 1 % of the value, 0.05 for 5. At 0 that
  // would be nothing, so the length becomes 1.
  EXPECT_DOUBLE_EQ(xSpan, 0.05);
  EXPECT_DOUBLE_EQ(ySpan, 0.05);

  l.Add(3, {{0, 0}});
  a = l.Args(3, 3);
  SettleDiagramRanges(TPlotScale(), a, xSpan, ySpan);
  EXPECT_DOUBLE_EQ(xSpan, 1.0);
}

TEST(DiagramRanges, NoPointsGiveAnAutomaticUnitRange) {
  Lines l;
  l.Add(1, {{5, 5}});
  for (auto [first, last] : {std::pair<int, int>{0, 0}, {2, 4}}) {
    DiagramArgs a = l.Args(static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(last));
    double xSpan = 0, ySpan = 0;
    SettleDiagramRanges(TPlotScale(), a, xSpan, ySpan);
    // The limits stay 0..0 although the spans are 1.
    EXPECT_EQ(a.XMin, 0);
    EXPECT_EQ(a.XMax, 0);
    EXPECT_EQ(a.YMax, 0);
    EXPECT_DOUBLE_EQ(xSpan, 1.0);
    EXPECT_DOUBLE_EQ(ySpan, 1.0);
  }
}

// Marks drawn over the lines widen automatic ranges as the lines' points
// do; one that is not finite is passed over; given ranges keep them out.
TEST(DiagramRanges, AutomaticRangesTakeInTheRangePoints) {
  Lines l;
  l.Add(1, {{0, 2}, {5, 3}});
  l.Add(2, {{10, 4}});
  for (bool lines : {true, false}) {
    DiagramArgs a = lines ? l.Args(1, 2) : l.Args(0, 0);
    // A point with one bad coordinate is dropped whole: the -7 beside the NaN would otherwise pull
    // YMin far down. What remains is x 0..12 and y 2..5, widened by 0.12 and 0.03.
    a.RangePoints = {{12, 5}, {1, std::numeric_limits<double>::infinity()}, {std::nan(""), -7}};
    if (!lines) a.RangePoints.push_back({0, 2});
    double xSpan = 0, ySpan = 0;
    SettleDiagramRanges(TPlotScale(), a, xSpan, ySpan);
    EXPECT_EQ(a.XMin, 0) << lines;
    EXPECT_DOUBLE_EQ(a.XMax, 12.12) << lines;
    EXPECT_DOUBLE_EQ(a.YMin, 1.97) << lines;
    EXPECT_DOUBLE_EQ(a.YMax, 5.03) << lines;
  }
  DiagramArgs given = l.Args(1, 2);
  given.XMin = 0, given.XMax = 10, given.YMin = 2, given.YMax = 4;
  given.RangePoints = {{12, 5}};
  double xSpan = 0, ySpan = 0;
  SettleDiagramRanges(TPlotScale(), given, xSpan, ySpan);
  EXPECT_EQ(given.XMax, 10);
  // Given y limits are moved slightly inwards, hence less than 4 rather than equal to it.
  EXPECT_LT(given.YMax, 4);
}

TEST(DiagramRanges, GivenRangesAreOrderedAndYIsMovedInwards) {
  Lines l;
  l.Add(1, {{0, 0}});
  DiagramArgs a = l.Args(1, 1);
  a.XMin = 2, a.XMax = 1;  // typed the wrong way round
  a.YMin = 5, a.YMax = 3;
  double xSpan = 0, ySpan = 0;
  SettleDiagramRanges(TPlotScale(), a, xSpan, ySpan);
  EXPECT_EQ(a.XMin, 1);
  EXPECT_EQ(a.XMax, 2);
  // After the swap y is 3..5, and each end moves in by 1e-5 of the span of 2.
  EXPECT_DOUBLE_EQ(a.YMin, 3 + 2e-5);
  EXPECT_DOUBLE_EQ(a.YMax, 5 - 2e-5);
  EXPECT_DOUBLE_EQ(xSpan, 1);
  EXPECT_DOUBLE_EQ(ySpan, 2 - 4e-5);

  // min = max would give an empty axis.
  a.XMin = a.XMax = 7;
  SettleDiagramRanges(TPlotScale(), a, xSpan, ySpan);
  EXPECT_GT(xSpan, 0);
}

TEST(DiagramRanges, PrintedCopyTakesTheRangeOfTheCurrentScale) {
  TPlotScale s;
  s.LowestX = 2, s.HighestX = 4, s.ExponentX = 3;          // 2000 .. 4000
  s.LowestY = 0, s.HighestY = 0.5, s.ScaleDeltaY = 1000;  // 1000 .. 1000.5
  DiagramArgs a;
  a.OnPrinter = true;
  double xSpan = 0, ySpan = 0;
  SettleDiagramRanges(s, a, xSpan, ySpan);
  // Each end comes in by 1 % of the scale's span, here 20 of 2000. For y that is 0.005 of 0.5,
  // followed by the usual 1e-5 of the remaining 0.49.
  EXPECT_DOUBLE_EQ(a.XMin, 2020);
  EXPECT_DOUBLE_EQ(a.XMax, 3980);
  EXPECT_NEAR(a.YMin, 1000.005 + 0.49e-5, 1e-9);
  EXPECT_NEAR(a.YMax, 1000.495 - 0.49e-5, 1e-9);
}

TEST(DiagramRanges, LinesMinMaxSkipsEmptyLinesAndCanExtend) {
  Lines l;
  l.Add(1, {{1, 10}, {3, 30}});
  l.Add(3, {{-2, 20}});
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  LinesMinMax(true, *l.x, *l.y, l.count, 1, 3, xMin, xMax, yMin, yMax);
  EXPECT_EQ(xMin, -2);
  EXPECT_EQ(xMax, 3);
  EXPECT_EQ(yMin, 10);
  EXPECT_EQ(yMax, 30);
  LinesMinMax(true, *l.x, *l.y, l.count, 2, 2, xMin, xMax, yMin, yMax);
  // With nothing to read, the starting values remain, minimum above maximum.
  EXPECT_EQ(xMin, 1e30);
  EXPECT_EQ(xMax, -1e30);
  xMin = 0, xMax = 0;
  LinesMinMax(false, *l.x, *l.y, l.count, 1, 1, xMin, xMax, yMin, yMax);
  EXPECT_EQ(xMin, 0);
  EXPECT_EQ(xMax, 3);
  // A line number past the arrays is not read.
  LinesMinMax(true, *l.x, *l.y, l.count, 1, 255, xMin, xMax, yMin, yMax);
  EXPECT_EQ(xMax, 3);
  // A point without efficiency is not drawn and takes no part in the range.
  l.Add(2, {{2, MissingEfficiency}, {MissingEfficiency, 40}});
  LinesMinMax(true, *l.x, *l.y, l.count, 1, 3, xMin, xMax, yMin, yMax);
  EXPECT_EQ(xMax, 3);
  // Still 30, not 40, since the point with y 40 has no valid x.
  EXPECT_EQ(yMax, 30);
}

TEST(DiagramRanges, EnsureRange) {
  struct Case {
    double min, max, wantMin, wantMax;
  };
  // The last case needs both steps in order: the limits are swapped first, then the gap of 1e-12
  // is widened to 1e-9 by raising the maximum.
  for (const Case& c : {Case{1, 2, 1, 2}, Case{2, 1, 1, 2}, Case{3, 3, 3, 3 + 1e-9}, Case{-1, -1 - 1e-12, -1 - 1e-12,
                                                                                          -1 - 1e-12 + 1e-9}}) {
    double min = c.min, max = c.max;
    EnsureRange(min, max);
    EXPECT_DOUBLE_EQ(min, c.wantMin);
    EXPECT_DOUBLE_EQ(max, c.wantMax);
  }
}
