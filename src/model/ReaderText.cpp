/*
 * Loads a data file's lines into the model for scanning, setting LastFileName even when reading
 * fails.
 */
#include "model/ReaderText.h"

#include "model/TextFile.h"

namespace cambrel {

bool ReadFileLines(const std::string& FileName, MapModel& m) {
  m.LastFileName = FileName;
  if (!ReadTextLines(FileName, m.ErrorFileLines)) {
    m.ErrorFileLines.clear();
    return false;
  }
  m.ErrorFileLines.ReplaceTabsByBlanks();
  return true;
}

}  // namespace cambrel
