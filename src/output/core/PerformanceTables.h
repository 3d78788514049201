#pragma once
// The cycle program's map file (MAP; a fan map gives a primary and a secondary
// file) and the synthesis tables (SYN) with work, torque, secondary and bypass
// tables, from the smoothed grid. Table-format readers take these files back
// as measured data.

#include "model/MapModel.h"
#include "output/core/DecimalPasses.h"
#include "output/core/TableOutputOptions.h"

namespace cambrel {

// The file of options.Kind (CycleMap or Synthesis) from the grid as it stands:
// with options.Relativized the caller has made the map relative to the
// reference point, and the synthesis tables get the relativized header and
// names. Written with the writer's own decimal pass (the map file always
// carries points).
TableFile WritePerformanceTables(const MapModel& m, const TableOutputOptions& options);
// The same written with `marks`: those of every decimal pass the file gets.
TableFile WritePerformanceTables(const MapModel& m, const TableOutputOptions& options, const DecimalMarks& marks);

// "Reynolds: RNI=0.100 f=0.950 RNI=1.000 f=1.000".
std::string ReynoldsLine(const TReynoldsCorrection& r, char separator);

}  // namespace cambrel
