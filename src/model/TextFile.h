#pragma once
// Text files are read whole and written as a list of lines saved once.
// Paths are file names of the model: Windows-1252 bytes, turned into the file
// system's encoding here.

#include <string>
#include <vector>

namespace cambrel {

// Reads the file's bytes and splits them into lines at CRLF, LF or CR. A final
// line break does not make an extra empty line. False when the file cannot be
// read (a folder, an I/O error); errno then tells why.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);

// Splits text the same way.
std::vector<std::string> SplitLines(const std::string& text);

// Writes the lines with CRLF line endings (the files are exchanged with
// programs on Windows). The data go to a temporary file beside the target that
// is then renamed over it, so a failed save never leaves a truncated file.
// False, with the target untouched, when anything fails.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

// Appends lines (CRLF) to a file, creating it when it does not exist.
bool AppendTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace cambrel
