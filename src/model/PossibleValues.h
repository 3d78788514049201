#pragma once
// Values a compressor, fan or propeller map can have, and the one rule every
// operation that writes map values keeps: a value that was possible before is
// never made impossible (MapValueGuard holds operations to it).
//
// A point of one stream of a compressor or fan map is possible when its
// values are finite, its flow and pressure ratio are above 0, and its
// specific work is at least the isentropic work of its pressure ratio. In
// terms of the efficiency (isentropic work / work):
// - pressure ratio above 1: the efficiency lies in (0, 1];
// - pressure ratio below 1 the isentropic work is negative: a stage that
//   still takes in work has a negative efficiency, one that gives out work
//   (a windmilling fan) one of 1 or more (a turbine efficiency of at most 1);
//   an efficiency in [0, 1) is impossible there;
// - pressure ratio within UnityPressureRatioBand of 1, where the
//   thermodynamics take the isentropic work as 0: any finite efficiency;
// - the missing-value mark is possible wherever it stands.
// A propeller map's quantities are no pressure ratios: its efficiency lies in
// (0, 1], its advance ratio and power coefficient above 0.
// A value that was impossible already (an extrapolated node, say) is carried
// through as it is and is no reason to refuse anything.

#include <limits>

#include "model/MapModel.h"

namespace cambrel {

// CoreEfficiency: the core-stream efficiency derived for a map without
// secondary data, held where a fan keeps its secondary efficiency. The works
// and torques are derived values: any finite number is possible.
enum class MapQuantity {
  Flow,
  PressureRatio,
  Efficiency,
  PressureRatio2,
  Efficiency2,
  CoreEfficiency,
  SpecificWork,
  Torque,
  SpecificWork2,
  Torque2
};

// Within this distance of 1 a pressure ratio counts as 1 (the thermodynamics
// move it just off 1 before they take its logarithm or power).
inline constexpr double UnityPressureRatioBand = 1e-6;

// Where a value stands: the pressure ratio of its own stream at the same
// point, which decides the efficiency (the overall one for the core
// efficiency), and whether the map is a propeller's.
struct ValuePoint {
  double PressureRatio = std::numeric_limits<double>::quiet_NaN();
  bool Propeller = false;
};

bool PossibleFlow(double w);
bool PossiblePressureRatio(double pr);
// An efficiency at a point of this pressure ratio of its stream. At a point
// whose pressure ratio is impossible no efficiency is possible but the
// missing mark.
bool PossibleEfficiency(double eff, double pressureRatio);
// A propeller's efficiency, or one judged without a pressure ratio.
bool PossibleEfficiencyInRange(double eff);
bool PossibleValue(MapQuantity q, double v, const ValuePoint& at);

// The value of quantity q at grid node (i, j), or at the surge point of line
// i (work and torque of the surge line: its work), each judged at its point.
float GridValueOf(const MapModel& m, MapQuantity q, int i, int j);
bool PossibleGridValue(const MapModel& m, MapQuantity q, int i, int j);
float MeasuredValueOf(const MapModel& m, MapQuantity q, int i, int point);
bool PossibleMeasuredValue(const MapModel& m, MapQuantity q, int i, int point);
float SurgeValueOf(const MapModel& m, MapQuantity q, int i);
bool PossibleSurgeValue(const MapModel& m, MapQuantity q, int i);

// Whether the quantity is an efficiency, judged by the pressure ratio of its
// point; that pressure ratio's quantity.
bool IsEfficiencyQuantity(MapQuantity q);
MapQuantity PressureRatioOf(MapQuantity efficiency);

// "flow", "pressure ratio", "efficiency", "secondary pressure ratio",
// "secondary efficiency", "core efficiency", "specific work", "torque"
// ("secondary ..." for the second stream's); a propeller's "advance ratio" and
// "power coefficient" for the first two.
const char* MapQuantityName(MapQuantity q, bool propeller = false);

}  // namespace cambrel
