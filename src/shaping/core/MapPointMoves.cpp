/*
 * Turns mouse positions and stretches of a speed line into new values for the grid. A position is
 * first placed on a beta line, the flow there gives an efficiency, and StorePoint then writes
 * flow, Mach number, pressure ratio and efficiency together. The public moves check their indices
 * first and do their writing inside GuardMapValues, whose result they hand back. Rows and beta
 * points count from 1 and end at 60. ReshapeLine only drafts a line; ApplyLineShape stores it.
 */
#include "shaping/core/MapPointMoves.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "model/BetaGrid.h"
#include "model/DerivedValues.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

// Spreads the beta lines evenly over 0 to 1: with 11 lines, j = 6 gives 5 / 10 = 0.5. A single
// line takes 0, which avoids dividing by zero.
BetaLineCoefficients BetaLine(const MapModel& m, int j) {
  const int nb = m.NumBetaLines;
  return BetaLineAt(m.BetaLineParabola, nb > 1 ? (j - 1) / double(nb - 1) : 0.0);
}

// Stores a point's flow, Mach number, pressure ratio and efficiency; false,
// and nothing stored, when one of them, or the work and torque they give, is
// not finite. The guard derives the work and torque.
bool StorePoint(MapModel& m, int line, int j, double w, double pr, double eff) {
  const double mach = MachFromCorrectedFlow(m, w);
  const PointWork work = DerivedWork(m, static_cast<float>(pr), static_cast<float>(eff), m.SpeedValues[line]);
  // A torque that is absent counts as 0, so its absence does not refuse the point.
  for (double v : {w, pr, eff, mach, double(work.Work), double(work.Torque.value_or(0))})
    if (!std::isfinite(v)) return false;
  m.GridMassFlow[line][j] = static_cast<float>(w);
  m.GridMach[line][j] = static_cast<float>(mach);
  m.GridPressureRatio[line][j] = static_cast<float>(pr);
  m.GridEfficiency[line][j] = static_cast<float>(eff);
  return true;
}

void CheckPoint(const MapModel& m, int line, int j) {
  if (line < 1 || line > 60 || j < 1 || j > m.NumBetaLines || j > 60)
    throw std::out_of_range("speed line or beta point out of range");
}

bool PlacePoint(MapModel& m, int line, int j, MapPoint p, const TMapMatrix& efficiency) {
  if (std::abs(p.PR - 1) < 1e-5) p.PR = 1.00001;
  return StorePoint(m, line, j, p.W, p.PR, EfficiencyAtFlow(m, efficiency, j, p.W));
}

}  // namespace

int NearestBetaLine(const MapModel& m, double w, double pr) {
  const double beta = BetaBetweenLimitParabolas(m, w, pr);
  if (!std::isfinite(beta)) return 0;
  int nearest = 0;
  double distance = 1e30;
  for (int j = 1; j <= std::min<int>(m.NumBetaLines, 60); ++j)
    if (const double d = std::abs(beta - m.BetaValues[j]); d < distance) distance = d, nearest = j;
  return nearest;
}

double BetaLinePressureRatio(const MapModel& m, int j, double w) { return BetaLine(m, j).PressureRatio(w); }

MapPoint PointOnBetaLine(const MapModel& m, int j, bool flat, double w, double pr) {
  const BetaLineCoefficients c = BetaLine(m, j);
  if (flat || (c.a == 0 && c.b == 0)) return {w, c.PressureRatio(w)};
  if (std::abs(c.a) > 1e-30) {
    // Solves a·w² + b·w + c = pr around the vertex. With a = -1, b = 4, c = 0 and pr = 3 the
    // vertex is 2 and d = 4 - 3 = 1, so the flows are 3 and 1; a mouse at 2.5 gets 3.
    const double vertex = -c.b / (2 * c.a);
    const double d = vertex * vertex - (c.c - pr) / c.a;
    // A pressure ratio beyond the parabola's top (or below its bottom): the
    // point stays on its beta line at the nearest pressure ratio it reaches.
    if (d < 0) return {vertex, c.PressureRatio(vertex)};
    const double s = std::sqrt(d);
    const double first = vertex + s, second = vertex - s;
    return {std::abs(first - w) < std::abs(second - w) ? first : second, pr};
  }
  return {(pr - c.c) / c.b, pr};
}

double EfficiencyAtFlow(const MapModel& m, const TMapMatrix& efficiency, int j, double w) {
  const TMapMatrix& flow = m.SnapshotFlow;
  const int ns = std::min<int>(m.NumSpeedLines, 60);
  if (ns < 2) return efficiency[1][j];
  // Starting at 2 leaves a line k - 1 below, and stopping at ns makes the last pair serve the
  // flows beyond it. A snapshot flow that is not a number is stepped over, as the comparison is
  // negated.
  int k = 2;
  while (k < ns && !(flow[k][j] > w)) ++k;
  const double below = flow[k - 1][j], above = flow[k][j];
  if (above == below) return efficiency[k - 1][j];
  // With flows 10 and 20 and efficiencies 0.80 and 0.84, a flow of 15 gives t = 0.5 and 0.82; on
  // the last pair 25 gives t = 1.5 and 0.86.
  const double t = (w - below) / (above - below);
  return efficiency[k - 1][j] + t * (double(efficiency[k][j]) - efficiency[k - 1][j]);
}

MapMove MovePointOnMap(MapModel& m, int line, int j, MapPoint p, const TMapMatrix& efficiency) {
  return MovePointsOnMap(m, line, {{j, p}}, efficiency);
}

MapMove MovePointsOnMap(MapModel& m, int line, const std::vector<PointMove>& moves, const TMapMatrix& efficiency) {
  // Checked before the guard starts, so a bad index throws while the map is still untouched.
  for (const PointMove& move : moves) CheckPoint(m, line, move.BetaLine);
  if (moves.empty()) return {};
  return GuardMapValues(m, [&] {
    if (!PlacePoint(m, line, moves.front().BetaLine, moves.front().To, efficiency)) return false;
    // The results are dropped on purpose: StorePoint writes nothing for a point it rejects, so
    // that point keeps its old values.
    for (std::size_t k = 1; k < moves.size(); ++k) PlacePoint(m, line, moves[k].BetaLine, moves[k].To, efficiency);
    return true;
  });
}

MapMove ApplyConstantFlow(MapModel& m, int line, int nb, MapPoint p) {
  CheckPoint(m, line, nb);
  if (std::abs(p.PR - 1) < 1e-5) p.PR = 1.00001;
  // Every value first: the part is stored whole or not at all.
  std::array<double, 61> pr{}, eff{};
  for (int j = 1; j <= nb; ++j) {
    // The picked point keeps the pressure ratio it was given; the others take theirs from their
    // parabolas.
    pr[j] = j == nb ? p.PR : BetaLinePressureRatio(m, j, p.W);
    eff[j] = EfficiencyAtFlow(m, m.GridEfficiency, j, p.W);
    if (!std::isfinite(pr[j]) || !std::isfinite(eff[j]) || !std::isfinite(WorkFromPressureRatio(m, pr[j], eff[j])))
      return {};
  }
  // Flow and Mach number are the same for the whole part, so one check outside the loop is enough.
  if (!std::isfinite(p.W) || !std::isfinite(MachFromCorrectedFlow(m, p.W))) return {};
  return GuardMapValues(m, [&] {
    for (int j = nb; j >= 1; --j) StorePoint(m, line, j, p.W, pr[j], eff[j]);
    return true;
  });
}

bool CanReshape(const MapModel& m, int line) {
  const int nb = m.NumBetaLines;
  if (line < 1 || line > 60 || nb < 2 || nb > 60) return false;
  // With a first flow of 100, a last flow of 98 can be stretched and one of 99.5 cannot.
  return !(0.99 * m.GridMassFlow[line][1] < m.GridMassFlow[line][nb]);
}

ReshapedLine ReshapeLine(const MapModel& m, int line, double w) {
  const int nb = m.NumBetaLines;
  CheckPoint(m, line, nb);
  ReshapedLine r;
  r.MassBeta0 = m.GridMassFlow[line][1];
  r.MassBeta1 = m.GridMassFlow[line][nb];
  // The limits are applied in turn, so the lower neighbour wins if they conflict. With a first
  // flow of 100, a mouse at 120 is held to 99; an upper neighbour ending at 95 lowers that to
  // 94.905.
  double last = std::min(w, 0.99 * r.MassBeta0);
  if (line < m.NumSpeedLines) last = std::min(last, 0.999 * m.GridMassFlow[line + 1][nb]);
  if (line >= 2) last = std::max(last, 1.001 * m.GridMassFlow[line - 1][nb]);
  // The share of its distance to the first flow that each point travels. From 100 down to 80 with
  // the last flow going to 90, s is 0.5 and a point at 88 moves to 94. It divides by the line's
  // flow range, so ask CanReshape first.
  const double s = (last - r.MassBeta1) / (r.MassBeta0 - r.MassBeta1);
  for (int j = 1; j <= nb; ++j) {
    const double wj = m.GridMassFlow[line][j];
    r.ModifiedMass[j] = std::min(wj + s * (r.MassBeta0 - wj), r.MassBeta0);
    r.ModifiedPress[j] = BetaLinePressureRatio(m, j, r.ModifiedMass[j]);
  }
  return r;
}

MapMove ApplyLineShape(MapModel& m, int line, const ReshapedLine& r) {
  const int nb = m.NumBetaLines;
  CheckPoint(m, line, nb);
  // StorePoint would skip just the bad point and leave a half-stretched line, so the whole draft
  // is checked beforehand.
  for (int j = 1; j <= nb; ++j)
    if (!std::isfinite(r.ModifiedMass[j]) || !std::isfinite(r.ModifiedPress[j])) return {};
  return GuardMapValues(m, [&] {
    for (int j = 1; j <= nb; ++j)
      StorePoint(m, line, j, r.ModifiedMass[j], r.ModifiedPress[j], m.GridEfficiency[line][j]);
    return true;
  });
}

std::string MapMoveRefusalText(MapMoveKind kind, const MapModel& m, const ValueRefusal& v) {
  const char* what = kind == MapMoveKind::Point          ? "The point cannot be moved there."
                     : kind == MapMoveKind::ConstantFlow ? "The line cannot be made vertical at this flow."
                                                         : "The line cannot be reshaped that far.";
  return RefusalText(what, v, m);
}

}  // namespace cambrel
