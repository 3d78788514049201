/*
 * Writes a value, reads the text back and adds digits until what a reader sees is close enough to
 * the value not to pass for another line. Both functions share the tolerance and the loop, and
 * differ in the format.
 */
#include "drawing/core/LineValueText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "model/NumberFormat.h"

namespace cambrel {

namespace {

constexpr int MostDigits = 7;
constexpr int MostDecimals = 6;

// A tenth of the distance to the nearest other line.
double Tolerance(double value, std::span<const double> lines) {
  // With no other line the gap stays infinite, so the first text stands.
  double gap = std::numeric_limits<double>::infinity();
  for (double v : lines)
    if (std::fabs(v - value) > 1e-6 * std::max(1.0, std::fabs(value))) gap = std::min(gap, std::fabs(v - value));
  return 0.1 * gap;
}

// The number a text written with `separator` reads.
double Read(std::string text, char separator) {
  std::replace(text.begin(), text.end(), separator, '.');
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace

std::string LineValueText(double value, std::span<const double> lines, int digits, char separator) {
  const double tolerance = Tolerance(value, lines);
  std::string text = FormatGeneral(value, digits, separator);
  // For 1.025 among 1 and 1.05 the tolerance is 0.0025: three digits miss by 0.005, four give
  // "1.025". More digits than the limit, if asked for, are kept.
  while (digits < MostDigits && std::fabs(Read(text, separator) - value) > tolerance)
    text = FormatGeneral(value, ++digits, separator);
  return text;
}

std::string LineValueFixed(double value, std::span<const double> lines, int decimals, int width, char separator) {
  const double tolerance = Tolerance(value, lines);
  auto format = [&](int d) {
    char text[64];
    // The width is a minimum; a longer number widens the field.
    std::snprintf(text, sizeof text, "%*.*f", width, d, value);
    std::string s = text;
    std::replace(s.begin(), s.end(), '.', separator);
    return s;
  };
  std::string text = format(decimals);
  while (decimals < MostDecimals && std::fabs(Read(text, separator) - value) > tolerance) text = format(++decimals);
  return text;
}

}  // namespace cambrel
