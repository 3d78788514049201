#pragma once
#include <string>
#include <vector>

namespace cambrel {

// Replaces every tab of every line by one blank, before a file's lines are
// scanned for blank-separated tokens.
void TabsToBlanks(std::vector<std::string>& lines);

}  // namespace cambrel
