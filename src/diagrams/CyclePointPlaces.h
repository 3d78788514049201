#pragma once
// Where a cycle point belongs in the axes of a picture. Each picture code
// names the quantities on the picture's axes; a picture whose axes are not
// plain quantities of the operating point (scaled coefficients, losses
// against a line's min-loss point, relative values) hands in its own point
// formula, so that a cycle point lands where the picture would draw a map
// point with the same values.

#include <cstdint>

#include "model/MapModel.h"

namespace cambrel {

// One map point as the pictures read the map at the moment: relative to the
// reference point while the map is shown relative (work then as a multiple
// of the reference work), absolute otherwise.
struct MapPointValues {
  double Flow = 0, PressureRatio = 0, Efficiency = 0, Speed = 0;
  double Work = 0;                     // from pressure ratio and efficiency
  double IsentropicWork = 0;           // of the pressure ratio
  double IsentropicPressureRatio = 0;  // the pressure ratio an isentropic compression of that work reaches
  double Beta = 0;                     // between the limit lines
  // The speed line whose min-loss point the loss pictures measure against:
  // the current line for the codes from 100, else the line of the point's
  // speed; 0 when there is none.
  std::uint8_t Line = 0;
};

// A picture's own point formula: (x, y) of a map point in the picture's
// axes; false where the picture would draw no such point.
class CyclePointFormula {
 public:
  virtual ~CyclePointFormula() = default;
  virtual bool Place(const MapPointValues& p, double& x, double& y) const = 0;
};

// The values of cycle point i as the pictures read them; relative: the map
// (cycle points included) holds values relative to the reference point.
MapPointValues CyclePointValues(const MapModel& m, int i, bool relative);

// The quantities on the axes of picture `code` for the values, where the code
// names plain quantities of the operating point. False for a code without
// such axes (a picture with its own formula, or none), where a quantity is
// not finite (a speed of 0 under a division, say), and for the exit flow of
// a map split by its bypass ratio (a cycle point has none).
bool CycleTablePlace(const MapModel& m, int code, const MapPointValues& p, double& x, double& y);

// Whether picture `code` needs its own point formula: scaled coefficients or
// losses against a min-loss point, and, while the map is relative, every
// picture whose axes are not quantities the map stores (flow, pressure
// ratio, efficiency, speed, work).
bool CodeNeedsPictureFormula(int code, bool relative);

// Matrix value of line `line` at the stored beta of cycle point `point`,
// interpolated (extrapolated by one interval at most) between the beta lines
// around it. False where the beta lies at or below -2/(NB - 1) or at or
// above 1 + 1/(NB - 1), the grid has fewer than two beta lines, or the
// result is not finite.
bool ValueAtCycleBeta(const MapModel& m, int point, int line, const TMapMatrix& matrix, double& value);

// The line of a speed within 0.001 of the speed span (0: none).
std::uint8_t LineOfSpeed(const MapModel& m, double speed);

// The speeds (lo, hi), both excluded, whose cycle points the shaping windows
// show beside their line s: three quarters of the way to each neighbour, 0
// below the first line, twice the top speed above the last.
bool SpeedWindowOfLine(const MapModel& m, int s, double& lo, double& hi);

}  // namespace cambrel
