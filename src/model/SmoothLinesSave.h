#pragma once
// The smooth-line file as the program saves its grid (File > Save > Smooth
// Data, and the tools that write the grid as the program would).

#include <cstdint>
#include <string>
#include <vector>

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
// section. A map entered relative to its design point (RelativizedMap) is
// written relative to it, "Relativized Map", from a copy that
// RelativizeGridToDesignPoint converts: reading the file gives the grid back.
// The first value that cannot be written is returned.
WriteFault WriteSmoothLinesFile(MapModel& m, std::vector<std::string>& lines);

// After the map as it stands was saved as smooth lines, by whichever window:
// the file is the map's smooth-line file from now on (SmoothFileName, which
// the status bar names, and LastFileName), and the map is unmodified since.
void NoteSmoothLinesSaved(MapModel& m, const std::string& fileName);

}  // namespace cambrel
