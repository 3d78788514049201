#pragma once
// Values a compressor can have, and the one rule every operation that writes
// map values keeps: a value that was possible before is never made impossible
// (MapValueGuard holds operations to it).
// Possible: finite; flow and pressure ratio above 0; efficiency above 0 and at
// most 1, or the missing-value mark. A value that was impossible already (an
// extrapolated node below pressure ratio 1, say) is carried through as it is
// and is no reason to refuse anything.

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

bool PossibleFlow(double w);
bool PossiblePressureRatio(double pr);
bool PossibleEfficiency(double eff);
bool PossibleValue(MapQuantity q, double v);

// "flow", "pressure ratio", "efficiency", "secondary pressure ratio",
// "secondary efficiency", "core efficiency", "specific work", "torque"
// ("secondary ..." for the second stream's); a propeller's "advance ratio" and
// "power coefficient" for the first two.
const char* MapQuantityName(MapQuantity q, bool propeller = false);

}  // namespace cambrel
