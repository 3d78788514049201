#pragma once
// The numbers of an axis of the anti-aliased layer: the steps of the canvas
// axes (AxisNumbers.h), with texts in the general format of 6 significant
// digits and the system's decimal separator, and every number shown when the
// numbers have decimals.

#include <cstdint>
#include <string>

#include "drawing/core/AxisNumbers.h"
#include "drawing/core/PlotState.h"

namespace cambrel {

// Identical to the canvas step choice.
inline void GDIChooseAxisStep(std::int32_t pixels, std::uint8_t& count, double& first, double min, double span,
                              double& last, double& step) {
  ChooseAxisStep(pixels, count, first, min, span, last, step);
}

// A number of an axis: general format, 6 significant digits, `separator`;
// a value written with a negative exponent (a rounding rest such as 1.2E-17)
// is "0".
std::string GDIAxisNumberText(double value, char separator);

// Everything a GDI axis needs. pageWidth sizes the estimate of the number
// widths of the x axis's crowding rule; intervalCount receives the number of
// tick intervals.
void GDIPrepareAxisNumbers(std::int32_t pixels, bool isYAxis, double min, double span, std::int32_t pageWidth,
                           char separator, double& lowest, double& highest, double& step, double& scaleDelta,
                           std::int8_t& exponent, TickLabelArray& labels, std::uint8_t& labelCount,
                           std::string& baseText, std::string& exponentText, std::uint8_t& intervalCount);

}  // namespace cambrel
