#pragma once
// The decimal-separator passes over finished lines, as the table files were
// once given their separator: the reference the writers' marks are checked
// against. The line keepLine (the title) is left alone.

#include <cstddef>
#include <string>
#include <vector>

#include "output/core/DecimalPasses.h"

namespace cambrel {

inline void ApplyDecimalMarks(std::vector<std::string>& lines, std::size_t keepLine, const DecimalMarks& marks) {
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (k != keepLine)
      for (char& c : lines[k]) c = marks.Of(c);
}

inline void WriterDecimalPass(std::vector<std::string>& lines, std::size_t titleLine, DecimalChoice choice,
                              bool forcePoint) {
  ApplyDecimalMarks(lines, titleLine, WriterDecimalMarks(choice, forcePoint));
}

inline void ApplyDecimalSeparator(std::vector<std::string>& lines, DecimalChoice choice, char systemSeparator,
                                  std::size_t keepLine = 0) {
  ApplyDecimalMarks(lines, keepLine, GeneralDecimalMarks(choice, systemSeparator));
}

}  // namespace cambrel
