#pragma once
// The mean map of a fan: per grid node the pressure ratio and the efficiency
// of both streams weighted by the bypass ratio B, (X1 + B X2) / (1 + B), and
// per speed line the mean pressure ratio at the line's surge beta.

#include <memory>

#include "model/MapModel.h"

namespace cambrel {

struct MeanMap {
  TMapMatrix PressureRatio{};
  TMapMatrix Efficiency{};
  Parameter_Values SurgePressureRatio{};
};

// The mean map of the grid (lines 1..NumSpeedLines, their grid points). A
// missing efficiency of either stream stays missing; a node whose 1 + B is 0
// takes the primary values.
std::unique_ptr<MeanMap> MeanMapOf(const MapModel& m);

// Line `line`'s value of `matrix` at its surge beta, linear between the two
// beta lines around it (BetaValues); the last interval is extended beyond the
// last beta line. Two beta lines of equal beta give the lower one's value.
double ValueAtSurgeBeta(const MapModel& m, const TMapMatrix& matrix, int line);

}  // namespace cambrel
