/*
 * Reads a data file into a map model with the reader that its kind calls for, and reports the
 * outcome of reads and writes. The kind comes from the file extension and selects the branch in
 * LoadFile, which first resets the gas model and clears the measured and grid data. Readers leave
 * their messages in the prompts, and ReportRead then prints them and turns the error code into an
 * exit code.
 */
#include "tools/maptool/MapFileLoad.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "model/CycleDataFile.h"
#include "model/GasModel.h"
#include "model/ReaderText.h"
#include "model/TableMapReader.h"
#include "model/TextFile.h"

namespace maptool {

using namespace cambrel;

FileKind KindOfFile(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  // A dot followed by a path separator belongs to a directory, so maps.v2/run has no extension.
  if (dot == std::string::npos || path.find_first_of("/\\", dot) != std::string::npos) return FileKind::Unknown;
  std::string ext = path.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (ext == "MEA") return FileKind::Measured;
  if (ext == "SMO") return FileKind::Smooth;
  if (ext == "CYC") return FileKind::Cycle;
  if (ext == "MAP") return FileKind::TableMap;
  if (ext == "SYN") return FileKind::Synthesis;
  return FileKind::Unknown;
}

int LoadFile(const std::string& path, FileKind kind, MapModel& m, Prompter& prompts, MapFileReadResult& result) {
  SetDefaultGasModel(m);
  ClearMeasuredData(m);
  ClearGridData(m);
  switch (kind) {
    case FileKind::Measured:
    case FileKind::Smooth:
      m.SmoothDataMode = kind == FileKind::Smooth;
      m.AutoStartFile = true;
      result = ReadMapDataFile(path, m, prompts);
      return result.ErrorCode;
    case FileKind::Cycle: return ReadCycleData(path, m, prompts);
    case FileKind::TableMap:
    case FileKind::Synthesis: {
      if (!ReadFileLines(path, m)) {
        prompts.Message("Error while reading " + path);
        // The assignment records the failure in the model and returns the same code.
        return m.LastErrorCode = ReadUnexpectedFailure;
      }
      m.RelativizedMap = false;
      return ReadTableFormatMap(m.ErrorFileLines, m, prompts);
    }
    case FileKind::Unknown: break;
  }
  // Reached for an unknown kind, when the model has already been cleared.
  return -1;
}

int ReportRead(const ScriptedPrompts& prompts, int errorCode) {
  for (std::string text : prompts.Texts()) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    std::fprintf(stderr, "%s\n", text.c_str());
  }
  // Messages are printed before this test, so those of a successful read are shown too.
  if (errorCode == 0) return 0;
  std::printf("error-line %d\n", errorCode);
  return 2;
}

bool SaveWrittenLines(const char* command, const std::string& path, const std::vector<std::string>& lines,
                      const WriteFault& fault, const char* pointWord) {
  // Tested before the file is opened, so a value that cannot be written leaves an existing file
  // untouched.
  if (fault) {
    std::string text = WriteFaultMessage(fault, pointWord);
    std::replace(text.begin(), text.end(), '\r', '\n');
    std::fprintf(stderr, "maptool %s: %s\n", command, text.c_str());
    return false;
  }
  // Cleared so that the message below does not report an error left by an earlier call.
  errno = 0;
  if (WriteTextLines(path, lines)) return true;
  std::fprintf(stderr, "maptool %s: cannot write %s: %s\n", command, path.c_str(), std::strerror(errno));
  return false;
}

}  // namespace maptool
