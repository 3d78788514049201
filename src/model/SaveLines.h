#pragma once
// The save step of every command that writes a text file.

#include <string>
#include <vector>

namespace cambrel {

class Prompter;

// Writes the lines (CRLF, beside the target and renamed over it). A failure is
// shown as "Cannot create file" with the name and the system's reason, and
// leaves the file system as it was; false then.
bool SaveLines(Prompter& prompts, const std::string& fileName, const std::vector<std::string>& lines);

}  // namespace cambrel
