/*
 * Checks how a reference speed line is chosen on a grid of speed and beta lines, and which values
 * are read at its efficiency peak. ReferenceGrid builds a map with known numbers, a test alters it
 * where needed, and Choose hands the fields of a Reference to AutoReferencePoint to be filled.
 * That call also writes results into the map, so the tests look at both. ChooseAutoReferencePoint
 * puts its findings into a separate choice and must leave the map alone, which is why the last
 * test calls it first and only then compares it with the writing form.
 */
#include "model/AutoReference.h"

#include <gtest/gtest.h>

#include "GridTestMaps.h"
#include "model/Thermodynamics.h"

using namespace cambrel;
using namespace cambrel::testmaps;

namespace {

// Five lines of speed 0.6 .. 1.1 on five beta lines, pressure ratios above 1,
// every line's efficiency peaking on beta line 3. At the middle beta line (2)
// the flow per speed grows from the top line down to line 3 (9.09, 11, 12) and
// falls again at line 2 (11.5).
std::unique_ptr<MapModel> ReferenceGrid() {
  auto m = StraightLimits(5);
  m->NumSpeedLines = 5;
  // Lines count from 1, so element 0 of these tables is a filler.
  const float speeds[] = {0, 0.6f, 0.7f, 0.8f, 0.9f, 1.1f};
  const float middleFlow[] = {0, 6.0f, 8.05f, 9.6f, 9.9f, 10.0f};
  const float efficiency[] = {0, 0.8f, 0.85f, 0.9f, 0.85f, 0.8f};
  for (int i = 1; i <= 5; ++i) {
    m->SpeedValues[i] = m->GridSpeedValues[i] = speeds[i];
    m->GridPointsPerLine[i] = 5;
    for (int k = 1; k <= 5; ++k) {
      m->GridMassFlow[i][k] = middleFlow[i] + 0.5f * (2 - k);
      m->GridPressureRatio[i][k] = 1.5f + 0.25f * i + 0.125f * k;
      m->GridEfficiency[i][k] = efficiency[k];
      m->GridSpecificWork[i][k] = 100.0f * i + k;
      m->GridTorque[i][k] = m->GridSpecificWork[i][k] / speeds[i];
    }
  }
  return m;
}

// The start values are ones a successful choice does not give, so a refused call can be seen to
// have left them alone. The line is also an input when automatic selection is off.
struct Reference {
  std::uint8_t line = 0;
  double flowPerSpeed = -1, speed = -1, flow = -1, eff = -1, pr = -1, work = -1, isentropicWork = -1;
};

bool Choose(MapModel& m, Reference& r, bool autoSelect = true) {
  return AutoReferencePoint(m, autoSelect, r.line, r.flowPerSpeed, r.speed, r.flow, r.eff, r.pr, r.work,
                            r.isentropicWork);
}

}  // namespace

TEST(AutoReferencePoint, TakesTheLineWhereTheFlowPerSpeedStopsGrowing) {
  auto m = ReferenceGrid();
  Reference r;
  ASSERT_TRUE(Choose(*m, r));
  EXPECT_EQ(r.line, 3);
  // The peak lies on beta line 3: the values of that node.
  EXPECT_FLOAT_EQ(r.speed, 0.8f);
  EXPECT_FLOAT_EQ(r.flow, m->GridMassFlow[3][3]);
  EXPECT_FLOAT_EQ(r.eff, 0.9f);
  EXPECT_FLOAT_EQ(r.pr, m->GridPressureRatio[3][3]);
  EXPECT_FLOAT_EQ(r.work, m->GridSpecificWork[3][3]);
  EXPECT_FLOAT_EQ(m->RefWorkPerSpeed, m->GridTorque[3][3]);
  EXPECT_DOUBLE_EQ(r.isentropicWork, WorkFromPressureRatio(*m, r.pr, 1.0));
  EXPECT_DOUBLE_EQ(r.flowPerSpeed, m->GridMassFlow[3][3] / double(0.8f));
  EXPECT_TRUE(m->RefValuesComputed);
  for (int i = 1; i <= 5; ++i) EXPECT_NEAR(m->PeakEfficiencyBeta[i], 0.5, 1e-6);
}

TEST(AutoReferencePoint, ANominalSpeedLineIsAlwaysTheReference) {
  for (float scale : {1.0f, 100.0f}) {
    SCOPED_TRACE(scale);
    auto m = ReferenceGrid();
    for (int i = 1; i <= 5; ++i) m->SpeedValues[i] *= scale;
    m->SpeedValues[2] = scale;  // 1.0 or 100
    Reference r;
    ASSERT_TRUE(Choose(*m, r));
    EXPECT_EQ(r.line, 2);
    EXPECT_FLOAT_EQ(r.speed, scale);
  }
}

TEST(AutoReferencePoint, AGivenLineIsKeptWithoutAutomaticSelection) {
  auto m = ReferenceGrid();
  Reference r;
  r.line = 5;
  ASSERT_TRUE(Choose(*m, r, false));
  EXPECT_EQ(r.line, 5);
  EXPECT_FLOAT_EQ(r.speed, 1.1f);
}

TEST(AutoReferencePoint, PeakOnTheLastBetaLineGivesThatNode) {
  auto m = ReferenceGrid();
  for (int i = 1; i <= 5; ++i)
    for (int k = 1; k <= 5; ++k) m->GridEfficiency[i][k] = 0.7f + 0.03125f * k;  // rising to beta 1
  m->GridEfficiency[1][1] = 0.95f;  // line 1 peaks on beta line 1
  Reference r;
  ASSERT_TRUE(Choose(*m, r));
  const int line = r.line;
  EXPECT_FLOAT_EQ(r.flow, m->GridMassFlow[line][5]);
  EXPECT_FLOAT_EQ(r.eff, m->GridEfficiency[line][5]);
  EXPECT_FLOAT_EQ(r.pr, m->GridPressureRatio[line][5]);
  EXPECT_DOUBLE_EQ(r.flowPerSpeed, m->GridMassFlow[line][5] / double(m->SpeedValues[line]));
  EXPECT_FLOAT_EQ(m->PeakEfficiencyBeta[line], 0.75f);  // kept off the last beta line
  EXPECT_FLOAT_EQ(m->PeakEfficiencyBeta[1], 0.25f);     // and off the first
}

TEST(AutoReferencePoint, RefusesAGridItCannotUse) {
  struct Case {
    const char* what;
    void (*spoil)(MapModel&);
  };
  const Case cases[] = {
      {"two speed lines", [](MapModel& m) { m.NumSpeedLines = 2; }},
      {"two beta lines", [](MapModel& m) { m.NumBetaLines = 2; }},
      {"a zero speed", [](MapModel& m) { m.SpeedValues[4] = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh grid for each case keeps the refusals apart, with one spoiled entry at a time.
    auto m = ReferenceGrid();
    c.spoil(*m);
    Reference r;
    EXPECT_FALSE(Choose(*m, r));
    EXPECT_EQ(r.line, 0);
    EXPECT_EQ(r.flow, -1);
    EXPECT_FALSE(m->RefValuesComputed);
  }
}

TEST(ChooseAutoReferencePoint, FindsWhatTheKeptFormKeepsAndWritesNothing) {
  auto m = ReferenceGrid();
  m->LastErrorCode = 7;
  // The 7 and the 0.25 are marks: the peaks really lie at 0.5, so a stray write would show.
  m->PeakEfficiencyBeta.fill(0.25f);
  AutoReferenceChoice c;
  ASSERT_TRUE(ChooseAutoReferencePoint(*m, true, 0, c));
  EXPECT_EQ(m->PeakEfficiencyBeta, [] { Parameter_Values v; v.fill(0.25f); return v; }());
  EXPECT_EQ(m->PeakEfficiencyOfLine, Parameter_Values{});
  EXPECT_EQ(m->RefWorkPerSpeed, 0);
  EXPECT_EQ(m->LastErrorCode, 7);
  EXPECT_FALSE(m->RefValuesComputed);

  Reference r;
  ASSERT_TRUE(Choose(*m, r));
  // The comparisons are exact because both forms must arrive at the very same numbers.
  EXPECT_EQ(c.Line, r.line);
  EXPECT_EQ(c.FlowPerSpeed, r.flowPerSpeed);
  EXPECT_EQ(c.MassFlow, r.flow);
  EXPECT_EQ(c.Efficiency, r.eff);
  EXPECT_EQ(c.IsentropicWork, r.isentropicWork);
  EXPECT_EQ(c.WorkPerSpeed, m->RefWorkPerSpeed);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(c.PeakBeta[i], m->PeakEfficiencyBeta[i]) << i;
}
