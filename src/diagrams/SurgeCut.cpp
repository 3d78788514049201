/*
 * Cuts lines of points against a curve made of straight pieces and drops what lies above it.
 * SetSurgeCurve has to run first: it stores the points, the slope of each piece and whether X
 * ascends, and the side tests read all three. CutSpeedLinesAtSurge then walks each line segment by
 * segment, and SegmentCrossesCurve tells the side of both ends and moves the upper one onto the
 * crossing. Indices count from 1, with at most 60 lines and 60 points a line.
 */
#include "diagrams/SurgeCut.h"

#include <algorithm>
#include <cmath>

namespace cambrel {

namespace {

// The curve piece for x: the first point beyond x, minus one unless it is the
// first; the last piece when no point lies beyond.
int PieceIndex(const SurgeCurve& c, double x) {
  // Halving needs sorted X; otherwise the scan below applies the same rule point by point. With X
  // = 1, 2, 3, an x of 2.5 finds point 3 and so piece 2, while 0.5 finds point 1 and stays on
  // piece 1.
  if (c.Ascending) {
    const auto k = static_cast<int>(std::upper_bound(c.X.begin() + 1, c.X.begin() + c.Count + 1, x) - c.X.begin());
    if (k <= c.Count) return k > 1 ? k - 1 : k;
    return c.Count - 1;
  }
  for (int k = 1; k <= c.Count; ++k)
    if (c.X[k] > x) return k > 1 ? k - 1 : k;
  return c.Count - 1;
}

double CurveHeight(const SurgeCurve& c, int k, double x) { return c.Y[k] + (x - c.X[k]) * c.Slope[k]; }

// Left of the first point the canvas rule takes the curve as horizontal.
bool Above(const SurgeCurve& c, int k, double x, double y, bool extend) {
  if (extend || x > c.X[1]) return CurveHeight(c, k, x) < y;
  return y > c.Y[k];
}

}  // namespace

void SetSurgeCurve(SurgeCurve& curve, const Parameter_Values& x, const Parameter_Values& y, int count) {
  curve.Count = std::clamp(count, 0, 60);
  curve.X = x;
  curve.Y = y;
  for (int k = 1; k < curve.Count; ++k) {
    const double run = static_cast<double>(y[k + 1]) - y[k];
    const double dx = static_cast<double>(x[k + 1]) - x[k];
    curve.Slope[k] = std::fabs(dx) <= 1e-30 ? (run < 0 ? -1e-30 : 1e-30) : run / dx;
  }
  curve.Ascending = true;
  for (int k = 1; k <= curve.Count; ++k)
    curve.Ascending = curve.Ascending && std::isfinite(x[k]) && (k == 1 || x[k - 1] <= x[k]);
}

bool SegmentCrossesCurve(const SurgeCurve& c, double& x1, double& y1, double& x2, double& y2, bool& above1,
                         bool& above2, bool extendBoth) {
  above1 = above2 = false;
  if (c.Count < 2) return true;
  int k1 = PieceIndex(c, x1), k2 = PieceIndex(c, x2);
  above1 = Above(c, k1, x1, y1, extendBoth);
  above2 = CurveHeight(c, k2, x2) < y2;
  if (above1 == above2) return true;

  // The chord needs two different points. Two ends on piece 2 take points 2 and 3, the piece
  // itself; ends on pieces 2 and 4 take points 2 and 4.
  if (k1 == k2) {
    if (k2 < c.Count)
      ++k2;
    else
      --k1;
  }
  const double cx1 = c.X[k1], cy1 = c.Y[k1], cx2 = c.X[k2], cy2 = c.Y[k2];
  const double chord = std::fabs(cx2 - cx1) <= 1e-30 ? 0.0 : (cy2 - cy1) / (cx2 - cx1);
  // A chord from (0, 0) to (2, 2) and a segment from (0, 2) to (2, 0) have the slopes 1 and -1, so
  // x = -2 / -2 = 1 and y = 1. An upright segment has no slope: its x stays and y is read from the
  // chord.
  double x = x1;
  if (x2 != x1) {
    const double m = (y2 - y1) / (x2 - x1);
    x = (cy1 - y1 - chord * cx1 + m * x1) / (m - chord);
  }
  const double y = (x - cx1) * chord + cy1;
  // Equal slopes divide by zero, so this test has to come before an end is overwritten.
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  if (above1) {
    x1 = x, y1 = y;
  } else {
    x2 = x, y2 = y;
  }
  return true;
}

bool PointAboveLine(const SurgeCurve& curve, double& x1, double& y1, double& x2, double& y2, bool& above1,
                    bool& above2) {
  return SegmentCrossesCurve(curve, x1, y1, x2, y2, above1, above2, true);
}

void CutSpeedLinesAtSurge(const SurgeCurve& curve, const SurgeCutRules& rules, int numLines,
                          const NumberofPoints& pointCount, const TMapMatrix& x, const TMapMatrix& y, TMapMatrix& px,
                          TMapMatrix& py, SurgeCutLines& cut) {
  numLines = std::clamp(numLines, 0, 60);
  cut.Count.fill(0);
  cut.FirstLine = 0, cut.LastLine = 0;
  for (int i = 1; i <= numLines; ++i) {
    const int n = std::min<int>(pointCount[i], 60);
    int kept = 0;
    // Below, above, below turns 3 points into 4, so the output can outgrow the input and needs its
    // own limit. For the same reason px, py must not be x, y: point j - 1 is read again after the
    // writes.
    auto keep = [&](double kx, double ky) {
      if (kept >= 60) return;
      ++kept;
      px[i][kept] = static_cast<float>(kx);
      py[i][kept] = static_cast<float>(ky);
    };
    if (n >= 1 && std::isfinite(x[i][1]) && std::isfinite(y[i][1]) &&
        (rules.KeepFirst ||
         (!(rules.RangeGiven && (x[i][1] < rules.XMin || y[i][1] < rules.YMin)) &&
          !(curve.Count >= 2 && Above(curve, PieceIndex(curve, x[i][1]), x[i][1], y[i][1], rules.ExtendBoth)))))
      keep(x[i][1], y[i][1]);
    for (int j = 2; j <= n; ++j) {
      double x1 = x[i][j - 1], y1 = y[i][j - 1], x2 = x[i][j], y2 = y[i][j];
      // A NaN or infinity in one coordinate carries into the sum, so one test covers all four.
      if (!std::isfinite(x1 + y1 + x2 + y2)) continue;
      bool above1 = false, above2 = false;
      const bool crossed = SegmentCrossesCurve(curve, x1, y1, x2, y2, above1, above2, rules.ExtendBoth);
      if (!above1 && !above2) {
        keep(x2, y2);
      } else if (!above1) {
        // Rising through the surge line: the line ends on it.
        if (crossed) keep(x2, y2);
      } else if (!above2) {
        // Back below the surge line: the line starts again on it.
        if (crossed) keep(x1, y1);
        keep(x2, y2);
      }
    }
    cut.Count[i] = static_cast<std::uint8_t>(kept);
    if (kept > 0) {
      if (cut.FirstLine == 0) cut.FirstLine = i;
      cut.LastLine = i;
    }
  }
  if (cut.FirstLine == 0) cut.FirstLine = std::max(numLines, 1), cut.LastLine = 1;
}

}  // namespace cambrel
