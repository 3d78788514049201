#pragma once
// Reading numbers back out of written table lines.

#include <sstream>
#include <string>
#include <vector>

#include "model/NumberText.h"

namespace cambrel::test {

// The blank-separated numbers of lines[first .. first + count - 1].
inline std::vector<double> NumbersOf(const std::vector<std::string>& lines, std::size_t first, std::size_t count) {
  std::vector<double> numbers;
  for (std::size_t k = first; k < first + count && k < lines.size(); ++k) {
    std::istringstream in(lines[k]);
    std::string token;
    while (in >> token) {
      double v = 0;
      if (ParseNumber(token, v)) numbers.push_back(v);
    }
  }
  return numbers;
}

// Index of the first line equal to text, or lines.size().
inline std::size_t LineIndex(const std::vector<std::string>& lines, const std::string& text) {
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (lines[k] == text) return k;
  return lines.size();
}

}  // namespace cambrel::test
