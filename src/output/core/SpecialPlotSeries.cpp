/*
 * Turns the two axis formulas into plottable series. For each grid point, then each measured
 * point, the point's variables are loaded into state.i_value, both formulas are evaluated, and the
 * results are copied from state.o_value into the matrices. The values must be loaded before
 * evaluating, since the formulas see nothing else of the point.
 */
#include "output/core/SpecialPlotSeries.h"

#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

// The variables of one point from its mass flow, pressure ratio, efficiency,
// work, speed and beta, and its secondary values. Quotients by 0 give values
// that are not finite; a formula that uses one is 0 at that point.
void SetPointValues(const MapModel& m, double w, double pr, double eff, double h, double speed, double beta,
                    double pr2, double eff2, double h2, double bpr, all_i_values& v) {
  // The index is the contract with SpecialPlotVariables: list entry k - 1 reads v[k], so
  // reordering either side alone makes names fetch the wrong quantity.
  v[1] = w;
  v[2] = pr;
  v[3] = eff;
  v[4] = h;
  v[5] = 1 + h / m.GasCp;
  v[6] = speed;
  v[7] = AxialVelocityFromFlow(m, w);
  v[8] = MachFromCorrectedFlow(m, w);
  v[9] = beta;
  v[10] = pr2;
  v[11] = eff2;
  v[12] = h2;
  v[13] = 1 + h2 / m.GasCp;
  v[14] = bpr;
  v[15] = w / (1 + bpr);
  // The two streams add up to the total: w = 12 and bpr = 5 give 2 and 10.
  v[16] = w * bpr / (1 + bpr);
}

}  // namespace

void SetGridPointValues(const MapModel& m, int s, int j, all_i_values& values) {
  // Spreads beta evenly from 0 to 1: with five lines, j = 3 gives 2 / 4 = 0.5. A single line gets
  // 0 instead of 0 / 0.
  const double beta = m.NumBetaLines > 1 ? static_cast<double>(j - 1) / (m.NumBetaLines - 1) : 0.0;
  SetPointValues(m, m.GridMassFlow[s][j], m.GridPressureRatio[s][j], m.GridEfficiency[s][j],
                 m.GridSpecificWork[s][j], m.SpeedValues[s], beta, m.GridPressureRatio2[s][j],
                 m.GridEfficiency2[s][j], m.GridSpecificWork2[s][j], m.GridBypassRatio[s][j], values);
}

void SetMeasuredPointValues(const MapModel& m, int s, int k, all_i_values& values) {
  SetPointValues(m, m.MeasuredMassFlow[s][k], m.MeasuredPressureRatio[s][k], m.MeasuredEfficiency[s][k],
                 m.MeasuredSpecificWork[s][k], m.SpeedValues[s], m.MeasuredBeta[s][k],
                 m.MeasuredPressureRatio2[s][k], m.MeasuredEfficiency2[s][k], m.MeasuredSpecificWork2[s][k],
                 m.MeasuredBypassRatio[s][k], values);
}

void EvaluateSpecialPlotSeries(MapModel& m, SpecialPlotFormulaState& state, SpecialPlotSeries& series) {
  auto evaluate = [&](TMapMatrix& x, TMapMatrix& y, int s, int k) {
    // The returned false can be ignored because a failed formula has already set its o_value to 0.
    // An undefined or empty formula leaves o_value as it was. m is not const because evaluation
    // refills the compiled operand slots.
    EvaluateFormula(1, m, state);
    EvaluateFormula(2, m, state);
    x[s][k] = static_cast<float>(state.o_value[0]);
    y[s][k] = static_cast<float>(state.o_value[1]);
  };
  const int lines = m.NumSpeedLines > MaxLines ? MaxLines : m.NumSpeedLines;
  const int betaLines = m.NumBetaLines > MaxPoints ? MaxPoints : m.NumBetaLines;
  for (int s = 1; s <= lines; ++s) {
    series.GridPoints[s] = static_cast<std::uint8_t>(betaLines);
    for (int j = 1; j <= betaLines; ++j) {
      SetGridPointValues(m, s, j, state.i_value);
      evaluate(series.GridX, series.GridY, s, j);
    }
  }
  for (int s = 1; s <= lines; ++s) {
    const int points = m.PointsPerSpeedLine[s] > MaxPoints ? MaxPoints : m.PointsPerSpeedLine[s];
    series.MeasuredPoints[s] = static_cast<std::uint8_t>(points);
    for (int k = 1; k <= points; ++k) {
      SetMeasuredPointValues(m, s, k, state.i_value);
      evaluate(series.MeasuredX, series.MeasuredY, s, k);
    }
  }
}

}  // namespace cambrel
