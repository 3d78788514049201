#pragma once
// Reading values off a contour map of the picture collection: the grid cell
// under a device point, found in the pick grid the drawing left, and the
// contour value, speed and beta there, interpolated in one of the cell's two
// triangles.

#include <string>
#include <vector>

#include "drawing/core/TextBox.h"
#include "model/GridCellGeometry.h"
#include "model/MapModel.h"

namespace cambrel {

// Where a contour map placed each grid node on the screen, and the contoured
// quantity there.
struct PickGrid {
  GridScreenPositions Screen;
  TMapMatrix Values{};
};

// A readout: Valid false leaves the value, speed and beta readouts empty
// (outside every cell, a degenerate cell, or a contour value of 0).
struct PickedValues {
  bool Valid = false;
  double Value = 0, Beta = 0, Speed = 0;
};

// The cell of speed lines i, i+1 and beta lines j, j+1 with the corners
// A = (i, j), B = (i, j+1), C = (i+1, j), D = (i+1, j+1): the triangle A, B, D
// (above the diagonal A-D on the screen) and the triangle A, C, D. At the x
// of the apex (D, A) the apex node's own value, speed and beta. False where
// a division would have no finite result: an edge of zero length or a ray
// parallel to the edge it must meet.
bool PickUpperTriangle(const MapModel& m, const PickGrid& pick, int i, int j, int x, int y, PickedValues& out);
bool PickLowerTriangle(const MapModel& m, const PickGrid& pick, int i, int j, int x, int y, PickedValues& out);

// The readout at device point (x, y) of the contour map that left `pick`.
PickedValues PickMapValues(const MapModel& m, const PickGrid& pick, int x, int y);

// Where the readout panel (width x height) stands over a picture of
// pictureWidth x pictureHeight: centred over its top, or else at the first
// of its top corners and then of the plot area's corners (`plot`) where it
// hides none of the texts the picture wrote (`texts`); centred over the top
// where every place hides one.
void ReadoutPlace(const std::vector<TextBox>& texts, const TextBox& plot, int pictureWidth, int pictureHeight,
                  int width, int height, int& left, int& top);

// A readout number: general format, 5 significant digits, exponent of at
// least 2 digits, the system's decimal separator.
std::string ReadoutNumber(double value, char decimalSeparator);

}  // namespace cambrel
