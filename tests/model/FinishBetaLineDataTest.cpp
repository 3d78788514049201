#include <gtest/gtest.h>

#include "GridTestMaps.h"
#include "model/BetaGrid.h"
#include "model/EfficiencyConversion.h"
#include "model/Thermodynamics.h"

using namespace cambrel;
using namespace cambrel::testmaps;

namespace {

// A grid as a smooth-line file leaves it: three lines of speed 0.5, 1, 1.5 with
// five points each, flows, pressure ratios and efficiencies only. Line 1 passes
// pressure ratio 1 exactly at beta line 3; line 2 comes nearest to 1 on its
// last beta line; line 3 starts at pressure ratio 1.
std::unique_ptr<MapModel> FileGrid() {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  m->NumSpeedLines = 3;
  const float pr[4][6] = {{}, {0, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f}, {0, 2.0f, 1.875f, 1.75f, 1.625f, 1.5f},
                          {0, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f}};
  for (int i = 1; i <= 3; ++i) {
    m->SpeedValues[i] = m->GridSpeedValues[i] = 0.5f * i;
    m->GridPointsPerLine[i] = 5;
    for (int k = 1; k <= 5; ++k) {
      m->GridMassFlow[i][k] = 10.0f * i - k;
      m->GridPressureRatio[i][k] = pr[i][k];
      m->GridEfficiency[i][k] = 0.75f + 0.03125f * k;
    }
  }
  return m;
}

double Work(const MapModel& m, int i, int k) {
  return WorkFromPressureRatio(m, m.GridPressureRatio[i][k], m.GridEfficiency[i][k]);
}

}  // namespace

TEST(FinishBetaLineData, WorkTorqueAndBetaValuesFromTheFile) {
  auto m = FileGrid();
  ASSERT_TRUE(FinishBetaLineData(*m));
  EXPECT_EQ(m->NumBetaLines, 5);
  for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(m->BetaValues[k], (k - 1) / 4.0f);
  for (int k : {1, 2, 4, 5}) {
    EXPECT_FLOAT_EQ(m->GridSpecificWork[1][k], Work(*m, 1, k)) << k;
    EXPECT_FLOAT_EQ(m->GridTorque[1][k], m->GridSpecificWork[1][k] / 0.5f) << k;
  }
  // Each line's own node nearest to pressure ratio 1: beta line 3 of line 1
  // takes the mean of its neighbours, line 3 extrapolates its first node, and
  // line 2 (nearest on its last beta line) keeps every work.
  EXPECT_FLOAT_EQ(m->GridSpecificWork[1][3], (m->GridSpecificWork[1][2] + m->GridSpecificWork[1][4]) / 2);
  EXPECT_FLOAT_EQ(m->GridTorque[1][3], m->GridSpecificWork[1][3] / 0.5f);
  EXPECT_FLOAT_EQ(m->GridSpecificWork[3][1], 2 * m->GridSpecificWork[3][2] - m->GridSpecificWork[3][3]);
  for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(m->GridSpecificWork[2][k], Work(*m, 2, k)) << k;
}

TEST(FinishBetaLineData, ReferenceValuesAtTheReferencePoint) {
  for (bool polytropic : {false, true}) {
    auto m = FileGrid();
    m->PolytropicInput = polytropic;
    m->RefSpeed = 1.0;
    m->RefBeta = 0.75;
    ASSERT_TRUE(FinishBetaLineData(*m));
    EXPECT_FLOAT_EQ(m->RefPressureRatio, m->GridPressureRatio[2][4]);
    EXPECT_FLOAT_EQ(m->RefMassFlow, m->GridMassFlow[2][4]);
    EXPECT_FLOAT_EQ(m->RefWork, m->GridSpecificWork[2][4]);
    EXPECT_DOUBLE_EQ(m->RefIsentropicWork, WorkFromPressureRatio(*m, m->RefPressureRatio, 1.0));
    // The grid holds isentropic efficiencies; a polytropic map's reference
    // also gets the polytropic one at the reference pressure ratio.
    EXPECT_FLOAT_EQ(m->RefEfficiency, m->GridEfficiency[2][4]);
    if (polytropic) {
      double polytropic = 0;
      ASSERT_TRUE(PolytropicEfficiencyAt(*m, m->RefPressureRatio, m->RefEfficiency, polytropic));
      EXPECT_DOUBLE_EQ(m->RefPolytropicEfficiency, polytropic);
      EXPECT_GT(m->RefPolytropicEfficiency, m->RefEfficiency + 0.005);
    } else {
      EXPECT_EQ(m->RefPolytropicEfficiency, 0.0);
    }
  }
}

TEST(FinishBetaLineData, WithoutAReferencePointNoReferenceValueIsInterpolated) {
  auto m = FileGrid();
  m->RefSpeed = 0;
  m->RefBeta = 0;
  ASSERT_TRUE(FinishBetaLineData(*m));
  for (double value : {m->RefPressureRatio, m->RefMassFlow, m->RefWork, m->RefIsentropicWork, m->RefEfficiency,
                       m->RefPolytropicEfficiency})
    EXPECT_EQ(value, 0.0);
}

TEST(FinishBetaLineData, RelativizedGridIsMadeAbsoluteFirst) {
  auto m = FileGrid();
  m->RelativizedMap = true;
  m->DesignSpeed = 2;
  m->DesignMassFlow = 1;
  m->DesignPressureRatio = 2;
  m->DesignEfficiency = 1;
  ASSERT_TRUE(FinishBetaLineData(*m));
  EXPECT_FLOAT_EQ(m->GridSpeedValues[3], 3.0f);
}

TEST(FinishBetaLineData, RefusesLinesOfUnequalOrImpossibleLength) {
  struct Case {
    const char* what;
    void (*spoil)(MapModel&);
  };
  const Case cases[] = {
      {"unequal counts", [](MapModel& m) { m.GridPointsPerLine[3] = 4; }},
      {"one point per line", [](MapModel& m) { m.GridPointsPerLine = {0, 1, 1, 1}; }},
      {"61 points per line", [](MapModel& m) { m.GridPointsPerLine = {0, 61, 61, 61}; }},
      {"no lines", [](MapModel& m) { m.NumSpeedLines = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = FileGrid();
    c.spoil(*m);
    m->RelativizedMap = true;
    m->DesignSpeed = 2;
    EXPECT_FALSE(FinishBetaLineData(*m));
    EXPECT_EQ(m->NumBetaLines, 0);
    EXPECT_EQ(m->GridSpecificWork[1][1], 0.0f);
    EXPECT_EQ(m->GridSpeedValues[3], 1.5f);
  }
}
