#pragma once
// The files the program saves a map as: the smooth-line file of its grid
// (File > Save > Smooth Data) and the measured-data file of its lines (File >
// Save > Measured Data), for every window and tool that saves the map as the
// program would. The pair opens again to the map.

#include <cstdint>
#include <string>
#include <vector>

#include "model/DecimalMarks.h"
#include "model/MapModel.h"
#include "model/WriteFault.h"

namespace cambrel {

// The type code of a smooth-line file: 13 for a fan, 23 for a propeller, 33
// with a core-stream efficiency table, else 3.
std::uint8_t SmoothLinesFileType(const MapModel& m);
// The type code a measured-data file of the map says what it holds with: 1,
// 11 (fan) or 21 (propeller).
std::uint8_t MeasuredMapType(const MapModel& m);

// Appends the file: the grid (WriteMapFile in smooth mode, its type code
// stored in MapTypeIndicator) and, with SurgeLineGiven, the surge line as the
// grid now gives it (SurgeLineFromGrid, which stays in the map) in its
// section: WriteMapSmoothLines of the map so brought up to date. The first
// value that cannot be written is returned.
WriteFault WriteSmoothLinesFile(MapModel& m, std::vector<std::string>& lines);

// The same lines of the map as it stands (its surge line as stored), with the
// numbers written with `marks` (a decimal pass, as the output window writes
// them): the grid under SmoothLinesFileType, with SurgeLineGiven the surge
// line in its section. A map entered relative to its design point
// (RelativizedMap) is written relative to it, "Relativized Map", from a copy
// that RelativizeGridToDesignPoint converts: reading the file gives the grid
// back.
WriteFault WriteMapSmoothLines(const MapModel& m, std::vector<std::string>& lines, const DecimalMarks& marks = {});

// Appends the measured-data file: the measured lines under the type code
// MeasuredMapType (the map's MapTypeIndicator is left as it is). A map
// entered relative to its design point (RelativizedMap) is written relative
// to it, "Relativized Map", from a copy that RelativizeMeasuredToDesignPoint
// converts: reading the file gives the lines back. The first value that
// cannot be written is returned.
WriteFault WriteMeasuredDataFile(const MapModel& m, std::vector<std::string>& lines);

// Grid line `line` as its smooth-line file gives it back: each value the
// file holds (the speed, flows, pressure ratios, efficiencies, with secondary
// data the second stream's and the bypass ratio) the value its field reads
// back as, a map relative to its design point as GridLineAsRelativizedFileGivesIt
// has it, the Mach numbers from the flows; and a measured line's speed as
// its measured-data file gives it back. The values an operation sets, so
// held, are those the map saved and opened again has.
void GridLineAsFileGivesIt(MapModel& m, int line);
void MeasuredSpeedAsFileGivesIt(MapModel& m, int line);
// The surge point of grid line `line` as the surge-line section gives it back
// (its grid line's values held so too).
void SurgeValuesAsFileGivesThem(MapModel& m, int line);

// After the map as it stands was saved as smooth lines, by whichever window:
// the file is the map's smooth-line file from now on (SmoothFileName, which
// the status bar names, and LastFileName), and the map is unmodified since.
void NoteSmoothLinesSaved(MapModel& m, const std::string& fileName);

}  // namespace cambrel
