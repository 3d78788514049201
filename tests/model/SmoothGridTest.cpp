#include "model/SmoothGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/BetaGrid.h"
#include "../shaping/core/ShapingTestMaps.h"

namespace cambrel {
namespace {

using shapingmaps::ThreeLines;

double BetaLinePR(const MapModel& m, int j, double w) {
  return BetaLineAt(m.BetaLineParabola, (j - 1) / double(m.NumBetaLines - 1)).PressureRatio(w);
}

// The node count is asserted first because the loop reads as many nodes as there are beta lines. A
// failed ASSERT leaves this helper only; the calling test goes on.
void ExpectNodesOnBetaLines(const MapModel& m, int line) {
  ASSERT_EQ(m.GridPointsPerLine[line], m.NumBetaLines);
  for (int j = 1; j <= m.NumBetaLines; ++j)
    EXPECT_NEAR(m.GridPressureRatio[line][j], BetaLinePR(m, j, m.GridMassFlow[line][j]), 1e-5)
        << "line " << line << " beta line " << j;
}

TEST(InitializeSmoothData, FirstBuildPutsEveryNodeOnItsBetaLine) {
  auto map = ThreeLines(7);
  MapModel& m = *map;
  // Starts away from 1, so that the check below shows that a successful build moves the current
  // line back to 1.
  m.CurrentSpeedLine = 3;
  ScriptedPrompts prompts;
  const SmoothDataBuild build = InitializeSmoothData(m, prompts);
  EXPECT_TRUE(build.Built);
  EXPECT_TRUE(prompts.Log().empty());
  EXPECT_TRUE(m.SmoothDataPresent);
  EXPECT_EQ(m.CurrentSpeedLine, 1);
  for (int s = 1; s <= 3; ++s) {
    EXPECT_TRUE(m.GridLineBuilt[s]);
    EXPECT_EQ(m.GridSpeedValues[s], m.SpeedValues[s]);
    ExpectNodesOnBetaLines(m, s);
  }
  // The point betas are kept for the surge points: line 1's surge point
  // (4, 1.5) lies at (1.5 - 1.0) / (1.8 - 1.0).
  EXPECT_FLOAT_EQ(m.MeasuredBeta[1][5], 0.625f);
  EXPECT_GT(m.SurgeFlow[1], 0);
}

TEST(InitializeSmoothData, RebuildKeepsTheGridSpeeds) {
  auto map = ThreeLines(5);
  MapModel& m = *map;
  ScriptedPrompts prompts;
  ASSERT_TRUE(InitializeSmoothData(m, prompts).Built);
  m.GridSpeedValues[2] = 0.8f;  // changed in a smoothing window
  ASSERT_TRUE(InitializeSmoothData(m, prompts).Built);
  EXPECT_FLOAT_EQ(m.GridSpeedValues[2], 0.8f);
}

TEST(InitializeSmoothData, LinesThatCannotBeBuiltAreReportedOnce) {
  auto map = ThreeLines(5);
  MapModel& m = *map;
  m.PointsPerSpeedLine[1] = 0;
  m.PointsPerSpeedLine[3] = 0;
  m.CurrentSpeedLine = 2;
  ScriptedPrompts prompts;
  EXPECT_FALSE(InitializeSmoothData(m, prompts).Built);
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"There are not enough measured data available"});
  EXPECT_FALSE(m.SmoothDataPresent);
  EXPECT_EQ(m.CurrentSpeedLine, 2);
  EXPECT_FALSE(m.GridLineBuilt[1]);
  EXPECT_TRUE(m.GridLineBuilt[2]);
}

// Reading smooth lines raises speeds below a thousandth of the highest and
// rounds relative speeds to four decimals: the grid is built with the speeds
// its file gives back, or not at all.
TEST(InitializeSmoothData, GridSpeedsAreThoseReadingTheSmoothLinesGivesBack) {
  struct Case {
    float speed1;
    bool built;
    // Compared only where the build succeeds; the refused cases carry a placeholder 0.
    float gridSpeed1;
    std::vector<std::string> messages;
  };
  for (const Case& c :
       {Case{0.56093f, true, 0.5609f, {}},
        Case{0.0f, false, 0, {"The speed value of line 1 is 0.\rA beta line grid needs speed values of at least 0.001 "
                              "times the highest."}},
        Case{0.0009f, false, 0, {"The speed value of line 1 is 0.0009.\rA beta line grid needs speed values of at "
                                 "least 0.001 times the highest."}}}) {
    SCOPED_TRACE(c.speed1);
    auto map = ThreeLines(5);
    MapModel& m = *map;
    m.SpeedValues[1] = c.speed1;
    ScriptedPrompts prompts;
    EXPECT_EQ(InitializeSmoothData(m, prompts).Built, c.built);
    EXPECT_EQ(prompts.Texts(), c.messages);
    EXPECT_EQ(m.SmoothDataPresent, c.built);
    if (c.built) {
      EXPECT_EQ(m.GridSpeedValues[1], c.gridSpeed1);
      EXPECT_EQ(m.SpeedValues[1], c.speed1);  // the measured line keeps its own
    }
  }
}

TEST(InitializeSmoothData, InterpolatedLineKeepsItsInterpolatedRow) {
  auto map = ThreeLines(5);
  MapModel& m = *map;
  m.SpeedLineInterpolated[2] = true;
  ScriptedPrompts prompts;
  ASSERT_TRUE(InitializeSmoothData(m, prompts).Built);
  for (int j = 1; j <= 5; ++j)
    EXPECT_NEAR(m.GridMassFlow[2][j], 0.5 * (m.GridMassFlow[1][j] + m.GridMassFlow[3][j]), 1e-5);
  ExpectNodesOnBetaLines(m, 2);
}

// Owns a map with its grid already built. The tests hold a reference into it, so the Built object
// must live as long as that reference is used.
struct Built {
  std::unique_ptr<MapModel> map;
  explicit Built(int betaLines) : map(ThreeLines(betaLines)) {
    ScriptedPrompts prompts;
    InitializeSmoothData(*map, prompts);
  }
};

TEST(InterpolateSpeedLine, StoresFlowLinearInSpeedAndTheDerivedQuantities) {
  Built b(5);
  MapModel& m = *b.map;
  m.SpeedValues[2] = 0.625f;  // a quarter of the way from line 1 to line 3
  m.SpeedLineInterpolated[2] = true;
  // Cleared so that the check after the call proves that the interpolation itself marks the line
  // as built.
  m.GridLineBuilt[2] = false;
  ASSERT_EQ(InterpolateSpeedLine(m, 2, DefaultZeroLineShape), InterpolationStatus::Done);
  EXPECT_TRUE(m.GridLineBuilt[2]);
  ExpectNodesOnBetaLines(m, 2);
  for (int j = 1; j <= 5; ++j) {
    EXPECT_NEAR(m.GridMassFlow[2][j], m.GridMassFlow[1][j] + 0.25 * (m.GridMassFlow[3][j] - m.GridMassFlow[1][j]), 1e-5);
    EXPECT_FLOAT_EQ(m.GridMach[2][j], static_cast<float>(MachFromCorrectedFlow(m, m.GridMassFlow[2][j])));
    // Torque is specific work divided by relative speed, here the new 0.625 and not the 0.75 the
    // grid was built with.
    EXPECT_NEAR(m.GridTorque[2][j], m.GridSpecificWork[2][j] / 0.625, 1e-3);
    EXPECT_GT(m.GridEfficiency[2][j], 0.5);
  }
}

TEST(InterpolateSpeedLine, UpwardExtrapolationNeverLetsFlowGrowWithBeta) {
  Built b(5);
  MapModel& m = *b.map;
  // Line 3 above lines 1 and 2, whose flows rise with beta, line 2's faster:
  // extrapolated twice the speed step beyond line 2 (T = 2), the flow would
  // rise by 0.1 + 2 (0.5 - 0.1) = 0.9 per beta line.
  for (int j = 1; j <= 5; ++j) {
    m.GridMassFlow[1][j] = static_cast<float>(4 + 0.1 * j);
    m.GridMassFlow[2][j] = static_cast<float>(6 + 0.5 * j);
  }
  m.SpeedLineInterpolated[3] = true;
  ASSERT_EQ(InterpolateSpeedLine(m, 3, DefaultZeroLineShape), InterpolationStatus::Done);
  for (int j = 1; j < 5; ++j) EXPECT_LE(m.GridMassFlow[3][j + 1], m.GridMassFlow[3][j]);
}

TEST(InterpolateSpeedLine, RefusalsStoreNothing) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*prepare)(MapModel&);
    InterpolationStatus status;
  };
  const Case cases[] = {
      {"equal neighbour speeds", [](MapModel& m) { m.SpeedValues[3] = m.SpeedValues[1]; },
       InterpolationStatus::EqualSpeeds},
      {"a neighbour not built", [](MapModel& m) { m.GridLineBuilt[3] = false; }, InterpolationStatus::NeighbourNotBuilt},
      {"no pair of neighbours", [](MapModel& m) { m.SpeedLineInterpolated[3] = true; },
       InterpolationStatus::NoNeighbours},
  };
  for (const Case& c : cases) {
    // A fresh map for each case, so that one case's spoiled speeds or flags do not reach the next.
    Built b(5);
    MapModel& m = *b.map;
    m.SpeedLineInterpolated[2] = true;
    c.prepare(m);
    // A copy of the whole matrix, so that a write to another line would show too.
    const TMapMatrix flow = m.GridMassFlow;
    EXPECT_EQ(InterpolateSpeedLine(m, 2, DefaultZeroLineShape), c.status) << c.what;
    EXPECT_EQ(m.GridMassFlow, flow) << c.what;
  }
}

TEST(InterpolateSpeedLine, LowestLineBelowSpeedPointTwoUsesTheZeroSpeedLine) {
  Built b(5);
  MapModel& m = *b.map;
  m.SpeedValues[1] = 0.1f;
  m.SpeedLineInterpolated[1] = true;
  InterpolatedLine preview;
  const TMapMatrix flow = m.GridMassFlow;
  ASSERT_EQ(ComputeInterpolatedLine(m, 1, DefaultZeroLineShape, preview), InterpolationStatus::Done);
  EXPECT_EQ(m.GridMassFlow, flow);  // the preview changes nothing
  EXPECT_EQ(preview.Lo, 0);
  EXPECT_EQ(preview.Hi, 2);
  EXPECT_NEAR(preview.T, 0.1 / 0.75, 1e-7);

  ASSERT_EQ(InterpolateSpeedLine(m, 1, DefaultZeroLineShape), InterpolationStatus::Done);
  EXPECT_GT(m.GridMassFlow[0][1], 0);  // row 0 built and counted as built
  for (int j = 1; j <= 5; ++j)
    EXPECT_NEAR(m.GridMassFlow[1][j], preview.Flow[static_cast<std::size_t>(j)], 1e-5);
}

TEST(BuildZeroSpeedLine, CrossesEachBetaLineWithTheZeroSpeedParabola) {
  Built b(5);
  MapModel& m = *b.map;
  const double wTop = m.GridMassFlow[3][1];
  // Pairs a shape with the factor f it must lead to. Shapes 0 and 0.005 share 0.215, so very small
  // shapes do not lower the factor further.
  for (auto [shape, f] : {std::pair{0.5, 0.95}, std::pair{0.0, 0.215}, std::pair{0.005, 0.215}}) {
    ASSERT_TRUE(BuildZeroSpeedLine(m, shape));
    const double s = std::pow(f * f * wTop, 2);
    for (int j = 1; j <= 5; ++j) {
      // A node that satisfies both equations below is the crossing; either check alone would
      // accept other points of one curve.
      const double w = m.GridMassFlow[0][j];
      EXPECT_NEAR(m.GridPressureRatio[0][j], 1 - w * w / s, 1e-4) << shape;
      EXPECT_NEAR(m.GridPressureRatio[0][j], BetaLinePR(m, j, w), 1e-4) << shape;
      EXPECT_EQ(m.GridSpecificWork[0][j], 0);
    }
  }
}

TEST(BuildZeroSpeedLine, NodesWithoutACrossingKeepTheirValues) {
  Built b(3);
  MapModel& m = *b.map;
  const double wTop = m.GridMassFlow[3][1];
  // Must equal the S that the default shape gives, or a + 1/S below would not cancel.
  const double s = std::pow(0.95 * 0.95 * wTop, 2);
  // Beta line 1 with a + 1/S = 0, and beta line 3 (PR = 1.2) with no real
  // crossing of PR = 1 - W^2/S.
  m.BetaLineParabola = {-1 / s, 0.1, 0.6, 0, 0, 1.2};
  m.GridMassFlow[0][1] = 7;
  m.GridMassFlow[0][3] = 8;
  ASSERT_TRUE(BuildZeroSpeedLine(m, DefaultZeroLineShape));
  EXPECT_EQ(m.GridMassFlow[0][1], 7);
  EXPECT_EQ(m.GridMassFlow[0][3], 8);
  EXPECT_NE(m.GridMassFlow[0][2], 0);

  // With a top flow of 0, S is 0 as well and the parabola is undefined, so the build is refused.
  m.GridMassFlow[3][1] = 0;
  EXPECT_FALSE(BuildZeroSpeedLine(m, DefaultZeroLineShape));
}

TEST(TakeFlowEffSnapshot, CopiesFlowAndEfficiencyOfTheGrid) {
  Built b(5);
  MapModel& m = *b.map;
  TakeFlowEffSnapshot(m);
  for (int s = 1; s <= 3; ++s)
    for (int j = 1; j <= 5; ++j) {
      EXPECT_EQ(m.SnapshotFlow[s][j], m.GridMassFlow[s][j]);
      EXPECT_EQ(m.SnapshotEfficiency[s][j], m.GridEfficiency[s][j]);
    }
}

// The width is measured against the upper end: 9.5 to 10 is 0.5 / 10, exactly 5 %, though it is
// more than 5 % of the middle. A widened range runs from 0.975 to 1.025 times its middle: 10 to
// 10.4 has the middle 10.2 and becomes 9.945 to 10.455. A range of no width is widened the same
// way.
TEST(WidenNarrowRange, OnlyRangesOfAtMostFivePerCent) {
  struct Case {
    double lo, hi, wantLo, wantHi;
  };
  // A range of exactly 5 % is widened too.
  for (auto c : {Case{10, 10.4, 9.945, 10.455}, Case{9, 10, 9, 10}, Case{10, 10, 9.75, 10.25},
                 Case{9.5, 10, 0.975 * 9.75, 1.025 * 9.75}}) {
    double lo = c.lo, hi = c.hi;
    WidenNarrowRange(lo, hi);
    EXPECT_DOUBLE_EQ(lo, c.wantLo);
    EXPECT_DOUBLE_EQ(hi, c.wantHi);
  }
}

}  // namespace
}  // namespace cambrel
