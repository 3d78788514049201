#include "output/core/DecimalPasses.h"

#include <algorithm>

namespace cambrel {

namespace {

void ReplaceAll(std::vector<std::string>& lines, std::size_t keepLine, char from, char to) {
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (k != keepLine) std::replace(lines[k].begin(), lines[k].end(), from, to);
}

}  // namespace

void WriterDecimalPass(std::vector<std::string>& lines, std::size_t titleLine, DecimalChoice choice,
                       bool forcePoint) {
  if (forcePoint || choice == DecimalChoice::Point)
    ReplaceAll(lines, titleLine, ',', '.');
  else if (choice == DecimalChoice::Comma)
    ReplaceAll(lines, titleLine, '.', ',');
}

void ApplyDecimalSeparator(std::vector<std::string>& lines, DecimalChoice choice, char systemSeparator,
                           std::size_t keepLine) {
  if (choice == DecimalChoice::Default) return;
  const char wanted = choice == DecimalChoice::Point ? '.' : ',';
  if (systemSeparator == wanted) return;
  ReplaceAll(lines, keepLine, systemSeparator, wanted);
}

}  // namespace cambrel
