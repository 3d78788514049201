/*
 * Converts the gas model to edit texts in the current units and back again. Storing works on a
 * copy: parse, convert, check, derive, and only then write to the map under GuardMapValues. A
 * failure at any of these steps gives a message and returns false.
 */
#include "app/OptionsFormLogic.h"

#include "model/DerivedValues.h"
#include "model/GasModel.h"
#include "model/MapValueGuard.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "model/Prompts.h"

namespace cambrel {

namespace {

const char* const RectifyHint = "\rYou can close this window only after rectifying the problem.";

}  // namespace

GasOptionTexts GasOptionsForDisplay(const TGasModel& gas, char decimalSeparator) {
  GasOptionTexts t;
  t.Gamma = FormatFixed(gas.GasGamma, 7, 3, decimalSeparator);
  if (gas.UnitsSI) {
    t.R = FormatFixed(gas.GasR, 7, 2, decimalSeparator);
    t.RUnit = "J/(kg*K)";
    t.T1 = FormatFixed(gas.InletTemperature, 7, 2, decimalSeparator);
    t.T1Unit = 'K';
  } else {
    t.R = FormatFixed(gas.GasR / gas.WorkUnitFactor, 9, 7, decimalSeparator);
    t.RUnit = "BTU/(lbm*R)";
    // Kelvin to Rankine: 288.15 K shows as 518.67 R.
    t.T1 = FormatFixed(gas.InletTemperature * 9.0 / 5.0, 7, 2, decimalSeparator);
    t.T1Unit = 'R';
  }
  return t;
}

bool StoreGasOptions(MapModel& m, GasModelChoice choice, const GasOptionTexts& typed, Prompter& prompts) {
  // Copies only the gas part of the map, so the early returns leave the map as it was.
  TGasModel gas = m;
  if (choice == GasModelChoice::ConstantExponent) {
    double gamma = 0, r = 0;
    if (!ParseNumber(typed.R, r) || !ParseNumber(typed.Gamma, gamma)) {
      prompts.Message(std::string("Input format error.") + RectifyHint);
      return false;
    }
    gas.IdealGasMode = true;
    // The temperature edit is disabled for this choice, so a fixed value takes its place.
    gas.InletTemperature = 288.15;
    gas.GasR = r * gas.WorkUnitFactor;
    gas.GasGamma = gamma;
  } else {
    double t1 = 0;
    if (!ParseNumber(typed.T1, t1)) {
      prompts.Message(std::string("T1 input error.") + RectifyHint);
      return false;
    }
    gas.IdealGasMode = false;
    gas.GasGamma = 1.4;
    gas.GasR = 287.0;
    gas.InletTemperature = gas.UnitsSI ? t1 : t1 * 5.0 / 9.0;
  }
  // An exponent of 1 or below, a gas constant or a temperature of 0 or below
  // make no gas; the thermodynamic routines would divide by zero or return
  // nonsense with them.
  const bool possible = gas.GasGamma > 1 && gas.GasR > 0 && gas.InletTemperature > 0;
  // The derived values are computed only for a possible gas, and on the copy.
  if (!possible || !UpdateGasModelDerived(gas)) {
    prompts.Message(std::string("Input value error.") + RectifyHint);
    return false;
  }
  const GuardedEdit stored = GuardMapValues(m, [&] {
    // The cast assigns just the gas part and keeps the rest of the map; the specific work depends
    // on the gas and is computed afterwards.
    static_cast<TGasModel&>(m) = gas;
    RecomputeSpecificWork(m);
  });
  if (stored.Refusal) {
    prompts.Message(RefusalText("Input value error.", *stored.Refusal, m) + RectifyHint);
    return false;
  }
  return true;
}

}  // namespace cambrel
