#pragma once
// Text files are read whole and written as a list of lines saved once.
// Paths are file names as the file system spells them.

#include <string>
#include <string_view>
#include <vector>

#include "model/TextLines.h"

namespace cambrel {

// Reads the file's bytes and splits them into lines at CRLF, LF or CR. A final
// line break does not make an extra empty line. False when the file cannot be
// read (a folder, an I/O error); errno then tells why.
bool ReadTextLines(const std::string& path, TextLines& lines);
// The same lines one string each.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);

// Splits text the same way.
std::vector<std::string> SplitLines(const std::string& text);

// Whether the user may replace an existing file. A save writes beside the
// file and renames over it, which the file system allows for a read-only file
// too: the save asks this first. Tests answer for the file system (which lets
// root write anything).
class WritePermission {
 public:
  virtual ~WritePermission() = default;
  // 0 when the file at this native path may be written, else the errno value.
  virtual int MayReplace(const std::string& nativePath) const;
};
const WritePermission& SystemWritePermission();

// Saves bytes as the whole file. The data go to a temporary file beside the
// target, are flushed to disk and then renamed over it, so that a crash leaves
// the old file or the new one, never a torn one. A file the user may not write
// is not replaced. The new file keeps the old one's permissions; through a
// symbolic link the file it points to is replaced and the link stays a link.
// False, with the target untouched and errno saying why, when anything fails.
bool ReplaceFileSafely(const std::string& path, std::string_view bytes,
                       const WritePermission& permission = SystemWritePermission());

// Writes the lines with CRLF line endings (the files are exchanged with
// programs on Windows), saved as ReplaceFileSafely saves.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    const WritePermission& permission = SystemWritePermission());

// Appends lines (CRLF) to a file, creating it when it does not exist.
bool AppendTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace cambrel
