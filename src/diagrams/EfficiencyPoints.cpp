/*
 * Supplies the values that the efficiency pictures plot: the efficiency at a point, its horizontal
 * quantity and the peak of a line. The functions keep no state, and both the shown efficiency and
 * the peak search rest on the same pressure-ratio test.
 */
#include "diagrams/EfficiencyPoints.h"

#include <algorithm>

#include "diagrams/CoefficientScales.h"
#include "model/EfficiencyConversion.h"
#include "model/Thermodynamics.h"

namespace cambrel {

double ShownEfficiency(const MapModel& m, bool relativized, double efficiency, double pressureRatio) {
  return IsValidPressureRatio(m, relativized, pressureRatio) ? efficiency : 0.0;
}

double EfficiencyAxisValue(const MapModel& m, EfficiencyAxis axis, double flow, double work, double speed,
                           double workScale) {
  switch (axis) {
    case EfficiencyAxis::Mach: return MachFromCorrectedFlow(m, flow);
    // The speed is a divisor, so a zero speed gives a result that is not finite; callers looking
    // for a range have to skip it.
    case EfficiencyAxis::FlowCoefficient: return AxialVelocityFromFlow(m, flow) / speed;
    case EfficiencyAxis::Work: return work;
    case EfficiencyAxis::WorkCoefficient: return WorkCoefficient(work, speed, workScale);
    case EfficiencyAxis::Flow: break;
  }
  return flow;
}

LineEfficiencyPeak EfficiencyPeakOfLine(const MapModel& m, bool relativized, const TMapMatrix& efficiency,
                                        const TMapMatrix& pressureRatio, int line) {
  LineEfficiencyPeak peak;
  const int count = std::min<int>(m.GridPointsPerLine[line], MaxPoints);
  for (int j = 2; j <= count; ++j) {
    if (!IsValidPressureRatio(m, relativized, pressureRatio[line][j])) continue;
    // Strictly greater keeps the earlier beta on a tie: 0.84, 0.86, 0.86 at betas 2 to 4 gives
    // beta 3.
    if (efficiency[line][j] > peak.Efficiency) {
      peak.Efficiency = efficiency[line][j];
      peak.Beta = j;
    }
  }
  return peak;
}

}  // namespace cambrel
