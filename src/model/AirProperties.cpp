#include "model/AirProperties.h"

#include <cmath>
#include <cstddef>

#include "model/ExactMemo.h"

namespace cambrel {

namespace {

// Coefficients from the highest power down to the constant, kept exactly as
// fitted; cp is the derivative of h.
constexpr double EnthalpyCoefficients[] = {3.2389056e-21, -2.9532329e-17, 1.0042637e-13, -1.3289255e-10, -4.0980638e-8,
                                           0.00029606418, -0.19406727,    1047.8389,     -4040.6};
constexpr double EntropyCoefficients[] = {1.2894887e-23,  -1.20025e-19, 4.1981343e-16, -5.7867935e-13,
                                          -1.9034645e-10, 1.54705e-6,   -0.001352102,  2.81661};
constexpr double CpCoefficients[] = {2.5911245e-20, -2.067263e-16, 6.0255823e-13, -6.6446275e-10,
                                     -1.6392255e-7, 0.00088819253, -0.38813454,   1047.8389};

template <std::size_t N>
double Horner(const double (&coefficients)[N], double T) {
  double value = 0;
  for (double c : coefficients) value = value * T + c;
  return value;
}

// The polynomials are fitted from 200 K up; written so that a NaN stays NaN.
double AtLeast200(double T) { return T < 200.0 ? 200.0 : T; }

constexpr int MaxPasses = 31;

}  // namespace

double AirEnthalpy(double T) { return Horner(EnthalpyCoefficients, T); }

double AirEntropyFunction(double T) { return 3.650244 * std::log(std::abs(T)) + Horner(EntropyCoefficients, T); }

double AirCp(double T) { return Horner(CpCoefficients, T < 180.0 ? 180.0 : T); }

// The temperature whose entropy function is Phi, by secant steps.
static double InvertEntropyFunction(double Phi) {
  constexpr double Tol = 1e-6;
  double T = std::exp((Phi - 2.81661) / 3.648659);
  for (int pass = 1; pass <= MaxPasses; ++pass) {
    const double e = Phi - AirEntropyFunction(T);
    if (std::abs(e) > Tol) {
      // Secant step over a fixed 5 K interval.
      const double e5 = Phi - AirEntropyFunction(T + 5.0);
      T -= 5.0 * e / (e5 - e);
    }
    if (!(std::abs(e) >= Tol)) break;  // a NaN stops too
  }
  return AtLeast200(T);
}

double TemperatureFromEntropyFunction(double Phi) {
  // Every real-air work of a picture inverts the entropy function; the same
  // pressure ratios come back with every redraw.
  thread_local ExactMemo memo;
  if (const double known = memo.Find(Phi); !std::isnan(known)) return known;
  const double T = InvertEntropyFunction(Phi);
  if (!std::isnan(T)) memo.Store(Phi, T);
  return T;
}

double TemperatureFromEnthalpy(double H) {
  constexpr double Tol = 1.0;  // J/kg
  double T = H / 1100.0;
  for (int pass = 1; pass <= MaxPasses; ++pass) {
    const double d = H - AirEnthalpy(T);
    if (std::abs(d) > Tol) T += d / AirCp(T);
    if (!(std::abs(d) >= Tol)) break;  // a NaN stops too
  }
  return AtLeast200(T);
}

}  // namespace cambrel
