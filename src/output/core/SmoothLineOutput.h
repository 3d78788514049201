#pragma once
// The program's own map files as the output window writes them: the smooth
// lines of the grid, absolute or relative to the map reference point, and the
// mean map of a fan as measured data. The window, maptool and the benchmarks
// take their lines from here, so all of them write the same bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "model/MapModel.h"
#include "output/core/TableOutputOptions.h"

namespace cambrel {

// The type code of relativized smooth lines from the output window: 13 for a
// fan, 23 for a propeller, else 3 (a core-stream efficiency table is not
// written).
std::uint8_t SmoothLinesMapType(const MapModel& m);

struct SmoothLinesOptions {
  // Values relative to the map reference point, "Relativized Map": a table of
  // the map, not its own file.
  bool Relativized = false;
  // The decimal pass; the save before a scaling writes none.
  bool DecimalPass = true;
  DecimalChoice Choice = DecimalChoice::Default;
  char SystemSeparator = '.';
};

// Why the reference point cannot serve relativized smooth lines ("" when it
// can): every divisor must be non-zero and the reference pressure ratio not 1.
std::string SmoothLinesReferenceProblem(const MapModel& m);

// Makes the grid of m relative to the reference point as relativized smooth
// lines hold it: grid speeds by RefSpeed, flows by RefMassFlow, pressure
// ratios as (P - 1)/(RefPressureRatio - 1), grid efficiencies by
// RefEfficiency. The surge flows and pressure ratios follow; the surge
// efficiencies and SpeedValues stay absolute. For a copy of the map.
void RelativizeSmoothLineValues(MapModel& m);

// The lines of the smooth-line file: the map's own smooth lines, as every
// save of the program writes them (WriteMapSmoothLines: its core-stream
// efficiency, its surge line, a map entered relative to its design point
// relative to it), so that they open again with its measured data; or the
// grid relative to the reference point with the surge line (SurgeLineGiven)
// in its section. Relativized values are formed in a copy: the map is never
// changed. Empty, with the reason in error, when relativized values are asked
// for and the reference point cannot serve, or when a value cannot be
// written (WriteFaultMessage).
std::vector<std::string> SmoothLinesText(const MapModel& m, const SmoothLinesOptions& options, std::string& error);

// The surge point index of each speed line of the mean map: the first beta
// line j >= 2 whose beta exceeds the line's SurgeBeta, else the last one.
NumberofPoints MeanMapSurgeIndices(const MapModel& m);

// The lines of the fan's mean map as a measured-data file titled title: per
// grid point the pressure ratio and efficiency of both streams weighted by
// the bypass ratio, (X + B X2)/(1 + B), over the grid's flows; interpolated
// speed lines left out. The decimal pass follows. The writer reads the title
// and the kind of map from the model: both are set for the write and put back,
// so the map is unchanged afterwards. Empty, with the reason in error, when a
// value cannot be written.
std::vector<std::string> MeanMapText(MapModel& m, const std::string& title, DecimalChoice choice,
                                     char systemSeparator, std::string& error);

}  // namespace cambrel
