#pragma once
// A point of the edited speed line dragged with the mouse in a working mode:
// the picked point, its neighbours on the line, the feedback drawn over the
// editing picture and the weights by which line working moves the other
// points. Between press and release nothing but this state changes; the map
// values change at the drop.

#include <array>
#include <cstdint>
#include <string>

#include "drawing/core/DrawingSurface.h"
#include "model/MapModel.h"

namespace cambrel {

// The nodes around a frozen reference point: a drop on one of them (the
// picked point of a locked line) changes nothing.
bool NodeLocked(const MapModel& m, int line, int beta);

// The share of the picked point's move that point h of `count` follows in
// line working: 1 at the picked point nb, falling linearly in the index to 0
// at both ends of the line.
double LineWeight(int h, int nb, int count);

// Texts of the status panels.
std::string StatusValue(const char* caption, double value, char decimalSeparator);

class LineDrag {
 public:
  // Device positions of the line's points 1..NB as the editing picture last
  // drew them (its drawing writes them); a drop writes the moved point's new
  // place.
  mutable std::array<std::int32_t, 61> ScreenX{}, ScreenY{};

  bool Drawing = false;  // a point is being dragged
  int nb = 0;            // the picked point
  // The picked point's neighbours on the lower and higher beta side ((0, 0):
  // none), and where the dragged point is drawn now.
  TPoint Origin1{}, Origin2{}, MovePt{};
  // Status panels 0 and 1 while a point is picked or dragged.
  std::array<std::string, 2> Status;

  // Point `picked` of `count` is picked: its neighbours and its place.
  void Pick(int picked, int count);
  TPoint Screen(int j) const { return {ScreenX.at(static_cast<std::size_t>(j)), ScreenY.at(static_cast<std::size_t>(j))}; }
  // The segments from the neighbours to MovePt are erased and drawn to `to`
  // (not-XOR, blue), and `to` becomes MovePt.
  void MoveNeighbourSegments(DrawingSurface& canvas, TPoint to);
  // The drag ends; the status panels are cleared.
  void End();
};

}  // namespace cambrel
