#pragma once
// The page rectangle a text covers, and the moves that keep axis titles and
// line labels clear of the axis numbers. The numbers are placed first; a text
// that the usual offsets would put over them is moved out by the overlap.

#include <span>
#include <vector>

namespace cambrel {

// Device units, y growing downwards. An empty box (right < left) meets
// nothing.
struct TextBox {
  double Left = 0, Top = 0, Right = -1, Bottom = -1;

  bool IsEmpty() const { return Right < Left || Bottom < Top; }
  // Boxes that only share an edge do not meet.
  bool Meets(const TextBox& o) const {
    return !IsEmpty() && !o.IsEmpty() && Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom;
  }
  TextBox Moved(double dx, double dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
};

// The smallest box holding both (an empty box adds nothing).
TextBox Enclosing(const TextBox& a, const TextBox& b);

// The box meets one of the boxes.
bool MeetsAny(const TextBox& box, std::span<const TextBox> boxes);

// The upright bounding box of a w x h rectangle whose top-left corner is at
// (x, y), turned about that corner by `radians` counter-clockwise on the page.
TextBox TurnedBox(double x, double y, double w, double h, double radians);

// Gap left between a moved text and the numbers, in device units.
inline constexpr double ClearanceGap = 1;

// How far the box must move along (dirX, dirY) (one of the four axis
// directions, e.g. 0, 1 for down the page) so that it meets none of the
// numbers; 0 when it meets none already.
double ClearingShift(const TextBox& box, std::span<const TextBox> numbers, int dirX, int dirY);

}  // namespace cambrel
