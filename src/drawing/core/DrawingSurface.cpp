#include "drawing/core/DrawingSurface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "drawing/core/CardinalSpline.h"
#include "model/Rounding.h"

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
  const bool changed = penWidth_ != w || penWidthF_ != w;
  penWidth_ = w;
  penWidthF_ = w;
  if (changed) AttributeChanged(Attribute::PenWidth);
}

void DrawingSurface::SetPenWidthF(double w) {
  if (!(w >= 0)) w = 0;
  const int whole = static_cast<int>(std::min<std::int64_t>(Round(w), 1 << 20));
  const bool changed = penWidth_ != whole || penWidthF_ != w;
  penWidth_ = whole;
  penWidthF_ = w;
  if (changed) AttributeChanged(Attribute::PenWidth);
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

TextBox DrawingSurface::OnDevice(const TextBox& box) const {
  if (box.IsEmpty() || transform_.IsIdentity()) return box;
  const SurfaceTransform& t = transform_;
  const double xs[2] = {box.Left, box.Right}, ys[2] = {box.Top, box.Bottom};
  TextBox out;
  for (double x : xs)
    for (double y : ys) {
      const double dx = x * t.M11 + y * t.M21 + t.Dx, dy = x * t.M12 + y * t.M22 + t.Dy;
      out = Enclosing(out, {dx, dy, dx, dy});
    }
  return out;
}

void DrawingSurface::LogRun(double x, double y, double degrees, double em, std::string_view text,
                            bool antiAliased) {
  auto width = [&](std::string_view part) {
    if (part.empty()) return 0.0;
    return antiAliased ? DoTextExtentF(em, part).cx : static_cast<double>(DoTextExtent(part).cx);
  };
  const double height = antiAliased ? DoTextExtentF(em, "0").cy : static_cast<double>(DoTextExtent("0").cy);
  const std::size_t first = text.find_first_not_of(' ');
  const std::string_view ink =
      first == std::string_view::npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') - first + 1);
  const double lead = ink.empty() ? 0 : width(text.substr(0, first));
  const double radians = degrees * std::numbers::pi / 180;
  const double left = x + lead * std::cos(radians), top = y - lead * std::sin(radians);
  const TextBox box = ink.empty() ? TextBox{} : OnDevice(TurnedBox(left, top, width(ink), height, radians));
  textLog_->NoteRun(box, text, antiAliased, OnDevice(ClipArea()));
}

void DrawingSurface::MoveTo(int x, int y) {
  penPos_ = {x, y};
  DoMoveTo(x, y);
}

void DrawingSurface::LineTo(int x, int y) {
  DoLineTo(x, y);
  penPos_ = {x, y};
}

void DrawingSurface::SetClipRect(int left, int top, int right, int bottom) {
  hasClip_ = true;
  clipLeft_ = std::min(left, right), clipRight_ = std::max(left, right);
  clipTop_ = std::min(top, bottom), clipBottom_ = std::max(top, bottom);
  DoSetClipRect(left, top, right, bottom);
}

void DrawingSurface::SetClipRectF(double left, double top, double right, double bottom) {
  hasClip_ = true;
  clipLeft_ = std::min(left, right), clipRight_ = std::max(left, right);
  clipTop_ = std::min(top, bottom), clipBottom_ = std::max(top, bottom);
  DoSetClipRectF(left, top, right, bottom);
}

void DrawingSurface::ResetClip() {
  hasClip_ = false;
  DoResetClip();
}

bool DrawingSurface::IsVisible(double x, double y) const {
  if (!hasClip_) return true;
  return x >= clipLeft_ && x < clipRight_ && y >= clipTop_ && y < clipBottom_;
}

namespace {

int Whole(double v) {
  if (!(v > -1e9)) return -1000000000;  // NaN too
  if (v > 1e9) return 1000000000;
  return static_cast<int>(Round(v));
}

std::vector<TPoint> WholePoints(std::span<const TRealPoint> points) {
  std::vector<TPoint> out;
  out.reserve(points.size());
  for (const TRealPoint& p : points) out.push_back({Whole(p.x), Whole(p.y)});
  return out;
}

}  // namespace

void DrawingSurface::DoLineF(double x1, double y1, double x2, double y2) {
  MoveTo(Whole(x1), Whole(y1));
  LineTo(Whole(x2), Whole(y2));
}

void DrawingSurface::DoPolylineF(std::span<const TRealPoint> points) { DoPolyline(WholePoints(points)); }

void DrawingSurface::DoPolygonF(std::span<const TRealPoint> points) { DoPolygon(WholePoints(points)); }

void DrawingSurface::DoEllipseF(double left, double top, double right, double bottom) {
  DoEllipse(Whole(left), Whole(top), Whole(right), Whole(bottom));
}

void DrawingSurface::DoPolyBezierF(std::span<const TRealPoint> points) {
  DoPolylineF(FlattenBeziers(points, 0.5));
}

void DrawingSurface::DoTextOutF(double x, double y, double angle, double em, std::string_view text) {
  const TLogFont saved = Font();
  TLogFont f = saved;
  f.Height = std::max(1, Whole(em));
  f.Escapement = Whole(angle * 10);
  SetFont(f);
  DoTextOut(Whole(x), Whole(y), text);
  SetFont(saved);
}

TextSize DrawingSurface::DoTextExtentIn(const TLogFont& font, std::string_view text) {
  if (font == Font()) return DoTextExtent(text);
  const TLogFont saved = Font();
  SetFont(font);
  const TextSize size = DoTextExtent(text);
  SetFont(saved);
  return size;
}

TextSizeF DrawingSurface::DoTextExtentF(double em, std::string_view text) {
  const TLogFont saved = Font();
  TLogFont f = saved;
  f.Height = std::max(1, Whole(em));
  f.Escapement = 0;
  SetFont(f);
  const TextSize size = DoTextExtent(text);
  SetFont(saved);
  return {static_cast<double>(size.cx), static_cast<double>(size.cy)};
}

void DrawingSurface::DoSetClipRectF(double left, double top, double right, double bottom) {
  DoSetClipRect(Whole(left), Whole(top), Whole(right), Whole(bottom));
}

}  // namespace cambrel
