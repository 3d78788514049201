#pragma once
// What the design-point dialog "De-relativize the map with ..." shows and
// checks: the design values that turn relativized measured data into absolute
// ones. Plain C++.

#include <string>

#include "model/MapModel.h"

namespace cambrel {

class Prompter;

struct DesignPointFields {
  std::string PressureRatio, MassFlow, Efficiency, Speed;
};

// The fields as the dialog opens: the design values with 5 significant
// digits; the efficiency is the polytropic one for polytropic input.
DesignPointFields DesignPointFieldsOf(const MapModel& m);
// "Polytropic Efficiency" or "Isentropic Efficiency".
std::string DesignEfficiencyLabel(const MapModel& m);

// Every close: the fields are read in the order pressure ratio, mass flow,
// efficiency, speed; a readable value is stored at once, and the last check
// that fails is reported as an error (false: the dialog stays open).
bool DesignPointCloseQuery(const DesignPointFields& f, MapModel& m, Prompter& prompts);

// The keys the fields take: digits, Backspace, Tab and the decimal separator;
// any other key becomes 0 with a beep. No sign, no exponent.
void FilterDesignPointKey(char32_t& key, char decimalSeparator, Prompter& prompts);

}  // namespace cambrel
