#pragma once
// Properties of dry air as polynomials of the temperature T in kelvin:
// enthalpy h in J/kg, cp in J/(kg K), and the entropy function phi, the
// dimensionless temperature part of the entropy (s/R), so that an isentropic
// compression from T1 to T2 has ln(PR) = phi(T2) - phi(T1).

namespace cambrel {

double AirEnthalpy(double T);
double AirEntropyFunction(double T);
// Temperatures below 180 K are taken as 180 K.
double AirCp(double T);

// Inverses by iteration, at most 31 passes; never less than 200 K. A NaN
// comes back as NaN so that callers can fall back.
double TemperatureFromEntropyFunction(double Phi);  // |phi(T) - Phi| < 1e-6
double TemperatureFromEnthalpy(double H);           // |h(T) - H| < 1 J/kg

}  // namespace cambrel
