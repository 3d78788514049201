/*
 * Converts picture pixels to chart values through three scale points, and checks those points as
 * the user sets them. ScalePoints holds both sides, pixels and true values, and the functions here
 * only read it. ScalePlacementError and ScaleValueError reject points that would collapse an axis
 * or the plane, because PixelToChart and GuideLine divide by those spans. Both still test their
 * quotients, so a degenerate scale gives -1 or false instead of a wild position.
 */
#include "app/BitMapScale.h"

#include <algorithm>
#include <cmath>

#include "model/Rounding.h"

namespace cambrel {

// Solves the two equations by Cramer's rule. With the default pixels (10,40), (50,40) and (10,10),
// pixel (30,25) gives det = -1200 and fx = fy = 0.5, the middle of both axes. The downward pixel y
// needs no special care, as by is simply negative.
void PixelToChart(const ScalePoints& s, double X, double Y, double& x, double& y) {
  const double ax = s.xoScrn[2] - s.xoScrn[1], ay = s.yoScrn[2] - s.yoScrn[1];
  const double bx = s.xoScrn[3] - s.xoScrn[1], by = s.yoScrn[3] - s.yoScrn[1];
  const double dx = X - s.xoScrn[1], dy = Y - s.yoScrn[1];
  const double det = ax * by - ay * bx;
  const double fx = (dx * by - dy * bx) / det;
  const double fy = (ax * dy - ay * dx) / det;
  // Testing after the divisions also catches quotients that overflow when det is tiny but not
  // zero.
  if (det == 0 || !std::isfinite(fx) || !std::isfinite(fy)) {
    x = -1;
    y = -1;
    return;
  }
  x = s.xotrue[1] + (s.xotrue[2] - s.xotrue[1]) * fx;
  y = s.yotrue[1] + (s.yotrue[3] - s.yotrue[1]) * fy;
}

int PickScaleMarker(const std::array<TPoint, 4>& markers, int X, int Y) {
  int picked = 0;
  long long best = 8;
  for (int i = 1; i <= 3; ++i) {
    const long long dx = markers[i].x - X, dy = markers[i].y - Y;
    const long long d2 = dx * dx + dy * dy;
    // The equality branch lets a distance of exactly 8 count while nothing is picked: an offset of
    // (2,2) is in reach, (0,3) with 9 is not.
    if (d2 < best || (d2 == best && picked == 0)) {
      best = d2;
      picked = i;
    }
  }
  return picked;
}

// Here point must be 1..3: skipping it keeps n within the two slots of others, and lets a marker
// be dropped again on its own place.
std::string ScalePlacementError(const ScalePoints& s, int point, int X, int Y) {
  int others[2] = {0, 0};
  int n = 0;
  for (int j = 1; j <= 3; ++j) {
    if (j == point || !s.pDefined[j]) continue;
    if (s.xoScrn[j] == X && s.yoScrn[j] == Y)
      return "Point " + std::to_string(point) + " lies on point " + std::to_string(j) +
             ".\rPlace the scale points apart.";
    others[n++] = j;
  }
  if (n == 2) {
    const double ax = s.xoScrn[others[0]] - X, ay = s.yoScrn[others[0]] - Y;
    const double bx = s.xoScrn[others[1]] - X, by = s.yoScrn[others[1]] - Y;
    // The cross product is zero when the points are in line: dropping at (5,5) between (0,0) and
    // (10,10) gives -25 + 25 = 0.
    if (ax * by - ay * bx == 0) return "Points 1, 2 and 3 lie on one line.\rPlace the scale points apart.";
  }
  return {};
}

std::string ScaleValueError(const ScalePoints& s, int point, double x, double y) {
  // The x axis runs from point 1 to point 2, the y axis from point 1 to point 3.
  const bool xAxis = (point == 1 && s.pDefined[2] && x == s.xotrue[2]) || (point == 2 && s.pDefined[1] && x == s.xotrue[1]);
  // An axis is checked only once its other end is defined, so the first point set passes with
  // whatever values it has.
  const bool yAxis = (point == 1 && s.pDefined[3] && y == s.yotrue[3]) || (point == 3 && s.pDefined[1] && y == s.yotrue[1]);
  if (xAxis) return "Max x stands for the x value of the origin.\rGive the ends of the x axis different values.";
  if (yAxis) return "Max y stands for the y value of the origin.\rGive the ends of the y axis different values.";
  return {};
}

std::string DefinedPointsText(const ScalePoints& s) {
  std::string t;
  if (s.pDefined[1]) t = "origin ";
  if (s.pDefined[2]) t += t.empty() ? "max x" : " + max x";
  if (s.pDefined[3]) t += t.empty() ? "max y" : " + max y";
  if (!t.empty()) t += " defined";
  return t;
}

bool EfficiencyTrueValueValid(ChartKind kind, double x, double y) {
  double eff = 0;
  if (kind == ChartKind::EfficiencyFlow) eff = y;
  else if (kind == ChartKind::PressureRatioEfficiency) eff = x;
  else return true;
  // Refuses percentages such as 85, and NaN too, since it fails both comparisons.
  return eff >= 0 && eff < 2;
}

// Edit1 takes the x value and Edit2 the y value. A number outside 1..3 gives an entry with both
// edits empty and disabled.
ScaleEntry ScaleEntryFor(const ScalePoints& s, int point) {
  ScaleEntry e;
  switch (point) {
    case 1:
      if (s.pDefined[2]) {
        e.Edit2Filled = true;
        e.Edit2Value = s.yotrue[2];
        e.Edit1Enabled = true;
      }
      if (s.pDefined[3]) {
        e.Edit1Filled = true;
        e.Edit1Value = s.xotrue[3];
        e.Edit2Enabled = true;
      }
      if (!s.pDefined[2] && !s.pDefined[3]) e.Edit1Enabled = e.Edit2Enabled = true;
      break;
    case 2:
      if (s.pDefined[1]) {
        e.Edit2Filled = true;
        e.Edit2Value = s.yotrue[1];
      } else {
        e.Edit2Enabled = true;
      }
      e.Edit1Enabled = true;
      break;
    case 3:
      if (s.pDefined[1]) {
        e.Edit1Filled = true;
        e.Edit1Value = s.xotrue[1];
      } else {
        e.Edit1Enabled = true;
      }
      e.Edit2Enabled = true;
      break;
    default:
      break;
  }
  return e;
}

std::string ScaleEntryHeading(int point) {
  switch (point) {
    case 1: return "define origin:";
    case 2: return "define max x:";
    case 3: return "define max y:";
    default: return {};
  }
}

std::array<std::string, 2> ScaleEntryLabels(ChartKind kind, bool propeller) {
  const std::string flow = propeller ? "true Advance Ratio" : "true flow value";
  const std::string pressureRatio = propeller ? "true Power Coeff" : "true pressure ratio value";
  const std::string eff = "true efficiency value";
  switch (kind) {
    case ChartKind::PressureRatioFlow: return {flow, pressureRatio};
    case ChartKind::EfficiencyFlow: return {flow, eff};
    case ChartKind::PressureRatioEfficiency: return {eff, pressureRatio};
  }
  return {flow, pressureRatio};
}

// On failure from and to stay untouched. Example with the default pixels and an x axis from 0 to
// 100: a known flow of 25 gives t = 0.25, a shift of (10,0), and a line from (20,40) to (20,10).
bool GuideLine(const ScalePoints& s, ChartKind kind, double knownValue, TPoint& from, TPoint& to) {
  int along = 0, start = 0, end = 0;  // shifted along axis 1 -> along; runs from point start to point end
  double t = 0;
  if (kind == ChartKind::EfficiencyFlow) {
    t = (knownValue - s.xotrue[1]) / (s.xotrue[2] - s.xotrue[1]);
    along = 2, start = 1, end = 3;
  } else if (kind == ChartKind::PressureRatioEfficiency) {
    t = (knownValue - s.yotrue[1]) / (s.yotrue[3] - s.yotrue[1]);
    along = 3, start = 1, end = 2;
  } else {
    return false;
  }
  // Equal true values at both axis ends make t infinite or NaN. A value beyond the axis is fine
  // and shifts the line outside it.
  if (!std::isfinite(t)) return false;
  const double shiftX = t * (s.xoScrn[along] - s.xoScrn[1]);
  const double shiftY = t * (s.yoScrn[along] - s.yoScrn[1]);
  // Far outside the picture the line is of no use; keep it in the range of
  // device coordinates.
  auto pixel = [](double v) { return static_cast<std::int32_t>(Round(std::clamp(v, -1e6, 1e6))); };
  from = {pixel(s.xoScrn[start] + shiftX), pixel(s.yoScrn[start] + shiftY)};
  to = {pixel(s.xoScrn[end] + shiftX), pixel(s.yoScrn[end] + shiftY)};
  return true;
}

}  // namespace cambrel
