/*
 * Finds flow, work and efficiency of the primary grid at the reference speed and beta, and divides
 * the chosen reference coefficients by the unscaled ones there. The point formulas multiply by
 * these scales and so return the reference coefficients at that point. A scale whose inputs are
 * zero or not finite keeps its flag false.
 */
#include "diagrams/CoefficientScales.h"

#include <cmath>

#include "model/BetaGrid.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

bool Usable(double v) { return v != 0 && std::isfinite(v); }

}  // namespace

CoefficientScaleFactors CoefficientScales(const MapModel& m) {
  CoefficientScaleFactors s;
  const double speed = m.RefSpeed;
  if (!Usable(speed) || m.NumSpeedLines < 1 || m.NumBetaLines < 1) return s;
  const double velocity = AxialVelocityFromFlow(m, InterpolateInGrid(m, m.GridMassFlow, speed, m.RefBeta));
  const double work = InterpolateInGrid(m, m.GridSpecificWork, speed, m.RefBeta);
  const double efficiency = InterpolateInGrid(m, m.GridEfficiency, speed, m.RefBeta);
  if (Usable(velocity) && Usable(m.RefFlowCoeff)) {
    // For a velocity of 150, a speed of 1 and a reference coefficient of 0.6, Flow is 0.004 and
    // InverseFlow 250.
    s.Flow = m.RefFlowCoeff / (velocity / speed);
    s.InverseFlow = 1 / s.Flow;
    s.FlowDefined = Usable(s.Flow) && Usable(s.InverseFlow);
  }
  if (Usable(work) && Usable(m.RefWorkCoeff)) {
    s.Work = m.RefWorkCoeff / (work / (speed * speed));
    s.WorkDefined = Usable(s.Work);
    if (s.WorkDefined && Usable(efficiency)) {
      // Isentropic work is the actual work times the efficiency, so the scale grows to match:
      // 0.002 at an efficiency of 0.8 becomes 0.0025.
      s.IsentropicWork = s.Work / efficiency;
      s.IsentropicDefined = Usable(s.IsentropicWork);
    }
  }
  return s;
}

double FlowCoefficient(const MapModel& m, double flow, double speed, const CoefficientScaleFactors& s) {
  return AxialVelocityFromFlow(m, flow) / speed * s.Flow;
}

double InverseFlowCoefficient(const MapModel& m, double flow, double speed, const CoefficientScaleFactors& s) {
  return speed / AxialVelocityFromFlow(m, flow) * s.InverseFlow;
}

double WorkCoefficient(double work, double speed, double workScale) { return work / (speed * speed) * workScale; }

double IsentropicWorkCoefficient(const MapModel& m, double pressureRatio, double speed, double workScale) {
  return WorkFromPressureRatio(m, pressureRatio, 1.0) / (speed * speed) * workScale;
}

}  // namespace cambrel
