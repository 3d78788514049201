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

// How a save reaches what a path names. Only a file is ever replaced: a
// device, a pipe or a terminal stays what it is, and every program that
// writes there later still finds it.
enum class SaveRoute {
  Replace,  // a regular file or a new one: written beside it, then renamed over it
  InPlace,  // a device, a pipe or FIFO, a terminal, or a file no name leads to
            // (an open descriptor's deleted file): written where it is
  Refused,  // a folder, a socket, or a name that cannot be followed
};

struct SaveTarget {
  SaveRoute Route = SaveRoute::Refused;
  // Replace: the file at the end of the path's links, which is replaced (the
  // links stay links); InPlace: the path as given.
  std::string Name;
  bool Existing = false;  // Replace: a file stands there already
  int Error = 0;          // Refused: the errno value that says why
};

// Where and how a save of this path writes; touches nothing.
SaveTarget FindSaveTarget(const std::string& path);

// Saves bytes as the whole file, by the route FindSaveTarget gives. A file is
// replaced safely: the data go to a temporary file beside it, are flushed to
// disk and then renamed over it, so that a crash leaves the old file or the
// new one, never a torn one; a file the user may not write is not replaced,
// and the new file keeps the old one's permissions. What is no file takes the
// bytes where it stands. False, with errno saying why, when anything fails;
// a file that is replaced then stays as it was.
bool SaveFileBytes(const std::string& path, std::string_view bytes,
                   const WritePermission& permission = SystemWritePermission());

// Writes the lines with CRLF line endings (the files are exchanged with
// programs on Windows), saved as SaveFileBytes saves.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    const WritePermission& permission = SystemWritePermission());

// Appends lines (CRLF) to a file, creating it when it does not exist: a file
// is saved whole with the new lines as SaveFileBytes saves, a pipe or a device
// takes the new lines only.
bool AppendTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace cambrel
