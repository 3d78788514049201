#include "model/CycleDataCheck.h"

#include <algorithm>

namespace cambrel {

int CheckCycleData(const MapModel& m) {
  const int count = std::min<int>(m.CyclePointCount, MaxPoints);
  for (std::size_t k = 1; k <= static_cast<std::size_t>(count); ++k) {
    const double flow = m.CycleMassFlow[k], pressureRatio = m.CyclePressureRatio[k];
    const double efficiency = m.CycleEfficiency[k], speed = m.CycleSpeed[k];
    // Written as negations so that a value that is not a number fails too.
    if (!(flow > 0)) return CycleFlowNotPositive;
    if (!m.PropellerMap && !(pressureRatio > 1.0001)) return CyclePressureRatioTooLow;
    if (!(efficiency >= 0.1 && efficiency <= 1)) return CycleEfficiencyOutOfRange;
    if (!(speed > 0)) return CycleSpeedNotPositive;
  }
  return CycleDataOk;
}

}  // namespace cambrel
