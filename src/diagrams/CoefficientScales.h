#pragma once
// The dimensionless coefficients of the map pictures. Flow coefficient
// phi = Vax / N and work coefficient psi = H / N² are scaled so that the map's
// reference point carries the reference coefficients the user chose
// (RefFlowCoeff, RefWorkCoeff): the pictures then read in the coefficients of
// the real machine. The scales always come from the primary grid at the
// reference point, also where a picture shows the secondary map.

#include "model/MapModel.h"

namespace cambrel {

struct CoefficientScaleFactors {
  // phi = AxialVelocityFromFlow(W) / N x Flow; the pictures over 1/phi
  // multiply N / Vax by InverseFlow = 1 / Flow.
  double Flow = 0, InverseFlow = 0;
  // psi = H / N² x Work; psi_is = isentropic work / N² x Work gives
  // RefWorkCoeff x eta_ref at the reference point, x IsentropicWork gives
  // RefWorkCoeff there.
  double Work = 0, IsentropicWork = 0;
  // Each scale is usable only where its reference values are defined and
  // nonzero (a reference speed, a flow, a work and an efficiency there).
  bool FlowDefined = false, WorkDefined = false, IsentropicDefined = false;
  bool Defined() const { return FlowDefined && WorkDefined && IsentropicDefined; }
};

// The scales from the grid at (RefSpeed, RefBeta).
CoefficientScaleFactors CoefficientScales(const MapModel& m);

// The point formulas, shared with the overlays of cycle points. Not finite
// for a speed of 0 (or, over 1/phi, an axial velocity of 0).
double FlowCoefficient(const MapModel& m, double flow, double speed, const CoefficientScaleFactors& s);
double InverseFlowCoefficient(const MapModel& m, double flow, double speed, const CoefficientScaleFactors& s);
// work / N² x workScale.
double WorkCoefficient(double work, double speed, double workScale);
// The isentropic work of the pressure ratio / N² x workScale.
double IsentropicWorkCoefficient(const MapModel& m, double pressureRatio, double speed, double workScale);

}  // namespace cambrel
