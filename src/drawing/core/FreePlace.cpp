#include "drawing/core/FreePlace.h"

#include <algorithm>

namespace cambrel {

bool Holds(const TextBox& frame, const TextBox& box) {
  return frame.IsEmpty() || (box.Left >= frame.Left && box.Right <= frame.Right && box.Top >= frame.Top &&
                             box.Bottom <= frame.Bottom);
}

TextBox LabelFrame(const DrawingSurface& surface, const TPlotState& ps) {
  const TextBox page = ps.PageArea, clip = surface.ClipArea();
  if (page.IsEmpty()) return clip;
  if (clip.IsEmpty()) return page;
  return {std::max(page.Left, clip.Left), std::max(page.Top, clip.Top), std::min(page.Right, clip.Right),
          std::min(page.Bottom, clip.Bottom)};
}

bool IsFreePlace(const DrawingSurface& surface, const TPlotState& ps, const TextBox& box) {
  return !box.IsEmpty() && Holds(LabelFrame(surface, ps), box) && !MeetsAny(box, ps.TextBoxes);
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
