#include "model/BetaGrid.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "GridTestMaps.h"
#include "model/Thermodynamics.h"

using namespace cambrel;
using namespace cambrel::testmaps;

namespace {

// Measured line 1 from (beta, flow, work) triples; the pressure ratio is not
// used by the grid build.
void SetLine(MapModel& m, const std::vector<std::array<double, 3>>& points) {
  m.PointsPerSpeedLine[1] = static_cast<std::uint8_t>(points.size());
  m.SpeedValues[1] = 1.0f;
  for (std::size_t j = 0; j < points.size(); ++j) {
    m.MeasuredBeta[1][j + 1] = static_cast<float>(points[j][0]);
    m.MeasuredMassFlow[1][j + 1] = static_cast<float>(points[j][1]);
    m.MeasuredSpecificWork[1][j + 1] = static_cast<float>(points[j][2]);
  }
}

void Build(MapModel& m) {
  bool failed = true;
  GridLineFromMeasuredPoints(m, 1, PointBetas(m, 1), failed);
  ASSERT_FALSE(failed);
}

double BetaLinePressureRatio(const MapModel& m, int k, double flow) {
  return BetaLineAt(m.BetaLineParabola, (k - 1) / double(m.NumBetaLines - 1)).PressureRatio(flow);
}

}  // namespace

TEST(BetaBetweenLimitParabolas, RelativePositionBetweenTheLimitLines) {
  auto m = StraightLimits(5);
  struct Case {
    double flow, pr, beta;
  };
  for (auto [flow, pr, beta] : {Case{5, 1.5, 0.4}, Case{5, 1.1, 0.0}, Case{5, 2.1, 1.0}, Case{10, 1.0, -0.3},
                                Case{2, 1.5, 1.75}}) {
    EXPECT_NEAR(BetaBetweenLimitParabolas(*m, flow, pr), beta, 1e-12) << flow << " " << pr;
  }
}

TEST(CycleBetas, AsForMeasuredPointsEveryBetaWhereTheLimitLinesDoNotMeet) {
  auto m = StraightLimits(5);
  struct Case {
    double flow, pr;
    float beta;  // the lines meet at flow 0: the cell keeps its -7
  };
  const Case cases[] = {{5, 1.5, 0.4f}, {2, 1.5, 1.75f}, {0, 0.9, -7}, {0, 0.6, -7}};
  m->CyclePointCount = m->PointsPerSpeedLine[2] = 4;
  for (int i = 1; i <= 4; ++i) {
    const Case& c = cases[i - 1];
    m->CycleMassFlow[i] = m->MeasuredMassFlow[2][i] = static_cast<float>(c.flow);
    m->CyclePressureRatio[i] = m->MeasuredPressureRatio[2][i] = static_cast<float>(c.pr);
    m->CycleBeta[i] = m->MeasuredBeta[2][i] = -7;
  }
  CycleBetas(*m);
  MeasuredPointBetas(*m, 2);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FLOAT_EQ(m->CycleBeta[i], cases[i - 1].beta) << i;
    EXPECT_FLOAT_EQ(m->MeasuredBeta[2][i], cases[i - 1].beta) << i;
  }
}

TEST(GridLineFromMeasuredPoints, OnePointGivesItsFlowOnEveryBetaLineAndEfficiencyBelowOne) {
  auto m = StraightLimits(5);
  SetLine(*m, {{0.4, 5.0, 300.0}});
  Build(*m);
  EXPECT_EQ(m->GridPointsPerLine[1], 5);
  EXPECT_TRUE(m->GridLineBuilt[1]);
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(m->GridMassFlow[1][k], 5.0f);
    EXPECT_NEAR(m->GridPressureRatio[1][k], BetaLinePressureRatio(*m, k, 5.0), 1e-6);
    ASSERT_GT(m->GridPressureRatio[1][k], 1.0f);
    EXPECT_NEAR(m->GridEfficiency[1][k], 1 / 1.05, 1e-6);
    EXPECT_NEAR(m->GridTorque[1][k], m->GridSpecificWork[1][k], 1e-3);  // speed value 1
  }
}

TEST(GridLineFromMeasuredPoints, PointsCloserThanHalfABetaStepGiveTheNearestPointsFlow) {
  auto m = StraightLimits(5);  // half a beta step: 0.1
  SetLine(*m, {{0.40, 5.0, 300.0}, {0.45, 4.0, 300.0}});
  Build(*m);
  const float expected[] = {0, 5, 5, 4, 4, 4};  // nearest of 0.40 / 0.45 to 0, .25, .5, .75, 1
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(m->GridMassFlow[1][k], expected[k]) << k;
}

TEST(GridLineFromMeasuredPoints, LinearInBetaBetweenAndBeyondTheMeasuredPoints) {
  auto m = StraightLimits(5);
  m->SecondaryDataPresent = true;
  m->GridSpeedValues[1] = 1.0f;
  SetLine(*m, {{0.25, 6.0, 300.0}, {0.75, 5.5, 280.0}});
  for (int j = 1; j <= 2; ++j) {
    m->MeasuredPressureRatio2[1][j] = j == 1 ? 1.5f : 1.25f;
    m->MeasuredSpecificWork2[1][j] = 200;
    m->MeasuredBypassRatio[1][j] = j == 1 ? 4.0f : 3.0f;
  }
  Build(*m);
  // Beta lines 0, .25, .5, .75, 1: the line through the two points.
  const double flow[] = {0, 6.25, 6.0, 5.75, 5.5, 5.25};
  const double work[] = {0, 310, 300, 290, 280, 270};
  const double pr2[] = {0, 1.625, 1.5, 1.375, 1.25, 1.125};
  const double bpr[] = {0, 4.5, 4, 3.5, 3, 2.5};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(m->GridMassFlow[1][k], flow[k], 1e-6);
    EXPECT_NEAR(m->GridPressureRatio[1][k], BetaLinePressureRatio(*m, k, flow[k]), 1e-6);
    ASSERT_GT(work[k], 1.05 * WorkFromPressureRatio(*m, m->GridPressureRatio[1][k], 1.0));  // limit not reached
    EXPECT_NEAR(m->GridSpecificWork[1][k], work[k], 1e-4);
    EXPECT_NEAR(m->GridEfficiency[1][k], WorkFromPressureRatio(*m, m->GridPressureRatio[1][k], 1.0) / work[k], 1e-6);
    EXPECT_NEAR(m->GridPressureRatio2[1][k], pr2[k], 1e-6);
    EXPECT_NEAR(m->GridBypassRatio[1][k], bpr[k], 1e-6);
    EXPECT_LE(m->GridEfficiency2[1][k], 1 / 1.05 + 1e-6);
  }
}

TEST(GridLineFromMeasuredPoints, BelowTheFirstPointTheFlowNeverFallsTowardsChoke) {
  auto m = StraightLimits(5);
  SetLine(*m, {{0.5, 5.0, 300.0}, {0.75, 6.0, 300.0}});
  Build(*m);
  // Extrapolated 3, 4, 5, 6, 7; beta line 2 lies below the first point and
  // lifts beta line 1 to its flow.
  const float expected[] = {0, 4, 4, 5, 6, 7};
  for (int k = 1; k <= 5; ++k) EXPECT_NEAR(m->GridMassFlow[1][k], expected[k], 1e-6) << k;
}

// Beyond the last point the extrapolated flow falls fast enough that the
// pressure ratio would drop: it is held level and the flow moves along the
// beta line, on the branch where the pressure ratio rises with flow.
TEST(GridLineFromMeasuredPoints, SurgeSideHoldsThePressureRatioLevel) {
  for (BetaParabolas limits : {BetaParabolas{0, 0.1, 0.6, 0, 0.3, 0.6}, BetaParabolas{0.01, 0.2, 0.6, 0.01, 0.3, 0.6},
                                 BetaParabolas{-0.01, 0.2, 0.6, -0.01, 0.3, 0.6}}) {
    SCOPED_TRACE(limits.a0);
    auto m = StraightLimits(5);
    m->BetaLineParabola = limits;
    SetLine(*m, {{0.25, 10.0, 300.0}, {0.5, 6.0, 300.0}});
    Build(*m);
    for (int k = 4; k <= 5; ++k) {
      SCOPED_TRACE(k);
      const BetaLineCoefficients line = BetaLineAt(m->BetaLineParabola, (k - 1) / 4.0);
      const double w = m->GridMassFlow[1][k];
      EXPECT_EQ(m->GridPressureRatio[1][k], m->GridPressureRatio[1][k - 1]);
      EXPECT_NEAR(line.PressureRatio(w), m->GridPressureRatio[1][k], 1e-5);
      EXPECT_GT(2 * line.a * w + line.b, 0);
    }
  }
  // The a < 0 case worked by hand: beta line 4 is -0.01 W^2 + 0.25 W + 0.6,
  // beta line 3 gives 1.44 at W = 6, so W = 4 (not 21).
  auto m = StraightLimits(5);
  m->BetaLineParabola = {-0.01, 0.1, 0.6, -0.01, 0.3, 0.6};
  SetLine(*m, {{0.25, 10.0, 300.0}, {0.5, 6.0, 300.0}});
  Build(*m);
  EXPECT_NEAR(m->GridPressureRatio[1][3], 1.44, 1e-6);
  EXPECT_NEAR(m->GridMassFlow[1][4], 4.0, 1e-5);
}

TEST(GridLineFromMeasuredPoints, SurgeSideKeepsThePointWhereTheBetaLineNeverReachesThePressureRatio) {
  // Beta line 4 (a = -0.3, b = 0.2, c = 1) peaks at 1.0333, below the 1.05 of
  // beta line 3: no flow on it gives that pressure ratio.
  auto m = StraightLimits(5);
  m->BetaLineParabola = {0, 0.2, 1.0, -0.4, 0.2, 1.0};
  SetLine(*m, {{0.25, 1.0, 300.0}, {0.5, 0.5, 300.0}});
  Build(*m);
  EXPECT_NEAR(m->GridPressureRatio[1][3], 1.05, 1e-6);
  EXPECT_NEAR(m->GridMassFlow[1][4], 0.0, 1e-6);
  EXPECT_NEAR(m->GridPressureRatio[1][4], 1.0, 1e-6);
}

TEST(GridLineFromMeasuredPoints, UndefinedWorkCountsAsEfficiencyPointEightyFive) {
  auto m = StraightLimits(5);
  SetLine(*m, {{0.25, 6.0, MissingEfficiency}, {0.75, 5.5, 280.0}});
  Build(*m);
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const double hs = WorkFromPressureRatio(*m, m->GridPressureRatio[1][k], 1.0);
    EXPECT_NEAR(m->GridSpecificWork[1][k], hs / 0.85, 1e-3);
    EXPECT_NEAR(m->GridEfficiency[1][k], 0.85, 1e-6);
  }
}

// A missing efficiency next to a node: the nearest points that have one give
// the node its work, bracketing it where they can.
TEST(GridLineFromMeasuredPoints, MissingWorkIsTakenFromTheNearestGivenPoints) {
  auto m = StraightLimits(5);
  SetLine(*m, {{0.125, 6.25, 400.0}, {0.375, 6.0, MissingEfficiency}, {0.625, 5.75, MissingEfficiency},
               {0.875, 5.5, 360.0}});
  Build(*m);
  // Beta 0.5 between the given points at 0.125 and 0.875; beta 1 beyond them.
  for (auto [k, work] : {std::pair{3, 380.0}, std::pair{5, 400.0 - 0.875 * 40 / 0.75}}) {
    SCOPED_TRACE(k);
    const double hs = WorkFromPressureRatio(*m, m->GridPressureRatio[1][k], 1.0);
    ASSERT_GT(work, 1.05 * hs);  // the limit is not reached
    EXPECT_NEAR(m->GridSpecificWork[1][k], work, 1e-3);
    EXPECT_NEAR(m->GridEfficiency[1][k], hs / work, 1e-6);
  }
}

TEST(GridLineFromMeasuredPoints, WorkLimitsBelowAndAbovePressureRatioOne) {
  // At flow 2 the beta lines' pressure ratios run 0.8, 0.9, 1.0, 1.1, 1.2. A
  // measured work far below anything possible is raised to 0.95 times the
  // isentropic work where the pressure ratio is at most 1, to 1.05 times it
  // above 1, and to 0.001 where that is nearer 0.
  auto m = StraightLimits(5);
  SetLine(*m, {{0.0, 2.0, -1e5}, {1.0, 2.0, -1e5}});
  Build(*m);
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const double pr = m->GridPressureRatio[1][k];
    const double hs = WorkFromPressureRatio(*m, pr, 1.0);
    double expected = pr > 1 ? 1.05 * hs : 0.95 * hs;
    if (std::fabs(expected) < 0.001) expected = 0.001;
    EXPECT_NEAR(pr, 0.8 + 0.1 * (k - 1), 1e-6);
    if (k != 3) {
      EXPECT_NEAR(m->GridSpecificWork[1][k], expected, 1e-3);
    }
  }
  // At a pressure ratio of 1 the efficiency says nothing of the work: the
  // node takes its neighbours' mean, as the read of the saved lines gives it.
  EXPECT_EQ(m->GridSpecificWork[1][3], (m->GridSpecificWork[1][2] + m->GridSpecificWork[1][4]) / 2);
}

TEST(GridLineFromMeasuredPoints, RefusesWhatItCannotBuild) {
  struct Case {
    const char* what;
    int line, nb, points;
  };
  for (auto [what, line, nb, points] : {Case{"one beta line", 1, 1, 2}, Case{"61 beta lines", 1, 61, 2},
                                        Case{"line 0", 0, 5, 2}, Case{"line 61", 61, 5, 2},
                                        Case{"no points", 1, 5, 0}}) {
    SCOPED_TRACE(what);
    auto m = StraightLimits(5);
    m->NumBetaLines = static_cast<std::uint8_t>(nb);
    SetLine(*m, {{0.25, 6.0, 300.0}, {0.75, 5.5, 280.0}});
    m->PointsPerSpeedLine[1] = static_cast<std::uint8_t>(points);
    bool failed = false;
    GridLineFromMeasuredPoints(*m, static_cast<std::uint8_t>(line), PointBetas(*m, 1), failed);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(m->GridLineBuilt[1]);
    EXPECT_EQ(m->GridMassFlow[1][1], 0.0f);
  }
}

namespace {

// Three lines of speed 0.5, 0.75, 1 and five beta lines holding 10 i + k (in
// a matrix of the grid), a function that bilinear interpolation reproduces
// exactly.
std::unique_ptr<MapModel> LinearGrid() {
  auto m = StraightLimits(5);
  m->NumSpeedLines = 3;
  for (int i = 1; i <= 3; ++i) {
    m->SpeedValues[i] = m->GridSpeedValues[i] = 0.25f + 0.25f * i;
    for (int k = 1; k <= 5; ++k) m->GridMach[i][k] = static_cast<float>(10 * i + k);
  }
  return m;
}

}  // namespace

TEST(InterpolateInGrid, BilinearInsideAndLinearOutside) {
  auto m = LinearGrid();
  struct Case {
    double speed, beta, value;
  };
  for (auto [speed, beta, value] : {Case{0.75, 0.5, 23}, Case{0.625, 0.25, 17}, Case{1.0, 1.0, 35},
                                    Case{0.5, 0.0, 11}, Case{1.125, 0.0, 36}, Case{0.375, -0.25, 5},
                                    Case{0.875, 1.25, 31}}) {
    EXPECT_NEAR(InterpolateInGrid(*m, m->GridMach, speed, beta), value, 1e-9) << speed << " " << beta;
  }
}

TEST(InterpolateInGrid, OneLineOrEqualSpeedsGiveTheLowerLine) {
  auto m = LinearGrid();
  m->GridSpeedValues[2] = m->GridSpeedValues[1];
  EXPECT_NEAR(InterpolateInGrid(*m, m->GridMach, 0.6, 0.5), 13, 1e-9);
  m->NumSpeedLines = 1;
  EXPECT_NEAR(InterpolateInGrid(*m, m->GridMach, 0.9, 0.25), 12, 1e-9);
}

TEST(InterpolateInGrid, BracketsBySpeedValuesAndWeighsByGridSpeedValues) {
  // The measured lines' speeds bracket the speed; the grid's own speeds
  // weigh the two lines. Line 2 stands at 0.75 as measured but at 0.625 in
  // the grid.
  auto m = LinearGrid();
  m->GridSpeedValues[2] = 0.625f;
  struct Case {
    double speed, value;
  };
  // 0.7: lines 1 and 2, weight (0.7 - 0.5) / 0.125 = 1.6; 0.8: lines 2 and 3,
  // weight (0.8 - 0.625) / 0.375.
  for (auto [speed, value] : {Case{0.7, 13 + 10 * 1.6}, Case{0.8, 23 + 10 * (0.175 / 0.375)}})
    EXPECT_NEAR(InterpolateInGrid(*m, m->GridMach, speed, 0.5), value, 1e-6) << speed;
}

TEST(ComputeBetaLimitParabolas, StraightWithinTheToleranceOrParabolas) {
  for (double curvature : {0.0, 0.00005, 0.02}) {
    SCOPED_TRACE(curvature);
    auto m = StraightLimits(5);
    m->BetaLineParabola = {};
    m->NumSpeedLines = 3;
    const double choke[] = {0, 4, 6, 8}, surge[] = {0, 3, 5, 7};
    for (int i = 1; i <= 3; ++i) {
      m->GridPointsPerLine[i] = 5;
      m->GridMassFlow[i][1] = static_cast<float>(choke[i]);
      m->GridPressureRatio[i][1] = static_cast<float>(0.1 * choke[i] + 0.6);
      m->GridMassFlow[i][5] = static_cast<float>(surge[i]);
      m->GridPressureRatio[i][5] = static_cast<float>(curvature * surge[i] * surge[i] + 0.3 * surge[i] + 0.6);
    }
    ComputeBetaLimitParabolas(*m);
    const BetaParabolas& p = m->BetaLineParabola;
    EXPECT_NEAR(p.a0, 0.0, 1e-6);
    EXPECT_NEAR(p.b0, 0.1, 1e-6);
    EXPECT_NEAR(p.c0, 0.6, 1e-6);
    EXPECT_EQ(m->LastErrorCode, 0);
    if (curvature < 0.001) {
      // Within 0.001 of the straight line at the middle line's last flow.
      EXPECT_EQ(p.a1, 0.0);
      EXPECT_NEAR(p.b1 * 5 + p.c1, 0.3 * 5 + 0.6 + curvature * 25, 0.001);
    } else {
      EXPECT_NEAR(p.a1, curvature, 1e-6);
      EXPECT_NEAR(p.b1, 0.3, 1e-5);
      EXPECT_NEAR(p.c1, 0.6, 1e-5);
    }
  }
}

TEST(ComputeBetaLimitParabolas, NeedsTwoLinesOfTwoPoints) {
  auto m = StraightLimits(5);
  m->NumSpeedLines = 1;
  m->GridPointsPerLine[1] = 5;
  ComputeBetaLimitParabolas(*m);
  EXPECT_EQ(m->LastErrorCode, 1);
  EXPECT_EQ(m->BetaLineParabola.b1, 0.3);
}

namespace {

// The pair by its definition, point by point.
PointPair PairByScan(const Parameter_Values& b, int n, double target, double sep) {
  PointPair pair;
  double best = 1e30;
  for (int j = 1; j <= n; ++j)
    if (std::fabs(target - b[j]) < best) best = std::fabs(target - b[j]), pair.p1 = j;
  if (pair.p1 == 0) return pair;
  best = 1e30;
  for (int j = 1; j <= n; ++j)
    if (std::fabs(static_cast<double>(b[pair.p1]) - b[j]) > sep && std::fabs(target - b[j]) < best)
      best = std::fabs(target - b[j]), pair.p2 = j;
  return pair;
}

}  // namespace

TEST(ChoosePoints, NearestPointAndNearestPartnerFarEnoughAway) {
  struct Case {
    std::vector<float> betas;
    double target;
    int p1, p2;
  };
  const float nan = NAN;
  for (const Case& c : {
           Case{{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, 0.3, 2, 3},  // partner on the far side
           Case{{0.0f, 0.25f, 0.5f}, 0.125, 1, 2},             // equally near: the first
           Case{{0.5f, 0.25f, 0.25f, 0.0f}, 0.2, 2, 4},        // unsorted, a repeated beta
           Case{{0.5f, 0.52f, 0.9f}, 0.5, 1, 3},               // the close neighbour is skipped
           Case{{0.5f, 0.52f}, 0.5, 1, 0},                     // no partner far enough away
           Case{{nan, 0.75f, nan}, 0.1, 2, 0},                 // not a number is never chosen
           Case{{nan}, 0.1, 0, 0},
       }) {
    Parameter_Values b{};
    for (std::size_t j = 0; j < c.betas.size(); ++j) b[j + 1] = c.betas[j];
    const PointPair pair = ChoosePoints(SortedPointBetas(b, static_cast<int>(c.betas.size())), c.target, 0.05);
    EXPECT_EQ(pair.p1, c.p1) << c.target;
    EXPECT_EQ(pair.p2, c.p2) << c.target;
    PointPair inOnePass[2];
    const double targets[2] = {c.target, c.target};
    EXPECT_EQ(ChoosePoints(SortedPointBetas(b, static_cast<int>(c.betas.size())), targets, 2, 0.05, inOnePass),
              c.p1 != 0);
  }
}

TEST(ChoosePoints, AgreesWithAScanOfEveryPoint) {
  // Betas on a coarse lattice, so that ties and repeats are frequent; tiny,
  // ordinary and large, and targets far beyond them, so that distances are
  // exact or rounded (and then equal for different betas).
  struct Scale {
    double betas, offset;
  };
  for (const Scale scale : {Scale{1, 0}, Scale{0x1p-20, 0}, Scale{0x1p16, 0}, Scale{1, 0x1p50}}) {
    std::uint32_t seed = 12345;
    auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int trial = 0; trial < 2000; ++trial) {
      const int n = 1 + static_cast<int>(next() % 60);
      Parameter_Values b{};
      for (int j = 1; j <= n; ++j)
        b[j] = static_cast<float>((static_cast<int>(next() % 41) - 5) / 32.0 * scale.betas);
      const SortedPointBetas sorted(b, n);
      const double sep = 1.0 / (2.0 * (2 + next() % 59)) * scale.betas;
      // Beta lines in order, backwards and at random: each pair depends on the
      // target alone, whether chosen one by one or all in one pass.
      std::array<double, 99> targets;
      std::array<PointPair, 99> inOnePass;
      for (int step = 0; step < 99; ++step) {
        const int k = step < 33 ? step : step < 66 ? 65 - step : static_cast<int>(next() % 33);
        targets[step] = k / 32.0 * scale.betas + scale.offset;
      }
      ASSERT_TRUE(ChoosePoints(SortedPointBetas(b, n), targets.data(), 99, sep, inOnePass.data()));
      for (int step = 0; step < 99; ++step) {
        const double target = targets[step];
        const PointPair want = PairByScan(b, n, target, sep), got = ChoosePoints(sorted, target, sep);
        ASSERT_EQ(inOnePass[step].p1, want.p1) << trial << " " << target;
        ASSERT_EQ(inOnePass[step].p2, want.p2) << trial << " " << target;
        ASSERT_EQ(got.p1, want.p1) << trial << " " << target;
        ASSERT_EQ(got.p2, want.p2) << trial << " " << target;
        // Now and then another separation on the same betas.
        if (step % 3 != 0) continue;
        const PointPair wider = PairByScan(b, n, target, 3 * sep), gotWider = ChoosePoints(sorted, target, 3 * sep);
        ASSERT_EQ(gotWider.p1, wider.p1) << trial << " " << target;
        ASSERT_EQ(gotWider.p2, wider.p2) << trial << " " << target;
      }
    }
  }
}
