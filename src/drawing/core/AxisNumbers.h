#pragma once
// The numbers of an axis: a "nice" tick step, first and last tick around the
// data range, a base value for ranges tiny against their values, a power of
// ten (a multiple of 3) shown once beside the axis, and number texts thinned
// out so that they do not collide. Numbers are always written with a point.

#include <cstdint>
#include <functional>
#include <string>

#include "drawing/core/PlotState.h"

namespace cambrel {

// The step for an axis of `pixels` device units that must show
// min .. min + span: first and last tick, step and the interval count (at
// least 1, so last > first). A span that is not positive, or too small to be
// told apart from min, is widened first.
void ChooseAxisStep(std::int32_t pixels, std::uint8_t& count, double& first, double min, double span, double& last,
                    double& step);


// The base value (for a span below a thousandth of the values: the largest
// magnitude cut at the span's decade) and the power of ten (a multiple of 3,
// for values from 10000 up or below 0.001) of the ticks lowest .. highest,
// which are reduced by them.
void AxisBaseAndExponent(double& lowest, double& highest, double& scaleDelta, std::int8_t& exponent);

// Everything an axis needs; pageWidth sizes the estimate of the number widths.
void PrepareAxisNumbers(std::int32_t pixels, bool isYAxis, double min, double span, std::int32_t pageWidth,
                        double& lowest, double& highest, double& tickStep, double& scaleDelta, std::int8_t& exponent,
                        TickLabelArray& labels, std::uint8_t& labelCount, std::string& baseText,
                        std::string& exponentText);

// Both drawing layers thin their axis numbers the same way; these are the
// shared steps. texts[0 .. ticks-1] are the numbers of the ticks.
// How many trailing zeros all integer numbers share (the last significant
// digit lies that many places before the end).
std::size_t CommonTrailingZeros(const std::string* texts, int ticks);
// A crowded x axis (the kept numbers, each maxLength + 2 units of `unit`
// wide, fill more than 70 % of `pixels`) keeps every second number around the
// shortest kept one; labels[1 .. ticks] hold "*" for a number left out.
void ThinCrowdedXNumbers(TickLabelArray& labels, int ticks, std::int64_t unit, std::size_t maxLength,
                         std::int32_t pixels);

// How many of labels[1 .. ticks] are numbers (not "*").
int ShownNumbers(const TickLabelArray& labels, int ticks);

// Numbers that, as written, would lie on their neighbours (a large font on a
// short axis): every second one is left out, again while some still meet,
// as long as two remain. boxOf(i) is the box of labels[i] as it would be
// written.
void ThinOverlappingNumbers(TickLabelArray& labels, int ticks, const std::function<TextBox(int)>& boxOf);

// Removes blanks, a leading zero before the point, trailing zeros and a
// trailing point: "0.50000" -> ".5", "-0.00000" -> "0". Decimals: the digits
// left after the point.
void TrimNumberText(std::string& s, std::uint8_t& decimals);

// A value with five decimals, trimmed: the text of an axis number.
std::string AxisNumberText(double value);

}  // namespace cambrel
