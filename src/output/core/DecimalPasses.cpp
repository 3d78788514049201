#include "output/core/DecimalPasses.h"

namespace cambrel {

DecimalMarks WriterDecimalMarks(DecimalChoice choice, bool forcePoint) {
  if (forcePoint || choice == DecimalChoice::Point) return {'.', '.'};
  if (choice == DecimalChoice::Comma) return {',', ','};
  return {};
}

DecimalMarks GeneralDecimalMarks(DecimalChoice choice, char systemSeparator) {
  if (choice == DecimalChoice::Default) return {};
  const char wanted = choice == DecimalChoice::Point ? '.' : ',';
  DecimalMarks marks;
  if (systemSeparator == '.') marks.Point = wanted;
  if (systemSeparator == ',') marks.Comma = wanted;
  return marks;
}

void ApplyDecimalMarks(std::vector<std::string>& lines, std::size_t keepLine, const DecimalMarks& marks) {
  if (marks.Identity()) return;
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (k != keepLine)
      for (char& c : lines[k]) c = marks.Of(c);
}

void WriterDecimalPass(std::vector<std::string>& lines, std::size_t titleLine, DecimalChoice choice,
                       bool forcePoint) {
  ApplyDecimalMarks(lines, titleLine, WriterDecimalMarks(choice, forcePoint));
}

void ApplyDecimalSeparator(std::vector<std::string>& lines, DecimalChoice choice, char systemSeparator,
                           std::size_t keepLine) {
  ApplyDecimalMarks(lines, keepLine, GeneralDecimalMarks(choice, systemSeparator));
}

}  // namespace cambrel
