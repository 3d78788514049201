#pragma once
// World-to-device transforms of the current diagram.

#include <cstdint>

#include "drawing/core/PlotState.h"

namespace cambrel {

// Offsets beyond this many device units are clamped, so a line to a far-away
// point still runs in the right direction.
inline constexpr double PixelOffsetLimit = 128000.0;

// 10^e for the axis exponents (exact for the multiples of 3 in use).
double PowerOfTen(int e);

// A device position rounded half to even, kept inside the 32-bit range.
std::int32_t RoundPosition(double v);

// 1 for 0, otherwise the sign of x.
double SignOf(double x);

// Device offset of a world value from the plot origin: add it to Xorigin for
// an x position, subtract it from Yorigin for a y position.
double ToPixelX(const TPlotScale& s, double x);
double ToPixelY(const TPlotScale& s, double y);

// World value at a device position.
void FromPixelX(const TPlotScale& s, std::int32_t px, double& x);
void FromPixelY(const TPlotScale& s, std::int32_t py, double& y);

// PenScale from the width of the device: one unit per thousand, at least 1,
// at most 255.
void SetPenScale(TPlotState& ps, std::int32_t right, std::int32_t left);

}  // namespace cambrel
