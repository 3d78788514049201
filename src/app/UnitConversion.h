#pragma once
// The switch between SI and US units. Pressure ratios, flows, efficiencies and
// speeds are unit-free or corrected and stay as they are; only the specific
// work (J/(kg K) in SI, BTU/(lbm R) in US units, one BTU/(lbm R) taken as
// exactly 4184 J/(kg K)) and the torque derived from it change. Plain C++.

#include "model/MapModel.h"

namespace cambrel {

inline constexpr double UsWorkUnitFactor = 4184.0;

// WorkUnitFactor becomes 4184 and UnitsSI false; the reference work is
// divided by the factor, and every work and torque of the map follows from
// its pressure ratio and efficiency in the new unit (RecomputeSpecificWork):
// switched back, each is what it was, to the last bit.
void ConvertWorkToUSUnits(MapModel& m);
// The inverse with the factor in use; WorkUnitFactor becomes 1 and UnitsSI
// true.
void ConvertWorkToSIUnits(MapModel& m);

}  // namespace cambrel
