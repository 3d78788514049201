#include "drawing/core/DrawingSurface.h"

namespace cambrel {

namespace {
template <typename T>
bool Assign(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}
}  // namespace

void DrawingSurface::SetPenColor(TColor c) {
  if (Assign(penColor_, c)) AttributeChanged(Attribute::PenColor);
}
void DrawingSurface::SetPenWidth(int w) {
  if (Assign(penWidth_, w)) AttributeChanged(Attribute::PenWidth);
}
void DrawingSurface::SetPenStyle(PenStyle s) {
  if (Assign(penStyle_, s)) AttributeChanged(Attribute::PenStyle);
}
void DrawingSurface::SetPenMode(PenMode m) {
  if (Assign(penMode_, m)) AttributeChanged(Attribute::PenMode);
}
void DrawingSurface::SetBrushStyle(BrushStyle s) {
  if (Assign(brushStyle_, s)) AttributeChanged(Attribute::BrushStyle);
}
void DrawingSurface::SetBrushColor(TColor c) {
  if (Assign(brushColor_, c)) AttributeChanged(Attribute::BrushColor);
}
void DrawingSurface::SetFont(const TLogFont& f) {
  if (Assign(font_, f)) AttributeChanged(Attribute::Font);
}
void DrawingSurface::SetTextColor(TColor c) {
  if (Assign(textColor_, c)) AttributeChanged(Attribute::TextColor);
}
void DrawingSurface::SetBackgroundMode(BackgroundMode m) {
  if (Assign(backgroundMode_, m)) AttributeChanged(Attribute::BackgroundMode);
}
void DrawingSurface::SetBackgroundColor(TColor c) {
  if (Assign(backgroundColor_, c)) AttributeChanged(Attribute::BackgroundColor);
}
void DrawingSurface::SetTransform(const SurfaceTransform& t) {
  if (Assign(transform_, t)) AttributeChanged(Attribute::Transform);
}

void DrawingSurface::MoveTo(int x, int y) {
  penPos_ = {x, y};
  DoMoveTo(x, y);
}

void DrawingSurface::LineTo(int x, int y) {
  DoLineTo(x, y);
  penPos_ = {x, y};
}

}  // namespace cambrel
