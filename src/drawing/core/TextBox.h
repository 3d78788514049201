#pragma once
// The page rectangle a text covers, and the moves that keep axis titles and
// line labels clear of the axis numbers. The numbers are placed first; a text
// that the usual offsets would put over them is moved out by the overlap.

#include <algorithm>
#include <span>
#include <vector>

namespace cambrel {

// Device units, y growing downwards. An empty box (right < left) meets
// nothing.
struct TextBox {
  double Left = 0, Top = 0, Right = -1, Bottom = -1;

  bool IsEmpty() const { return Right < Left || Bottom < Top; }
  // Boxes that only share an edge do not meet. (Apart first: most boxes
  // asked are.)
  bool Meets(const TextBox& o) const {
    return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom && !IsEmpty() && !o.IsEmpty();
  }
  TextBox Moved(double dx, double dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
};

// Whether the segment (x0, y0)-(x1, y1) passes through the inside of `box`;
// where it does, enter and leave (when given) are the parameters 0..1 along
// it where it comes in and goes out (Liang-Barsky).
// (Its answer for a segment that reaches over the box's edges.)
bool SegmentCrossesBoxWithin(const TextBox& box, double x0, double y0, double x1, double y1, double* enter,
                             double* leave);
inline bool SegmentCrossesBox(const TextBox& box, double x0, double y0, double x1, double y1,
                              double* enter = nullptr, double* leave = nullptr) {
  // (A segment wholly to one side of it, as most asked are, is told at once,
  // without a call.)
  if ((x0 < box.Left && x1 < box.Left) || (x0 > box.Right && x1 > box.Right) || (y0 < box.Top && y1 < box.Top) ||
      (y0 > box.Bottom && y1 > box.Bottom) || box.IsEmpty())
    return false;
  return SegmentCrossesBoxWithin(box, x0, y0, x1, y1, enter, leave);
}

// What a text turned by Angle (radians, counter-clockwise on the page)
// covers: its upright Box, and Along, the box of its characters in the frame
// turned by Angle (a point (x, y) of the page is there (x cos a - y sin a,
// x sin a + y cos a)). A text that is not turned has both alike.
struct TextCover {
  TextBox Box;
  double Angle = 0;
  TextBox Along;

  static TextCover Upright(const TextBox& box) { return {box, 0, box}; }
  // The four corners on the page.
  void Corners(double xs[4], double ys[4]) const;
  // Meets the upright box: they meet along the axes of both.
  bool Meets(const TextBox& box) const;
  // The segment passes through the inside of the characters' box.
  bool Crossed(double x0, double y0, double x1, double y1) const {
    if (!SegmentCrossesBox(Box, x0, y0, x1, y1)) return false;
    return Angle == 0 || Along.IsEmpty() || CrossedAlong(x0, y0, x1, y1);
  }
  // How far the point, or the nearest point of the segment, lies from the
  // characters' box (0 inside it).
  double Distance(double x, double y) const;
  double Distance(double x0, double y0, double x1, double y1) const;
  // The cover less `front` at its start and `back` at its end along the
  // text (the blanks at a text's ends, which show no ink).
  TextCover Narrowed(double front, double back) const;

 private:
  // Crossed, of a turned text whose box the segment crosses.
  bool CrossedAlong(double x0, double y0, double x1, double y1) const;
};

// The cover of a w x h rectangle whose top-left corner is at (x, y), turned
// about that corner by `radians` counter-clockwise on the page.
TextCover TurnedCover(double x, double y, double w, double h, double radians);

// The square of how far apart the box and the segment's own box lie (0
// where they meet): the segment lies no nearer a text whose box this is.
inline double SquaredGapToSegmentBox(const TextBox& box, double x0, double y0, double x1, double y1) {
  const double gx = std::max({0.0, std::min(x0, x1) - box.Right, box.Left - std::max(x0, x1)});
  const double gy = std::max({0.0, std::min(y0, y1) - box.Bottom, box.Top - std::max(y0, y1)});
  return gx * gx + gy * gy;
}

// The smallest box holding both (an empty box adds nothing).
inline TextBox Enclosing(const TextBox& a, const TextBox& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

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
