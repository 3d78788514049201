#pragma once
// What the options dialog shows of the gas model and how it stores what the
// user typed: a constant isentropic exponent with a gas constant, or the true
// properties of air at an inlet temperature. The gas constant is shown in
// J/(kg K) or BTU/(lbm R) and the inlet temperature in K or R, as the unit
// system asks; the model holds them in SI units always. Plain C++.

#include <string>

#include "model/MapModel.h"

namespace cambrel {

class Prompter;

enum class GasModelChoice { ConstantExponent = 0, AirProperties = 1 };

// The three edit texts and the two unit labels of the dialog.
struct GasOptionTexts {
  std::string Gamma, R, T1;
  std::string RUnit, T1Unit;
};

// The gas model in the current unit system, with the system's decimal separator.
GasOptionTexts GasOptionsForDisplay(const TGasModel& gas, char decimalSeparator);

// Reads the texts of the chosen model, in the current unit system. When one is
// not a number or not a possible value, the user is told and nothing at all
// is stored (false: the dialog stays open). Otherwise the gas model is stored
// and every specific work of the map computed again with it.
bool StoreGasOptions(MapModel& m, GasModelChoice choice, const GasOptionTexts& typed, Prompter& prompts);

}  // namespace cambrel
