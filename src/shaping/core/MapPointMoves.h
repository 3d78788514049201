#pragma once
// Points of a grid speed line moved in the map plane of pressure ratio over
// corrected flow, each along its own beta line: the drop of one point (its
// efficiency taken again from the neighbouring speed lines at the new flow),
// the constant-flow part at the low-pressure end of the line, and the
// stretch of the whole line in flow. All in map values; the mass-flow window
// converts the mouse with the map picture's scaling. A move that would make
// a possible flow, pressure ratio or efficiency of the grid impossible is
// refused, and the map stays as it was.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/MapModel.h"
#include "model/MapValueGuard.h"

namespace cambrel {

struct MapPoint {
  double W = 0, PR = 0;
};

// The beta point whose beta value is nearest to the beta of (w, pr) between
// the limit lines (on a tie the lower); 0 when the limit lines coincide there.
int NearestBetaLine(const MapModel& m, double w, double pr);

// The place on beta line j that a mouse at (w, pr) stands for. Over flat beta
// lines the mouse's flow chooses it; over steep ones its pressure ratio, and
// of the parabola's two flows the one nearer to the mouse's (the second on a
// tie); a pressure ratio the parabola never reaches, its vertex. A horizontal
// beta line cannot be followed in pressure ratio: it takes the mouse's flow.
MapPoint PointOnBetaLine(const MapModel& m, int j, bool flat, double w, double pr);

// The pressure ratio of beta line j at flow w.
double BetaLinePressureRatio(const MapModel& m, int j, double w);

// The efficiency at flow w on beta line j, linear in flow between the two
// speed lines of the snapshot that bracket w (the first from line 2 on whose
// snapshot flow exceeds w, or the last line) and extrapolated beyond the
// first or last pair, with the efficiencies of those lines in `efficiency`.
// Two bracketing lines of equal flow give the lower one's efficiency.
double EfficiencyAtFlow(const MapModel& m, const TMapMatrix& efficiency, int j, double w);

// What a move did: made, or refused with the map as it was. A refusal names
// the first value that was possible and would have become impossible;
// without one, the moved point's values would not have been finite.
using MapMove = GuardedEdit;

// Point j of `line` at p: flow, Mach number, pressure ratio (within 1e-5 of 1
// it becomes 1.00001) and the efficiency at that flow from `efficiency`; the
// specific work and torque follow them. Refused when the values are not
// finite or one would become impossible.
MapMove MovePointOnMap(MapModel& m, int line, int j, MapPoint p, const TMapMatrix& efficiency);

// Several points of `line` moved in one step, each as MovePointOnMap moves
// it: the first is the point picked, which must move; a point after it whose
// values would not be finite stays where it is. Refused as a whole when a
// value would become impossible.
struct PointMove {
  int BetaLine = 0;
  MapPoint To;
};
MapMove MovePointsOnMap(MapModel& m, int line, const std::vector<PointMove>& moves, const TMapMatrix& efficiency);

// The constant-flow part: point nb of `line` at p (on its beta line), and
// every point below it at the same flow on its own beta line; efficiencies at
// that flow from the current grid. Made whole or refused.
MapMove ApplyConstantFlow(MapModel& m, int line, int nb, MapPoint p);

// The whole line stretched in flow: the first point keeps its flow, the last
// goes to the mouse's flow within its limits, the points between in
// proportion, each on its own beta line.
struct ReshapedLine {
  double MassBeta0 = 0, MassBeta1 = 0;  // the first and last flow at the press
  std::array<double, 61> ModifiedMass{}, ModifiedPress{};
};
// False when the line has no flow range to stretch (its last flow is above
// 99 % of its first).
bool CanReshape(const MapModel& m, int line);
// The line for a mouse flow w. The last flow stays below 99 % of the first
// and 0.1 % away from the last flows of the neighbouring lines.
ReshapedLine ReshapeLine(const MapModel& m, int line, double w);
// Stores the reshaped flows and pressure ratios; the efficiencies stay, the
// work follows them. Made whole or refused.
MapMove ApplyLineShape(MapModel& m, int line, const ReshapedLine& r);

// The mass-flow window's message for a refused move: what was refused, and
// the node with the value that would have left its range.
enum class MapMoveKind { Point, ConstantFlow, Reshape };
std::string MapMoveRefusalText(MapMoveKind kind, const MapModel& m, const ValueRefusal& v);

}  // namespace cambrel
