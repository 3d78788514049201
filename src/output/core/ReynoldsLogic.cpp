/*
 * Supplies the start texts of four Reynolds cells, turns cell texts into numbers, compares the low
 * and high values and filters typed keys. The functions keep no state, and reading does not check
 * plausibility, so that test is a separate call on the result.
 */
#include "output/core/ReynoldsLogic.h"

#include <algorithm>

#include "model/NumberText.h"

namespace cambrel {

std::array<std::string, 4> DefaultReynoldsCells(char systemSeparator) {
  std::array<std::string, 4> cells = {"0.100000", "0.950000", "1.000000", "1.000000"};
  for (auto& c : cells) std::replace(c.begin(), c.end(), '.', systemSeparator);
  return cells;
}

TReynoldsCorrection ReadReynoldsCells(const std::array<std::string, 4>& cells) {
  constexpr std::array<double, 4> fallback = {0.1, 1.0, 0.1, 1.0};
  std::array<double, 4> v{};
  for (std::size_t k = 0; k < 4; ++k)
    if (!ParseNumber(cells[k], v[k])) v[k] = fallback[k];
  return {v[0], v[1], v[2], v[3]};
}

bool ReynoldsInputReasonable(const TReynoldsCorrection& r) {
  // Equal values pass, so low and high factors of 1.0 each raise no question.
  return !(r.ReynoldsLowRNI > r.ReynoldsHighRNI || r.ReynoldsLowFactor > r.ReynoldsHighFactor);
}

bool ReynoldsKeyAccepted(char32_t key, char systemSeparator) {
  if (key == 8 || key == 9 || (key >= U'0' && key <= U'9')) return true;
  // A system separator other than point or comma is not accepted, so then no separator can be
  // typed at all.
  return (key == U'.' || key == U',') && key == static_cast<char32_t>(systemSeparator);
}

}  // namespace cambrel
