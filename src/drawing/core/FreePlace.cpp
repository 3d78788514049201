#include "drawing/core/FreePlace.h"

#include <algorithm>
#include <cmath>

namespace cambrel {

bool Holds(const TextBox& frame, const TextBox& box) {
  return frame.IsEmpty() || (box.Left >= frame.Left && box.Right <= frame.Right && box.Top >= frame.Top &&
                             box.Bottom <= frame.Bottom);
}

namespace {

TextBox Within(const TextBox& a, const TextBox& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

// The segment passes through the inside of the box.
bool Crosses(const TextBox& box, const LoggedLine& l) { return SegmentCrossesBox(box, l.X0, l.Y0, l.X1, l.Y1); }

}  // namespace

TextBox PageFrame(const DrawingSurface& surface, const TPlotState& ps) {
  return Within(ps.PageArea, surface.ClipArea());
}

TextBox LabelFrame(const DrawingSurface& surface, const TPlotState& ps, double inset) {
  const TextBox page = PageFrame(surface, ps);
  const TextBox plot{static_cast<double>(ps.Xorigin), static_cast<double>(ps.Yorigin) - ps.Ypixels,
                     static_cast<double>(ps.Xorigin) + ps.Xpixels, static_cast<double>(ps.Yorigin)};
  // A page laid out has a plot area of more than a unit inside it.
  if (ps.PageArea.IsEmpty() || ps.Xpixels <= 1 || ps.Ypixels <= 1 || !Holds(ps.PageArea, plot)) return page;
  if (inset < 0) inset = std::ceil(ps.AxisLineWidth * ps.PenScale / 2.0) + 1;
  return Within(page, {plot.Left + inset, plot.Top + inset, plot.Right - inset, plot.Bottom - inset});
}

bool IsFreePlace(const DrawingSurface& surface, const TPlotState& ps, const TextBox& box, double inset) {
  return IsFreePlace(surface, ps, TextCover::Upright(box), inset);
}

bool IsFreePlace(const DrawingSurface& surface, const TPlotState& ps, const TextCover& cover, double inset) {
  if (cover.Box.IsEmpty()) return false;
  const TextBox frame = LabelFrame(surface, ps, inset);
  if (!frame.IsEmpty()) {
    double xs[4], ys[4];
    cover.Corners(xs, ys);
    for (int k = 0; k < 4; ++k)
      if (xs[k] < frame.Left || xs[k] > frame.Right || ys[k] < frame.Top || ys[k] > frame.Bottom) return false;
  }
  auto meets = [&](const std::vector<TextBox>& boxes) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const TextBox& b) { return cover.Meets(b); });
  };
  return !meets(ps.TextBoxes) && !meets(surface.PageInk().Symbols);
}

bool IsClearOfInk(const DrawingSurface& surface, const TextBox& box) {
  if (box.IsEmpty()) return true;
  const InkLog& ink = surface.PageInk();
  for (const LoggedLine& l : ink.Lines)
    if (l.Kind != LineInk::Grid && Crosses(box, l)) return false;
  return !MeetsAny(box, ink.Symbols);
}

void MoveInside(const TextBox& frame, const TextBox& box, double& dx, double& dy) {
  dx = dy = 0;
  if (frame.IsEmpty() || box.IsEmpty()) return;
  if (box.Right - box.Left <= frame.Right - frame.Left) {
    if (box.Left < frame.Left) dx = frame.Left - box.Left;
    if (box.Right > frame.Right) dx = frame.Right - box.Right;
  }
  if (box.Bottom - box.Top <= frame.Bottom - frame.Top) {
    if (box.Top < frame.Top) dy = frame.Top - box.Top;
    if (box.Bottom > frame.Bottom) dy = frame.Bottom - box.Bottom;
  }
}

}  // namespace cambrel
