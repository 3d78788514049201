/*
 * Works out the area in which labels may stand and the shift that brings a text box into it. An
 * empty frame means no limit throughout: it holds every box and moves none.
 */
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

}  // namespace

TextBox PageFrame(const DrawingSurface& surface, const TPlotState& ps) {
  return Within(ps.PageArea, surface.ClipArea());
}

TextBox LabelFrame(const DrawingSurface& surface, const TPlotState& ps, double inset) {
  const TextBox page = PageFrame(surface, ps);
  // Y grows downwards and the origin is the lower left corner, so the top edge is Yorigin -
  // Ypixels.
  const TextBox plot{static_cast<double>(ps.Xorigin), static_cast<double>(ps.Yorigin) - ps.Ypixels,
                     static_cast<double>(ps.Xorigin) + ps.Xpixels, static_cast<double>(ps.Yorigin)};
  // A page laid out has a plot area of more than a unit inside it.
  if (ps.PageArea.IsEmpty() || ps.Xpixels <= 1 || ps.Ypixels <= 1 || !Holds(ps.PageArea, plot)) return page;
  // A negative inset asks for the default, half the axis line rounded up plus one: width 3 at
  // scale 1 gives 2 + 1 = 3.
  if (inset < 0) inset = std::ceil(ps.AxisLineWidth * ps.PenScale / 2.0) + 1;
  return Within(page, {plot.Left + inset, plot.Top + inset, plot.Right - inset, plot.Bottom - inset});
}

void MoveInside(const TextBox& frame, const TextBox& box, double& dx, double& dy) {
  dx = dy = 0;
  if (frame.IsEmpty() || box.IsEmpty()) return;
  // A box wider than the frame stays put in this direction. One that fits can cross only one side:
  // 90 to 110 in a frame of 0 to 100 gives dx = -10.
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
