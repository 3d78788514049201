/*
 * Chooses partner lines for a speed line, rebuilds a grid row from two lines, and records the node
 * of largest flow. AdjacentValidLines yields a pair lo, hi of the kind
 * InterpolateLineByWorkCoefficient takes; a pair of zeros means there is nothing to interpolate
 * from. Lines and points are numbered from 1, which leaves 0 free as the mark for "none". The two
 * flow searches write the same two fields of the model, so the later call decides what they hold.
 */
#include "model/NeighbourLines.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

// Capped at MaxLines so that loops over the lines stay within the tables even if the model holds a
// larger count.
int LineCount(const MapModel& m) { return std::min<int>(m.NumSpeedLines, MaxLines); }

}  // namespace

void NeighbourSpeedLines(const MapModel& m, std::uint8_t line, std::uint8_t& first, std::uint8_t& last) {
  const int ns = LineCount(m);
  int i = line;
  // Handled before the comparison with ns, so a map of one line gives (1, 3) and not the window of
  // a last line.
  if (i > ns || i == 0) i = 1;
  if (i == 1) {
    first = 1;
    last = 3;
  } else if (i == ns) {  // ns >= 2 here
    first = static_cast<std::uint8_t>(ns - 2);
    last = static_cast<std::uint8_t>(ns);
  } else {
    first = static_cast<std::uint8_t>(i - 1);
    last = static_cast<std::uint8_t>(i + 1);
  }
}

void AdjacentValidLines(const MapModel& m, std::uint8_t line, const NumberofPoints& counts, std::uint8_t& lo,
                        std::uint8_t& hi) {
  const int ns = LineCount(m);
  const int nb = m.NumBetaLines;
  const int i = line;
  // Set first, so that each early return below reports "no pair".
  lo = 0;
  hi = 0;
  if (i < 1 || i > ns) return;
  auto real = [&](int j) { return !m.SpeedLineInterpolated[j]; };
  auto usable = [&](int j) { return real(j) && counts[j] == nb; };
  auto complete = [&](int j) { return counts[j] == nb; };
  // First line from `from` in steps of `step` (staying in 1..ns) that passes.
  auto find = [&](int from, int step, auto pass) {
    // Walking off either end gives 0, which callers of this lambda test as "not found".
    for (int j = from; j >= 1 && j <= ns; j += step)
      if (pass(j)) return j;
    return 0;
  };

  int usableCount = 0;
  for (int j = 1; j <= ns; ++j) usableCount += usable(j) ? 1 : 0;
  if (usableCount < 2) return;

  int l = 0, h = 0;
  // An end line has neighbours on one side only, so both partners come from that side and the row
  // is extrapolated.
  if (i == 1) {
    l = find(2, 1, usable);
    h = l ? find(l + 1, 1, usable) : 0;
  } else if (i == ns) {
    l = find(ns - 1, -1, usable);
    h = l ? find(l - 1, -1, usable) : 0;
  } else {
    // Between the ends only the interpolation flag decides.
    l = find(i - 1, -1, real);
    if (l == 0) {
      // Nothing real below: take the two nearest real lines above.
      l = find(i + 1, 1, real);
      h = l ? find(l + 1, 1, real) : 0;
    } else {
      h = find(i + 1, 1, real);
      // Nothing real above: the second partner is the next real line below l, again with h < l.
      if (h == 0) h = find(l - 1, -1, real);
    }
  }
  // Complete direct neighbours are taken whatever their flags say.
  if (i > 1 && i < ns && complete(i - 1) && complete(i + 1)) {
    // Overrides the search above, so a neighbour flagged as interpolated can still be a partner if
    // its point count is full.
    l = i - 1;
    h = i + 1;
  } else if (i == 1 && ns >= 3 && complete(2) && complete(3)) {
    l = 2;
    h = 3;
  } else if (i == ns && ns >= 3 && complete(ns - 1) && complete(ns - 2)) {
    l = ns - 2;
    h = ns - 1;
  }
  // A single partner is not enough for a straight line in speed, so the zeros set at the start
  // stay.
  if (l == 0 || h == 0) return;
  lo = static_cast<std::uint8_t>(l);
  hi = static_cast<std::uint8_t>(h);
}

SimilarityStatus InterpolateLineByWorkCoefficient(const MapModel& m, std::uint8_t target, std::uint8_t lo,
                                                  std::uint8_t hi, std::uint8_t kind, TMapMatrix& out) {
  if (target > MaxLines || lo > MaxLines || hi > MaxLines) return SimilarityStatus::LineOutOfRange;
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  const double nLo = m.SpeedValues[lo];
  const double nHi = m.SpeedValues[hi];
  const double n = m.SpeedValues[target];
  // The speed difference is the divisor of t.
  if (nHi == nLo) return SimilarityStatus::EqualSpeeds;
  // Not limited to 0..1: speeds 0.8 and 1.0 give t = 0.5 for 0.9, and t = 1.5, an extrapolation,
  // for 1.1. Swapping lo and hi turns t into 1 - t and gives the same line, so their order does
  // not matter.
  const double t = (n - nLo) / (nHi - nLo);
  const int form = kind / 2;  // 0 efficiency, 1 specific work, 2 work per speed
  if (form > 2) return SimilarityStatus::Done;

  // Work coefficient psi and loss coefficient lambda of one grid node.
  struct Coefficients {
    double psi, lambda;
  };
  auto coefficients = [&](int line, int j) {
    const double pr = m.GridPressureRatio[line][j];
    // An efficiency of 1.0 turns the same formula into the loss-free work.
    const double isentropic = WorkFromPressureRatio(m, pr, 1.0);
    const double work = WorkFromPressureRatio(m, pr, m.GridEfficiency[line][j]);
    const double speed = m.SpeedValues[line];
    // Avoids dividing by a zero speed: psi becomes 0 and lambda carries the undivided isentropic
    // work.
    if (speed == 0) return Coefficients{0.0, isentropic};
    const double psi = work / (speed * speed);
    // With psi = 0.5 and an isentropic share of 0.4, lambda is 0.1, and 1 - lambda / psi gives
    // back the efficiency 0.8.
    return Coefficients{psi, psi - isentropic / (speed * speed)};
  };

  // Everything is computed before the row is touched, so that a refusal
  // leaves it as it was.
  std::array<float, 61> row{};
  for (int j = 1; j <= nb; ++j) {
    // One missing neighbour is enough, since the mark is no number to interpolate with.
    if (IsMissingEfficiency(m.GridEfficiency[lo][j]) || IsMissingEfficiency(m.GridEfficiency[hi][j])) {
      row[j] = MissingEfficiency;
      continue;
    }
    const Coefficients a = coefficients(lo, j);
    const Coefficients b = coefficients(hi, j);
    const double psi = a.psi + (b.psi - a.psi) * t;
    const double lambda = a.lambda + (b.lambda - a.lambda) * t;
    double value = 0;
    if (form == 0) {
      if (psi == 0) return SimilarityStatus::ZeroWorkCoefficient;
      value = 1 - lambda / psi;
    } else if (form == 1) {
      // Scaled with the target's own speed, not with that of a neighbour.
      value = n * n * psi;
    } else {
      value = n * psi;
    }
    // Tested after narrowing, because a finite double such as 1e39 overflows a float.
    if (!std::isfinite(static_cast<float>(value))) return SimilarityStatus::NotFinite;
    row[j] = static_cast<float>(value);
  }
  for (int j = 1; j <= nb; ++j) out[target][j] = row[j];
  return SimilarityStatus::Done;
}

void FindGridFlowMaximum(MapModel& m) {
  const int ns = LineCount(m);
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  // Starting at 0 with a strict comparison ignores zero and negative flows; a NaN compares false
  // and is passed over as well.
  double largest = 0;
  m.MaxFlowLine = 1;
  m.MaxFlowPoint = m.NumBetaLines;
  for (int i = 1; i <= ns; ++i)
    for (int j = 1; j <= nb; ++j)
      if (m.GridMassFlow[i][j] > largest) {
        largest = m.GridMassFlow[i][j];
        m.MaxFlowLine = static_cast<std::uint8_t>(i);
        m.MaxFlowPoint = static_cast<std::uint8_t>(j);
      }
}

void FindMeasuredFlowMaximum(MapModel& m) {
  const int ns = LineCount(m);
  double largest = 0;
  m.MaxFlowLine = 1;
  m.MaxFlowPoint = 1;
  for (int i = 1; i <= ns; ++i) {
    // Measured lines have their own point counts, so the limit is taken per line; a line without
    // points is skipped.
    const int count = std::min<int>(m.PointsPerSpeedLine[i], MaxPoints);
    for (int j = 1; j <= count; ++j)
      if (m.MeasuredMassFlow[i][j] > largest) {
        largest = m.MeasuredMassFlow[i][j];
        m.MaxFlowLine = static_cast<std::uint8_t>(i);
        m.MaxFlowPoint = static_cast<std::uint8_t>(j);
      }
  }
}

}  // namespace cambrel
