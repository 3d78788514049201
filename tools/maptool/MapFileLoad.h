#pragma once
// Reading any of the program's data files for maptool, chosen by extension.

#include <string>
#include <vector>

#include "model/MapDataReader.h"
#include "model/MapModel.h"
#include "model/Prompts.h"
#include "model/WriteFault.h"

namespace maptool {

enum class FileKind { Unknown, Measured, Smooth, Cycle, TableMap, Synthesis };

// By the extension, in any letter case: MEA, SMO, CYC, MAP, SYN.
FileKind KindOfFile(const std::string& path);

// Reads the file with the program's reader of its kind; the error code.
// Smooth-line files are read into the grid with their own type code deciding
// whether they hold a fan map.
int LoadFile(const std::string& path, FileKind kind, cambrel::MapModel& m, cambrel::Prompter& prompts,
             cambrel::MapFileReadResult& result);

// The reader's messages on stderr (line breaks as newlines) and, after a
// failed read, "error-line <n>" on stdout; returns the exit code (0 or 2).
int ReportRead(const cambrel::ScriptedPrompts& prompts, int errorCode);

// Writes the lines to path unless the writer met a value it cannot write;
// either failure is told on stderr under the command's name. False then.
bool SaveWrittenLines(const char* command, const std::string& path, const std::vector<std::string>& lines,
                      const cambrel::WriteFault& fault, const char* pointWord);

}  // namespace maptool
