/*
 * Converts between pressure ratio, work and efficiency, and turns corrected flow into Mach number
 * and axial velocity. The forward work functions first find an isentropic rise for the gas mode,
 * then divide it by the efficiency; the inverse functions undo those two steps. Mach number has no
 * closed form here, so MachMagnitude searches for it and keeps results in a per-thread memo that
 * both flow functions share. Model values are only read, and the inlet enthalpy and entropy
 * function must already match the inlet temperature.
 */
#include "model/Thermodynamics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/AirProperties.h"
#include "model/ExactMemo.h"
#include "model/Numerics.h"

namespace cambrel {

namespace {

// EfficiencyFromWork returns this value too, so changing it alters the fallback efficiency as well
// as the fallback work.
constexpr double WorkFallback = 0.001;
constexpr double PressureRatioFallback = 1.001;

double KnownEfficiency(double eff) { return IsMissingEfficiency(eff) ? 0.85 : eff; }

// The logarithm of a pressure ratio below 0.001 is not meaningful for air.
double UsablePressureRatio(double pressureRatio) { return pressureRatio < 0.001 ? 0.001 : pressureRatio; }

// Isentropic enthalpy rise of real air per inlet temperature (J/(kg K)).
double RealAirIsentropicRise(const MapModel& m, double pressureRatio) {
  // At constant entropy the entropy function grows by ln(PR), which gives the isentropic exit
  // temperature T2s.
  const double T2s =
      TemperatureFromEntropyFunction(m.InletEntropyFunction + std::log(UsablePressureRatio(pressureRatio)));
  return (AirEnthalpy(T2s) - m.InletEnthalpy) / m.InletTemperature;
}

// Largest at mach 1 for gamma above 1; gamma must not be 1, because the exponent divides by gamma
// - 1.
double FlowFunction(double mach, double gamma) {
  return mach / SafePower(1.0 + (gamma - 1.0) / 2.0 * mach * mach, (gamma + 1.0) / (2.0 * (gamma - 1.0)));
}

// One memo per thread, so concurrent callers need no lock.
ExactMemo& MachMemo() {
  thread_local ExactMemo memo;
  return memo;
}

// |Mach number| of corrected flow W, 1 beyond choking; NaN when the
// computation fails. Needs RefMach and RefMassFlow not 0.
double MachMagnitude(const MapModel& m, double W) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  const double gamma = m.GasGamma;
  const double q = std::abs(W / m.RefMassFlow);
  if (!std::isfinite(q)) return NaN;
  // The same flows come back with every redraw of a picture.
  ExactMemo& memo = MachMemo();
  // Only Find receives gamma and RefMach, while Store passes just the flow, so Find has to run
  // before either Store below.
  if (const double known = memo.Find(q, gamma, m.RefMach); !std::isnan(known)) return known;
  const double refFlowFunction = FlowFunction(m.RefMach, gamma);
  const double chokeRatio = FlowFunction(1.0, gamma) / refFlowFunction;
  if (!std::isfinite(chokeRatio)) return NaN;
  // With gamma 1.4 and RefMach 0.5, F(1) = 0.5787 and F(0.5) = 0.4319, so chokeRatio is about 1.34
  // and a q of 1.35 gives Mach 1 without a search.
  if (!(0.99999 * chokeRatio >= q)) {
    memo.Store(q, 1.0);
    return 1.0;
  }

  // F rises up to M = 1 and falls beyond it, so there is one subsonic and one
  // supersonic root. The first guess q can lie above 1 (a flow above the
  // reference flow when RefMach < 1) and would lead the search to the
  // supersonic root; it starts inside [0, 1] instead. The random source is
  // local and freshly seeded: equal flows give equal Mach numbers.
  IterationHistory history;
  IterationRandom random;
  double X = q < 1.0 ? q : 1.0;
  double Y = 0;
  std::uint8_t count = 1;
  bool converged = false;
  double mach = X;
  do {
    // Y is the flow error of the previous X, 0 on the first pass. Nothing else in the loop
    // advances count or sets converged, so its end depends on this call.
    IterateFor(X, count, 0.0, 1.0, 10.0, 1e-6, Y, history, converged, random);
    mach = X;
    Y = FlowFunction(mach, gamma) / refFlowFunction - q;
    if (!std::isfinite(Y)) return NaN;
  } while (!converged && count <= 30);
  // A search that used up its passes also ends here: its last guess, cut to 1, is returned and
  // remembered like a converged one.
  const double result = mach > 1.0 ? 1.0 : mach;
  memo.Store(q, result);
  return result;
}

}  // namespace

namespace {

// The work of a pressure ratio is this rise divided by the efficiency (and
// the unit factor of compressor maps).
double IsentropicRise(const MapModel& m, double pressureRatio) {
  // The propeller rise is a pure number; the other two branches give J/(kg K), which is why only
  // they are divided by WorkUnitFactor later.
  if (m.PropellerMap) return SafePower(pressureRatio, m.GasExponent) - 1.0;
  if (m.IdealGasMode) return m.GasCp * (SafePower(pressureRatio, m.GasExponent) - 1.0);
  return RealAirIsentropicRise(m, pressureRatio);
}

double WorkOfRise(const MapModel& m, double rise, double eff) {
  // Limits the magnitude but keeps the sign, so a tiny negative efficiency still gives negative
  // work.
  if (std::abs(eff) < 1e-35) eff = Sign(eff) * 1e-35;
  eff = KnownEfficiency(eff);
  const double work = m.PropellerMap ? rise / eff : rise / (m.WorkUnitFactor * eff);
  return std::isfinite(work) ? work : WorkFallback;
}

}  // namespace

double WorkFromPressureRatio(const MapModel& m, double pressureRatio, double eff) {
  return WorkOfRise(m, IsentropicRise(m, pressureRatio), eff);
}

void IsentropicWorks(const MapModel& m, const float* pressureRatios, int count, double* works) {
  if (m.PropellerMap || !m.IdealGasMode) {
    for (int k = 0; k < count; ++k) works[k] = WorkFromPressureRatio(m, pressureRatios[k], 1.0);
    return;
  }
  // WorkOfRise at efficiency 1, its division's operands read once.
  const double cp = m.GasCp, exponent = m.GasExponent, divisor = m.WorkUnitFactor * 1.0;
  // Repeats the ideal-gas branch of IsentropicRise and WorkOfRise by hand; a change to the formula
  // or fallback there must be made here too, or a grid line's works will differ from single calls.
  for (int k = 0; k < count; ++k) {
    const double work = cp * (SafePower(pressureRatios[k], exponent) - 1.0) / divisor;
    works[k] = std::isfinite(work) ? work : WorkFallback;
  }
}

void WorksFromPressureRatio(const MapModel& m, double pressureRatio, double eff, double& work,
                            double& isentropicWork) {
  const double rise = IsentropicRise(m, pressureRatio);
  work = WorkOfRise(m, rise, eff);
  isentropicWork = WorkOfRise(m, rise, 1.0);
}

WorkSettings WorkSettingsOf(const MapModel& m) {
  // Filled by position: the order must follow the fields of WorkSettings, since two swapped
  // doubles would still compile.
  return {m.PropellerMap,     m.IdealGasMode,  m.GasExponent,  m.GasCp,
          m.WorkUnitFactor,   m.InletTemperature, m.InletEnthalpy, m.InletEntropyFunction};
}

double EfficiencyFromWork(const MapModel& m, double pressureRatio, double work) {
  // Near-zero work is moved out to 1e-7 with its sign, which bounds the quotient.
  if (std::abs(work) < 1e-7) work = Sign(work) * 1e-7;
  double eff;
  if (m.PropellerMap) {
    eff = (SafePower(pressureRatio, m.GasExponent) - 1.0) / work;
  } else if (m.IdealGasMode) {
    eff = (SafePower(pressureRatio, m.GasExponent) - 1.0) * m.GasCp / (work * m.WorkUnitFactor);
  } else {
    eff = RealAirIsentropicRise(m, pressureRatio) / (work * m.WorkUnitFactor);
  }
  return std::isfinite(eff) ? eff : WorkFallback;
}

double PropellerPressureRatioFromWork(const MapModel& m, double eff, double work) {
  double base = work * KnownEfficiency(eff) + 1.0;
  // Strongly negative work would make the base negative: work -2 at efficiency 0.8 gives -0.6,
  // which is raised to 1e-7 before the root is taken. For ordinary values, exponent 0.5, work
  // 0.125 and efficiency 0.8 give base 1.1 and pressure ratio 1.21.
  if (base < 1e-7) base = 1e-7;
  const double pressureRatio = SafePower(base, 1.0 / m.GasExponent);
  return std::isfinite(pressureRatio) ? pressureRatio : PressureRatioFallback;
}

double PressureRatioFromWork(const MapModel& m, double eff, double work) {
  if (m.PropellerMap) return PropellerPressureRatioFromWork(m, eff, work);
  const double c = work * KnownEfficiency(eff);
  double pressureRatio;
  if (m.IdealGasMode) {
    double base = m.WorkUnitFactor * c / m.GasCp + 1.0;
    if (base < 1e-7) base = 1e-7;
    pressureRatio = SafePower(base, 1.0 / m.GasExponent);
  } else {
    // c is the isentropic part of the work, so T2 is the isentropic exit temperature, not the real
    // one. Only then does the entropy difference on the next line equal ln(PR).
    const double T2 = TemperatureFromEnthalpy(m.InletEnthalpy + m.InletTemperature * m.WorkUnitFactor * c);
    pressureRatio = std::exp(AirEntropyFunction(T2) - m.InletEntropyFunction);
  }
  return std::isfinite(pressureRatio) ? pressureRatio : PressureRatioFallback;
}

double MachFromCorrectedFlow(const MapModel& m, double W) {
  if (m.RefMach == 0 || m.RefMassFlow == 0) return 0;
  const double mach = Sign(W) * MachMagnitude(m, W);
  // A failed search arrives as NaN and leaves as 0, so callers cannot tell it from zero flow.
  return std::isfinite(mach) ? mach : 0;
}

double AxialVelocityFromFlow(const MapModel& m, double W) {
  if (m.RefMach == 0 || m.RefMassFlow == 0) return 0;
  const double mach = MachMagnitude(m, W);
  const double gamma = m.GasGamma;
  // InletTemperature is taken as the total temperature; at Mach 1 and gamma 1.4 the static one is
  // 1/1.2 of it.
  const double staticTemperature = m.InletTemperature / (1.0 + (gamma - 1.0) / 2.0 * mach * mach);
  double velocity = Sign(W) * mach * std::sqrt(gamma * m.GasR * staticTemperature);
  if (!m.UnitsSI) velocity /= 0.3048;  // ft/s
  return std::isfinite(velocity) ? velocity : 0;
}

FlowSettings FlowSettingsOf(const MapModel& m) {
  return {m.RefMach, m.RefMassFlow, m.GasGamma, m.GasR, m.InletTemperature, m.UnitsSI};
}

void AvoidUnityPressureRatio(double& pressureRatio) {
  // A ratio of exactly 1 goes to 0.999999. PolytropicIsentropic needs the gap because both its
  // enthalpy rise and its logarithm vanish at 1 and are used in quotients.
  if (std::abs(pressureRatio - 1.0) < 1e-6) pressureRatio = pressureRatio > 1.0 ? 1.000001 : 0.999999;
}

// The outputs are written before the final check, so a caller that wants to keep its old values on
// failure must pass temporaries. Eff is used as given: the missing-efficiency mark is not replaced
// by 0.85 here.
bool PolytropicIsentropic(bool polyGiven, double& T2, double& DH, double T1, double PR, double Eff, double& EffIs,
                          double& EffPoly) {
  const double hIn = AirEnthalpy(T1);
  const double phiIn = AirEntropyFunction(T1);
  double pressureRatio = UsablePressureRatio(PR);
  AvoidUnityPressureRatio(pressureRatio);
  // Unlike the work functions, this drops the sign: a tiny negative efficiency becomes +1e-6.
  if (std::abs(Eff) < 1e-6) Eff = 1e-6;
  const double logPressureRatio = std::log(pressureRatio);
  const double T2s = TemperatureFromEntropyFunction(phiIn + logPressureRatio);
  const double isentropicRise = AirEnthalpy(T2s) - hIn;
  if (polyGiven) {
    EffPoly = Eff;
    // The real entropy function rises by ln(PR)/EffPoly: PR 2 at 0.9 gives 0.693/0.9 = 0.770. The
    // other branch solves the same relation for EffPoly.
    T2 = TemperatureFromEntropyFunction(phiIn + logPressureRatio / EffPoly);
    DH = AirEnthalpy(T2) - hIn;
    EffIs = isentropicRise / DH;
  } else {
    EffIs = Eff;
    DH = isentropicRise / EffIs;
    T2 = TemperatureFromEnthalpy(hIn + DH);
    EffPoly = logPressureRatio / (AirEntropyFunction(T2) - phiIn);
  }
  return std::isfinite(T2) && std::isfinite(DH) && std::isfinite(EffIs) && std::isfinite(EffPoly);
}

namespace {

template <typename Convert>
void ConvertMatrix(const MapModel& m, const NumberofPoints& counts, TMapMatrix& matrix, Convert convert) {
  const int lines = std::min<int>(m.NumSpeedLines, MaxLines);
  for (int i = 1; i <= lines; ++i) {
    const int points = std::min<int>(counts[i], MaxPoints);
    for (int j = 1; j <= points; ++j) matrix[i][j] = static_cast<float>(convert(static_cast<double>(matrix[i][j])));
  }
}

}  // namespace

// For a propeller map with exponent 0.5, PR 1.21 gives work 0.1 and a stored value of 0.1/0.005 =
// 20.
void ConvertPressureRatioToWork(const MapModel& m, const NumberofPoints& counts, TMapMatrix& matrix) {
  ConvertMatrix(m, counts, matrix, [&m](double pr) { return WorkFromPressureRatio(m, pr, 1.0) / PropellerWorkPerPowerCoefficient; });
}

void ConvertWorkToPressureRatio(const MapModel& m, const NumberofPoints& counts, TMapMatrix& matrix) {
  ConvertMatrix(m, counts, matrix, [&m](double v) { return PressureRatioFromWork(m, 1.0, PropellerWorkPerPowerCoefficient * v); });
}

}  // namespace cambrel
