#pragma once
// The cycle-data file (CYC): operating points of a cycle calculation shown on
// top of the map.
//
//   20 title
//   number of points
//   pressure ratio, mass flow, efficiency, speed (12 characters each, general
//   format with 5 significant digits, joined by one blank), two blanks, name

#include <cstdint>
#include <string>
#include <vector>

#include "model/MapModel.h"
#include "model/WriteFault.h"
#include "model/Prompts.h"

namespace cambrel {

// Reads the file into CycleTitle, CyclePointCount, CyclePressureRatio,
// CycleMassFlow, CycleEfficiency, CycleSpeed and CyclePointNames (entries
// beyond the points read keep their values); sets LastFileName and
// ErrorFileLines in every case. Returns (and leaves in LastErrorCode) 0 on
// success, the 1-based number of the faulty line, 1 for an empty file or 99
// for any other failure (also a file that cannot be opened, or more than 60
// points). A failed read leaves the cycle points as they were.
std::int32_t ReadCycleData(const std::string& FileName, MapModel& m, Prompter& prompts);

// Appends the file's lines for the points 1..CyclePointCount, numbers with
// the model's decimal separator. The first point with a value that is not a
// finite number is returned (the lines are then not to be saved).
WriteFault WriteCycleData(const MapModel& m, std::vector<std::string>& Lines);

}  // namespace cambrel
