#pragma once
// The characteristic values of maps, one line per stored map, in the text
// file "MapCharacteristica.txt": the measured-data file's name, the
// reference pressure ratio, the four values of the map characteristica and
// the map title, separated by ";" under a header line.

#include <string>

#include "model/MapModel.h"
#include "model/Prompts.h"

namespace cambrel {

inline constexpr const char* MapCharacteristicaFileName = "MapCharacteristica.txt";
inline constexpr const char* MapCharacteristicaHeader =
    "Filename;Press Ratio;rel P/P @50%W;rel W/N @50%W;W Range @80%N;rel His/N\xB2@80%;Map Title;";

// The line of a map: the file name without directory and extension, the
// reference pressure ratio the values were computed with, the pressure rise
// multiplied by the reference-circle factor (as the picture's box shows it),
// the flow per speed, the flow range, the isentropic work (general format, 5
// digits, the system's separator) and the title with ";" made ",".
std::string MapCharacteristicaLine(const MapModel& m, const TMapCharacteristics& values);

// Appends the line of the map's characteristic values to the file in
// `directory` (empty: the current directory), with the header first in a new
// file, written safely with CRLF. An existing file that cannot be read is
// reported and left as it is; a file that cannot be written is reported.
// False then.
bool StoreMapCharacteristics(const MapModel& m, const TMapCharacteristics& values, const std::string& directory,
                             Prompter& prompts);

}  // namespace cambrel
