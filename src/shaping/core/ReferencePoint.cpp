/*
 * Computes what a map reference point needs: picking a measured point, finding speed, beta and
 * efficiency at a position, and storing the result in the MapModel. For the screen lookups, map
 * values become pixels through DevicePoint; LocatePointInGrid relies on PlaceGridOnScreen having
 * run with the scaling of the map being pointed at. On closing, ReadReferenceCloseTexts stores the
 * typed values first, and CommitReference then derives beta, works and lock from them. Lines, beta
 * lines and points count from 1.
 */
#include "shaping/core/ReferencePoint.h"

#include <algorithm>
#include <cmath>

#include "drawing/core/PlotScale.h"
#include "model/BetaGrid.h"
#include "model/GridCellGeometry.h"
#include "model/NumberText.h"
#include "model/Rounding.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

// The three counts are clamped to the array limits, so the loops below can run from 1 to the count
// without checking indices again.
int Lines(const MapModel& m) { return std::clamp<int>(m.NumSpeedLines, 0, MaxLines); }
int BetaLines(const MapModel& m) { return std::clamp<int>(m.NumBetaLines, 0, MaxPoints); }
int Points(const MapModel& m, int line) { return std::clamp<int>(m.PointsPerSpeedLine[line], 0, MaxPoints); }

bool Qualifies(const MapModel& m, int line, int point) {
  const float eff = m.MeasuredEfficiency[line][point];
  return m.MeasuredPressureRatio[line][point] > 1.0f && eff != MissingEfficiency;
}

// The best efficiency above pressure ratio 1 among lines first..last; point 0
// when no point qualifies.
MeasuredPointIndex BestEfficiency(const MapModel& m, int first, int last) {
  // The search starts from 0 and compares strictly, so an efficiency of zero or less is not chosen
  // and the first of equal values wins.
  MeasuredPointIndex best;
  double top = 0;
  for (int i = first; i <= last; ++i)
    for (int k = 1; k <= Points(m, i); ++k)
      if (Qualifies(m, i, k) && m.MeasuredEfficiency[i][k] > top) {
        top = m.MeasuredEfficiency[i][k];
        best = {i, k};
      }
  return best;
}

// Triangle (i, j), (i, j+1), (i+1, j+1): the line from the upper speed line's
// node through the point meets the lower speed line.
double EdgeFractionsOnLowerLine(const MapModel& m, const GridScreenPositions& screen, int i, int j, ScreenPoint p) {
  // u is the fraction from a to b where the line from d through p crosses, w the fraction from
  // that crossing to d. With efficiencies 0.80 at a, 0.84 at b and 0.86 at d, u = 0.5 gives 0.82
  // at the crossing and w = 0.25 then gives 0.83.
  const ScreenPoint a = GridNode(screen, i, j), b = GridNode(screen, i, j + 1), d = GridNode(screen, i + 1, j + 1);
  const TMapMatrix& e = m.GridEfficiency;
  if (p.x == d.x) return e[i + 1][j + 1];
  double u = 0, w = 0;
  if (!EdgeFractions(a, b, d, p, u, w, false)) return 0;
  const double ed = e[i][j] + (e[i][j + 1] - e[i][j]) * u;
  return ed + (e[i + 1][j + 1] - ed) * w;
}

// Triangle (i, j), (i+1, j), (i+1, j+1): the line from node (i, j) through the
// point meets the upper speed line.
double EdgeFractionsOnUpperLine(const MapModel& m, const GridScreenPositions& screen, int i, int j, ScreenPoint p) {
  // Mirror case: u runs from c to d on the upper speed line, and w from node a towards that
  // crossing.
  const ScreenPoint a = GridNode(screen, i, j), c = GridNode(screen, i + 1, j), d = GridNode(screen, i + 1, j + 1);
  const TMapMatrix& e = m.GridEfficiency;
  if (p.x == a.x) return e[i][j];
  double u = 0, w = 0;
  if (!EdgeFractions(c, d, a, p, u, w, true)) return 0;
  const double ed = e[i + 1][j] + (e[i + 1][j + 1] - e[i + 1][j]) * u;
  return e[i][j] + (ed - e[i][j]) * w;
}

}  // namespace

MeasuredPointIndex AutoSelectMeasuredReference(const MapModel& m) {
  const int ns = Lines(m);
  if (ns == 0) return {};
  int nearest = 1;
  double distance = 1e30;
  for (int i = 1; i <= ns; ++i) {
    const double d = std::fabs(m.SpeedValues[i] - 1.0);
    if (d < distance) distance = d, nearest = i;
  }
  // With speeds from 0.5 to 1.1 the limit is about 0.03: a line at 0.98 is near enough to 1.0, one
  // at 0.95 is not. A single line has a range of 0, so it takes the path below.
  if ((m.SpeedValues[ns] - m.SpeedValues[1]) * 0.049999 > distance) {
    MeasuredPointIndex best = BestEfficiency(m, nearest, nearest);
    return best.line != 0 ? best : MeasuredPointIndex{nearest, 1};
  }
  const int first = std::clamp<int>(static_cast<int>(Round(0.9 * ns)), 1, ns);
  MeasuredPointIndex best = BestEfficiency(m, first, ns);
  if (best.line != 0) return best;
  best = {first, 1};
  for (int k = 2; k <= Points(m, first); ++k)
    if (m.MeasuredPressureRatio[first][k] > m.MeasuredPressureRatio[first][best.point]) best.point = k;
  return best;
}

double SpeedAtMapPoint(const MapModel& m, double beta, double W, double previous) {
  if (beta > 1 || beta < 0) return 0;
  const int ns = Lines(m), nb = BetaLines(m);
  if (ns < 2 || nb < 2) return previous;
  // k is the beta line below the point. With 5 beta lines, beta 0.6 gives Trunc(2.4) + 1 = 3; beta
  // 1 would give 5 and is clamped to 4, so that k + 1 still exists.
  const int k = std::clamp<int>(static_cast<int>(Trunc((nb - 1) * beta)) + 1, 1, nb - 1);
  const auto& N = m.SpeedValues;
  const auto& G = m.GridMassFlow;
  double speed[2] = {0, 0};
  for (int side = 0; side < 2; ++side) {
    const int l = k + side;
    int n = 1;
    while (n <= ns && !(G[n][l] > W)) ++n;
    // n becomes the lower line of a pair, at most ns - 1, so n + 1 is a valid line. A flow below
    // the first line or above the last is extrapolated from the outermost pair.
    n = std::min(n, ns);
    if (n > 1) --n;
    speed[side] = N[n] + (N[n + 1] - N[n]) * (W - G[n][l]) / (static_cast<double>(G[n + 1][l]) - G[n][l]);
  }
  // The factor is the position between beta lines k and k + 1: for beta 0.6 and 5 beta lines, (0.6
  // - 0.5) * 4 = 0.4.
  const double result = speed[0] + (speed[1] - speed[0]) * (beta - (k - 1) / double(nb - 1)) * (nb - 1);
  // Equal flows on both lines divide by zero above; the infinity or NaN is caught here.
  return std::isfinite(result) ? result : previous;
}

double BetaOrPrevious(const MapModel& m, double flow, double pressureRatio, double previous) {
  const double beta = BetaBetweenLimitParabolas(m, flow, pressureRatio);
  return std::isfinite(beta) ? beta : previous;
}

// Device y grows downwards, so the pressure ratio is subtracted from the origin while the flow is
// added.
TPoint DevicePoint(const TPlotScale& s, double flow, double pressureRatio) {
  return {s.Xorigin + RoundPosition(ToPixelX(s, flow)), s.Yorigin - RoundPosition(ToPixelY(s, pressureRatio))};
}

void PlaceGridOnScreen(const MapModel& m, const TPlotScale& s, GridScreenPositions& screen) {
  for (int i = 1; i <= Lines(m); ++i)
    for (int j = 1; j <= BetaLines(m); ++j) {
      const TPoint p = DevicePoint(s, m.GridMassFlow[i][j], m.GridPressureRatio[i][j]);
      screen.X[i][j] = p.x;
      screen.Y[i][j] = p.y;
    }
}

double LocatePointInGrid(const MapModel& m, const GridScreenPositions& screen, int x, int y) {
  double value = 0;
  const ScreenPoint p{static_cast<double>(x), static_cast<double>(y)};
  for (int i = 1; i < Lines(m); ++i)
    for (int j = 1; j < BetaLines(m); ++j) {
      if (!PointInGridCell(screen, i, j, p.x, p.y)) continue;
      const ScreenPoint a = GridNode(screen, i, j), d = GridNode(screen, i + 1, j + 1);
      // A vertical diagonal has no single y at a given x, so the point cannot be assigned to a
      // triangle.
      if (a.x == d.x) {
        value = 0;
      } else if (p.y < LineYAt(a, d, p.x)) {
        value = EdgeFractionsOnLowerLine(m, screen, i, j, p);
      } else {
        value = EdgeFractionsOnUpperLine(m, screen, i, j, p);
      }
      if (!std::isfinite(value)) value = 0;
      // This leaves the beta loop alone. The line loop goes on, so where cells of different speed
      // lines overlap on screen, the one of the highest line decides.
      break;
    }
  return value;
}

// Squared distances suffice for comparing. Without measured points the index stays 0, 0, which
// callers must check.
NearestPoint NearestMeasuredPoint(const MapModel& m, const TPlotScale& s, int x, int y) {
  NearestPoint best;
  double bestDistance = 1e30;
  for (int i = 1; i <= Lines(m); ++i)
    for (int k = 1; k <= Points(m, i); ++k) {
      const TPoint p = DevicePoint(s, m.MeasuredMassFlow[i][k], m.MeasuredPressureRatio[i][k]);
      const double dx = double(x) - p.x, dy = double(y) - p.y;
      const double d = dx * dx + dy * dy;
      if (d < bestDistance) {
        bestDistance = d;
        best = {{i, k}, p.x, p.y};
      }
    }
  return best;
}

void ComputeReferenceLock(MapModel& m) {
  const int ns = Lines(m), nb = BetaLines(m);
  const auto& N = m.SpeedValues;
  const auto& B = m.BetaValues;
  // Finds the first inner line faster than the reference, else the last line; the line before it
  // completes the pair. A speed beyond either end therefore gets the outermost pair.
  int k = 2;
  while (k <= ns - 1 && !(N[k] > m.RefSpeed)) ++k;
  if (k > ns - 1) k = ns;
  m.RefLockLine2 = static_cast<std::uint8_t>(k);
  m.RefLockLine1 = static_cast<std::uint8_t>(std::max(k - 1, 0));
  int kb = 2;
  while (kb <= nb - 1 && !(B[kb] > m.RefBeta)) ++kb;
  if (kb > nb - 1) kb = nb;
  m.RefLockBeta2 = m.RefLockBeta4 = static_cast<std::uint8_t>(kb);
  m.RefLockBeta1 = m.RefLockBeta3 = static_cast<std::uint8_t>(std::max(kb - 1, 0));

  // t is the position between the two lines and must be taken before either index is zeroed.
  // Between speeds 0.9 and 1.0, a reference at 0.92 has t = 0.2 and drops the upper line with its
  // betas 3 and 4, while 0.95 keeps both lines.
  const double t = (m.RefSpeed - N[m.RefLockLine1]) / (static_cast<double>(N[m.RefLockLine2]) - N[m.RefLockLine1]);
  if (t < 0.3) m.RefLockLine2 = m.RefLockBeta3 = m.RefLockBeta4 = 0;
  if (t > 0.7) m.RefLockLine1 = m.RefLockBeta1 = m.RefLockBeta2 = 0;
  // Applies the same 0.3 and 0.7 limits along beta. A pair already cleared with its line is
  // skipped, as index 0 is no beta line to measure from.
  auto release = [&](std::uint8_t& lower, std::uint8_t& upper) {
    if (lower == 0 || upper == 0) return;
    const double b = (m.RefBeta - B[lower]) / (static_cast<double>(B[upper]) - B[lower]);
    if (b < 0.3) upper = 0;
    if (b > 0.7) lower = 0;
  };
  release(m.RefLockBeta1, m.RefLockBeta2);
  release(m.RefLockBeta3, m.RefLockBeta4);
}

std::string ReadReferenceCloseTexts(MapModel& m, const ReferenceCloseTexts& t) {
  std::string error;
  double v = 0;
  // A text that does not parse leaves the stored value as it was, and later errors overwrite
  // earlier ones.
  if (ParseNumber(t.PressureRatio, v)) m.RefPressureRatio = v; else error = "Pressure Ratio";
  if (ParseNumber(t.MassFlow, v)) m.RefMassFlow = v; else error = "Mass Flow";
  if (ParseNumber(t.Speed, v)) m.RefSpeed = v; else error = "Reference Speed Error";
  const int ns = Lines(m);
  // Tests the stored speed, which is the old one if the text failed to parse. Lines from 0.5 to
  // 1.1 admit 0.495 to 1.133. Zero is refused even without lines, since CommitReference divides by
  // it.
  if (m.RefSpeed == 0 || (ns > 0 && (0.99 * m.SpeedValues[1] > m.RefSpeed || m.RefSpeed > 1.03 * m.SpeedValues[ns])))
    error = "reference point location:\rSelected point is outside the map";
  if (ParseNumber(t.FlowCoeff, v)) m.RefFlowCoeff = v; else error = "Flow Coefficient";
  if (ParseNumber(t.WorkCoeff, v)) m.RefWorkCoeff = v; else error = "Work Coefficient";
  if (ParseNumber(t.Mach, v)) m.RefMach = v; else error = "Mach @ Ref";
  if (m.RefMach == 0) error = "Mach @ Ref";
  return error;
}

// The comparison is exact: the smallest difference in flow or pressure ratio counts as off the
// grid and makes CommitReference recompute beta.
bool ReferenceOnGrid(const MapModel& m) {
  return m.SmoothDataPresent && m.RefSpeed > 0 &&
         InterpolateInGrid(m, m.GridMassFlow, m.RefSpeed, m.RefBeta) == m.RefMassFlow &&
         InterpolateInGrid(m, m.GridPressureRatio, m.RefSpeed, m.RefBeta) == m.RefPressureRatio;
}

void CommitReference(MapModel& m, bool frozen) {
  // Beta comes first because the lock below is computed from it.
  if (!ReferenceOnGrid(m)) m.RefBeta = BetaOrPrevious(m, m.RefMassFlow, m.RefPressureRatio, m.RefBeta);
  // The works follow the reference point, wherever it came from.
  m.RefWork = WorkFromPressureRatio(m, m.RefPressureRatio, m.RefEfficiency);
  // An efficiency of 1 makes this the loss-free work for the same pressure ratio.
  m.RefIsentropicWork = WorkFromPressureRatio(m, m.RefPressureRatio, 1.0);
  m.RefWorkPerSpeed = m.RefWork / m.RefSpeed;
  m.ShowReferencePoint = true;
  m.ReferenceFrozen = frozen;
  m.ReferenceMarkerColor = frozen ? FrozenMarkerColor : FreeMarkerColor;
  if (frozen) {
    ComputeReferenceLock(m);
  } else {
    m.RefLockBeta1 = m.RefLockBeta2 = m.RefLockBeta3 = m.RefLockBeta4 = 0;
  }
}

}  // namespace cambrel
