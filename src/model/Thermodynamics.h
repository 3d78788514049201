#pragma once
// Compressor thermodynamics: pressure ratio, isentropic efficiency and specific
// work in the gas mode of the model, the polytropic-isentropic efficiency
// conversion, and the Mach number and axial velocity of a corrected flow.
//
// The gas mode is decided per call: a propeller map uses the propeller form
// (work is the power coefficient (PR^GasExponent - 1)/efficiency); otherwise
// IdealGasMode selects a constant isentropic exponent; otherwise real air by
// the air-property polynomials. Specific work is the enthalpy rise divided by
// InletTemperature and by WorkUnitFactor.
//
// None of these routines writes the model or reports an error: a computation
// that does not give a finite number returns a fixed fallback instead (work
// and efficiency 0.001, pressure ratio 1.001, Mach number and velocity 0). An
// efficiency equal to MissingEfficiency counts as 0.85.

#include "model/MapModel.h"

namespace cambrel {

double WorkFromPressureRatio(const MapModel& m, double pressureRatio, double eff);
// The work at efficiency eff and the isentropic work of one pressure ratio,
// each as WorkFromPressureRatio gives it, for the cost of one.
void WorksFromPressureRatio(const MapModel& m, double pressureRatio, double eff, double& work,
                            double& isentropicWork);
// WorkFromPressureRatio(m, pressureRatios[k], 1) for k = 0..count-1, the gas
// mode looked up once: a grid line's nodes in one tight loop.
void IsentropicWorks(const MapModel& m, const float* pressureRatios, int count, double* works);
// What those two read of the model besides their arguments: under equal
// settings equal arguments give equal works.
struct WorkSettings {
  bool PropellerMap = false, IdealGasMode = false;
  double GasExponent = 0, GasCp = 0, WorkUnitFactor = 0;
  double InletTemperature = 0, InletEnthalpy = 0, InletEntropyFunction = 0;
  bool operator==(const WorkSettings&) const = default;
};
WorkSettings WorkSettingsOf(const MapModel& m);
// Isentropic work / work; the inverse of WorkFromPressureRatio in every mode.
double EfficiencyFromWork(const MapModel& m, double pressureRatio, double work);
// Note the order: efficiency first.
double PressureRatioFromWork(const MapModel& m, double eff, double work);
// The propeller form of it, whatever the model's PropellerMap says (a file
// being read is a propeller's before the model knows).
double PropellerPressureRatioFromWork(const MapModel& m, double eff, double work);

// Mach number of corrected flow W, through the reference point: W/RefMassFlow =
// F(M)/F(RefMach) with F(M) = M/(1 + (g-1)/2 M^2)^((g+1)/(2(g-1))). At most 1
// in magnitude (a flow at or beyond 0.99999 of the choking flow gives 1), with
// the sign of W; 0 while RefMach or RefMassFlow is 0.
double MachFromCorrectedFlow(const MapModel& m, double W);
// That Mach number times the speed of sound at the static temperature, with
// the sign of W: m/s in SI units, ft/s in US units.
double AxialVelocityFromFlow(const MapModel& m, double W);
// What those two read of the model besides the flow: under equal settings
// equal flows give equal results.
struct FlowSettings {
  double RefMach = 0, RefMassFlow = 0, GasGamma = 0, GasR = 0, InletTemperature = 0;
  bool UnitsSI = true;
  bool operator==(const FlowSettings&) const = default;
};
FlowSettings FlowSettingsOf(const MapModel& m);

// Moves a pressure ratio within 1e-6 of 1 to 1.000001 (above 1) or 0.999999.
void AvoidUnityPressureRatio(double& pressureRatio);

// Both efficiencies of a compression from T1 at pressure ratio PR with the air
// polynomials, whatever the gas mode. With polyGiven, Eff is the polytropic
// efficiency, else the isentropic one. Gives the exit temperature T2 (K), the
// enthalpy rise DH (J/kg, not divided by T1) and both efficiencies. Returns
// false when a result is not finite; the caller then keeps its old value.
bool PolytropicIsentropic(bool polyGiven, double& T2, double& DH, double T1, double PR, double Eff, double& EffIs,
                          double& EffPoly);

// A propeller map's work (PR^GasExponent - 1) per unit of the power
// coefficient its data files hold.
inline constexpr double PropellerWorkPerPowerCoefficient = 0.005;

// Point j = 1..counts[i] of line i = 1..NumSpeedLines: a pressure ratio becomes
// WorkFromPressureRatio(PR, 1)/0.005; for a propeller map that is the power
// coefficient 200 (PR^GasExponent - 1) that propeller data files hold.
void ConvertPressureRatioToWork(const MapModel& m, const NumberofPoints& counts, TMapMatrix& matrix);
// The inverse: PressureRatioFromWork(1, 0.005 v).
void ConvertWorkToPressureRatio(const MapModel& m, const NumberofPoints& counts, TMapMatrix& matrix);

}  // namespace cambrel
