/*
 * Checks how far measured points lie from the grid, in per cent, and which of them the deviation
 * table lists. ComputeDeviations takes the grid value at a point's beta and stores the difference
 * in FlowDeviation and EfficiencyDeviation. PlotDeviations then turns such an array into text
 * rows, so it must run after ComputeDeviations unless a test fills the array itself. Interpolated
 * speed lines are left out by both.
 */
#include "model/Deviations.h"

#include <gtest/gtest.h>

#include "GridTestMaps.h"

using namespace cambrel;
using namespace cambrel::testmaps;

namespace {

// Line 1 (speed 0.75) on five beta lines with flows 9, 8, 7, 6, 5 and
// efficiency 0.8; its measured points are set per test.
std::unique_ptr<MapModel> DeviationGrid() {
  // The flow falls by 1 from one beta line to the next, 0.25 apart in beta, so the expected grid
  // flow is 9 - 4 * beta, also outside 0 to 1.
  auto m = StraightLimits(5);
  m->NumSpeedLines = 2;
  m->SpeedValues[1] = 0.75f;
  m->SpeedValues[2] = 1.0f;
  for (int i = 1; i <= 2; ++i)
    for (int k = 1; k <= 5; ++k) {
      m->GridMassFlow[i][k] = static_cast<float>(10 - k);
      m->GridEfficiency[i][k] = 0.8f;
    }
  return m;
}

// Raises the line's point count to j when needed but does not lower it, so a point can be set
// again without losing later ones.
void SetMeasured(MapModel& m, int i, int j, double beta, double flow, double eff) {
  m.MeasuredBeta[i][j] = static_cast<float>(beta);
  m.MeasuredMassFlow[i][j] = static_cast<float>(flow);
  m.MeasuredEfficiency[i][j] = static_cast<float>(eff);
  if (m.PointsPerSpeedLine[i] < j) m.PointsPerSpeedLine[i] = static_cast<std::uint8_t>(j);
}

}  // namespace

TEST(ComputeDeviations, PerCentFromTheGridAtThePointsBeta) {
  struct Case {
    const char* what;
    double beta, flow, eff, flowDeviation, effDeviation;
  };
  // Expected values follow from the grid flow at each beta. At -0.25 it is 10, so 9.5 gives -5 %;
  // at 1.25 it is 4, so 4.4 gives 10 %. A missing efficiency gives deviation 0, not a number made
  // from the mark.
  const Case cases[] = {
      {"on a node", 0.5, 7.0, 0.8, 0, 0},
      {"between nodes", 0.625, 6.5 * 1.01, 0.8 * 0.98, 1, -2},
      {"below beta 0: continuation of beta lines 1 and 2", -0.25, 9.5, 0.8, -5, 0},
      {"above beta 1: continuation of the last pair", 1.25, 4.4, 0.8, 10, 0},
      {"missing efficiency", 0.5, 7.7, MissingEfficiency, 10, 0},
  };
  auto m = DeviationGrid();
  int j = 0;
  for (const Case& c : cases) SetMeasured(*m, 1, ++j, c.beta, c.flow, c.eff);
  ComputeDeviations(*m, 1, 1);
  j = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++j;
    EXPECT_NEAR(m->FlowDeviation[1][j], c.flowDeviation, 1e-4);
    EXPECT_NEAR(m->EfficiencyDeviation[1][j], c.effDeviation, 1e-4);
  }
}

TEST(ComputeDeviations, ZeroGridValueGivesZeroAndInterpolatedLinesAreSkipped) {
  auto m = DeviationGrid();
  // Node 3 is beta 0.5, where the point lies, so the flow deviation would divide by zero. The
  // efficiency is still compared: 0.9 against 0.8 is 12.5 %.
  m->GridMassFlow[1][3] = 0;
  SetMeasured(*m, 1, 1, 0.5, 7.0, 0.9);
  SetMeasured(*m, 2, 1, 0.5, 7.0, 0.9);
  m->SpeedLineInterpolated[2] = true;
  m->FlowDeviation[1][1] = m->FlowDeviation[2][1] = 55;
  ComputeDeviations(*m, 1, 2);
  EXPECT_EQ(m->FlowDeviation[1][1], 0.0f);
  EXPECT_NEAR(m->EfficiencyDeviation[1][1], 12.5, 1e-4);
  EXPECT_EQ(m->FlowDeviation[2][1], 55.0f);
}

TEST(PlotDeviations, RowsBeyondTheThreshold) {
  auto m = DeviationGrid();
  m->DecimalSeparator = ',';
  SetMeasured(*m, 1, 1, 0.5, 7.0, 0.8);          // 0 %
  SetMeasured(*m, 1, 2, 0.5, 7.0 * 1.001, 0.8);  // 0.1 %
  SetMeasured(*m, 1, 3, 0.5, 7.0 * 0.95, 0.8);   // -5 %
  SetMeasured(*m, 1, 4, 0.5, 7.0, MissingEfficiency);
  SetMeasured(*m, 2, 1, 0.5, 7.0 * 1.03, 0.8);  // 3 %
  ComputeDeviations(*m, 1, 2);
  m->EfficiencyDeviation[1][4] = 50;  // a stale value of a point without efficiency

  DeviationTable flow = PlotDeviations(*m, "Mass Flow", m->MeasuredMassFlow, m->FlowDeviation, 0.0);
  EXPECT_EQ(flow.Header, (std::array<std::string, 3>{"Speed", "Mass Flow", "Deviations [%]"}));
  ASSERT_EQ(flow.Rows.size(), 3u);
  EXPECT_EQ(flow.Rows[0], (std::array<std::string, 3>{"0,75", "7,007", "0,100"}));
  EXPECT_EQ(flow.Rows[1], (std::array<std::string, 3>{"0,75", "6,65", "-5,000"}));
  EXPECT_EQ(flow.Rows[2], (std::array<std::string, 3>{"1", "7,21", "3,000"}));

  // The size of the deviation counts, not its sign: -5 % and 3 % both pass a threshold of 2.
  EXPECT_EQ(PlotDeviations(*m, "Mass Flow", m->MeasuredMassFlow, m->FlowDeviation, 2.0).Rows.size(), 2u);
  EXPECT_TRUE(PlotDeviations(*m, "Efficiency", m->MeasuredEfficiency, m->EfficiencyDeviation, 0.0).Rows.empty());

  m->SpeedLineInterpolated[2] = true;
  EXPECT_EQ(PlotDeviations(*m, "Mass Flow", m->MeasuredMassFlow, m->FlowDeviation, 2.0).Rows.size(), 1u);
  EXPECT_TRUE(PlotDeviations(*m, "Mass Flow", m->MeasuredMassFlow, m->FlowDeviation, 5.0).Rows.empty());
}

// A point on the line whose deviation is a rounding error below zero.
TEST(PlotDeviations, APointOnTheLineShowsNoSignedZero) {
  auto m = DeviationGrid();
  SetMeasured(*m, 1, 1, 0.5, 7.0, 0.8);
  // Not zero, so the point is listed at threshold 0, but it rounds to zero at three decimals and
  // must lose its minus sign.
  m->FlowDeviation[1][1] = -1e-5f;
  const DeviationTable flow = PlotDeviations(*m, "Mass Flow", m->MeasuredMassFlow, m->FlowDeviation, 0.0);
  ASSERT_FALSE(flow.Rows.empty());
  EXPECT_EQ(flow.Rows[0][2], "0.000");
}

TEST(PlotDeviations, EveryListedPointIsARowBeyondTheShownRows) {
  auto m = DeviationGrid();
  // The smallest deviation is 0.01 / 7, about 0.14 %, so all 30 points exceed the threshold of 0.
  for (int j = 1; j <= 30; ++j) SetMeasured(*m, 1, j, 0.5, 7.0 + 0.01 * j, 0.8);
  ComputeDeviations(*m, 1, 2);
  const DeviationTable t = PlotDeviations(*m, "Mass Flow", m->MeasuredMassFlow, m->FlowDeviation, 0.0);
  EXPECT_EQ(t.Rows.size(), 30u);
  EXPECT_GT(static_cast<int>(t.Rows.size()), DeviationRowsShown);
}
