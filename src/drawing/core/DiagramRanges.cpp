#include "drawing/core/DiagramRanges.h"

#include <algorithm>
#include <cmath>

#include "drawing/core/PlotScale.h"

namespace cambrel {

namespace {

int Clamped(int i) { return std::clamp(i, 0, MaxLines); }

// An automatic range with its margin; the span the axis is to show.
double WithMargin(double& min, double& max) {
  if (min > max) {
    // No points: the axis shows 0 .. 1 and the next diagram is automatic
    // again.
    min = max = 0;
  }
  const double span = max - min;
  if (span != 0) {
    if (min != 0) min -= 0.01 * span;
    max += 0.01 * span;
    return max - min;
  }
  return max == 0 ? 1.0 : std::fabs(0.01 * max);
}

// The world range of an axis as the current scale shows it, 1 % inside.
void RangeOfScale(double lowest, double highest, int exponent, double delta, double& min, double& max) {
  min = PowerOfTen(exponent) * lowest + delta;
  max = PowerOfTen(exponent) * highest + delta;
  const double d = max - min;
  min += 0.01 * d;
  max -= 0.01 * d;
}

}  // namespace

void LinesMinMax(bool init, const TMapMatrix& xValues, const TMapMatrix& yValues, const NumberofPoints& pointCount,
                 std::uint8_t firstLine, std::uint8_t lastLine, double& xMin, double& xMax, double& yMin,
                 double& yMax) {
  if (init) {
    xMin = yMin = 1e30;
    xMax = yMax = -1e30;
  }
  for (int i = Clamped(firstLine); i <= Clamped(lastLine); ++i) {
    const int n = std::min<int>(pointCount[i], MaxPoints);
    for (int k = 1; k <= n; ++k) {
      const double x = xValues[i][k], y = yValues[i][k];
      // A point without efficiency is not drawn.
      if (IsMissingEfficiency(x) || IsMissingEfficiency(y)) continue;
      xMin = std::min(xMin, x);
      xMax = std::max(xMax, x);
      yMin = std::min(yMin, y);
      yMax = std::max(yMax, y);
    }
  }
}

void EnsureRange(double& min, double& max) {
  if (min > max) std::swap(min, max);
  if (max - min < 1e-9) max = min + 1e-9;
}

void SettleDiagramRanges(const TPlotScale& s, DiagramArgs& a, double& xSpan, double& ySpan) {
  if (a.OnPrinter) {
    RangeOfScale(s.LowestX, s.HighestX, s.ExponentX, s.ScaleDeltaX, a.XMin, a.XMax);
    RangeOfScale(s.LowestY, s.HighestY, s.ExponentY, s.ScaleDeltaY, a.YMin, a.YMax);
  }
  const bool automatic = (a.XMin == 0 && a.XMax == 0) || (a.YMin == 0 && a.YMax == 0);
  if (automatic) {
    a.XMin = a.YMin = 1e30;
    a.XMax = a.YMax = -1e30;
    if (a.XValues && a.YValues && !(a.FirstLine == 0 && a.LastLine == 0))
      LinesMinMax(false, *a.XValues, *a.YValues, a.PointCount, a.FirstLine, a.LastLine, a.XMin, a.XMax, a.YMin,
                  a.YMax);
    for (const TRealPoint& p : a.RangePoints) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
      a.XMin = std::min(a.XMin, p.x), a.XMax = std::max(a.XMax, p.x);
      a.YMin = std::min(a.YMin, p.y), a.YMax = std::max(a.YMax, p.y);
    }
    xSpan = WithMargin(a.XMin, a.XMax);
    ySpan = WithMargin(a.YMin, a.YMax);
    return;
  }
  // A typed minimum above its maximum must not give an empty axis.
  EnsureRange(a.XMin, a.XMax);
  EnsureRange(a.YMin, a.YMax);
  const double inset = 1e-5 * (a.YMax - a.YMin);
  a.YMin += inset;
  a.YMax -= inset;
  xSpan = a.XMax - a.XMin;
  ySpan = a.YMax - a.YMin;
}

}  // namespace cambrel
