/*
 * Carries a rubber band from press to release, then either hands the release to the window or lets
 * WindowPictures apply it.
 */
#include "drawing/core/ZoomTool.h"

#include <utility>

namespace cambrel {

ZoomTool::ZoomTool(WindowPictures& pictures, int picture, RubberBand band, PictureCursor cursor)
    : pictures_(pictures), picture_(picture), band_(std::move(band)), cursor_(cursor) {}

void ZoomTool::Press(const PictureMouse& mouse, DrawingSurface&) {
  // An unset Allowed counts as yes.
  if (Allowed && !Allowed()) return;
  band_.Begin(mouse.At);
}

void ZoomTool::Drag(TPoint at, DrawingSurface& over) { band_.Drag(over, at); }

void ZoomTool::Release(const PictureMouse& mouse) {
  if (!band_.Active()) return;
  if (TakesRelease) {
    TakesRelease(band_, mouse);
    band_.Cancel();
    return;
  }
  const BandRelease::Kind kind = pictures_.ApplyBand(picture_, band_, mouse.At, mouse.Button == MouseButton::Left);
  // Marked before Released runs, so the window's handler finds the redraw already requested; a
  // click reaches the handler too.
  if (kind != BandRelease::Kind::Click) pictures_.MarkDue(picture_);
  if (Released) Released(kind);
}

PictureCursor ZoomTool::Cursor() const { return band_.Active() ? PictureCursor::Drag : cursor_; }

}  // namespace cambrel
