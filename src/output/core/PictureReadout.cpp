#include "output/core/PictureReadout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/NumberFormat.h"

namespace cambrel {

namespace {

// The line through (x1, y1) and (x2, y2) at x; the product in integers.
double LineY(int x1, int y1, int x2, int y2, int x) {
  const std::int64_t product = static_cast<std::int64_t>(y2 - y1) * (static_cast<std::int64_t>(x) - x1);
  return y1 + static_cast<double>(product) / (x2 - x1);
}

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Where the ray from (px0, py0) through (x, y) meets the line through E and F
// (neither vertical: the callers handle those). False for parallel lines.
bool Meet(double px0, double py0, double x, double y, double ex, double ey, double fx, double fy, double& qx,
          double& qy) {
  const double rayX = x - px0, rayY = y - py0, edgeX = fx - ex, edgeY = fy - ey;
  const double denominator = rayX * edgeY - rayY * edgeX;
  if (denominator == 0) return false;
  const double t = ((ex - px0) * edgeY - (ey - py0) * edgeX) / denominator;
  qx = px0 + t * rayX, qy = py0 + t * rayY;
  return Finite(qx, qy);
}

double BetaOf(const PickCell& c, double u) { return ((c.J - 1) + u) / (c.NumBetaLines - 1); }

bool Done(PickedValues& out, double value, double u, double v, const PickCell& c) {
  out.Value = value;
  out.Speed = c.SpeedI + (c.SpeedNext - c.SpeedI) * v;
  out.Beta = BetaOf(c, u);
  out.Valid = std::isfinite(out.Value) && std::isfinite(out.Speed) && std::isfinite(out.Beta);
  return out.Valid;
}

}  // namespace

bool PointInCell(const PickCell& c, int x, int y) {
  // Speed line i (A-B) and speed line i+1 (C-D).
  if (c.XA == c.XB  ? !(x >= c.XA)
      : c.XB < c.XA ? !(y <= LineY(c.XA, c.YA, c.XB, c.YB, x))
                    : !(y >= LineY(c.XA, c.YA, c.XB, c.YB, x)))
    return false;
  if (c.XC == c.XD  ? !(x <= c.XC)
      : c.XD < c.XC ? !(y >= LineY(c.XC, c.YC, c.XD, c.YD, x))
                    : !(y <= LineY(c.XC, c.YC, c.XD, c.YD, x)))
    return false;
  // Beta line j (A-C) and beta line j+1 (B-D).
  if (c.XA == c.XC ? !(y <= c.YA) : !(y <= LineY(c.XA, c.YA, c.XC, c.YC, x))) return false;
  if (c.XB == c.XD ? !(y >= c.YB) : !(y >= LineY(c.XB, c.YB, c.XD, c.YD, x))) return false;
  return true;
}

bool PickUpperTriangle(const PickCell& c, int x, int y, PickedValues& out) {
  out = {};
  // At the apex's x the apex itself: its value, speed and beta.
  if (x == c.XD) return Done(out, c.SD, 1, 1, c);
  double qx = 0, qy = 0, u = 0, v = 0;
  if (c.XA == c.XB) {
    if (c.YB == c.YA) return false;
    qx = c.XA;
    qy = c.YD + (static_cast<double>(y) - c.YD) * (qx - c.XD) / (static_cast<double>(x) - c.XD);
    if (c.XD == qx) return false;
    u = (qy - c.YA) / (static_cast<double>(c.YB) - c.YA);
    v = (x - qx) / (c.XD - qx);
  } else {
    if (!Meet(c.XD, c.YD, x, y, c.XA, c.YA, c.XB, c.YB, qx, qy)) return false;
    const double edge = Distance(c.XA, c.YA, c.XB, c.YB), ray = Distance(c.XD, c.YD, qx, qy);
    if (edge == 0 || ray == 0) return false;
    u = Distance(c.XA, c.YA, qx, qy) / edge;
    v = Distance(x, y, qx, qy) / ray;
  }
  // The apex's beta is j's successor: u runs from A (0) to B (1) and the
  // apex D lies on beta line j+1.
  const double w = c.SA + (c.SB - c.SA) * u;
  return Done(out, w + (c.SD - w) * v, u, v, c);
}

bool PickLowerTriangle(const PickCell& c, int x, int y, PickedValues& out) {
  out = {};
  if (x == c.XA) return Done(out, c.SA, 0, 0, c);
  double qx = 0, qy = 0, u = 0, v = 0;
  if (c.XC == c.XD) {
    if (c.YD == c.YC) return false;
    qx = c.XC;
    qy = c.YA + (static_cast<double>(y) - c.YA) * (qx - c.XA) / (static_cast<double>(x) - c.XA);
    if (qx == c.XA) return false;
    u = (qy - c.YC) / (static_cast<double>(c.YD) - c.YC);
    v = (x - c.XA) / (qx - c.XA);
  } else {
    if (!Meet(c.XA, c.YA, x, y, c.XC, c.YC, c.XD, c.YD, qx, qy)) return false;
    const double edge = Distance(c.XC, c.YC, c.XD, c.YD), ray = Distance(c.XA, c.YA, qx, qy);
    if (edge == 0 || ray == 0) return false;
    u = Distance(c.XC, c.YC, qx, qy) / edge;
    v = Distance(x, y, c.XA, c.YA) / ray;
  }
  const double w = c.SC + (c.SD - c.SC) * u;
  return Done(out, c.SA + (w - c.SA) * v, u, v, c);
}

PickedValues PickMapValues(const MapModel& m, int x, int y) {
  PickedValues result;
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines), nb = std::min<int>(m.NumBetaLines, MaxPoints);
  for (int i = 1; i <= ns - 1; ++i)
    for (int j = 1; j <= nb - 1; ++j) {
      PickCell c;
      c.XA = m.GridScreenX[i][j], c.YA = m.GridScreenY[i][j];
      c.XB = m.GridScreenX[i][j + 1], c.YB = m.GridScreenY[i][j + 1];
      c.XC = m.GridScreenX[i + 1][j], c.YC = m.GridScreenY[i + 1][j];
      c.XD = m.GridScreenX[i + 1][j + 1], c.YD = m.GridScreenY[i + 1][j + 1];
      if (!PointInCell(c, x, y)) continue;
      c.SA = m.GridScratch[i][j], c.SB = m.GridScratch[i][j + 1];
      c.SC = m.GridScratch[i + 1][j], c.SD = m.GridScratch[i + 1][j + 1];
      c.SpeedI = m.SpeedValues[i], c.SpeedNext = m.SpeedValues[i + 1];
      c.J = j, c.NumBetaLines = nb;
      const bool upper = c.XA != c.XD && y < LineY(c.XA, c.YA, c.XD, c.YD, x);
      PickedValues cell;
      if (!(upper ? PickUpperTriangle(c, x, y, cell) : PickLowerTriangle(c, x, y, cell))) cell = {};
      // A later cell that also holds the point overwrites this one.
      result = cell;
      break;
    }
  if (result.Valid && result.Value == 0) result = {};
  return result;
}

std::string ReadoutNumber(double value, char decimalSeparator) { return FormatGeneral(value, 5, decimalSeparator, 2); }

}  // namespace cambrel
