/*
 * Proposes limit lines for the beta grid from the end points of the measured speed lines, and
 * samples or measures limit lines and grid rows. Both fits work by trial: one coefficient is
 * stepped, another is set so that the line just clears the measured end points, and the trial with
 * the smallest summed deviation wins. The upper line is settled first because the lower fit starts
 * from its result. Plot range and drawn points read the limits stored in the map, so a new fit
 * shows there once the caller has stored it.
 */
#include "model/BetaLimits.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

// The measured lines that the fits use.
template <typename F>
void ForMeasuredLines(const MapModel& m, F f) {
  for (int s = 1; s <= std::min<int>(m.NumSpeedLines, MaxLines); ++s) {
    const int n = std::min<int>(m.PointsPerSpeedLine[s], MaxPoints);
    if (m.SpeedLineInterpolated[s] || n < 1) continue;
    f(s, n);
  }
}

double FirstFlow(const MapModel& m, int s) { return m.MeasuredMassFlow[s][1]; }
double FirstPR(const MapModel& m, int s) { return m.MeasuredPressureRatio[s][1]; }
double LastFlow(const MapModel& m, int s, int n) { return m.MeasuredMassFlow[s][n]; }
double LastPR(const MapModel& m, int s, int n) { return m.MeasuredPressureRatio[s][n]; }

// Without speed lines this gives row 0, and PointCount gives at least 1, so the fits index inside
// the arrays even for an empty map.
int TopLine(const MapModel& m) { return std::clamp<int>(m.NumSpeedLines, 0, MaxLines); }
int PointCount(const MapModel& m, int s) { return std::clamp<int>(m.PointsPerSpeedLine[s], 1, MaxPoints); }

}  // namespace

BetaParabolas FitDefaultBetaParabolas(const MapModel& m) {
  BetaParabolas p;
  const int ns = TopLine(m);
  const double wTopLast = LastFlow(m, ns, PointCount(m, ns));
  double c1 = 1.0, b1 = 0, a1 = 0;
  // The smallest curvature, not below 0, that keeps the parabola on or above the last points for
  // slope b. A last point at flow 10 and PR 3 needs a = (3 - 1) / 100 = 0.02 for b = 0.
  auto steepest = [&](double b) {
    double a = 0;
    ForMeasuredLines(m, [&](int s, int n) {
      const double w = LastFlow(m, s, n);
      if (w != 0) a = std::max(a, ((LastPR(m, s, n) - c1) - b * w) / (w * w));
    });
    return a;
  };
  a1 = steepest(0);
  const double aStart = a1;
  const double bMax = a1 * wTopLast;
  double bestS = 0, bestA = 0, bestB = 0;
  // The ten trials trade curvature for slope. If that point ends the top line, bMax is 0.02 * 10 =
  // 0.2, and at this slope a comes down to 0: a straight line.
  for (int k = 0; k <= 9; ++k) {
    const double b = k * bMax / 9;
    const double a = steepest(b);
    double sum = 0;
    ForMeasuredLines(m, [&](int s, int n) {
      const double w = LastFlow(m, s, n);
      sum += std::abs(a * w * w + b * w + c1 - LastPR(m, s, n));
    });
    if (k == 0 || sum < bestS) bestS = sum, bestA = a, bestB = b;
  }
  a1 = bestA;
  b1 = bestB;
  // A parabola far above the highest measured point becomes the straight line
  // through (0, 1) and that point.
  double prMax = -std::numeric_limits<double>::infinity(), wAt = 0;
  for (int s = 1; s <= ns; ++s) {
    const int n = std::min<int>(m.PointsPerSpeedLine[s], MaxPoints);
    if (n >= 1 && LastPR(m, s, n) > prMax) prMax = LastPR(m, s, n), wAt = LastFlow(m, s, n);
  }
  if (wAt != 0 && 1.2 * prMax < (a1 * wTopLast + b1) * wTopLast + c1) {
    a1 = 0;
    b1 = (prMax - 1.0) / wAt;
    c1 = 1.0;
  }
  double a0 = aStart;
  bool found = false;
  ForMeasuredLines(m, [&](int s, int) {
    const double w = FirstFlow(m, s);
    if (w == 0) return;
    // The smallest positive curvature wins, so the lower parabola passes on or under the first
    // points it is taken from. A first ratio of 0.9 or less is passed over; with no usable point
    // aStart remains.
    const double a = (FirstPR(m, s) - 0.9) / (w * w);
    if (a > 0 && a < aStart && (!found || a < a0)) a0 = a, found = true;
  });
  p = {a0, 0, 0.9, a1, b1, c1};
  if (m.PropellerMap) {
    p.a0 = 0;
    p.b0 = 0;
    p.c0 = 1.00001;
    p.c1 += 0.001;
  }
  return p;
}

BetaParabolas FitDefaultBetaLines(const MapModel& m) {
  const int ns = TopLine(m);
  const double wTopFirst = FirstFlow(m, ns);
  double bestS = 0, b1 = 0, c1 = 0;
  // With last points (10, 3) and (5, 2), intercept 0 needs slope 0.4 and misses by 1 in sum, while
  // intercept 1 needs 0.2 and meets both, so it wins.
  for (int k = 0; k <= 10; ++k) {
    const double c = 0.1 * k;
    double b = 0;
    ForMeasuredLines(m, [&](int s, int n) {
      const double w = LastFlow(m, s, n);
      if (w != 0 && w > 0.05 * wTopFirst) b = std::max(b, (LastPR(m, s, n) - c) / w);
    });
    double sum = 0;
    ForMeasuredLines(m, [&](int s, int n) { sum += std::abs(b * LastFlow(m, s, n) + c - LastPR(m, s, n)); });
    if (k == 0 || sum < bestS) bestS = sum, b1 = b, c1 = c;
  }
  double b0 = 0, c0 = 0;
  for (int k = 0; k <= 10; ++k) {
    const double c = c1 * (1 - k / 10.0);
    // The slope starts at the upper line's and can only shrink, and the intercept does not exceed
    // c1, so at positive flows the lower line stays on or below the upper one.
    double b = b1;
    ForMeasuredLines(m, [&](int s, int) {
      const double w = FirstFlow(m, s);
      if (w != 0) b = std::min(b, (FirstPR(m, s) - c) / w);
    });
    double sum = 0;
    ForMeasuredLines(m, [&](int s, int n) { sum += std::abs(b * LastFlow(m, s, n) + c - LastPR(m, s, n)); });
    if (k == 0 || sum < bestS) bestS = sum, b0 = b, c0 = c;
  }
  return {0, b0, c0, 0, b1, c1};
}

BetaParabolas SetDefaultBetaLines(const MapModel& m, bool linearBeta) {
  return linearBeta ? FitDefaultBetaLines(m) : FitDefaultBetaParabolas(m);
}

BetaPlotRange GetBetaPlotRange(const MapModel& m) {
  BetaPlotRange r;
  r.XMax = FirstFlow(m, TopLine(m));
  r.YMin = 1e30;
  r.YMax = -1e30;
  const BetaLineCoefficients lower = BetaLineAt(m.BetaLineParabola, 0), upper = BetaLineAt(m.BetaLineParabola, 1);
  for (int k = 0; k <= 20; ++k) {
    const double w = r.XMax * k / 20;
    // The running value stands first, so std::min and std::max keep it when a sample is not a
    // number.
    r.YMin = std::min(r.YMin, lower.PressureRatio(w));
    r.YMax = std::max(r.YMax, upper.PressureRatio(w));
  }
  return r;
}

std::array<TRealPoint, 20> LimitLinePoints(const MapModel& m, int which, double wLo, double wHi) {
  const BetaLineCoefficients line = BetaLineAt(m.BetaLineParabola, which == 0 ? 0.0 : 1.0);
  std::array<TRealPoint, 20> points{};
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double w = wLo + (wHi - wLo) * static_cast<double>(i) / 19.0;
    points[i] = {w, line.PressureRatio(w)};
  }
  return points;
}

BetaPlotRange TakeInLimitLines(const MapModel& m, BetaPlotRange r, double wLo, double wHi) {
  if (!(wHi > wLo)) return r;
  for (int which : {0, 1})
    for (const TRealPoint& p : LimitLinePoints(m, which, wLo, wHi)) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
      r.XMin = std::min(r.XMin, p.x), r.XMax = std::max(r.XMax, p.x);
      r.YMin = std::min(r.YMin, p.y), r.YMax = std::max(r.YMax, p.y);
    }
  return r;
}

double BetaLineArea(const BetaLineCoefficients& l, double wLo, double wHi) {
  auto f = [&](double w) { return ((l.a / 3 * w + l.b / 2) * w + l.c) * w; };
  return f(wHi) - f(wLo);
}

double WorkCoefficientAtBeta(const MapModel& m, std::uint8_t line, const Parameter_Values& betas, double beta) {
  // The bracket search expects betas in ascending order. A beta outside them takes the first or
  // last pair of points and is extrapolated along it.
  const int count = std::clamp<int>(m.GridPointsPerLine[line], 2, MaxPoints);
  int k = count;
  for (int i = 2; i <= count; ++i)
    if (betas[static_cast<std::size_t>(i)] >= beta) {
      k = i;
      break;
    }
  const double n = m.SpeedValues[line];
  if (n == 0) return 0;
  auto psi = [&](int i) { return WorkFromPressureRatio(m, m.GridPressureRatio[line][i], m.GridEfficiency[line][i]) / (n * n); };
  const double b0 = betas[static_cast<std::size_t>(k - 1)], b1 = betas[static_cast<std::size_t>(k)];
  if (b1 == b0) return psi(k - 1);
  return psi(k - 1) + (psi(k) - psi(k - 1)) * (beta - b0) / (b1 - b0);
}

}  // namespace cambrel
