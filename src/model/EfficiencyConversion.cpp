/*
 * Converts efficiencies between polytropic and isentropic form, for whole matrices or a single
 * value. Both matrix conversions go through ConvertEfficiencies, which gets the direction as a
 * function pointer and overwrites the efficiencies in place, so a second call would convert values
 * already converted. In IdealGasMode the formulas use GasExponent; otherwise PolytropicIsentropic
 * does the work from the inlet temperature. A conversion reports failure by returning false, and
 * its callers then keep the value they had.
 */
#include "model/EfficiencyConversion.h"

#include <algorithm>
#include <cmath>

#include "model/Numerics.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

int LineCount(const MapModel& m) { return std::min<int>(m.NumSpeedLines, MaxLines); }

// One efficiency converted; false (and the value left alone) wherever the
// formula would divide by zero or give no finite single-precision number.
bool ToIsentropic(const MapModel& m, double pr, double polytropic, double& isentropic) {
  if (m.IdealGasMode) {
    // For example, GasExponent 0.2857, pressure ratio 4 and polytropic efficiency 0.9 give (1.486
    // - 1) / (1.553 - 1) = 0.879.
    const double x = m.GasExponent;
    if (polytropic == 0) return false;
    const double denominator = SafePower(pr, x / polytropic) - 1;
    if (denominator == 0) return false;
    isentropic = (SafePower(pr, x) - 1) / denominator;
  } else {
    double t2 = 0, dh = 0, effPoly = 0;
    if (!PolytropicIsentropic(true, t2, dh, m.InletTemperature, pr, polytropic, isentropic, effPoly)) return false;
  }
  // Tested after narrowing, since the matrices hold floats and a finite double can be too large
  // for one.
  return std::isfinite(static_cast<float>(isentropic));
}

bool ToPolytropic(const MapModel& m, double pr, double isentropic, double& polytropic) {
  if (m.IdealGasMode) {
    const double x = m.GasExponent;
    if (isentropic == 0 || !(pr > 0)) return false;
    // The formula of ToIsentropic solved for the polytropic efficiency. Isentropic 0.879 at
    // pressure ratio 4 and GasExponent 0.2857 gives the argument 1.553, and 0.2857 * ln 4 / ln
    // 1.553 = 0.9. At pressure ratio 1 the argument is 1 and its logarithm 0, so there is no
    // result.
    const double argument = (SafePower(pr, x) - 1) / isentropic + 1;
    if (!(argument > 0)) return false;
    const double denominator = std::log(argument);
    if (denominator == 0) return false;
    polytropic = x * std::log(pr) / denominator;
  } else {
    double t2 = 0, dh = 0, effIs = 0;
    if (!PolytropicIsentropic(false, t2, dh, m.InletTemperature, pr, isentropic, effIs, polytropic)) return false;
  }
  return std::isfinite(static_cast<float>(polytropic));
}

using Conversion = bool (*)(const MapModel&, double, double, double&);

void ConvertEfficiencies(const MapModel& m, Conversion convert, const NumberofPoints& counts,
                         const TMapMatrix& pressureRatio, const TMapMatrix& pressureRatio2, TMapMatrix& efficiency,
                         TMapMatrix& efficiency2) {
  auto one = [&](float& eff, double pr) {
    double result = 0;
    if (!IsMissingEfficiency(eff) && convert(m, pr, eff, result)) eff = static_cast<float>(result);
  };
  const int ns = LineCount(m);
  for (int i = 1; i <= ns; ++i) {
    const int count = std::min<int>(counts[i], MaxPoints);
    for (int j = 1; j <= count; ++j) {
      one(efficiency[i][j], pressureRatio[i][j]);
      if (m.SecondaryDataPresent) one(efficiency2[i][j], pressureRatio2[i][j]);
    }
  }
}

}  // namespace

bool IsValidPressureRatio(const MapModel& m, bool relativized, double x) {
  // A NaN fails both comparisons and so counts only on a propeller map.
  return (relativized && x >= 0) || m.PropellerMap || (!relativized && x >= 1);
}

void ConvertPolytropicInput(const MapModel& m, Prompter& prompts, bool showNote, const NumberofPoints& counts,
                            const TMapMatrix& pressureRatio, const TMapMatrix& pressureRatio2, TMapMatrix& efficiency,
                            TMapMatrix& efficiency2) {
  if (showNote) prompts.Message("Polytropic efficiency input will now be converted to isentropic efficiency.");
  ConvertEfficiencies(m, ToIsentropic, counts, pressureRatio, pressureRatio2, efficiency, efficiency2);
}

void ConvertToPolytropic(const MapModel& m, const NumberofPoints& counts, const TMapMatrix& pressureRatio,
                         const TMapMatrix& pressureRatio2, TMapMatrix& efficiency, TMapMatrix& efficiency2) {
  ConvertEfficiencies(m, ToPolytropic, counts, pressureRatio, pressureRatio2, efficiency, efficiency2);
}

bool PolytropicEfficiencyAt(const MapModel& m, double pr, double isentropic, double& polytropic) {
  // ToPolytropic can write its output before its last test fails, so it gets a local and the
  // caller's value stays intact.
  double result = 0;
  if (!ToPolytropic(m, pr, isentropic, result)) return false;
  polytropic = result;
  return true;
}

void SetReferenceEfficiency(MapModel& m, double isentropic, double pr) {
  m.RefEfficiency = isentropic;
  if (!m.PolytropicInput) return;
  // The missing-value mark stays the mark.
  m.RefPolytropicEfficiency = isentropic;
  // A failed conversion leaves its output alone, so the isentropic value stored just before serves
  // as the fallback.
  if (!IsMissingEfficiency(isentropic)) PolytropicEfficiencyAt(m, pr, isentropic, m.RefPolytropicEfficiency);
}

}  // namespace cambrel
