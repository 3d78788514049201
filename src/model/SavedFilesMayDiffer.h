#pragma once
// Whether two maps may be saved as different files: the measured data and the
// smooth lines, as the program writes them, and the settings they are read
// back with. What decides whether a changed map must be saved and read again
// to know that it still opens (MapValueGuard.h): where the files cannot
// differ, neither can their reading.

#include "model/MapModel.h"

namespace cambrel {

// False only where both maps give the same files and are read back alike:
// the same lines, and on each written line the same values at the points the
// writers write (measured points 1..PointsPerSpeedLine, grid nodes 1..its
// count and the beta lines the surge line is laid on). What no file holds
// (the zero-speed line in grid row 0, nodes beyond a line's count, work,
// torque and Mach numbers, which reading derives) is not compared. The small
// parts that the headers and the reading take (reference and design point,
// gas model, surge line) are compared whole, numbers by their bits.
bool SavedFilesMayDiffer(const MapModel& a, const MapModel& b);

}  // namespace cambrel
