#include "drawing/core/TextBox.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace cambrel {

namespace {

// The cosine and sine of a text's turn: asked for again and again of the
// few angles a picture's texts take (the labels along one line), so the last
// is kept.
void CosSin(double radians, double& c, double& s) {
  // (Told apart by their bits: -0 turns as 0 but keeps its sign in the sine.)
  thread_local std::uint64_t last = 0;
  thread_local double lastC = 1, lastS = 0;
  const auto bits = std::bit_cast<std::uint64_t>(radians);
  // (Level texts, most of them, keep the turn kept for the others.)
  if (bits == 0) {
    c = 1, s = 0;
    return;
  }
  if (bits != last) last = bits, lastC = std::cos(radians), lastS = std::sin(radians);
  c = lastC, s = lastS;
}

}  // namespace

// SegmentCrossesBox of a segment that reaches over the box's edges.
bool SegmentCrossesBoxWithin(const TextBox& box, double x0, double y0, double x1, double y1, double* enter,
                             double* leave) {
  const double dx = x1 - x0, dy = y1 - y0;
  double t0 = 0, t1 = 1;
  auto within = [&](double p, double q) {
    if (p == 0) return q > 0;
    const double r = q / p;
    if (p < 0) {
      if (r >= t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r <= t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  if (!(within(-dx, x0 - box.Left) && within(dx, box.Right - x0) && within(-dy, y0 - box.Top) &&
        within(dy, box.Bottom - y0)))
    return false;
  if (enter) *enter = t0;
  if (leave) *leave = t1;
  return true;
}

TextBox TurnedBox(double x, double y, double w, double h, double radians) {
  double c = 0, s = 0;
  CosSin(radians, c, s);
  // Along the text: (c, -s) on the page; down the glyphs: (s, c).
  const double xs[4] = {x, x + w * c, x + h * s, x + w * c + h * s};
  const double ys[4] = {y, y - w * s, y + h * c, y - w * s + h * c};
  return {*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4), *std::max_element(xs, xs + 4),
          *std::max_element(ys, ys + 4)};
}

TextCover TurnedCover(double x, double y, double w, double h, double radians) {
  double c = 0, s = 0;
  CosSin(radians, c, s);
  const double u = x * c - y * s, v = x * s + y * c;
  return {TurnedBox(x, y, w, h, radians), radians, {u, v, u + w, v + h}};
}

void TextCover::Corners(double xs[4], double ys[4]) const {
  // Back from the turned frame: x = u cos + v sin, y = -u sin + v cos.
  double c = 0, s = 0;
  CosSin(Angle, c, s);
  const double us[4] = {Along.Left, Along.Right, Along.Left, Along.Right};
  const double vs[4] = {Along.Top, Along.Top, Along.Bottom, Along.Bottom};
  for (int k = 0; k < 4; ++k) xs[k] = us[k] * c + vs[k] * s, ys[k] = -us[k] * s + vs[k] * c;
}

bool TextCover::Meets(const TextBox& box) const {
  if (!Box.Meets(box)) return false;
  if (Angle == 0 || Along.IsEmpty()) return true;
  double c = 0, s = 0;
  CosSin(Angle, c, s);
  TextBox inFrame;
  for (double x : {box.Left, box.Right})
    for (double y : {box.Top, box.Bottom}) {
      const double u = x * c - y * s, v = x * s + y * c;
      inFrame = Enclosing(inFrame, {u, v, u, v});
    }
  return Along.Meets(inFrame);
}

namespace {

// (Device units, far from overflow: the plain root, which the label engine
// asks for many times a picture, not the careful hypot.)
double Length(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

double PointBoxDistance(const TextBox& b, double x, double y) {
  const double dx = std::max({b.Left - x, 0.0, x - b.Right}), dy = std::max({b.Top - y, 0.0, y - b.Bottom});
  return Length(dx, dy);
}

double PointSegmentDistance(double x, double y, double x0, double y0, double x1, double y1) {
  const double dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.0, 1.0) : 0.0;
  return Length(x - (x0 + t * dx), y - (y0 + t * dy));
}

}  // namespace

bool TextCover::CrossedAlong(double x0, double y0, double x1, double y1) const {
  double c = 0, s = 0;
  CosSin(Angle, c, s);
  return SegmentCrossesBox(Along, x0 * c - y0 * s, x0 * s + y0 * c, x1 * c - y1 * s, x1 * s + y1 * c);
}

double TextCover::Distance(double x, double y) const {
  if (Angle == 0 || Along.IsEmpty()) return PointBoxDistance(Box, x, y);
  double c = 0, s = 0;
  CosSin(Angle, c, s);
  return PointBoxDistance(Along, x * c - y * s, x * s + y * c);
}

double TextCover::Distance(double x0, double y0, double x1, double y1) const {
  const bool turned = Angle != 0 && !Along.IsEmpty();
  const TextBox& b = turned ? Along : Box;
  if (turned) {
    double c = 0, s = 0;
    CosSin(Angle, c, s);
    const double u0 = x0 * c - y0 * s, v0 = x0 * s + y0 * c, u1 = x1 * c - y1 * s, v1 = x1 * s + y1 * c;
    x0 = u0, y0 = v0, x1 = u1, y1 = v1;
  }
  if (b.IsEmpty()) return HUGE_VAL;
  if (SegmentCrossesBox(b, x0, y0, x1, y1)) return 0;
  double d = std::min(PointBoxDistance(b, x0, y0), PointBoxDistance(b, x1, y1));
  for (double x : {b.Left, b.Right})
    for (double y : {b.Top, b.Bottom}) d = std::min(d, PointSegmentDistance(x, y, x0, y0, x1, y1));
  return d;
}

TextCover TextCover::Narrowed(double front, double back) const {
  TextCover c = *this;
  if (Along.IsEmpty() || front + back >= Along.Right - Along.Left) return c;
  c.Along.Left += front, c.Along.Right -= back;
  // (Level, its frame is the page's: its box is what is left of it.)
  if (Angle == 0) {
    c.Box = c.Along;
    return c;
  }
  double xs[4], ys[4];
  c.Corners(xs, ys);
  c.Box = {*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4), *std::max_element(xs, xs + 4),
           *std::max_element(ys, ys + 4)};
  return c;
}

bool MeetsAny(const TextBox& box, std::span<const TextBox> boxes) {
  return std::any_of(boxes.begin(), boxes.end(), [&box](const TextBox& b) { return box.Meets(b); });
}

double ClearingShift(const TextBox& box, std::span<const TextBox> numbers, int dirX, int dirY) {
  double shift = 0;
  // A move can bring the text onto a number further out: repeat until clear.
  for (std::size_t pass = 0; pass <= numbers.size(); ++pass) {
    const TextBox moved = box.Moved(shift * dirX, shift * dirY);
    double more = 0;
    for (const TextBox& n : numbers) {
      if (!moved.Meets(n)) continue;
      double need = 0;
      if (dirY > 0) need = n.Bottom - moved.Top;
      else if (dirY < 0) need = moved.Bottom - n.Top;
      else if (dirX > 0) need = n.Right - moved.Left;
      else need = moved.Right - n.Left;
      more = std::max(more, need + ClearanceGap);
    }
    if (more <= 0) break;
    shift += std::ceil(more);
  }
  return shift;
}

}  // namespace cambrel
