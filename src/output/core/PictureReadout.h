#pragma once
// Reading values off a contour map of the picture collection: the grid cell
// under a device point, found in the pick grid the drawing left
// (GridScreenX, GridScreenY, GridScratch), and the contour value, speed and
// beta there, interpolated in one of the cell's two triangles.

#include <string>

#include "model/MapModel.h"

namespace cambrel {

// A readout: Valid false leaves the value, speed and beta readouts empty
// (outside every cell, a degenerate cell, or a contour value of 0).
struct PickedValues {
  bool Valid = false;
  double Value = 0, Beta = 0, Speed = 0;
};

// The cell of the pick grid: corners A = node (i, j), B = (i, j+1),
// C = (i+1, j), D = (i+1, j+1) in integer device units (y down), their
// contour values, the speeds of lines i and i+1, and j and the number of
// beta lines for the beta.
struct PickCell {
  int XA = 0, YA = 0, XB = 0, YB = 0, XC = 0, YC = 0, XD = 0, YD = 0;
  double SA = 0, SB = 0, SC = 0, SD = 0;
  double SpeedI = 0, SpeedNext = 0;
  int J = 1, NumBetaLines = 2;
};

// Whether the device point lies in the cell by its four side tests.
bool PointInCell(const PickCell& c, int x, int y);
// The triangles A, B, D (above the diagonal A-D on the screen) and A, C, D.
// False where a division would have no finite result: an edge of zero length
// or a ray parallel to the edge it must meet.
bool PickUpperTriangle(const PickCell& c, int x, int y, PickedValues& out);
bool PickLowerTriangle(const PickCell& c, int x, int y, PickedValues& out);

// The readout at device point (x, y) of the last contour map drawn.
PickedValues PickMapValues(const MapModel& m, int x, int y);

// A readout number: general format, 5 significant digits, exponent of at
// least 2 digits, the system's decimal separator.
std::string ReadoutNumber(double value, char decimalSeparator);

}  // namespace cambrel
