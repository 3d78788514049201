#pragma once
// The core-stream efficiency of a map without secondary data: on every speed
// line a parabola in beta whose apex lies on the backbone beta, above the
// line's overall peak efficiency, with one curvature below the backbone and
// another above it. It goes into GridEfficiency2. Plain functions over the
// model; the window's logic keeps the shape between its events.

#include <optional>

#include "model/MapModel.h"
#include "model/MapValueGuard.h"

namespace cambrel {

// What the core efficiency is computed from besides the apex values
// (CorePeakEfficiency).
struct CoreEffShape {
  Parameter_Values BetaBackbone{};  // the backbone beta of lines 1..NS
  double LowerSlope = 1, UpperSlope = 1;
};

// For every line s with apex P and backbone B: k = trunc((NB - 1) B + 1),
// held to 0..NB so that only beta lines 1..NB are written; beta lines 1..k
// get P - 0.25 LowerSlope (beta - B)², beta lines k + 1..NB the same with
// UpperSlope. Nothing else of the grid changes.
void ComputeCoreEfficiency(MapModel& m, const CoreEffShape& shape);

// ComputeCoreEfficiency, unless it would make a possible value impossible (a
// core efficiency derived from a possible efficiency stays possible): then
// the map stays as it was and the refusal is returned.
std::optional<ValueRefusal> ReshapeCoreEfficiency(MapModel& m, const CoreEffShape& shape);

// The curvature bars run 0..200 with 100 in the middle (slope 1): the upper
// bar gives (position / 100)², the lower one ((200 - position) / 100)².
inline constexpr int CurvatureBarMax = 200, CurvatureBarMiddle = 100;
double UpperSlopeOfBar(int position);
double LowerSlopeOfBar(int position);

// The line the initialisation takes the backbone beta from: NS / 4 rounded
// half to even, at least 1 (NS = 6 and 10 give 2, NS = 14 gives 4).
int InitialBackboneLine(int ns);

// The beta line (1..NB) of the largest value of `values` on a line among the
// beta lines whose value is below 1 and whose pressure ratio is above 1 (the
// first on ties); 0 when none qualifies.
int PeakBetaLine(const MapModel& m, const TMapMatrix& values, int line);

// The first activation's start: slopes 1, the backbone flat at the peak beta
// of InitialBackboneLine (kept where that line has no peak), each line's
// overall peak OP (beta line 1 where it has none) and its core apex
// OP + 0.3 (1 - OP) (N / N_NS)², then ComputeCoreEfficiency;
// CoreEffFirstActivation is cleared. Refused, the map as it was (the
// shape's start values set all the same), where a possible value would
// become impossible.
std::optional<ValueRefusal> InitCoreEffModification(MapModel& m, CoreEffShape& shape);

// Every activation takes the apex and the overall peak of each line from the
// grid again: the largest GridEfficiency2 and GridEfficiency under the peak
// rule, beta line 1's value on a line without a qualifying point.
void ReadPeakEfficiencies(MapModel& m);

// The line the first backbone handle snaps to: among lines 2..NS - 1 the one
// whose speed lies nearest to `speed` (the lowest on ties); 2 when NS <= 3,
// and never beyond NS.
int BackboneHandleLine(const MapModel& m, double speed);

// The backbone through the two handles: flat at beta1 on lines 1..k, then
// rising as a parabola in speed to beta2 on the top line. Returns the rise
// beta2 - beta1 (DeltaBetaBackbone).
double BackboneThroughHandles(const MapModel& m, int k, double beta1, double beta2, Parameter_Values& backbone);

// The apex of `line` becomes `apex`. While the map is being modified the
// core efficiency is computed anew from the shape; in the locked mode, whose
// shape may be stale (a core map read from a file), only the line's row moves
// by the change of its apex. Refused, with the apex and the core
// efficiency as they were, where a possible value would become impossible.
std::optional<ValueRefusal> ApplyCoreApex(MapModel& m, const CoreEffShape& shape, bool modifying, int line,
                                          double apex);
// The same tried, the map put back in any case: the refusal ApplyCoreApex
// would meet, or nothing (a step of the peak-efficiency bar).
std::optional<ValueRefusal> TryCoreApex(MapModel& m, const CoreEffShape& shape, bool modifying, int line,
                                        double apex);

}  // namespace cambrel
