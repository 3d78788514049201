#pragma once
// Lines of a picture in its own coordinates, filled point by point: a point
// the formula cannot give (not finite, or left out) is skipped, so that the
// line runs on through the points that exist.

#include <algorithm>
#include <cstdint>

#include "model/MapTypes.h"

namespace cambrel {

// Points 1..count of line s through point(k, x, y), which returns false for
// a point left out; the kept points go to x[s][1..] and y[s][1..] and their
// number to counts[s].
template <class PointFormula>
void FillPictureLine(TMapMatrix& x, TMapMatrix& y, NumberofPoints& counts, int s, int count, PointFormula point) {
  int kept = 0;
  for (int k = 1; k <= std::min(count, MaxPoints); ++k) {
    double px = 0, py = 0;
    if (!point(k, px, py)) continue;
    ++kept;
    x[s][kept] = static_cast<float>(px);
    y[s][kept] = static_cast<float>(py);
  }
  counts[s] = static_cast<std::uint8_t>(kept);
}

}  // namespace cambrel
