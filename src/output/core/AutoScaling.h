#pragma once
// Automatic scaling: the smoothed map turned into the map of a compressor of
// another design pressure ratio. The map reference point is taken as the
// design point. Each speed line's pressure rise at its efficiency peak scales
// with the design pressure rise, the speeds follow from the isentropic work
// coefficient, polytropic efficiencies stay, the lines' flow width and their
// peak flow follow design correlations, and each line keeps its surge margin
// above the peak-efficiency line.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/MapModel.h"
#include "model/MapValueGuard.h"
#include "output/core/TableOutputOptions.h"

namespace cambrel {

// The shape of a map over its design pressure ratio. The relative peak flow x
// and an arc value y (0 at x = 0, s at x = 0.5, 1 at x = 1) are related by
// the circle through those three points, centre (A, B), radius C. F is the
// relative flow width of the speed lines.
struct ScalingCorrelation {
  double s = 0, A = 0, B = 0, C = 0, F = 0;
};

// For design pressure ratio PR: s = 0.08 ln PR + 0.1961 and
// F = 0.1751 x 2.71828^(-0.1042 PR) for an axial compressor, s = 0.33 and
// F = 0.14 for a radial one. s = 0.5 has no circle: A, B, C are then not
// finite.
ScalingCorrelation AutoScaleCorrelation(bool axial, double PR);
// The circle of s with width F.
ScalingCorrelation CorrelationOfArc(double s, double F);

inline constexpr const char* AutoScaleRefusal = "Automatic scaling is not possible for this map and pressure ratio.";

struct AutoScaleResult {
  bool Ok = false;
  // Why a result was refused when a value that was possible would have
  // become impossible.
  std::optional<ValueRefusal> Refusal;
  // The scaled map: speeds, flows, pressure ratios and efficiencies of both
  // streams and the surge points (SurgePointFlow, SurgePointPressureRatio);
  // everything else as it was.
  std::unique_ptr<MapModel> Map;
  // Per line the grid node that became the surge point: the line ends there.
  NumberofPoints SurgeNode{};
  // Why the measured data written of the scaled map could not be gridded at
  // the grid window's default limit lines (its message), where that refused
  // the result.
  std::string GridProblem;
};

// The map of m scaled from the reference point's pressure ratio (correlation
// `reference`) to targetPR (correlation `target`), on a copy; m is not
// changed. Not Ok when the map cannot be scaled: a correlation without a
// circle, a line whose arc value lies outside the target circle, a division
// by zero on the way (equal peak flows of neighbouring lines, a peak at
// pressure ratio 1, equal margins at the surge cut, no reference point), a
// result that is not a finite number, or one that makes a possible value of
// the map impossible (Refusal names it, by the map's rule of possible values),
// or whose measured data, read back, the grid window could not grid at its
// default limit lines (curved or straight, on the map's beta lines; GridProblem).
// Nodes without a polytropic efficiency (within 1e-4 of pressure ratio 1,
// a missing efficiency, or a pressure ratio and efficiency that have none, as
// extrapolated nodes below pressure ratio 1 may) keep their efficiency.
AutoScaleResult AutoScaleMap(const MapModel& m, const ScalingCorrelation& reference, const ScalingCorrelation& target,
                             double targetPR);

// The message of a refused result: AutoScaleRefusal, and on a second line
// the node that would leave the range, named by its line's speed in m, or
// the grid's message.
std::string AutoScaleRefusalMessage(const AutoScaleResult& refused, const MapModel& m);

// The scaled map as a measured-data file: type 11 with secondary data, else
// 1; the title with " (scaled)"; every line that was not interpolated with
// its nodes up to its surge node, the last one its surge point. The output
// window's decimal choice applies to every line but the title. Empty, with
// the reason in error, when a value cannot be written.
std::vector<std::string> ScaledMeasuredDataText(const MapModel& scaled, const NumberofPoints& surgeNode,
                                                DecimalChoice choice, char systemSeparator, std::string& error);

}  // namespace cambrel
