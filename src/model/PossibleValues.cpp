/*
 * Judges whether a number can stand as a map value, and fetches such numbers from a MapModel. The
 * checks for a grid node, a measured point and a surge line work alike: they select the quantity's
 * array, add the pressure ratio of the same stream at the same place when the quantity is an
 * efficiency, and leave the verdict to PossibleValue. The model is only read, and indices are
 * passed on unchecked, so callers must give valid ones.
 */
#include "model/PossibleValues.h"

#include <cmath>

namespace cambrel {

namespace {
// Fills the pressure ratio for quantities that are not efficiencies; PossibleValue never reads it
// for those.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}

bool PossibleFlow(double w) { return std::isfinite(w) && w > 0; }
bool PossiblePressureRatio(double pr) { return std::isfinite(pr) && pr > 0; }

// The missing mark is let through before the range test, so it passes whatever number it is.
// Otherwise 0 fails and 1 passes.
bool PossibleEfficiencyInRange(double eff) {
  return IsMissingEfficiency(eff) || (std::isfinite(eff) && eff > 0 && eff <= 1);
}

// The mark is tested before the pressure ratio, so a missing efficiency stays possible even where
// the ratio is NaN or 0.
bool PossibleEfficiency(double eff, double pressureRatio) {
  if (IsMissingEfficiency(eff)) return true;
  if (!std::isfinite(eff)) return false;
  if (!PossiblePressureRatio(pressureRatio)) return false;
  // At ratio 1.2 an efficiency of 0.8 passes and 1.05 fails; at 0.9 both -0.3 and 1.1 pass but 0.5
  // fails. At 1.0000005 neither branch is taken, and any finite efficiency passes.
  if (pressureRatio > 1 + UnityPressureRatioBand) return eff > 0 && eff <= 1;
  if (pressureRatio < 1 - UnityPressureRatioBand) return eff < 0 || eff >= 1;
  return true;
}

bool PossibleValue(MapQuantity q, double v, const ValuePoint& at) {
  switch (q) {
    case MapQuantity::Flow: return PossibleFlow(v);
    case MapQuantity::PressureRatio:
    case MapQuantity::PressureRatio2: return PossiblePressureRatio(v);
    case MapQuantity::Efficiency:
    case MapQuantity::Efficiency2:
      // The propeller test must come first: a power coefficient of 0.9 taken as a pressure ratio
      // would make an efficiency of 0.8 impossible.
      return at.Propeller ? PossibleEfficiencyInRange(v) : PossibleEfficiency(v, at.PressureRatio);
    case MapQuantity::CoreEfficiency:
      // The core stream has no pressure ratio of its own: where the map
      // compresses, its efficiency is one of a compressor; elsewhere it is
      // only the shape the window gives it.
      if (at.Propeller || at.PressureRatio > 1 + UnityPressureRatioBand) return PossibleEfficiencyInRange(v);
      // A ratio that is NaN or 0 also ends here, so a finite core efficiency passes where
      // PossibleEfficiency would refuse it.
      return IsMissingEfficiency(v) || std::isfinite(v);
    case MapQuantity::SpecificWork:
    case MapQuantity::Torque:
    case MapQuantity::SpecificWork2:
    case MapQuantity::Torque2: return std::isfinite(v);
  }
  // Reached only when q holds none of the enumerators; such a value is refused.
  return false;
}

namespace {

// Returns a reference into the model, not a copy. Efficiency2 and CoreEfficiency share one matrix
// and differ only in how their values are judged.
const TMapMatrix& GridMatrix(const MapModel& m, MapQuantity q) {
  switch (q) {
    case MapQuantity::Flow: return m.GridMassFlow;
    case MapQuantity::PressureRatio: return m.GridPressureRatio;
    case MapQuantity::Efficiency: return m.GridEfficiency;
    case MapQuantity::PressureRatio2: return m.GridPressureRatio2;
    case MapQuantity::Efficiency2:
    case MapQuantity::CoreEfficiency: return m.GridEfficiency2;
    case MapQuantity::SpecificWork: return m.GridSpecificWork;
    case MapQuantity::Torque: return m.GridTorque;
    case MapQuantity::SpecificWork2: return m.GridSpecificWork2;
    case MapQuantity::Torque2: return m.GridTorque2;
  }
  return m.GridMassFlow;
}

const TMapMatrix& MeasuredMatrix(const MapModel& m, MapQuantity q) {
  switch (q) {
    case MapQuantity::Flow: return m.MeasuredMassFlow;
    case MapQuantity::PressureRatio: return m.MeasuredPressureRatio;
    case MapQuantity::Efficiency: return m.MeasuredEfficiency;
    case MapQuantity::PressureRatio2: return m.MeasuredPressureRatio2;
    case MapQuantity::Efficiency2:
    case MapQuantity::CoreEfficiency: return m.MeasuredEfficiency2;
    case MapQuantity::SpecificWork: return m.MeasuredSpecificWork;
    case MapQuantity::Torque: return m.MeasuredTorque;
    case MapQuantity::SpecificWork2: return m.MeasuredSpecificWork2;
    case MapQuantity::Torque2: return m.MeasuredTorque2;
  }
  return m.MeasuredMassFlow;
}

// Work and torque of a stream share one array here, so both give the same number at a surge point.
const Parameter_Values& SurgeValues(const MapModel& m, MapQuantity q) {
  switch (q) {
    case MapQuantity::Flow: return m.SurgeFlow;
    case MapQuantity::PressureRatio: return m.SurgePressureRatio;
    case MapQuantity::Efficiency: return m.SurgeEfficiency;
    case MapQuantity::PressureRatio2: return m.SurgePressureRatio2;
    case MapQuantity::Efficiency2:
    case MapQuantity::CoreEfficiency: return m.SurgeEfficiency2;
    case MapQuantity::SpecificWork:
    case MapQuantity::Torque: return m.SurgeWork;
    case MapQuantity::SpecificWork2:
    case MapQuantity::Torque2: return m.SurgeWork2;
  }
  return m.SurgeFlow;
}

}  // namespace

float GridValueOf(const MapModel& m, MapQuantity q, int i, int j) { return GridMatrix(m, q)[i][j]; }

// The ratio comes from the same node as the efficiency. It is not judged beforehand, because
// PossibleValue deals with an impossible one.
bool PossibleGridValue(const MapModel& m, MapQuantity q, int i, int j) {
  const double pr = IsEfficiencyQuantity(q) ? GridMatrix(m, PressureRatioOf(q))[i][j] : NaN;
  return PossibleValue(q, GridValueOf(m, q, i, j), {pr, m.PropellerMap});
}

float MeasuredValueOf(const MapModel& m, MapQuantity q, int i, int point) { return MeasuredMatrix(m, q)[i][point]; }

// Uses the measured ratio at this point, not one from the grid.
bool PossibleMeasuredValue(const MapModel& m, MapQuantity q, int i, int point) {
  const double pr = IsEfficiencyQuantity(q) ? MeasuredMatrix(m, PressureRatioOf(q))[i][point] : NaN;
  return PossibleValue(q, MeasuredValueOf(m, q, i, point), {pr, m.PropellerMap});
}

float SurgeValueOf(const MapModel& m, MapQuantity q, int i) { return SurgeValues(m, q)[i]; }

bool PossibleSurgeValue(const MapModel& m, MapQuantity q, int i) {
  const double pr = IsEfficiencyQuantity(q) ? SurgeValues(m, PressureRatioOf(q))[i] : NaN;
  return PossibleValue(q, SurgeValueOf(m, q, i), {pr, m.PropellerMap});
}

bool IsEfficiencyQuantity(MapQuantity q) {
  return q == MapQuantity::Efficiency || q == MapQuantity::Efficiency2 || q == MapQuantity::CoreEfficiency;
}

// Core efficiency is stored with the secondary values but judged by the overall ratio. Quantities
// that are no efficiency also get PressureRatio, so callers ask IsEfficiencyQuantity first.
MapQuantity PressureRatioOf(MapQuantity efficiency) {
  return efficiency == MapQuantity::Efficiency2 ? MapQuantity::PressureRatio2 : MapQuantity::PressureRatio;
}

// The names are string literals: they stay valid throughout the program and must not be freed.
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
