#pragma once
// Number texts of the map files and of the readers' messages. All of them are
// made independent of the C locale; the caller names the decimal separator.

#include <concepts>
#include <string>

namespace cambrel {

// The number a float stands for in every text the program writes: the
// shortest decimal that reads back to the same float, as a double (0.6f gives
// 0.6, not its exact value 0.60000002384). The layouts below then work on it,
// so that a value read from a file is written back as it was read. The
// formats below do this first for an argument of type float (and only for
// one: other arithmetic types take the double forms as before).
double ShortestDecimal(float value);

template <class T>
concept SingleFloat = std::same_as<T, float>;

// The fixed-width field of every map file the program writes: fixed point with
// 9 decimals up to a magnitude of 9 and one decimal fewer per further decade
// (2 decimals above 9999999); exponent form with five significant digits
// ("1.2346E+008", at least three exponent digits) above 99999999 and for
// non-zero magnitudes below 1e-4. Padded on the left with blanks to at least
// `Width` characters (a longer text is not cut); the decimal separator is
// `Separator`.
std::string FormatNumber12(int Width, char Separator, double Value);

// The number a map file's reader takes back from the field FormatNumber12
// writes for `value`: the value itself unless the field holds fewer digits
// than the float needs (small magnitudes, the exponent form).
double NumberOfField(float value);
// Half a unit of the last digit that field holds: how far the number read
// back may lie from the value written.
double FieldResolution(double value);

// The general number format of messages and cycle-data files: at most
// `precision` significant digits, no trailing zeros, fixed point unless the
// integer part has more than `precision` digits or the magnitude is below
// 0.00001 (then "1.2345E-6", "1E20"). The exponent has at least
// `minExponentDigits` digits: the number fields and speed lists of the dialogs
// ask for 2 ("1.2345E-06").
std::string FormatGeneral(double value, int precision, char separator, int minExponentDigits = 1);

// Fixed point with `decimals` decimals after rounding to `precision`
// significant digits (digits beyond them are written as zeros), as in the
// reference lines of smooth-line files: 0.65 -> "0.6500000".
std::string FormatFixed(double value, int precision, int decimals, char separator);

// A number text whose digits are all zero ("-0.000", a small negative value
// rounded) loses its sign; any other text stays as it is.
std::string WithoutSignOfZero(std::string text);

template <SingleFloat T>
std::string FormatNumber12(int Width, char Separator, T Value) {
  return FormatNumber12(Width, Separator, ShortestDecimal(Value));
}
template <SingleFloat T>
std::string FormatGeneral(T value, int precision, char separator, int minExponentDigits = 1) {
  return FormatGeneral(ShortestDecimal(value), precision, separator, minExponentDigits);
}
template <SingleFloat T>
std::string FormatFixed(T value, int precision, int decimals, char separator) {
  return FormatFixed(ShortestDecimal(value), precision, decimals, separator);
}

}  // namespace cambrel
