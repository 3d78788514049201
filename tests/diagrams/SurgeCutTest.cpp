#include "diagrams/SurgeCut.h"

#include <gtest/gtest.h>

namespace cambrel {
namespace {

// The straight surge line y = 2x through (1, 2), (2, 4), (3, 6).
SurgeCurve StraightSurge() {
  Parameter_Values x{}, y{};
  for (int k = 1; k <= 3; ++k) x[k] = static_cast<float>(k), y[k] = static_cast<float>(2 * k);
  SurgeCurve c;
  SetSurgeCurve(c, x, y, 3);
  return c;
}

struct Line {
  std::vector<std::pair<double, double>> points;
};

void Fill(const std::vector<Line>& lines, TMapMatrix& x, TMapMatrix& y, NumberofPoints& n) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    n[i + 1] = static_cast<std::uint8_t>(lines[i].points.size());
    for (std::size_t j = 0; j < lines[i].points.size(); ++j) {
      x[i + 1][j + 1] = static_cast<float>(lines[i].points[j].first);
      y[i + 1][j + 1] = static_cast<float>(lines[i].points[j].second);
    }
  }
}

TEST(CutSpeedLinesAtSurge, RisingLineKeepsItsLastPointBelowAndEndsOnTheCrossing) {
  const SurgeCurve surge = StraightSurge();
  TMapMatrix x{}, y{}, px{}, py{};
  NumberofPoints n{};
  // Line 1 rises through y = 2x between (2, 3) and (2.5, 6): crossing (2.25, 4.5).
  // Line 2 starts above, comes back below between (1.25, 3) and (2, 3): crossing (1.5, 3).
  Fill({{{{1, 1}, {1.5, 2}, {2, 3}, {2.5, 6}, {3, 7}}}, {{{1.25, 3}, {2, 3}, {2.5, 3.5}}}}, x, y, n);
  SurgeCutLines cut;
  CutSpeedLinesAtSurge(surge, {}, 2, n, x, y, px, py, cut);
  ASSERT_EQ(cut.Count[1], 4);
  EXPECT_EQ(px[1][3], 2.0f);  // the last real point below stays
  EXPECT_EQ(py[1][3], 3.0f);
  EXPECT_NEAR(px[1][4], 2.25, 1e-9);
  EXPECT_NEAR(py[1][4], 4.5, 1e-9);
  ASSERT_EQ(cut.Count[2], 3);
  EXPECT_NEAR(px[2][1], 1.5, 1e-9);
  EXPECT_NEAR(py[2][1], 3.0, 1e-9);
  EXPECT_EQ(px[2][3], 2.5f);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= cut.Count[i]; ++j) EXPECT_LE(py[i][j], 2 * px[i][j] + 1e-6) << i << " " << j;
  EXPECT_EQ(cut.FirstLine, 1);
  EXPECT_EQ(cut.LastLine, 2);
}

TEST(CutSpeedLinesAtSurge, LinesWhollyAboveKeepNothingAndFirstPointRules) {
  const SurgeCurve surge = StraightSurge();
  TMapMatrix x{}, y{}, px{}, py{};
  NumberofPoints n{};
  Fill({{{{1.5, 5}, {2, 6}}}, {{{2, 7}, {2.5, 8}}}, {{{2.5, 9}, {3, 10}}}}, x, y, n);
  SurgeCutLines cut;
  CutSpeedLinesAtSurge(surge, {}, 3, n, x, y, px, py, cut);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(cut.Count[i], 0);
  EXPECT_EQ(cut.FirstLine, 3);
  EXPECT_EQ(cut.LastLine, 1);

  // The anti-aliased rule keeps every first point, whatever the range.
  SurgeCutRules keep;
  keep.KeepFirst = keep.ExtendBoth = true;
  keep.RangeGiven = true, keep.XMin = 5;
  CutSpeedLinesAtSurge(surge, keep, 3, n, x, y, px, py, cut);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(cut.Count[i], 1);
  EXPECT_EQ(px[2][1], 2.0f);

  // The canvas rule leaves a first point out that lies below the range.
  Fill({{{{1, 1}, {1.5, 2}}}}, x, y, n);
  SurgeCutRules range;
  range.RangeGiven = true, range.XMin = 1.2;
  CutSpeedLinesAtSurge(surge, range, 1, n, x, y, px, py, cut);
  ASSERT_EQ(cut.Count[1], 1);
  EXPECT_EQ(px[1][1], 1.5f);
}

TEST(SegmentCrossesCurve, SidesByRuleLeftOfTheFirstSurgePoint) {
  const SurgeCurve surge = StraightSurge();
  struct Case {
    double x1, y1, x2, y2;
    bool extend, above1, above2;
  };
  // Left of x = 1 the canvas rule holds end 1 against the height 2 of the
  // first point; end 2 and the anti-aliased rule follow the line y = 2x.
  for (const Case c : {Case{0.5, 1.5, 1.5, 2.5, false, false, false}, Case{0.5, 1.5, 1.5, 2.5, true, true, false},
                       Case{0.5, 2.5, 0.75, 1.75, false, true, true}, Case{2, 3, 2.5, 4.5, false, false, false}}) {
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    bool a1 = false, a2 = false;
    SegmentCrossesCurve(surge, x1, y1, x2, y2, a1, a2, c.extend);
    EXPECT_EQ(a1, c.above1) << c.x1 << " " << c.extend;
    EXPECT_EQ(a2, c.above2) << c.x1 << " " << c.extend;
  }
  double x1 = 0.5, y1 = 1.5, x2 = 1.5, y2 = 2.5;
  bool a1 = false, a2 = false;
  ASSERT_TRUE(PointAboveLine(surge, x1, y1, x2, y2, a1, a2));
  EXPECT_NEAR(x1, 1.0, 1e-12);  // the end above moved onto y = 2x
  EXPECT_NEAR(y1, 2.0, 1e-12);
  EXPECT_EQ(x2, 1.5);
}

// A curve whose points go right is searched by halving; the pieces found,
// and so every side and crossing, are those of the walk along the points,
// also with repeated x, beyond both ends and at the points themselves.
TEST(SegmentCrossesCurve, HalvingFindsThePiecesTheWalkFinds) {
  Parameter_Values x{}, y{};
  const float xs[] = {1, 1.5f, 1.5f, 2, 3.25f, 4, 4, 5.5f};
  for (int k = 1; k <= 8; ++k) x[k] = xs[k - 1], y[k] = static_cast<float>(1 + 0.5 * k + 0.125 * (k % 3));
  SurgeCurve halving;
  SetSurgeCurve(halving, x, y, 8);
  ASSERT_TRUE(halving.Ascending);
  SurgeCurve walking = halving;
  walking.Ascending = false;
  for (double x1 = 0.25; x1 <= 6; x1 += 0.25)
    for (const double x2 : {x1 + 0.5, x1 - 0.75, 1.5, 4.0})
      for (const bool extend : {false, true}) {
        double a[4] = {x1, 2.5, x2, 4.25}, b[4] = {x1, 2.5, x2, 4.25};
        bool a1 = false, a2 = false, b1 = false, b2 = false;
        const bool crossedA = SegmentCrossesCurve(halving, a[0], a[1], a[2], a[3], a1, a2, extend);
        const bool crossedB = SegmentCrossesCurve(walking, b[0], b[1], b[2], b[3], b1, b2, extend);
        EXPECT_EQ(crossedA, crossedB) << x1 << " " << x2;
        EXPECT_EQ(a1, b1) << x1 << " " << x2;
        EXPECT_EQ(a2, b2) << x1 << " " << x2;
        for (int n = 0; n < 4; ++n) EXPECT_EQ(a[n], b[n]) << x1 << " " << x2 << " " << n;
      }
  // A curve that turns back is walked.
  x[4] = 1.25f;
  SurgeCurve turning;
  SetSurgeCurve(turning, x, y, 8);
  EXPECT_FALSE(turning.Ascending);
}

}  // namespace
}  // namespace cambrel
