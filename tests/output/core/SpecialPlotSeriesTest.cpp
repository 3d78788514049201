/*
 * Checks how map data become the numbers of a special plot, in two stages: filling the table of
 * formula variables for one grid or measured point, and evaluating two confirmed formulas over the
 * whole map. A shared fan map gives measured points that coincide with grid points in flow,
 * pressure ratio and efficiency but differ in work and bypass ratio, so a mix-up of the two
 * sources shows. Formulas have to be tokenized against the same map that is evaluated later,
 * because their compiled form is stored in that map.
 */
#include "output/core/SpecialPlotSeries.h"

#include <gtest/gtest.h>

#include <cmath>

#include "DemoMap.h"
#include "model/Thermodynamics.h"

using namespace cambrel;

namespace {

// The demo fan map with works on the grid and two measured points per line:
// beta 0.25 and 0.75 of the grid line, work 20 and 30.
std::unique_ptr<MapModel> FanMapWithMeasuredPoints() {
  auto m = test::DemoFanMap();
  for (int s = 1; s <= 3; ++s) {
    m->PointsPerSpeedLine[s] = 2;
    for (int k = 1; k <= 2; ++k) {
      // Measured points 1 and 2 sit on grid points 2 and 4, which gives beta 0.25 * (2 - 1) = 0.25
      // and 0.25 * (4 - 1) = 0.75.
      const int j = 2 * k;
      m->MeasuredMassFlow[s][k] = m->GridMassFlow[s][j];
      m->MeasuredPressureRatio[s][k] = m->GridPressureRatio[s][j];
      m->MeasuredEfficiency[s][k] = m->GridEfficiency[s][j];
      m->MeasuredSpecificWork[s][k] = 10.0f + 10.0f * static_cast<float>(k);
      m->MeasuredPressureRatio2[s][k] = m->GridPressureRatio2[s][j];
      m->MeasuredEfficiency2[s][k] = m->GridEfficiency2[s][j];
      m->MeasuredSpecificWork2[s][k] = 5.0f;
      m->MeasuredBypassRatio[s][k] = 3.0f;
      m->MeasuredBeta[s][k] = 0.25f * static_cast<float>(j - 1);
    }
    for (int j = 1; j <= 5; ++j) {
      // Unlike the measured works, these grow with j only: grid point 3 gets 48 here and 12 for
      // the secondary work.
      m->GridSpecificWork[s][j] = 16.0f * static_cast<float>(j);
      m->GridSpecificWork2[s][j] = 4.0f * static_cast<float>(j);
    }
  }
  // Velocity and Mach number are derived through this reference point, so the variable test
  // depends on both values.
  m->RefMach = 0.5;
  m->RefMassFlow = 10;
  return m;
}

// Returns only part of the result: the texts and compiled formulas go into m, so the state must be
// used with that same map.
SpecialPlotFormulaState Confirmed(MapModel& m, const char* x, const char* y) {
  SpecialPlotFormulaState state;
  state.Variables = SpecialPlotVariables(m);
  for (int f = 0; f < 2; ++f) {
    m.FormulaTexts[static_cast<std::size_t>(f)] = f == 0 ? x : y;
    std::string bad;
    int code = -1;
    TokenizeFormula(f + 1, m.FormulaTexts[static_cast<std::size_t>(f)], bad, code, state, m.CompiledFormulas);
    EXPECT_EQ(code, 0) << (f == 0 ? x : y);
    state.formula_defined[static_cast<std::size_t>(f)] = true;
  }
  return state;
}

}  // namespace

TEST(SpecialPlotSeries, EveryVariableAtAGridAndAMeasuredPoint) {
  const auto m = FanMapWithMeasuredPoints();
  all_i_values grid{}, measured{};
  SetGridPointValues(*m, 2, 3, grid);
  SetMeasuredPointValues(*m, 2, 1, measured);
  const double w = m->GridMassFlow[2][3], h = 48, h2 = 12, bpr = 2;
  const double mw = m->MeasuredMassFlow[2][1], mh = 20, mh2 = 5, mbpr = 3;
  // Variable k: its value at grid point (2, 3) and at measured point (2, 1).
  struct Row {
    double grid, measured;
  };
  // Row 0 is a filler that lets the row index equal the variable number; the comparison starts at
  // 1. The last two rows split the flow by bypass ratio: with 2 it is one third and two thirds,
  // with 3 one quarter and three quarters.
  const Row rows[17] = {{0, 0},
                        {w, mw},
                        {m->GridPressureRatio[2][3], m->MeasuredPressureRatio[2][1]},
                        {m->GridEfficiency[2][3], m->MeasuredEfficiency[2][1]},
                        {h, mh},
                        {1 + h / m->GasCp, 1 + mh / m->GasCp},
                        {0.75, 0.75},
                        {AxialVelocityFromFlow(*m, w), AxialVelocityFromFlow(*m, mw)},
                        {MachFromCorrectedFlow(*m, w), MachFromCorrectedFlow(*m, mw)},
                        {0.5, 0.25},
                        {m->GridPressureRatio2[2][3], m->MeasuredPressureRatio2[2][1]},
                        {m->GridEfficiency2[2][3], m->MeasuredEfficiency2[2][1]},
                        {h2, mh2},
                        {1 + h2 / m->GasCp, 1 + mh2 / m->GasCp},
                        {bpr, mbpr},
                        {w / (1 + bpr), mw / (1 + mbpr)},
                        {w * bpr / (1 + bpr), mw * mbpr / (1 + mbpr)}};
  for (int k = 1; k <= 16; ++k) {
    EXPECT_DOUBLE_EQ(grid[static_cast<std::size_t>(k)], rows[k].grid) << k;
    EXPECT_DOUBLE_EQ(measured[static_cast<std::size_t>(k)], rows[k].measured) << k;
  }
  EXPECT_GT(grid[7], 0);  // the reference point makes velocity and Mach number real
}

TEST(SpecialPlotSeries, PressureRatioOverFlowAtEveryGridAndMeasuredPoint) {
  auto m = FanMapWithMeasuredPoints();
  auto state = Confirmed(*m, "w", "pqp");
  auto series = std::make_unique<SpecialPlotSeries>();
  EvaluateSpecialPlotSeries(*m, state, *series);
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(series->GridPoints[s], 5);
    EXPECT_EQ(series->MeasuredPoints[s], 2);
    for (int j = 1; j <= 5; ++j) {
      // The formulas are bare variables, so exact equality is expected; no arithmetic may disturb
      // the stored floats.
      EXPECT_EQ(series->GridX[s][j], m->GridMassFlow[s][j]);
      EXPECT_EQ(series->GridY[s][j], m->GridPressureRatio[s][j]);
    }
    for (int k = 1; k <= 2; ++k) {
      EXPECT_EQ(series->MeasuredX[s][k], m->MeasuredMassFlow[s][k]);
      EXPECT_EQ(series->MeasuredY[s][k], m->MeasuredPressureRatio[s][k]);
    }
  }
  EXPECT_EQ(series->GridPoints[4], 0);
  EXPECT_EQ(series->GridX[1][6], 0);
}

// A formula that fails at one point is 0 there; the other formula and the
// other points keep their values.
TEST(SpecialPlotSeries, AFailingPointPlotsAtZero) {
  auto m = FanMapWithMeasuredPoints();
  // A negative flow makes the square root fail but leaves the other formula computable: with
  // bypass ratio 3, w1 is -4 / 4 = -1 and w2 is -4 * 3 / 4 = -3, so y is 0.75 * -2 = -1.5.
  m->MeasuredMassFlow[2][2] = -4;
  auto state = Confirmed(*m, "w^0.5", "b*(w2-w1)");
  auto series = std::make_unique<SpecialPlotSeries>();
  EvaluateSpecialPlotSeries(*m, state, *series);
  EXPECT_EQ(series->MeasuredX[2][2], 0);
  EXPECT_FLOAT_EQ(series->MeasuredY[2][2], 0.75f * (-3.0f - -1.0f));
  EXPECT_FLOAT_EQ(series->MeasuredX[2][1], std::sqrt(m->MeasuredMassFlow[2][1]));
  EXPECT_FLOAT_EQ(series->GridX[2][2], std::sqrt(m->GridMassFlow[2][2]));
  // Grid: W2 - W1 = W (2 - 1)/3 with a bypass ratio of 2.
  EXPECT_FLOAT_EQ(series->GridY[3][5], m->GridMassFlow[3][5] / 3.0f);
}
