/*
 * Turns numbers into display text in steps: std::to_chars writes the digits with a '.', trailing
 * zeros or a needless minus sign are removed, and the program's separator replaces the '.' last,
 * because the steps before it search for '.'. Values that are not finite leave early as NAN, INF
 * or -INF.
 */
#include "model/DisplayNumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace cambrel {

namespace {

std::string ToChars(double x, std::chars_format format, int precision) {
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, x, format, precision);
  return std::string(buffer, result.ptr);
}

void StripTrailingZeros(std::string& digits) {
  // Without this test the zeros of a whole number such as 100 would be stripped.
  if (digits.find('.') == std::string::npos) return;
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (!digits.empty() && digits.back() == '.') digits.pop_back();
}

void SetSeparator(std::string& text, char decimalSeparator) {
  for (char& c : text)
    if (c == '.') c = decimalSeparator;
}

}  // namespace

std::string FormatGeneralNumber(double x, int precision, char decimalSeparator) {
  if (!std::isfinite(x)) return std::isnan(x) ? "NAN" : (x > 0 ? "INF" : "-INF");
  if (x == 0) return "0";
  if (precision < 1) precision = 1;
  // The exponent after rounding to `precision` digits decides the form.
  std::string sci = ToChars(x, std::chars_format::scientific, precision - 1);
  const auto e = sci.find('e');
  // Read after rounding: 9.9996 at precision 4 gives 1.000e+01, so exponent 1 leaves 2 decimals,
  // 10.00, which is stripped to 10.
  const int exponent = std::atoi(sci.c_str() + e + 1);
  std::string text;
  if (exponent >= precision || std::fabs(x) < 0.00001) {
    std::string mantissa = sci.substr(0, e);
    StripTrailingZeros(mantissa);
    text = mantissa + "E" + std::to_string(exponent);
  } else {
    text = ToChars(x, std::chars_format::fixed, precision - 1 - exponent);
    StripTrailingZeros(text);
  }
  SetSeparator(text, decimalSeparator);
  return text;
}

std::string FormatFixedNumber(double x, int decimals, char decimalSeparator) {
  if (!std::isfinite(x)) return std::isnan(x) ? "NAN" : (x > 0 ? "INF" : "-INF");
  std::string text = ToChars(x, std::chars_format::fixed, decimals);
  // With 2 decimals, -0.004 comes out as -0.00; no digit but 0 is left, so the sign goes.
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  SetSeparator(text, decimalSeparator);
  return text;
}

}  // namespace cambrel
