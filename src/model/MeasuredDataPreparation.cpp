#include "model/MeasuredDataPreparation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "model/DerivedValues.h"
#include "model/Numerics.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

// The point matrices, in the order of the routine's arguments.
enum Matrix { W, PR, Eff, Work, Torque, Beta, PR2, Eff2, Work2, Torque2, Bypass, MatrixCount };

// A working copy of everything the preparation rewrites: it runs on the copy
// and the result is written back only when every step has succeeded.
struct Working {
  NumberofPoints counts{}, surgeIndex{};
  Parameter_Values speeds{}, surgeFlow{}, surgePR{}, surgePR2{};
  std::array<TMapMatrix, MatrixCount> mx{};
};

using Permutation = std::array<std::uint8_t, 61>;

// Mean of points 1..count of one row, the missing-value mark left out when
// skipMark; the mark itself when no value is left.
double RowMean(const TMapMatrix& x, int row, int count, bool skipMark) {
  double sum = 0;
  int used = 0;
  for (int j = 1; j <= count; ++j) {
    if (skipMark && IsMissingEfficiency(x[row][j])) continue;
    sum += x[row][j];
    ++used;
  }
  return used ? sum / used : static_cast<double>(MissingEfficiency);
}

bool IsMark(double v) { return IsMissingEfficiency(v); }

// Measured lines around interpolated position p, by position: lo is the
// nearest measured line below p (the nearest above when there is none), hi the
// next measured line above lo (below lo when there is none). 0 = not found.
void BracketingLines(const True_or_false& interpolated, int n, int p, int& lo, int& hi) {
  lo = 0;
  hi = 0;
  for (int q = p - 1; q >= 1 && !lo; --q)
    if (!interpolated[q]) lo = q;
  for (int q = p + 1; q <= n && !lo; ++q)
    if (!interpolated[q]) lo = q;
  if (!lo) return;
  for (int q = lo + 1; q <= n && !hi; ++q)
    if (!interpolated[q]) hi = q;
  for (int q = lo - 1; q >= 1 && !hi; --q)
    if (!interpolated[q]) hi = q;
}

// Efficiencies this close to 0 would make the specific work explode.
float ClampedEfficiency(float e) {
  if (std::abs(static_cast<double>(e)) < 0.05) return e > 0 ? 0.05f : -0.05f;
  return e;
}

// The representative point 1 of every interpolated line, from the means of
// its measured neighbours. Runs after the speeds are sorted and before the
// rows move: the line at position p still has its data in row perm[p].
PrepareStatus InterpolatedLinePoints(const MapModel& m, Working& d, int n, const Permutation& perm) {
  const auto& interpolated = m.SpeedLineInterpolated;
  const auto& N = d.speeds;
  auto& x = d.mx;
  for (int p = 1; p <= n; ++p) {
    if (!interpolated[p]) continue;
    int lo = 0, hi = 0;
    BracketingLines(interpolated, n, p, lo, hi);
    if (!lo || !hi || d.counts[perm[lo]] == 0 || d.counts[perm[hi]] == 0) return PrepareStatus::TooFewMeasuredLines;
    if (lo < p && N[hi] == N[lo]) return PrepareStatus::EqualSpeeds;
    if (lo > p && N[lo] == 0) return PrepareStatus::ZeroSpeed;

    const int rowLo = perm[lo], rowHi = perm[hi], row = perm[p];
    const int countLo = d.counts[rowLo], countHi = d.counts[rowHi];
    auto meanLo = [&](Matrix k, bool mark = false) { return RowMean(x[k], rowLo, countLo, mark); };
    auto meanHi = [&](Matrix k, bool mark = false) { return RowMean(x[k], rowHi, countHi, mark); };
    const bool secondary = m.SecondaryDataPresent;

    if (lo < p) {
      const double t = (static_cast<double>(N[p]) - N[lo]) / (static_cast<double>(N[hi]) - N[lo]);
      auto between = [&](Matrix k, bool mark = false) {
        const double a = meanLo(k, mark), b = meanHi(k, mark);
        if (mark && (IsMark(a) || IsMark(b))) return MissingEfficiency;
        return static_cast<float>(a + (b - a) * t);
      };
      x[W][row][1] = between(W);
      x[PR][row][1] = between(PR);
      x[Eff][row][1] = between(Eff, true);
      if (secondary) {
        x[PR2][row][1] = between(PR2);
        x[Eff2][row][1] = between(Eff2, true);
        x[Bypass][row][1] = between(Bypass);
      }
    } else {
      // Below every measured line: the similarity scaling of the lowest one.
      const double ratio = static_cast<double>(N[p]) / N[lo];
      const double f = ratio * ratio;
      x[W][row][1] = static_cast<float>(meanLo(W) * f);
      x[PR][row][1] = static_cast<float>((meanLo(PR) - 1) * f + 1);
      x[Eff][row][1] = static_cast<float>(meanLo(Eff, true));
      if (secondary) {
        x[PR2][row][1] = static_cast<float>((meanLo(PR2) - 1) * f + 1);
        x[Eff2][row][1] = static_cast<float>(meanLo(Eff2, true));
      }
    }
  }
  return PrepareStatus::Done;
}

// Rows 1..n of every per-line array and matrix: row p := old row perm[p].
void MoveLines(Working& d, int n, const Permutation& perm) {
  const auto old = std::make_unique<Working>(d);
  for (int p = 1; p <= n; ++p) {
    const int r = perm[p];
    for (int k = 0; k < MatrixCount; ++k) d.mx[k][p] = old->mx[k][r];
    d.counts[p] = old->counts[r];
    d.surgeIndex[p] = old->surgeIndex[r];
    d.surgeFlow[p] = old->surgeFlow[r];
    d.surgePR[p] = old->surgePR[r];
    d.surgePR2[p] = old->surgePR2[r];
  }
}

// True when points 1..c, read forwards (or backwards), already run from choke
// to surge: the flow falls from point to point, and where it stays the same
// the pressure ratio rises.
bool RunsFromChokeToSurge(const std::array<float, 61>& w, const std::array<float, 61>& pr, int c, bool backwards) {
  for (int k = 1; k < c; ++k) {
    const int a = backwards ? c + 1 - k : k;
    const int b = backwards ? a - 1 : a + 1;
    if (!(w[b] < w[a] || (w[b] == w[a] && pr[b] > pr[a]))) return false;
  }
  return true;
}

// Orders the points of line i from choke to surge. A line whose points already
// run along it from one end to the other keeps that order (turned round when
// it runs from surge to choke, its first point above its last): near surge a
// line often bends back to lower pressure ratios, and the key below would then
// interleave its last points. A steep line whose flow rises a little with its
// pressure ratio is not turned round, so that the key's order stays as it is
// when the line is prepared again.
// Otherwise the key of a point is constant along lines perpendicular to the
// chord from the smallest-flow to the largest-flow point (never steeper than
// 60 degrees), in coordinates normalised by the largest flow and pressure
// ratio of the map.
PrepareStatus OrderPoints(Working& d, int i, double maxFlow, double maxPR, Permutation& moved) {
  const int c = d.counts[i];
  for (int j = 1; j <= MaxPoints; ++j) moved[j] = static_cast<std::uint8_t>(j);
  if (c == 0) return PrepareStatus::Done;
  const auto& w = d.mx[W][i];
  const auto& pr = d.mx[PR][i];
  // Of equal flows the surge end (higher pressure ratio) is the smallest-flow
  // point and the choke end the largest-flow point, wherever they stand: the
  // chord, and with it the order, must not depend on the order the points
  // came in, or the lines prepared again would be ordered differently.
  int smallest = 1, largest = 1;
  for (int j = 2; j <= c; ++j) {
    if (w[j] < w[smallest] || (w[j] == w[smallest] && pr[j] > pr[smallest])) smallest = j;
    if (w[j] > w[largest] || (w[j] == w[largest] && pr[j] < pr[largest])) largest = j;
  }
  const bool flowVaries = std::abs(w[smallest]) != std::abs(w[largest]);
  if (flowVaries && maxFlow == 0) return PrepareStatus::ZeroFlow;
  if (RunsFromChokeToSurge(w, pr, c, false)) return PrepareStatus::Done;
  if (pr[1] > pr[c] && RunsFromChokeToSurge(w, pr, c, true)) {
    for (auto& matrix : d.mx) std::reverse(matrix[i].begin() + 1, matrix[i].begin() + 1 + c);
    std::reverse(moved.begin() + 1, moved.begin() + 1 + c);
    return PrepareStatus::Done;
  }
  double tanTheta = 0;
  if (flowVaries) {
    auto x = [&](int j) { return w[j] / maxFlow; };
    auto y = [&](int j) { return (pr[j] - 1.0) / (maxPR - 1.0); };
    double theta = std::atan((y(largest) - y(smallest)) / (x(largest) - x(smallest))) + std::numbers::pi / 2;
    theta = std::min(theta, std::numbers::pi / 3);
    tanTheta = std::sin(theta) / std::cos(theta);
  }
  std::array<float, 61> key{};
  for (int j = 1; j <= c; ++j) {
    double k = (pr[j] - 1.0) / (maxPR - 1.0);
    // Without a slope the flow plays no part (and may not even be scalable).
    if (tanTheta != 0) k -= (w[j] / maxFlow) * tanTheta;
    key[j] = static_cast<float>(k);
    if (!std::isfinite(key[j])) return PrepareStatus::NotFinite;
  }
  Permutation order{};
  SortIndexBySingle(key, order, static_cast<std::uint8_t>(c));
  for (auto& matrix : d.mx) {
    const auto row = matrix[i];
    for (int j = 1; j <= c; ++j) matrix[i][j] = row[order[j]];
  }
  for (int j = 1; j <= c; ++j) moved[j] = order[j];
  return PrepareStatus::Done;
}

// Specific work and work per unit speed of every point (DerivedWork), after
// clamping efficiencies near 0. A point without efficiency gets no work and no
// torque (the mark).
void DeriveWork(const MapModel& m, Working& d, int n) {
  auto& x = d.mx;
  for (int i = 1; i <= n; ++i) {
    const double speed = d.speeds[i];
    for (int j = 1; j <= d.counts[i]; ++j) {
      auto derive = [&](Matrix eff, Matrix pr, Matrix work, Matrix torque) {
        if (!IsMark(x[eff][i][j])) x[eff][i][j] = ClampedEfficiency(x[eff][i][j]);
        DerivedWork(m, x[pr][i][j], x[eff][i][j], speed).StoreIn(x[work][i][j], x[torque][i][j]);
      };
      derive(Eff, PR, Work, Torque);
      if (m.SecondaryDataPresent) derive(Eff2, PR2, Work2, Torque2);
    }
  }
}

}  // namespace

PrepareStatus PrepareMeasuredData(MapModel& m, std::uint8_t lineCount, NumberofPoints& pointCounts,
                                  NumberofPoints& surgeIndex, Parameter_Values& speeds, Parameter_Values& surgeFlow,
                                  Parameter_Values& surgePressureRatio, Parameter_Values& surgePressureRatio2,
                                  TMapMatrix& massFlow, TMapMatrix& pressureRatio, TMapMatrix& efficiency,
                                  TMapMatrix& specificWork, TMapMatrix& torque, TMapMatrix& beta,
                                  TMapMatrix& pressureRatio2, TMapMatrix& efficiency2, TMapMatrix& specificWork2,
                                  TMapMatrix& torque2, TMapMatrix& bypassRatio) {
  const int n = lineCount;
  if (n == 0) return PrepareStatus::Done;
  if (n > MaxLines) return PrepareStatus::CountOutOfRange;
  for (int i = 1; i <= n; ++i)
    if (pointCounts[i] > MaxPoints) return PrepareStatus::CountOutOfRange;
  for (int i = 1; i <= n; ++i)
    if (!std::isfinite(speeds[i])) return PrepareStatus::NotFinite;

  const std::array<TMapMatrix*, MatrixCount> args{&massFlow,  &pressureRatio,  &efficiency,  &specificWork,
                                                  &torque,    &beta,           &pressureRatio2, &efficiency2,
                                                  &specificWork2, &torque2,    &bypassRatio};
  const auto d = std::make_unique<Working>();
  d->counts = pointCounts;
  d->surgeIndex = surgeIndex;
  d->speeds = speeds;
  d->surgeFlow = surgeFlow;
  d->surgePR = surgePressureRatio;
  d->surgePR2 = surgePressureRatio2;
  for (int k = 0; k < MatrixCount; ++k) d->mx[k] = *args[k];
  auto& x = d->mx;
  const bool secondary = m.SecondaryDataPresent;
  const auto& interpolated = m.SpeedLineInterpolated;

  // Surge points given by index, before anything moves.
  for (int i = 1; i <= n; ++i) {
    const int k = d->surgeIndex[i];
    if (k < 1 || k > MaxPoints) continue;
    d->surgeFlow[i] = x[W][i][k];
    d->surgePR[i] = x[PR][i][k];
    if (secondary) d->surgePR2[i] = x[PR2][i][k];
  }

  // Lines by ascending speed; equal speeds keep their order.
  Permutation perm{};
  SortIndexBySingle(d->speeds, perm, static_cast<std::uint8_t>(n));

  if (PrepareStatus s = InterpolatedLinePoints(m, *d, n, perm); s != PrepareStatus::Done) return s;
  MoveLines(*d, n, perm);

  // The scales of the points' order come from the measured lines alone: a
  // line added by interpolation, which the measured-data file does not hold,
  // does not reorder the points of the others.
  double maxFlow = 0, maxPR = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= d->counts[i] && !interpolated[i]; ++j) {
      maxFlow = std::max(maxFlow, static_cast<double>(x[W][i][j]));
      maxPR = std::max(maxPR, static_cast<double>(x[PR][i][j]));
    }
  if (maxPR == 1) return PrepareStatus::UnitPressureRatio;

  // Where each line's points came from: a surge point given by its index
  // moves with its point.
  std::array<Permutation, 61> moved{};
  for (int i = 1; i <= n; ++i)
    if (PrepareStatus s = OrderPoints(*d, i, maxFlow, maxPR, moved[i]); s != PrepareStatus::Done) return s;

  // The surge point found again on its line once every line is ordered: the
  // point it was, or else the last one at its flow and pressure ratio; the
  // flow tolerance is relative to the choke flow of the top line. Taking
  // the point itself keeps a near twin of it from becoming the surge point
  // when the prepared lines are prepared again.
  const double flowScale = x[W][n][1];
  for (int i = 1; i <= n; ++i) {
    if (d->surgeIndex[i] == 0) continue;
    if (flowScale == 0) return PrepareStatus::ZeroFlow;
    const int c = d->counts[i];
    if (d->surgeIndex[i] <= c) {
      for (int j = 1; j <= c; ++j)
        if (moved[i][j] == d->surgeIndex[i]) {
          d->surgeIndex[i] = static_cast<std::uint8_t>(j);
          break;
        }
      continue;
    }
    for (int j = 1; j <= c; ++j)
      if (std::abs(x[W][i][j] - static_cast<double>(d->surgeFlow[i])) / flowScale < 0.0001 &&
          std::abs(x[PR][i][j] - static_cast<double>(d->surgePR[i])) < 0.0001)
        d->surgeIndex[i] = static_cast<std::uint8_t>(j);
  }

  DeriveWork(m, *d, n);

  // Lines without a surge index: measured lines take their surge end, then
  // interpolated lines interpolate between the surge points of their measured
  // neighbours (which are complete by then).
  for (int i = 1; i <= n; ++i) {
    const int c = d->counts[i];
    if (d->surgeIndex[i] != 0 || interpolated[i] || m.SurgeTableGiven || c == 0) continue;
    d->surgeFlow[i] = x[W][i][c];
    d->surgePR[i] = x[PR][i][c];
    if (secondary) d->surgePR2[i] = x[PR2][i][c];
  }
  for (int i = 1; i <= n; ++i) {
    if (d->surgeIndex[i] != 0 || !interpolated[i]) continue;
    int lo = 0, hi = 0;
    BracketingLines(interpolated, n, i, lo, hi);
    if (!lo || !hi) return PrepareStatus::TooFewMeasuredLines;
    const auto& N = d->speeds;
    if (N[hi] == N[lo]) return PrepareStatus::EqualSpeeds;
    const double t = (static_cast<double>(N[i]) - N[lo]) / (static_cast<double>(N[hi]) - N[lo]);
    auto between = [&](Parameter_Values& v) {
      v[i] = static_cast<float>(v[lo] + (static_cast<double>(v[hi]) - v[lo]) * t);
    };
    between(d->surgeFlow);
    between(d->surgePR);
    if (secondary) between(d->surgePR2);
  }

  // Every step succeeded: write the result back.
  pointCounts = d->counts;
  surgeIndex = d->surgeIndex;
  speeds = d->speeds;
  surgeFlow = d->surgeFlow;
  surgePressureRatio = d->surgePR;
  surgePressureRatio2 = d->surgePR2;
  for (int k = 0; k < MatrixCount; ++k) *args[k] = x[k];

  bool anyIndex = false;
  for (int i = 1; i <= std::min<int>(m.NumSpeedLines, MaxLines); ++i) anyIndex = anyIndex || surgeIndex[i] != 0;
  m.SurgeLineGiven = anyIndex || m.SurgeTableGiven;
  return PrepareStatus::Done;
}

PrepareStatus PrepareMeasuredData(MapModel& m) {
  const PrepareStatus status =
      PrepareMeasuredData(m, m.NumSpeedLines, m.PointsPerSpeedLine, m.SurgePointIndex, m.SpeedValues,
                          m.SurgePointFlow, m.SurgePointPressureRatio, m.SurgePointPressureRatio2,
                          m.MeasuredMassFlow, m.MeasuredPressureRatio, m.MeasuredEfficiency, m.MeasuredSpecificWork,
                          m.MeasuredTorque, m.MeasuredBeta, m.MeasuredPressureRatio2, m.MeasuredEfficiency2,
                          m.MeasuredSpecificWork2, m.MeasuredTorque2, m.MeasuredBypassRatio);
  if (status != PrepareStatus::Done) return status;
  // The lines moved, and may have come in with values but no works: each
  // line's works and torques from its own values and speed; with a grid, an
  // interpolated line's point is its grid point, and the grid lines' torques
  // go by the measured lines that now stand for them.
  const int lines = std::min<int>(m.NumSpeedLines, MaxLines);
  for (int i = 1; i <= lines; ++i) DeriveMeasuredWork(m, i);
  if (m.SmoothDataPresent)
    for (int i = 1; i <= lines; ++i) {
      InterpolatedLinePoint(m, i);
      if (m.GridPointsPerLine[i] > 0) DeriveGridWork(m, i);
    }
  return status;
}

const char* PrepareRefusalText(PrepareStatus status) {
  switch (status) {
    case PrepareStatus::Done: return "done";
    case PrepareStatus::CountOutOfRange: return "a line or point count above 60";
    case PrepareStatus::NotFinite: return "a speed, flow or pressure ratio that is not a finite number";
    case PrepareStatus::TooFewMeasuredLines: return "an interpolated line without two measured lines to take it from";
    case PrepareStatus::ZeroSpeed: return "an interpolated line scaled by a speed of 0";
    case PrepareStatus::EqualSpeeds: return "an interpolated line between measured lines of equal speed";
    case PrepareStatus::UnitPressureRatio: return "the largest pressure ratio is 1";
    case PrepareStatus::ZeroFlow: return "no positive flow to scale by";
  }
  return "unknown";
}

std::string PrepareRefusalMessage(PrepareStatus status) {
  return std::string("The measured data cannot be put in order:\r") + PrepareRefusalText(status);
}

void MatrixRangePair(bool reset, const TMapMatrix& a, const TMapMatrix& b, const NumberofPoints& counts,
                     std::uint8_t first, std::uint8_t last, double& minA, double& maxA, double& minB, double& maxB) {
  if (reset) {
    minA = minB = 1e30;
    maxA = maxB = -1e30;
  }
  auto widen = [](double v, double& lo, double& hi) {
    if (IsMissingEfficiency(v)) return;
    if (v <= lo) lo = v;
    if (v >= hi) hi = v;
  };
  for (int i = first; i <= std::min<int>(last, MaxLines); ++i) {
    const int count = std::min<int>(counts[i], MaxPoints);
    for (int j = 1; j <= count; ++j) {
      widen(a[i][j], minA, maxA);
      widen(b[i][j], minB, maxB);
    }
  }
}

void CountConstantFlowPoints(const MapModel& m, const TMapMatrix& flow, const TMapMatrix& /*pressureRatio*/,
                             NumberofPoints& counts) {
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  const int nb = std::clamp<int>(m.NumBetaLines, 2, MaxPoints);
  const double d = 0.001 * m.GridMassFlow[ns][1];
  for (int i = 1; i <= MaxLines; ++i) counts[i] = 0;
  for (int i = 1; i <= ns; ++i) {
    int j = 2;
    while (j < nb && !(flow[i][j] < flow[i][1] - d)) ++j;
    counts[i] = static_cast<std::uint8_t>(j - 2);
  }
}

}  // namespace cambrel
