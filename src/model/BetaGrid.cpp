/*
 * Computes beta as the relative position between two limit parabolas, stores it for measured and
 * cycle points, and interpolates grid matrices at a speed and beta. The interpolation brackets
 * both values, goes along beta on each line, then across speed. Arrays are used from index 1.
 */
#include "model/BetaGrid.h"

#include <algorithm>
#include <cmath>

namespace cambrel {

double BetaBetweenLimitParabolas(const MapModel& m, double flow, double pressureRatio) {
  const BetaParabolas& p = m.BetaLineParabola;
  double p0 = (p.a0 * flow + p.b0) * flow + p.c0;
  double p1 = (p.a1 * flow + p.b1) * flow + p.c1;
  // With p0 = 1.5 and p1 = 2.5, a pressure ratio of 2.0 gives 0.5.
  return (pressureRatio - p0) / (p1 - p0);
}

void SetBetaIfFinite(float& cell, const MapModel& m, double flow, double pressureRatio) {
  const double beta = BetaBetweenLimitParabolas(m, flow, pressureRatio);
  if (std::isfinite(beta)) cell = static_cast<float>(beta);
}

void MeasuredPointBetas(MapModel& m, int lines) {
  for (int i = 1; i <= std::min(lines, MaxLines); ++i)
    for (int j = 1; j <= std::min<int>(m.PointsPerSpeedLine[i], MaxPoints); ++j)
      SetBetaIfFinite(m.MeasuredBeta[i][j], m, m.MeasuredMassFlow[i][j], m.MeasuredPressureRatio[i][j]);
}

void CycleBetas(MapModel& m) {
  for (int i = 1; i <= std::min<int>(m.CyclePointCount, MaxPoints); ++i)
    SetBetaIfFinite(m.CycleBeta[i], m, m.CycleMassFlow[i], m.CyclePressureRatio[i]);
}

namespace {

// Index i of the bracket [i, i+1] in values[1..count]: the line below the
// first value above x, clamped so that the outermost pair is extrapolated.
int LowerBracket(const Parameter_Values& values, int count, double x) {
  // For values 1, 2, 3 and x = 2.5 the loop stops at 3 and the step back gives 2. x = 5 also gives
  // 2, and x = 0.5 gives 1.
  int i = 1;
  while (i < count && !(values[i] > x)) ++i;
  if (i > 1) --i;
  return i;
}

}  // namespace

double InterpolateInGrid(const MapModel& m, const TMapMatrix& matrix, double speed, double beta) {
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  if (ns < 1 || nb < 1) return 0;

  const int lo = LowerBracket(m.SpeedValues, ns, speed);
  const int k = LowerBracket(m.BetaValues, nb, beta);

  double tb = 0;
  // A single beta line has no neighbour at k + 1 to read. Two equal betas leave tb at 0, which
  // avoids a division by zero and gives the value at k.
  if (nb >= 2) {
    double span = static_cast<double>(m.BetaValues[k + 1]) - m.BetaValues[k];
    if (span != 0) tb = (beta - m.BetaValues[k]) / span;
  }
  auto along = [&](int line) {
    double v = matrix[line][k];
    if (nb < 2) return v;
    return v + (static_cast<double>(matrix[line][k + 1]) - v) * tb;
  };

  const double vLo = along(lo);
  if (ns < 2) return vLo;
  const int hi = lo + 1;
  const double span = static_cast<double>(m.GridSpeedValues[hi]) - m.GridSpeedValues[lo];
  if (span == 0) return vLo;
  // Not clamped, so speeds outside the bracket extrapolate.
  const double ts = (speed - m.GridSpeedValues[lo]) / span;
  return vLo + (along(hi) - vLo) * ts;
}

}  // namespace cambrel
