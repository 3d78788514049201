#pragma once
// The plausibility check of the cycle points a user typed in.

#include "model/MapModel.h"

namespace cambrel {

enum CycleDataFault : int {
  CycleDataOk = 0,
  CycleFlowNotPositive = 1,
  CyclePressureRatioTooLow = 2,  // not above 1.0001; propeller maps are not tested
  CycleEfficiencyOutOfRange = 3,  // below 0.1 or above 1
  CycleSpeedNotPositive = 4,
};

// Points 1..CyclePointCount in order; the first failing test of the first
// failing point decides the result.
int CheckCycleData(const MapModel& m);

}  // namespace cambrel
