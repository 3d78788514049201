/*
 * Turns numbers into text in three layouts: a fixed-width field, a general form and a
 * fixed-decimals form. Digits come from std::to_chars with a point; the layouts choose between
 * plain and exponent notation and put in the caller's separator, mostly as the last step. The
 * general and fixed-decimals forms decide on digits that are already rounded, so the notation fits
 * the number as written. FieldResolution and NumberOfField describe what survives a trip through
 * the fixed-width field and must follow any change to FormatNumber12.
 */
#include "model/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "model/NumberText.h"

namespace cambrel {

namespace {

// std::to_chars never looks at the C locale (a Qt program sets it from the
// environment, which would turn printf's point into a comma).
std::string ToChars(double value, std::chars_format form, int precision) {
  // The largest double has 309 digits before the point, which leaves room for a sign and the
  // decimals used here.
  char buf[400];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, form, precision);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

// The significant digits of |value| rounded to `precision` digits, and the
// decimal exponent of the first of them: 1234.5 with 3 digits gives "123", 3.
void SignificantDigits(double value, int precision, std::string& digits, int& exponent) {
  // Scientific precision counts the digits after the first one, hence the minus 1. The exponent is
  // read from the rounded text because rounding can raise it: 9.996 with 3 digits becomes
  // "1.00e+01", so digits "100" and exponent 1.
  std::string s = ToChars(std::fabs(value), std::chars_format::scientific, precision - 1);
  digits.clear();
  std::size_t e = s.find('e');
  for (std::size_t i = 0; i < e; ++i)
    if (s[i] != '.') digits.push_back(s[i]);
  exponent = std::atoi(s.c_str() + e + 1);
}

// "d.ddddE+ddd": the mantissa's digits after a point, "E", the exponent's sign
// and at least three exponent digits.
std::string ExponentForm(double value, int precision, bool stripZeros, int minExponentDigits, bool plusSign) {
  std::string digits;
  int exponent = 0;
  SignificantDigits(value, precision, digits, exponent);
  // One digit is kept, so digits[0] below still exists.
  if (stripZeros)
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string t;
  if (std::signbit(value) && value != 0) t.push_back('-');
  t.push_back(digits[0]);
  if (digits.size() > 1) t += '.' + digits.substr(1);
  t.push_back('E');
  if (exponent < 0)
    t.push_back('-');
  else if (plusSign)
    t.push_back('+');
  // The sign is already written, so only the magnitude is padded: 8 with three digits gives "008".
  std::string e = std::to_string(std::abs(exponent));
  while (static_cast<int>(e.size()) < minExponentDigits) e.insert(e.begin(), '0');
  return t + e;
}

// Stops at the first point or comma, as a number text made here has at most one.
void SetSeparator(std::string& text, char separator) {
  for (char& c : text)
    if (c == '.' || c == ',') {
      c = separator;
      return;
    }
}

// Limits of 9, 99, 999 and so on, rather than powers of ten, keep the text at 11 characters or
// fewer before a minus sign, even when rounding adds a digit: 9.9999999999 gets 8 decimals and
// becomes "10.00000000".
int FixedDecimals(double magnitude) {
  if (magnitude > 9999999) return 2;
  if (magnitude > 999999) return 3;
  if (magnitude > 99999) return 4;
  if (magnitude > 9999) return 5;
  if (magnitude > 999) return 6;
  if (magnitude > 99) return 7;
  if (magnitude > 9) return 8;
  return 9;
}

}  // namespace

double ShortestDecimal(float value) {
  if (!std::isfinite(value)) return value;
  char buf[32];
  // Without a format or precision, to_chars gives the shortest text that reads back to the same
  // float; reading that text as a double gives the decimal.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  double decimal = value;
  if (ec == std::errc()) std::from_chars(buf, end, decimal);
  return decimal;
}

std::string WithoutSignOfZero(std::string text) {
  const std::size_t sign = text.find('-');
  if (sign == std::string::npos) return text;
  // Digits of an exponent do not count, so the search for a non-zero digit must succeed before the
  // "E". Without an exponent, end is npos and the whole text counts: "-0.010" keeps its sign,
  // "-0.000" loses it.
  const std::size_t end = text.find_first_of("Ee");
  if (text.find_first_of("123456789") < end) return text;
  text.erase(sign, 1);
  return text;
}

std::string FormatNumber12(int Width, char Separator, double Value) {
  double magnitude = std::fabs(Value);
  std::string text;
  // 1234.5 lies above 999, gets 6 decimals and becomes "1234.500000", which a width of 13 pads
  // with two blanks. Zero is kept out of the exponent form although it is below 1e-4, and a
  // negative zero is replaced by 0.0 so that no sign appears.
  if (!std::isfinite(Value))
    text = std::isnan(Value) ? "NAN" : (Value > 0 ? "INF" : "-INF");
  else if (magnitude > 99999999 || (Value != 0 && magnitude < 1e-4))
    text = ExponentForm(Value, 5, false, 3, true);
  else
    text = ToChars(Value == 0 ? 0.0 : Value, std::chars_format::fixed, FixedDecimals(magnitude));
  if (static_cast<int>(text.size()) < Width) text.insert(0, static_cast<std::size_t>(Width) - text.size(), ' ');
  SetSeparator(text, Separator);
  return text;
}

std::string FormatGeneral(double value, int precision, char separator, int minExponentDigits) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
  if (value == 0) return "0";
  std::string digits;
  int exponent = 0;
  SignificantDigits(value, precision, digits, exponent);
  // exponent + 1 is the number of integer digits after rounding. With precision 5, 99999.6 rounds
  // to 100000, has six of them and is written "1E5"; 0.00001 has exponent -5 and stays in fixed
  // point.
  if (exponent + 1 > precision || exponent < -5) {
    std::string t = ExponentForm(value, precision, true, minExponentDigits, false);
    SetSeparator(t, separator);
    return t;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string t = value < 0 ? "-" : "";
  if (exponent < 0) {
    t += "0";
    t.push_back(separator);
    // The zeros between the separator and the first digit: 0.00123 has exponent -3 and needs two.
    t.append(static_cast<std::size_t>(-exponent - 1), '0');
    t += digits;
  } else {
    std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      // Restores integer zeros lost in the stripping: 1200 leaves "12" with four integer places,
      // so two zeros are added.
      t += digits + std::string(whole - digits.size(), '0');
    } else {
      t += digits.substr(0, whole);
      t.push_back(separator);
      t += digits.substr(whole);
    }
  }
  return t;
}

std::string FormatFixed(double value, int precision, int decimals, char separator) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
  std::string t;
  // Zero has no leading digit to take an exponent from, so it is written directly.
  if (value == 0) {
    t = "0";
    if (decimals > 0) t += '.' + std::string(static_cast<std::size_t>(decimals), '0');
    SetSeparator(t, separator);
    return t;
  }
  std::string digits;
  int exponent = 0;
  SignificantDigits(value, precision, digits, exponent);
  // The integer part alone needs more digits than precision allows, so `decimals` has no effect
  // here.
  if (exponent + 1 > precision) {
    t = ExponentForm(value, precision, false, 3, true);
    SetSeparator(t, separator);
    return t;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string whole, fraction;
  if (exponent < 0) {
    whole = "0";
    fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    std::size_t n = static_cast<std::size_t>(exponent) + 1;
    whole = digits.substr(0, std::min(n, digits.size()));
    whole.append(n - whole.size(), '0');
    fraction = digits.size() > n ? digits.substr(n) : "";
  }
  // The second rounding starts from value itself, not from the digits already rounded, so the two
  // roundings do not add up.
  if (static_cast<int>(fraction.size()) > decimals) {
    // The decimals cut deeper than the significant digits: round there. A
    // value that rounds to zero is written without its sign.
    t = WithoutSignOfZero(ToChars(value, std::chars_format::fixed, decimals));
  } else {
    // With precision 5 and 3 decimals, 1234.567 has the digits "12346", so whole is "1234",
    // fraction "6", and the text "1234.600".
    fraction.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
    t = (value < 0 ? "-" : "") + whole;
    if (decimals > 0) t += "." + fraction;
  }
  SetSeparator(t, separator);
  return t;
}

double FieldResolution(double value) {
  const double magnitude = std::fabs(value);
  if (!std::isfinite(value)) return 0;
  // The same condition as in FormatNumber12; the two must change together, or the resolution
  // belongs to the wrong layout.
  if (magnitude > 99999999 || (value != 0 && magnitude < 1e-4)) {
    std::string digits;
    int exponent = 0;
    SignificantDigits(value, 5, digits, exponent);
    // The last of five digits stands four decades below the first: 1.2346E+008 has steps of 10000,
    // so the result is 5000.
    return 0.5 * std::pow(10.0, exponent - 4);
  }
  return 0.5 * std::pow(10.0, -FixedDecimals(magnitude));
}

double NumberOfField(float value) {
  // ParseSingle leaves number alone when it fails, so "NAN" and "INF" fields return the value
  // itself.
  double number = value;
  ParseSingle(FormatNumber12(13, '.', value), number);
  return number;
}

}  // namespace cambrel
