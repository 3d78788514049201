#pragma once
// The line of zero speed, row 0 of the grid matrices: the parabola
// PR = 1 - W^2/S through PR = 1 at W = 0, from which the lowest speed line can
// be extrapolated. Its shape is the mass-flow window's: the share 0..1 of its
// track bar. Nothing writes it into a file.

#include <array>

#include "model/MapModel.h"

namespace cambrel {

// The share of the zero-speed line's shape control at its default position
// (50 of 0..100).
inline constexpr double DefaultZeroLineShape = 0.5;

// Row 0 as the zero-speed line PR = 1 - W^2/S would give it, S = (f^2 W_top)^2,
// f = 1.5 shape + 0.2 (shape at least 0.01), W_top the flow of the top line on
// beta line 1. filled[j] is false where beta line j does not cross that line.
// False (nothing computed) when W_top is 0.
bool ZeroSpeedLinePoints(const MapModel& m, double shape, std::array<double, 61>& flow,
                         std::array<double, 61>& pressureRatio, std::array<bool, 61>& filled);

// Stores the zero-speed line in row 0 of the grid (flow, Mach number,
// pressure ratio, specific work 0); a beta line without a crossing keeps its
// old values. False, with nothing changed, when W_top is 0.
bool BuildZeroSpeedLine(MapModel& m, double shape);

}  // namespace cambrel
