#pragma once
// The value a line's label names: with the digits asked for where they tell
// the line apart from the others, and with as many more as it takes where
// they do not (1.025 among 1 and 1.05 would read "1.02", the name of a line
// that is not there).

#include <span>
#include <string>

namespace cambrel {

// The value in general format with `digits` significant digits, or more (up
// to the seven a single-precision value holds) until the number written lies
// nearer the value than a tenth of the way to the nearest other of `lines`.
// Values alike to single precision count as one line.
std::string LineValueText(double value, std::span<const double> lines, int digits, char separator);

// The same in fixed point with `decimals` decimals or more (up to six), in a
// field `width` characters wide ("%5.2f" for the contour levels).
std::string LineValueFixed(double value, std::span<const double> lines, int decimals, int width, char separator);

}  // namespace cambrel
