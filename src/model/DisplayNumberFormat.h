#pragma once
// Numbers as the windows show them in lists: the "general" and "fixed"
// formats of the program's number display, with the program's decimal
// separator. Independent of the C locale.

#include <string>

namespace cambrel {

// Shortest text of x rounded to `precision` significant digits: fixed point
// while the integer part has at most `precision` digits and |x| >= 0.00001,
// otherwise mantissa and exponent ("1.5E-6", "1E10"); no trailing zeros, no
// separator without decimals.
std::string FormatGeneralNumber(double x, int precision, char decimalSeparator);

// x with exactly `decimals` decimals; a value that rounds to zero is written
// without a minus sign.
std::string FormatFixedNumber(double x, int decimals, char decimalSeparator);

}  // namespace cambrel
