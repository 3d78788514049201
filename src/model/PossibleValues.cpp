#include "model/PossibleValues.h"

#include <cmath>

namespace cambrel {

bool PossibleFlow(double w) { return std::isfinite(w) && w > 0; }
bool PossiblePressureRatio(double pr) { return std::isfinite(pr) && pr > 0; }
bool PossibleEfficiency(double eff) { return IsMissingEfficiency(eff) || (std::isfinite(eff) && eff > 0 && eff <= 1); }

bool PossibleValue(MapQuantity q, double v) {
  switch (q) {
    case MapQuantity::Flow: return PossibleFlow(v);
    case MapQuantity::PressureRatio:
    case MapQuantity::PressureRatio2: return PossiblePressureRatio(v);
    case MapQuantity::Efficiency:
    case MapQuantity::Efficiency2:
    case MapQuantity::CoreEfficiency: return PossibleEfficiency(v);
    case MapQuantity::SpecificWork:
    case MapQuantity::Torque:
    case MapQuantity::SpecificWork2:
    case MapQuantity::Torque2: return std::isfinite(v);
  }
  return false;
}

const char* MapQuantityName(MapQuantity q, bool propeller) {
  switch (q) {
    case MapQuantity::Flow: return propeller ? "advance ratio" : "flow";
    case MapQuantity::PressureRatio: return propeller ? "power coefficient" : "pressure ratio";
    case MapQuantity::Efficiency: return "efficiency";
    case MapQuantity::PressureRatio2: return "secondary pressure ratio";
    case MapQuantity::Efficiency2: return "secondary efficiency";
    case MapQuantity::CoreEfficiency: return "core efficiency";
    case MapQuantity::SpecificWork: return "specific work";
    case MapQuantity::Torque: return "torque";
    case MapQuantity::SpecificWork2: return "secondary specific work";
    case MapQuantity::Torque2: return "secondary torque";
  }
  return "";
}

}  // namespace cambrel
