#pragma once
// The reader of measured-data (MEA) and smooth-line (SMO) files.

#include <cstdint>
#include <string>
#include <vector>

#include "model/MapModel.h"
#include "model/Prompts.h"

namespace cambrel {

// Where the speed lines of the file go.
enum class MapDataTarget {
  // MapTitle, MapTypeIndicator, RelativizedMap, FileLineCount,
  // PointsPerSpeedLine, SurgePointIndex, FileSpeedValues and the measured
  // flow, efficiency, pressure ratio, second pressure ratio, second efficiency
  // and bypass ratio matrices.
  Measured,
  // MapTitle, NumSpeedLines, GridPointsPerLine, GridSurgePointIndex,
  // GridSpeedValues and the grid matrices of the same quantities; the type code
  // and the relativized flag are only returned.
  Grid,
};

struct MapFileReadResult {
  std::int32_t ErrorCode = 0;  // also left in LastErrorCode
  std::uint8_t MapType = 0;    // the file's type code
  bool Relativized = false;    // the count line does not say "Non-Relativized"
  bool SurgeBlockRead = false;  // a surge-line section was read without error
};

// Reads a measured-data file (SmoothDataMode false) or a smooth-line file
// (SmoothDataMode true) into the target. Besides the target it sets
// LastFileName and ErrorFileLines (the file's lines, for the text editor) in
// every case and, on success, SecondaryDataPresent, PropellerMap,
// CoreEffFirstActivation, CoreEffTablePresent (a smooth-line file only: set
// by map type 33, cleared by any other), FileLineInterpolated, the reference values of a
// smooth-line file's reference lines and the surge line of its surge-line
// section. ErrorCode is 0 on success; otherwise the 1-based number of the
// faulty line, or 1 (empty file), 99 (unexpected failure), 777 (the same
// speed twice), 9999 (cannot open); a smooth-line file without speed lines
// fails at its count line. A read that fails changes nothing but
// LastFileName, ErrorFileLines and LastErrorCode. A "*" efficiency reads as
// MissingEfficiency.
MapFileReadResult ReadMapDataFile(const std::string& FileName, MapModel& m, Prompter& prompts, MapDataTarget target);

// The same of lines held in memory, read as the file `name` (the lines a
// writer made, read as its file would be).
MapFileReadResult ReadMapDataLines(const std::vector<std::string>& lines, const std::string& name, MapModel& m,
                                   Prompter& prompts, MapDataTarget target);

// The same with the target that SmoothDataMode names.
MapFileReadResult ReadMapDataFile(const std::string& FileName, MapModel& m, Prompter& prompts);

}  // namespace cambrel
