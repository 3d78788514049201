#include "model/BetaLimits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "../shaping/core/ShapingTestMaps.h"
#include "model/Thermodynamics.h"

namespace cambrel {
namespace {

using shapingmaps::AddLine;
using shapingmaps::EmptyMap;

// Three lines of three points, choke to surge.
void AddDefaultFitLines(MapModel& m) {
  AddLine(m, 0.5, {{6, 1.25, 0.8}, {5.5, 1.375, 0.8}, {5, 1.5, 0.8}});
  AddLine(m, 0.75, {{9, 1.625, 0.8}, {8.5, 1.875, 0.8}, {8, 2.125, 0.8}});
  AddLine(m, 1.0, {{12, 2.25, 0.8}, {11.5, 2.75, 0.8}, {11, 3.25, 0.8}});
}

std::unique_ptr<MapModel> DefaultFitMap() {
  auto m = EmptyMap();
  AddDefaultFitLines(*m);
  return m;
}

void ExpectLimits(const BetaParabolas& p, const BetaParabolas& want) {
  EXPECT_NEAR(p.a0, want.a0, 1e-9);
  EXPECT_NEAR(p.b0, want.b0, 1e-9);
  EXPECT_NEAR(p.c0, want.c0, 1e-9);
  EXPECT_NEAR(p.a1, want.a1, 1e-9);
  EXPECT_NEAR(p.b1, want.b1, 1e-9);
  EXPECT_NEAR(p.c1, want.c1, 1e-9);
}

TEST(DefaultBetaLines, ParabolasAndStraightLines) {
  auto m = DefaultFitMap();
  ExpectLimits(FitDefaultBetaParabolas(*m), {0.00895061728, 0, 0.9, 0.0163728191, 0.0244444444, 1});
  ExpectLimits(FitDefaultBetaLines(*m), {0, 0.169444444, 0.1, 0, 0.286363636, 0.1});
  ExpectLimits(SetDefaultBetaLines(*m, true), FitDefaultBetaLines(*m));
}

TEST(DefaultBetaLines, UpperParabolaFarAboveTheDataBecomesStraight) {
  auto m = DefaultFitMap();
  // The lowest line moved far to the left steepens the parabola.
  for (auto [j, w, pr] : {std::tuple{1, 3.0, 1.25}, std::tuple{2, 2.5, 1.625}, std::tuple{3, 2.0, 2.0}}) {
    m->MeasuredMassFlow[1][j] = static_cast<float>(w);
    m->MeasuredPressureRatio[1][j] = static_cast<float>(pr);
  }
  const BetaParabolas p = FitDefaultBetaParabolas(*m);
  EXPECT_EQ(p.a1, 0);
  EXPECT_NEAR(p.b1, 2.25 / 11, 1e-9);
  EXPECT_EQ(p.c1, 1);
}

TEST(DefaultBetaLines, UpperParabolaBecomesStraightWhenItRisesAboveOnePointTwoTimesTheHighestPoint) {
  // The lowest line lies to the left and bends the parabola up; an
  // interpolated line, which the fit leaves out, sets the highest last
  // pressure ratio PRmax (at flow 9.5). The parabola's value V at the top
  // line's last flow is first found with PRmax far above it.
  auto withHighestPoint = [](double pr) {
    auto m = EmptyMap();
    AddLine(*m, 0.25, {{9.75, 1.5, 0.8}, {9.5, pr, 0.8}});
    AddLine(*m, 0.5, {{5, 1.25, 0.8}, {4.5, 1.5, 0.8}, {4, 2.0, 0.8}});
    AddLine(*m, 0.75, {{9, 1.625, 0.8}, {8.5, 1.875, 0.8}, {8, 2.125, 0.8}});
    AddLine(*m, 1.0, {{12, 2.25, 0.8}, {11.5, 2.75, 0.8}, {11, 3.25, 0.8}});
    m->SpeedLineInterpolated[1] = true;
    return m;
  };
  const BetaParabolas curved = FitDefaultBetaParabolas(*withHighestPoint(100));
  ASSERT_NE(curved.a1, 0);
  const double v = (curved.a1 * 11 + curved.b1) * 11 + curved.c1;
  ASSERT_GT(v / 1.25, 3.25);  // above every measured point
  struct Case {
    double ratio;  // V / PRmax
    bool straight;
  };
  for (const Case c : {Case{1.19, false}, Case{1.25, true}}) {
    const double prMax = v / c.ratio;
    const BetaParabolas p = FitDefaultBetaParabolas(*withHighestPoint(prMax));
    SCOPED_TRACE(c.ratio);
    if (c.straight) {
      ExpectLimits(p, {curved.a0, curved.b0, curved.c0, 0, (static_cast<float>(prMax) - 1) / 9.5, 1});
    } else {
      ExpectLimits(p, curved);
    }
  }
}

TEST(DefaultBetaLines, LowerParabolaFromTheSmallestPositiveFirstRatioBelowTheStartValue) {
  // The start value is the upper parabola's first slope (3.25 - 1) / 11^2,
  // from the top line's last point; each line's first point gives the ratio
  // (PR - 0.9) / W^2, the top line's lying above the start value.
  struct Case {
    const char* name;
    double firstPR1, firstPR2;  // of lines 1 and 2, at flows 2 and 4
    double a0;
  };
  const double start = 2.25 / 121;
  for (const Case c : {
           Case{"the smaller of two positive ratios", 0.9 + 0.015 * 4, 0.9 + 0.0175 * 16, 0.015},
           Case{"a negative ratio is not taken", 0.8, 0.9 + 0.0175 * 16, 0.0175},
           Case{"none below the start value keeps it", 0.9 + 0.02 * 4, 0.9 + 0.019 * 16, start},
       }) {
    SCOPED_TRACE(c.name);
    auto m = EmptyMap();
    AddLine(*m, 0.5, {{2, c.firstPR1, 0.8}, {1.5, 1.0, 0.8}});
    AddLine(*m, 0.75, {{4, c.firstPR2, 0.8}, {3.5, 1.1, 0.8}});
    AddLine(*m, 1.0, {{11, 3.25, 0.8}, {11, 3.25, 0.8}});
    EXPECT_NEAR(FitDefaultBetaParabolas(*m).a0, c.a0, 1e-6);
  }
}

TEST(DefaultBetaLines, SpecialCases) {
  {  // a propeller map: a flat lower line, the upper one raised
    auto m = DefaultFitMap();
    const BetaParabolas compressor = FitDefaultBetaParabolas(*m);
    m->PropellerMap = true;
    const BetaParabolas p = FitDefaultBetaParabolas(*m);
    ExpectLimits(p, {0, 0, 1.00001, compressor.a1, compressor.b1, compressor.c1 + 0.001});
  }
  {  // no first point below the upper line's start slope: a0 keeps it
    auto m = EmptyMap();
    AddLine(*m, 0.5, {{1, 0.5, 0.8}, {1, 1.5, 0.8}});
    AddLine(*m, 1.0, {{2, 0.8, 0.8}, {2, 2.0, 0.8}});
    const BetaParabolas p = FitDefaultBetaParabolas(*m);
    EXPECT_DOUBLE_EQ(p.a0, 0.5);  // (1.5 - 1) / 1^2, the steepest last point
  }
  {  // a short line does not bound the straight upper line
    auto m = EmptyMap();
    AddLine(*m, 0.1, {{0.5, 1.1, 0.8}, {0.4, 5.0, 0.8}});
    AddDefaultFitLines(*m);
    const BetaParabolas p = FitDefaultBetaLines(*m);
    EXPECT_DOUBLE_EQ(p.b1, std::max({(1.5 - p.c1) / 5, (2.125 - p.c1) / 8, (3.25 - p.c1) / 11}));
  }
  {  // a line with zero flows stays out of the ratios
    auto m = EmptyMap();
    AddLine(*m, 0.2, {{0, 1.0, 0.8}, {0, 1.1, 0.8}});
    AddDefaultFitLines(*m);
    ExpectLimits(FitDefaultBetaParabolas(*m), {0.00895061728, 0, 0.9, 0.0163728191, 0.0244444444, 1});
  }
}

TEST(BetaPlotRange, SpansTheLimitLinesUpToTheTopLinesFirstFlow) {
  auto m = DefaultFitMap();
  m->BetaLineParabola = {0, 0.1, 0.6, 0.01, 0.2, 1};
  const BetaPlotRange r = GetBetaPlotRange(*m);
  EXPECT_EQ(r.XMin, 0);
  EXPECT_EQ(r.XMax, 12);
  EXPECT_DOUBLE_EQ(r.YMin, 0.6);
  EXPECT_DOUBLE_EQ(r.YMax, 0.01 * 144 + 2.4 + 1);
}

TEST(BetaLineArea, IntegralOfTheParabola) {
  EXPECT_DOUBLE_EQ(BetaLineArea({3, 2, 1}, 0, 1), 3.0);
  EXPECT_DOUBLE_EQ(BetaLineArea({0, 0, 2}, 1, 4), 6.0);
}

TEST(WorkCoefficientAtBeta, LinearBetweenTheBracketingNodesNeverBelowNodeOne) {
  auto m = EmptyMap();
  m->NumSpeedLines = 1;
  m->SpeedValues[1] = 2;
  m->GridPointsPerLine[1] = 3;
  for (int j = 1; j <= 3; ++j) {
    m->GridPressureRatio[1][j] = static_cast<float>(1 + 0.5 * j);
    m->GridEfficiency[1][j] = 0.8f;
  }
  Parameter_Values betas{};
  betas[0] = 99;  // must never be read
  betas[1] = 0, betas[2] = 0.5, betas[3] = 1;
  auto psi = [&](int j) { return WorkFromPressureRatio(*m, 1 + 0.5 * j, 0.8) / 4; };
  struct Case {
    double beta, want;
  };
  for (auto c : {Case{0.25, 0.5 * (psi(1) + psi(2))}, Case{0.75, 0.5 * (psi(2) + psi(3))},
                 Case{-0.5, psi(1) - (psi(2) - psi(1))}, Case{1.5, psi(2) + 2 * (psi(3) - psi(2))}})
    EXPECT_NEAR(WorkCoefficientAtBeta(*m, 1, betas, c.beta), c.want, 1e-6 * c.want) << c.beta;
}

}  // namespace
}  // namespace cambrel
