#pragma once
// A point of the grid's smooth lines set to a new value of one quantity, with
// the quantities that follow from it recomputed: what a smoothing, a drop of
// the mouse and the output's scaling do to each point they change, under the
// guard, which has the work and torque follow (DerivedValues.h).

#include <cstdint>

#include "model/MapModel.h"

namespace cambrel {

// The quantity set at a point, and with it which dependents are recomputed.
// Work and torque always follow the point's pressure ratio and efficiency,
// derived by the guard: a work or torque set is stored as the efficiency it
// gives.
enum class SmoothedQuantity {
  Flow,            // Mach number of stored points, pressure ratio of every point on its beta line
  Efficiency,      // specific work from pressure ratio and efficiency
  SpecificWork,    // efficiency from pressure ratio and specific work
  Torque,          // fitted on specific work / N; specific work and efficiency follow
  PressureRatio2,  // secondary map: specific work and torque follow
  Efficiency2,     // secondary map: as for the second pressure ratio
  BypassRatio,     // nothing follows
  Torque2,         // secondary specific work and efficiency follow
  SpecificWork2,   // secondary torque and efficiency follow
};

// How a point's dependents follow a new value of its quantity: a drop of the
// efficiency window's mouse never sets a specific work of exactly 0 (1e-6
// instead); a smoothing sets what it fitted.
struct DependentRules {
  bool WorkFloor = false;
};
inline constexpr DependentRules SmoothingRules{};
inline constexpr DependentRules DropRules{true};

// Throws std::out_of_range unless `line` is a speed line of the grid's
// matrices and the grid has 2..60 beta lines.
void CheckSmoothLine(const MapModel& m, std::uint8_t line);

// Sets point j of `line` to `value` of `quantity` and recomputes its
// dependents by `rules`. Flow and pressure ratio change only in the flow's
// own quantity (its pressure ratio on the point's beta line).
void SetSmoothPointValue(MapModel& m, std::uint8_t line, int j, SmoothedQuantity quantity, double value,
                         const DependentRules& rules);
// The dependents of point j recomputed from the value it holds.
void RecomputeSmoothPointDependents(MapModel& m, std::uint8_t line, int j, SmoothedQuantity quantity,
                                    const DependentRules& rules);

}  // namespace cambrel
