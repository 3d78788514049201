#pragma once
// The save step of every command that writes a text file.

#include <string>
#include <vector>

#include "model/TextFile.h"
#include "model/WriteFault.h"

namespace cambrel {

class Prompter;

// Writes the lines (CRLF, saved as SaveFileBytes saves: a file beside the
// target and renamed over it, a device or a pipe where it stands; a file the
// user may not write is not replaced). A failure is shown as "Cannot create
// file" with the name and the system's reason, and leaves the file system as
// it was; false then.
bool SaveLines(Prompter& prompts, const std::string& fileName, const std::vector<std::string>& lines,
               const WritePermission& permission = SystemWritePermission());

// The same for lines whose writer met a value no reader takes back: then that
// is shown (WriteFaultMessage, points named by pointWord) and nothing is
// written.
bool SaveWrittenLines(Prompter& prompts, const std::string& fileName, const std::vector<std::string>& lines,
                      const WriteFault& fault, const std::string& pointWord,
                      const WritePermission& permission = SystemWritePermission());

}  // namespace cambrel
