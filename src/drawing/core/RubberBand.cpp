/*
 * Follows one drag from Begin through any number of Drag calls to Release, which turns the two
 * corner pixels into plot ranges. The press point stays fixed in origin_, while movePt_ holds the
 * corner last drawn, which the next Drag needs to erase it. Release and Cancel do not touch the
 * canvas, so the last rectangle is left to the caller.
 */
#include "drawing/core/RubberBand.h"

#include <cstdlib>
#include <utility>

#include "drawing/core/PlotScale.h"

namespace cambrel {

bool BandClickRule::IsClick(TPoint from, TPoint to) const {
  const bool nearX = std::abs(from.x - to.x) <= Pixels, nearY = std::abs(from.y - to.y) <= Pixels;
  // From (100,100) to (121,102) only nearY holds: a click with EitherWay, a zoom without it.
  return EitherWay ? nearX || nearY : nearX && nearY;
}

RubberBand::RubberBand(BandClickRule rule, TColor color, int width) : rule_(rule), color_(color), width_(width) {}

void RubberBand::Begin(TPoint at) {
  active_ = true;
  origin_ = movePt_ = at;
}

void RubberBand::Drag(DrawingSurface& canvas, TPoint at) {
  if (!active_) return;
  canvas.SetPenMode(PenMode::NotXor);
  canvas.SetPenColor(color_);
  canvas.SetPenWidth(width_);
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.Rectangle(origin_.x, origin_.y, movePt_.x, movePt_.y);
  canvas.Rectangle(origin_.x, origin_.y, at.x, at.y);
  canvas.SetPenMode(PenMode::Copy);
  movePt_ = at;
}

BandRelease RubberBand::Release(const TPlotScale& scale, TPoint at, bool leftButton) {
  BandRelease r;
  const bool wasActive = std::exchange(active_, false);
  if (!wasActive) return r;
  if (!leftButton) {
    r.Result = BandRelease::Kind::OtherButton;
    return r;
  }
  if (rule_.IsClick(origin_, at)) return r;
  r.Result = BandRelease::Kind::Zoom;
  PlotRange& z = r.Ranges;
  FromPixelX(scale, origin_.x, z.XMin);
  FromPixelX(scale, at.x, z.XMax);
  FromPixelY(scale, origin_.y, z.YMin);
  FromPixelY(scale, at.y, z.YMax);
  // A band can be dragged towards any corner, so either pair may come out descending.
  if (z.XMin > z.XMax) std::swap(z.XMin, z.XMax);
  if (z.YMin > z.YMax) std::swap(z.YMin, z.YMax);
  return r;
}

}  // namespace cambrel
