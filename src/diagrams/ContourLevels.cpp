/*
 * Chooses the values at which contours are drawn; nothing here draws. Three rules are in use:
 * whole per cents downwards from a peak, multiples of a step relative to a reference value, and
 * halved axis steps. WorkCoefficientLevels reduces its matrix to two ratios, lets
 * RelativeWorkCoefficientLevels build the list and scales that back. No state is kept between
 * calls, and limits that are not finite give an empty list.
 */
#include "diagrams/ContourLevels.h"

#include <algorithm>
#include <cmath>

#include "drawing/core/AxisNumbers.h"

namespace cambrel {

namespace {

int Points(const NumberofPoints& pointCount, int i) { return std::min<int>(pointCount[i], MaxPoints); }

}  // namespace

PeakLine FindPeakLine(const std::array<double, 61>& linePeaks, int numLines) {
  numLines = std::clamp(numLines, 0, MaxLines);
  PeakLine k;
  if (numLines < 1) return k;
  k.Line = numLines;
  k.Peak = linePeaks[numLines];
  // A dip ends the walk, so a higher peak on a line below the dip is not found; equal peaks move
  // the result to the lower line.
  for (int i = numLines - 1; i >= 1 && linePeaks[i] >= k.Peak; --i) {
    k.Line = i;
    k.Peak = linePeaks[i];
  }
  if (numLines > 6 && k.Line < numLines / 3) k.Line = numLines / 3;
  return k;
}

// A peak of 0.873 and a minimum of 0.6 give 0.87, 0.86, 0.85, 0.84, 0.82, 0.75, 0.70, 0.60 and
// 0.50: the bound is 60, and 50 is the first value below it.
ContourLevelList EfficiencyLevels(double peak, double minimum) {
  ContourLevelList list;
  if (!std::isfinite(peak) || !std::isfinite(minimum)) return list;
  const double bound = std::max(50.0, std::max(minimum, 0.5 * peak) * 100);
  // Whole per cents; the peak is far inside the integer range for any
  // efficiency, but a wild value must not overflow the conversion.
  const long t = static_cast<long>(std::trunc(std::clamp(100 * peak, -1e6, 1e6)));
  long level[8];
  level[1] = t;
  level[2] = t - 1;
  level[3] = t - 2;
  level[4] = level[3] - (t % 2 != 0 ? 1 : 2);
  level[5] = level[4] - 2;
  // The largest value not above L5 - 3 that ends in 0 or 5.
  const long below = level[5] - 3;
  // The double remainder keeps the result in 0..4 for negative values too: -7 goes down to -10,
  // not up to -5.
  level[6] = below - ((below % 5) + 5) % 5;
  level[7] = level[6] - (((level[6] % 10) + 10) % 10 == 5 ? 5 : 10);
  for (int n = 1; n <= 7; ++n) list.Add(level[n] / 100.0);
  long next = level[7];
  while (list.Count < MaxContourLevels) {
    next -= 10;
    list.Add(next / 100.0);
    if (next < bound) break;
  }
  return list;
}

ContourLevelList WorkCoefficientLevels(const TMapMatrix& z, const NumberofPoints& pointCount, int numLines) {
  ContourLevelList list;
  numLines = std::clamp(numLines, 0, MaxLines);
  double largest = -1e10;
  for (int i = 3; i <= numLines; ++i)
    for (int j = 1; j <= Points(pointCount, i); ++j) largest = std::max<double>(largest, z[i][j]);
  double reference = -1e10, smallest = 1e10;
  for (int i : {std::max(numLines / 4, 1), numLines - 1}) {
    if (i < 1) continue;
    for (int j = 1; j <= Points(pointCount, i); ++j) {
      reference = std::max<double>(reference, z[i][j]);
      smallest = std::min<double>(smallest, z[i][j]);
    }
  }
  if (!(reference > 0) || !std::isfinite(reference) || !std::isfinite(largest) || !std::isfinite(smallest))
    return list;
  list = RelativeWorkCoefficientLevels(smallest / reference, largest / reference);
  for (int n = 1; n <= list.Count; ++n) list.Value[n] *= reference;
  return list;
}

ContourLevelList RelativeWorkCoefficientLevels(double q, double top) {
  ContourLevelList list;
  if (!std::isfinite(q) || !std::isfinite(top)) return list;
  // For q = 0.615 and top = 1.08 the step 0.01 starts at 0.61 and its 40 levels end at 1.00, too
  // early; 0.025 starts at 0.60 and passes top at 1.10 with 21 levels.
  for (double h : {0.0025, 0.005, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5}) {
    // Counted in whole steps, so that the levels sit on exact multiples.
    long base = static_cast<long>(std::lround(1.0 / h)) - 1;
    while (base > -100000 && q <= base * h) --base;
    // Drops the levels of the finer step that did not fit.
    list.Count = 0;
    for (long k = 0; list.Count < MaxContourLevels; ++k) {
      const double l = (base + k) * h;
      list.Add(l);
      if (l > top) break;
    }
    if (list.Count < MaxContourLevels) break;
  }
  return list;
}

ContourLevelList ExitFlowLevels(const TMapMatrix& z, const NumberofPoints& pointCount, int numLines) {
  ContourLevelList list;
  numLines = std::clamp(numLines, 0, MaxLines);
  double lo = 1e10, hi = -1e10;
  for (int i = 1; i <= numLines; ++i)
    for (int j = 1; j <= Points(pointCount, i); ++j) {
      lo = std::min<double>(lo, z[i][j]);
      hi = std::max<double>(hi, z[i][j]);
    }
  if (!std::isfinite(lo) || !std::isfinite(hi) || lo > hi) return list;
  std::uint8_t count = 0;
  double first = 0, last = 0, step = 0;
  // A nominal axis this long makes the step rule aim at its largest count.
  ChooseAxisStep(100000, count, first, lo, hi - lo, last, step);
  if (!(step > 0) || !std::isfinite(step)) return list;
  int ticks = count;
  // Count and step change together: 7 ticks become 28 and the step a quarter.
  while (ticks < 20) {
    ticks *= 2;
    step /= 2;
  }
  for (int k = 0; list.Count < MaxContourLevels; ++k) {
    const double l = first + k * step;
    list.Add(l);
    if (l > last) break;
  }
  return list;
}

}  // namespace cambrel
