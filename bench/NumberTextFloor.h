#pragma once
// The floor of the writers: the numbers of a written file, and those numbers
// formatted as the files hold them into one reserved buffer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "model/NumberFormat.h"

namespace cambrel {

// The numbers of the written lines, as the floats they were formatted from.
inline std::vector<float> NumbersOf(const std::vector<std::string>& lines) {
  std::vector<float> numbers;
  for (const std::string& line : lines)
    for (std::size_t i = 0; i < line.size();) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      std::size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
      float v = 0;
      const auto r = std::from_chars(line.data() + i, line.data() + end, v);
      if (r.ec == std::errc() && r.ptr == line.data() + end) numbers.push_back(v);
      i = end;
    }
  return numbers;
}

// Each number as the files hold it: its shortest decimal in 13 characters
// with the decimals its size leaves room for, `separator` as decimal mark.
inline void FormatFloor(const std::vector<float>& numbers, std::string& buffer, char separator = '.') {
  constexpr std::size_t Field = 13;
  buffer.resize(numbers.size() * (Field + 1) + 64);
  char* out = buffer.data();
  for (float v : numbers) {
    const double d = ShortestDecimal(v);
    const double a = std::fabs(d);
    int decimals = 9;
    for (double limit = 9; decimals > 2 && a > limit; limit = 10 * limit + 9) --decimals;
    char digits[48];
    char* end = std::to_chars(digits, digits + sizeof digits, d, std::chars_format::fixed, decimals).ptr;
    if (separator != '.') std::replace(digits, end, '.', separator);
    const auto n = static_cast<std::size_t>(end - digits);
    for (std::size_t k = n; k < Field; ++k) *out++ = ' ';
    out = std::copy(static_cast<const char*>(digits), static_cast<const char*>(end), out);
    *out++ = ' ';
  }
  buffer.resize(static_cast<std::size_t>(out - buffer.data()));
  benchmark::DoNotOptimize(buffer.data());
}

}  // namespace cambrel
