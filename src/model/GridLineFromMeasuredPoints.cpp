#include <algorithm>
#include <array>
#include <cmath>

#include "model/BetaGrid.h"
#include "model/DerivedValues.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

// The straight line in beta through the pair's values of `s` (row `line`),
// evaluated at `target`; the nearest point's value when there is no partner.
// `missing` is set when a value of the pair is the missing-value mark.
double TwoPointValue(const TMapMatrix& s, int line, const Parameter_Values& betas, PointPair pair, double target,
                     bool& missing) {
  const double v1 = s[line][pair.p1];
  missing = IsMissingEfficiency(v1);
  if (pair.p2 == 0) return v1;
  const double v2 = s[line][pair.p2];
  if (missing || IsMissingEfficiency(v2)) {
    missing = true;
    return v1;
  }
  const double b1 = betas[pair.p1];
  return v1 + (target - b1) * (v2 - v1) / (static_cast<double>(betas[pair.p2]) - b1);
}

double TwoPointValue(const TMapMatrix& s, int line, const Parameter_Values& betas, PointPair pair, double target) {
  bool missing = false;
  double v = TwoPointValue(s, line, betas, pair, target, missing);
  // Flows, pressure ratios and bypass ratios never carry the mark in practice.
  return missing ? 0.85 : v;
}

// The specific work of a grid point, limited so that the efficiency stays at or
// below 1/1.05 where the pressure ratio exceeds 1, and away from 0.
double LimitedWork(double work, double isentropicWork, double pressureRatio) {
  work = std::max(work, (pressureRatio > 1 ? 1.05 : 0.95) * isentropicWork);
  if (std::fabs(work) < 0.001) work = 0.001;
  return work;
}

// The two points of the line nearest in beta to target whose value of `s` is
// given (not the mark): the nearest below and the nearest above where both
// exist, otherwise the two nearest on the one side. p2 = 0 when the line has
// fewer than two such points of different beta.
[[gnu::cold]] PointPair GivenPair(const TMapMatrix& s, int line, const Parameter_Values& betas, int count,
                                  double target) {
  PointPair pair;
  auto given = [&](int j) { return !IsMissingEfficiency(s[line][j]); };
  double below = 1e30, above = 1e30;
  int lo = 0, hi = 0;
  for (int j = 1; j <= count; ++j) {
    if (!given(j)) continue;
    const double d = target - betas[j];
    if (d >= 0 && d < below) below = d, lo = j;
    if (d < 0 && -d < above) above = -d, hi = j;
  }
  if (lo != 0 && hi != 0) return {lo, hi};
  // One side only: its nearest point and the next one of another beta.
  pair.p1 = lo != 0 ? lo : hi;
  if (pair.p1 == 0) return pair;
  double best = 1e30;
  for (int j = 1; j <= count; ++j) {
    if (!given(j) || betas[j] == betas[pair.p1]) continue;
    const double d = std::fabs(target - betas[j]);
    if (d < best) best = d, pair.p2 = j;
  }
  return pair;
}

// The work of a grid point from the nearest two points of the line that have
// one, where a point of its pair has none (its efficiency was not given); only
// a line with fewer than two of them counts as efficiency 0.85 at the point.
[[gnu::cold]] double WorkFromGivenPoints(const TMapMatrix& s, int line, const Parameter_Values& betas, int count,
                                         double target, double isentropicWork) {
  const PointPair given = GivenPair(s, line, betas, count, target);
  if (given.p2 == 0) return isentropicWork / 0.85;
  bool missing = false;
  return TwoPointValue(s, line, betas, given, target, missing);
}

// Work interpolated from the measured specific work.
inline double InterpolatedWork(const TMapMatrix& s, int line, const Parameter_Values& betas, int count, PointPair pair,
                               double target, double isentropicWork) {
  bool missing = false;
  const double w = TwoPointValue(s, line, betas, pair, target, missing);
  return missing ? WorkFromGivenPoints(s, line, betas, count, target, isentropicWork) : w;
}

}  // namespace

void GridLineFromMeasuredPoints(MapModel& m, std::uint8_t line, const Parameter_Values& pointBetas, bool& failed) {
  failed = true;
  if (line < 1 || line > MaxLines) return;
  const int i = line;
  m.GridPointsPerLine[i] = 0;
  const int nb = m.NumBetaLines;
  const int np = std::min<int>(m.PointsPerSpeedLine[i], MaxPoints);
  if (nb < 2 || nb > MaxPoints || np < 1) return;

  const double minSeparation = 1.0 / (2.0 * nb);
  // The model's matrices are floats like many of its settings, so the
  // compiler reloads every setting after each store: read them once.
  std::array<double, MaxPoints + 1> betaOf, targets;  // [1..nb] are set and read
  for (int k = 1; k <= nb; ++k) betaOf[k] = (k - 1) / static_cast<double>(nb - 1), targets[k] = m.BetaValues[k];
  std::array<PointPair, MaxPoints + 1> pairs;
  const SortedPointBetas sorted(pointBetas, np);
  if (!ChoosePoints(sorted, &targets[1], nb, minSeparation, &pairs[1])) return;  // no usable point beta (NaN)

  auto& flow = m.GridMassFlow[i];
  auto& pressureRatio = m.GridPressureRatio[i];
  for (int k = 1; k <= nb; ++k)
    flow[k] = static_cast<float>(TwoPointValue(m.MeasuredMassFlow, i, pointBetas, pairs[k], targets[k]));

  // Below the first measured point the flow never falls towards the choke side.
  const double firstBeta = pointBetas[1], lastBeta = pointBetas[np];
  for (int k = nb; k >= 2; --k) {
    if (betaOf[k] < firstBeta && flow[k - 1] < flow[k]) flow[k - 1] = flow[k];
  }

  // The pressure ratios and their isentropic work first, the work in a loop
  // of its own: one node's power does not wait for the divisions of the one
  // before.
  const BetaParabolas limits = m.BetaLineParabola;
  std::array<double, MaxPoints + 1> isentropicWork;
  for (int k = 1; k <= nb; ++k) {
    const BetaLineCoefficients beta = BetaLineAt(limits, betaOf[k]);
    pressureRatio[k] = static_cast<float>(beta.PressureRatio(flow[k]));

    // Beyond the last measured point the pressure ratio must not fall: hold it
    // level and move the flow along the beta line to that pressure ratio, on
    // the branch where the pressure ratio rises with flow. Where the beta line
    // never reaches it, the point keeps its values.
    if (betaOf[k] > lastBeta && k > 1 && pressureRatio[k] < pressureRatio[k - 1]) {
      const double pr = pressureRatio[k - 1];
      double w = NAN;
      if (std::fabs(beta.a) > 1e-30) {
        const double h = beta.b / (2 * beta.a);
        const double d = h * h - (beta.c - pr) / beta.a;
        if (d >= 0) w = beta.a > 0 ? -h + std::sqrt(d) : -h - std::sqrt(d);
      } else {
        w = (pr - beta.c) / beta.b;
      }
      if (std::isfinite(w)) {
        pressureRatio[k] = static_cast<float>(pr);
        flow[k] = static_cast<float>(w);
      }
    }
  }
  IsentropicWorks(m, &pressureRatio[1], nb, &isentropicWork[1]);

  const float speed = m.SpeedValues[i];
  const bool secondary = m.SecondaryDataPresent;
  for (int k = 1; k <= nb; ++k) {
    const PointPair pair = pairs[k];
    const double target = targets[k];
    const double pr = pressureRatio[k];
    const double hs = isentropicWork[k];
    double w = pair.p2 == 0 ? 0.2 * (target - 0.5) * (target - 0.5) * hs
                            : InterpolatedWork(m.MeasuredSpecificWork, i, pointBetas, np, pair, target, hs);
    w = LimitedWork(w, hs, pr);
    m.GridSpecificWork[i][k] = static_cast<float>(w);
    if (speed != 0) m.GridTorque[i][k] = static_cast<float>(w / speed);
    m.GridEfficiency[i][k] = static_cast<float>(hs / w);

    if (secondary) {
      const double pr2 = TwoPointValue(m.MeasuredPressureRatio2, i, pointBetas, pair, target);
      m.GridPressureRatio2[i][k] = static_cast<float>(pr2);
      m.GridBypassRatio[i][k] = static_cast<float>(TwoPointValue(m.MeasuredBypassRatio, i, pointBetas, pair, target));
      const double hs2 = WorkFromPressureRatio(m, pr2, 1.0);
      double w2 = InterpolatedWork(m.MeasuredSpecificWork2, i, pointBetas, np, pair, target, hs2);
      w2 = LimitedWork(w2, hs2, pr2);
      m.GridSpecificWork2[i][k] = static_cast<float>(w2);
      if (m.GridSpeedValues[i] != 0) m.GridTorque2[i][k] = static_cast<float>(w2 / m.GridSpeedValues[i]);
      m.GridEfficiency2[i][k] = static_cast<float>(hs2 / w2);
    }
  }
  m.GridPointsPerLine[i] = static_cast<std::uint8_t>(nb);
  // The work kept is the one its efficiency gives, as everywhere.
  DeriveGridWork(m, i);

  m.GridLineBuilt[i] = true;
  failed = false;
}

}  // namespace cambrel
