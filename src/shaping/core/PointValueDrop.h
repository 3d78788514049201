#pragma once
// The drop of the speed-line editor's working modes in the value of one
// quantity (the efficiency and secondary-map windows): the picked point takes
// the value dropped, and in line working every other point of the line moves
// by its share of the picked point's move.

#include <cstdint>

#include "model/MapModel.h"
#include "model/MapValueGuard.h"
#include "model/SmoothPointValue.h"

namespace cambrel {

// Point nb of `line` set to `value` of `quantity`, and with lineWorking every
// other point h moved by LineWeight(h, nb, NB) of the picked point's move
// (measured from PointValue), each with its dependents by `rules`; points
// whose efficiency is missing keep it. Refused, the map as it was, where a
// possible value would become impossible or the picked point's efficiency is
// missing.
GuardedEdit DropPointValue(MapModel& m, std::uint8_t line, int nb, SmoothedQuantity quantity, double value,
                           bool lineWorking, const DependentRules& rules);

}  // namespace cambrel
