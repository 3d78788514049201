/*
 * Holds the state of a point drag between press and release and draws its feedback. Picking copies
 * the device places of the point and its neighbours, each mouse move shifts the segments, and
 * ending clears the flag and the status texts.
 */
#include "shaping/core/LineDrag.h"

#include "model/NumberFormat.h"

namespace cambrel {

namespace {

constexpr TColor Blue = 0xFF0000;

bool Placed(TPoint p) { return p.x != 0 && p.y != 0; }

}  // namespace

bool NodeLocked(const MapModel& m, int line, int beta) {
  if (line < 1 || beta < 1) return false;
  if (line != m.RefLockLine1 && line != m.RefLockLine2) return false;
  return beta == m.RefLockBeta1 || beta == m.RefLockBeta2 || beta == m.RefLockBeta3 || beta == m.RefLockBeta4;
}

// With nb = 5 and count = 9, point 2 gets 1/4 and point 7 gets 2/4. The tests on nb and count
// avoid a division by zero.
double LineWeight(int h, int nb, int count) {
  if (h == nb) return 1;
  if (h < nb) return nb > 1 ? (h - 1) / double(nb - 1) : 0;
  return count > nb ? (count - h) / double(count - nb) : 0;
}

std::string StatusValue(const char* caption, double value, char decimalSeparator) {
  return caption + FormatGeneral(value, 5, decimalSeparator);
}

void LineDrag::Pick(int picked, int count) {
  Drawing = true;
  nb = picked;
  Origin1 = picked > 1 ? Screen(picked - 1) : TPoint{};
  Origin2 = picked < count ? Screen(picked + 1) : TPoint{};
  MovePt = Screen(picked);
}

void LineDrag::MoveNeighbourSegments(DrawingSurface& canvas, TPoint to) {
  canvas.SetPenMode(PenMode::NotXor);
  canvas.SetPenColor(Blue);
  canvas.SetPenWidth(1);
  // A second not-XOR pass restores the pixels, so the old segments are drawn again before MovePt
  // changes.
  for (const TPoint& n : {Origin1, Origin2}) {
    if (!Placed(n)) continue;
    canvas.MoveTo(n.x, n.y);
    canvas.LineTo(MovePt.x, MovePt.y);
    canvas.MoveTo(n.x, n.y);
    canvas.LineTo(to.x, to.y);
  }
  MovePt = to;
  canvas.SetPenMode(PenMode::Copy);
}

// nb and MovePt stay, because the drops read them after ending the drag.
void LineDrag::End() {
  Drawing = false;
  Status = {};
}

}  // namespace cambrel
