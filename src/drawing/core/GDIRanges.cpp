/*
 * Computes the x and y ranges of a diagram from its points, and corrects ranges that are too
 * narrow to scale by. GDILinesMinMax collects the extremes and adds margins, while
 * RangeFromXWindow derives a y range from the points inside an x window. WidenGivenRanges measures
 * the data with GDILinesMinMax and WidenRange, then compares a requested range with the result.
 * Lines and points are counted from 1. The ranges are changed in place through references.
 */
#include "drawing/core/GDIRanges.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cambrel {

namespace {

// Caps the stored count at MaxPoints, the last index the loops over a line may reach.
int Points(const NumberofPoints& pointCount, int line) { return std::min<int>(pointCount[line], MaxPoints); }

void WidenAndMargin(double& min, double& max, double margin) {
  if (min == max) {
    // A single value of 50 gives d = 5 and the range 47.5 .. 52.5; a margin of 0.02 then makes it
    // 47.4 .. 52.6. A value of 0 gives -0.5 .. 0.5 before the margin.
    double d = 0.1 * min;
    if (d == 0) d = 1.0;
    min -= d / 2;
    max = min + d;
  }
  const double span = max - min;
  // A minimum of exactly 0 gets no margin, so an axis that begins at zero keeps doing so.
  if (min != 0) min -= margin * span;
  max += margin * span;
}

}  // namespace

void GDILinesMinMax(bool init, const TMapMatrix& xValues, const TMapMatrix& yValues, double xMargin, double yMargin,
                    const NumberofPoints& pointCount, std::uint8_t firstLine, std::uint8_t lastLine, double& xMin,
                    double& xMax, double& yMin, double& yMax) {
  if (firstLine == 0 || lastLine == 0) return;
  if (init) {
    xMin = yMin = 1e30;
    xMax = yMax = -1e30;
  }
  bool any = false;
  const int last = std::min<int>(lastLine, MaxLines);
  for (int i = firstLine; i <= last; ++i) {
    for (int k = 1; k <= Points(pointCount, i); ++k) {
      const double x = xValues[i][k], y = yValues[i][k];
      // A point without efficiency is not drawn.
      if (IsMissingEfficiency(x) || IsMissingEfficiency(y)) continue;
      xMin = std::min(xMin, x), xMax = std::max(xMax, x);
      yMin = std::min(yMin, y), yMax = std::max(yMax, y);
      any = true;
    }
  }
  if (init && !any) {
    // No point to range over: an empty frame of 0 .. 1 instead of +-1e30.
    xMin = yMin = 0;
    xMax = yMax = 1;
  }
  // The margins are added on every call that gets this far, also without init, so extending a
  // range over several calls adds them several times.
  WidenAndMargin(xMin, xMax, xMargin);
  WidenAndMargin(yMin, yMax, yMargin);
}

void WidenRange(double& min, double& max) {
  const double m = std::fabs(max) > std::fabs(min) ? max : min;
  if (min > max) std::swap(min, max);
  // For 100 .. 100.001 the span 0.001 is below 0.01, so d = 10 and the range becomes 90.0005 ..
  // 110.0005. The comparison is strict, which is why 0 .. 0 passes unchanged.
  if (max - min < 1e-4 * std::fabs(m)) {
    const double d = 0.1 * std::fabs(m);
    min = min + (max - min) / 2 - d;
    max = min + 2 * d;
  }
}

void RangeFromXWindow(GDIState& gs, const TMapMatrix& xValues, const TMapMatrix& yValues,
                      const NumberofPoints& pointCount, std::uint8_t groupCount, double xMin, double xMax,
                      double& yMin, double& yMax) {
  const int n = Points(pointCount, 1);
  if (n > 0) {
    for (int g = 1; g <= std::max<int>(1, std::min<int>(groupCount, MaxLines)); ++g) {
      // These are point indices, not values; 0 means none found yet, which works because points
      // start at 1. Of equal values the first is kept.
      int low = 0, high = 0;
      for (int j = 1; j <= n; ++j) {
        const double x = xValues[1][j];
        if (x < xMin || x > xMax) continue;
        if (low == 0 || yValues[g][j] < yValues[g][low]) low = j;
        if (high == 0 || yValues[g][j] > yValues[g][high]) high = j;
      }
      if (low == 0) {
        // No point in the window: the points nearest to its two ends.
        for (int j = 1; j <= n; ++j) {
          if (low == 0 || std::fabs(xValues[1][j] - xMin) < std::fabs(xValues[1][low] - xMin)) low = j;
          if (high == 0 || std::fabs(xValues[1][j] - xMax) < std::fabs(xValues[1][high] - xMax)) high = j;
        }
      }
      // One point alone would give no span, so its successor is taken as the second, or its
      // predecessor when it is the last point. The neighbour may lie lower, hence the swap below.
      if (low == high && n > 1) high = low < n ? low + 1 : low - 1;
      yMin = yValues[g][low];
      yMax = yValues[g][high];
      if (yMin > yMax) std::swap(yMin, yMax);
    }
  }
  // 100 .. 200 becomes 99 .. 201 with GDIYSpan 102, and 0 .. 200 becomes 0 .. 202. Without points
  // the range passed in is treated the same way. A flat range keeps its ends, and only GDIYSpan
  // gets a value other than 0.
  const double span = yMax - yMin;
  if (span != 0) {
    if (yMin != 0) yMin -= 0.01 * span;
    yMax += 0.01 * span;
    gs.GDIYSpan = yMax - yMin;
  } else {
    gs.GDIYSpan = yMax == 0 ? 1.0 : std::fabs(0.01 * yMax);
  }
}

void WidenGivenRanges(const TMapMatrix& xValues, const TMapMatrix& yValues, double xMargin, double yMargin,
                      const NumberofPoints& pointCount, std::uint8_t firstLine, std::uint8_t lastLine, double& xMin,
                      double& xMax, double& yMin, double& yMax) {
  double dxMin = 0, dxMax = 0, dyMin = 0, dyMax = 0;
  GDILinesMinMax(true, xValues, yValues, xMargin, yMargin, pointCount, firstLine, lastLine, dxMin, dxMax, dyMin,
                 dyMax);
  WidenRange(dxMin, dxMax);
  WidenRange(dyMin, dyMax);
  const double dx = dxMax - dxMin, dy = dyMax - dyMin;
  // If the data spans 1000 with its margins, a request of 5 .. 5.2 becomes 5 .. 6. With a line
  // number of 0 the data range stays 0 .. 0 and an ordered request is left as it is.
  if (dx / 1000 > xMax - xMin) xMax = xMin + dx / 1000;
  if (dy / 1000 > yMax - yMin) yMax = yMin + dy / 1000;
}

}  // namespace cambrel
