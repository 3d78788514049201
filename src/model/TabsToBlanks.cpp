/*
 * Swaps tabs for blanks in place, so lengths and column positions stay as they were.
 */
#include "model/TabsToBlanks.h"

#include <algorithm>

namespace cambrel {

void TabsToBlanks(std::vector<std::string>& lines) {
  for (std::string& line : lines) std::replace(line.begin(), line.end(), '\t', ' ');
}

}  // namespace cambrel
