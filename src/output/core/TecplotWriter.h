#pragma once
// Tecplot data files: one ordered zone of the grid points, one zone of the
// surge line, a white polygon masking the region beyond the surge line, a label
// at each speed line and the map title. Numbers always carry a decimal point,
// whatever the system's separator: they are formatted here, not by the locale.

#include <string>
#include <vector>

#include "model/MapModel.h"

namespace cambrel {

// Appends the primary map; suffix (empty or " - Primary Map") follows the title
// on the first line only. The values are written as they stand in the model
// (relative ones when the caller has relativized it).
void WriteTecplotMap(const MapModel& m, const std::string& title, const std::string& suffix,
                     std::vector<std::string>& lines);

// The same layout with the secondary efficiencies and pressure ratios and
// " - Secondary Map" after the title on the first and the last line.
void WriteTecplotSecondaryMap(const MapModel& m, const std::string& title, std::vector<std::string>& lines);

// 7 significant digits, "E", the exponent's sign and at least three exponent
// digits: 1.0 gives "1.000000E+000".
std::string TecplotExponent(double x);
// Fixed point with 3 decimals: "0.850".
std::string TecplotFixed(double x);

}  // namespace cambrel
