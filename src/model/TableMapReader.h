#pragma once
// The reader of table-format maps: the cycle program's map files (MAP) and
// synthesis tables (SYN), taken as measured data. Each table row becomes a
// speed line, each column a point of it.
//
// Layout: any lines, then the indicator line "99 title"; a units line
// ("IMPERIAL" for US units; a "Reynolds" line is no units line); then tables.
// A table is a title line whose words say what it holds (ClassifyTableTitle),
// a key line "K args..." with K = (R + 1) + (C + 1)/1000 for R rows and C
// columns, the argument values, and R rows "parameter values...". At most five
// numbers stand on a line; a line holding "'" is a comment where a title or a
// key is expected, and a key line ends at "/".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/MapModel.h"
#include "model/Prompts.h"
#include "model/TextLines.h"

namespace cambrel {

// Table kinds.
enum TableKind : int {
  NoTable = 0,
  MassFlowTable = 1,
  EfficiencyTable = 2,
  PressureRatioTable = 3,
  SpecificWorkTable = 4,
  SecondEfficiencyTable = 5,
  SecondPressureRatioTable = 6,
  SecondSpecificWorkTable = 7,
  BypassRatioTable = 8,
  SurgeTable = 9,
  SecondSurgeTable = 10,
  CoreEfficiencyTable = 11,
  SurgeWorkTable = 99,  // a surge line over specific work: not read
};

// The kind of a table from the words of its title (upper-cased, found also
// inside longer words); the last rule that holds wins, 0 when none does.
int ClassifyTableTitle(std::string_view title);

// Reads the file's lines (tabs already turned into blanks) as measured data:
// MapTitle, UnitsSI, the measured matrices, NumSpeedLines, PointsPerSpeedLine,
// SpeedValues and FileSpeedValues, the surge table, SecondaryDataPresent,
// CoreEffTablePresent, SurgeLineGiven, SurgeTableGiven, MapTypeIndicator
// (11 with secondary data, else 1) and PropellerMap (false). A missing efficiency, pressure-ratio or
// specific-work table is completed from the other two; with RelativizedMap
// set the tables are taken as relative to the reference point. The values
// then pass the rules of every read into the measured map (MeasuredReadRules).
// Returns (and
// leaves in LastErrorCode) 0 on success, the 1-based number of the faulty
// line, 1 for an empty file or a missing indicator line, 99 for an unexpected
// failure, 777 for the same speed twice, or 8000 when a table needed for the map is missing (the caller
// shows that message). A failed read leaves the model as it was.
// Lines may be the model's ErrorFileLines.
std::int32_t ReadTableFormatMap(const TextLines& Lines, MapModel& m, Prompter& prompts);
// The same for lines held one string each.
std::int32_t ReadTableFormatMap(const std::vector<std::string>& Lines, MapModel& m, Prompter& prompts);

// Whether the reader takes back a point of a map without a work table (an
// absolute one, as the cycle program's map file): the specific work it derives
// from the point's pressure ratio and efficiency and, at a speed other than 0,
// that work per speed must be single-precision numbers.
bool DerivedWorkReadable(const MapModel& m, double pressureRatio, double efficiency, double speed);

}  // namespace cambrel
