/*
 * Holds the state shared by every back end and notes what is drawn before handing it on. A setter
 * stores a value and calls AttributeChanged if it differs. A figure call first sends its edges, in
 * call coordinates, to InkLine, which clips them, takes them onto the device and adds them to the
 * caller's log, the page's ink or the box of the current symbol; then the matching Do* hook draws.
 * The fractional hooks at the end are defaults that round onto the whole-unit ones, so a back end
 * may override just those it can do better.
 */
#include "drawing/core/DrawingSurface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "drawing/core/CardinalSpline.h"
#include "drawing/core/LabelEngine.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {
// The comparison comes first so that setting the same value again returns false and the back end
// is not told to rebuild a pen, brush or font it already has.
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
  // Both widths are compared: after SetPenWidthF(2.4) the whole width is already 2, yet
  // SetPenWidth(2) must still report a change because the fraction goes.
  const bool changed = penWidth_ != w || penWidthF_ != w;
  penWidth_ = w;
  penWidthF_ = w;
  if (changed) AttributeChanged(Attribute::PenWidth);
}

void DrawingSurface::SetPenWidthF(double w) {
  // Written as a negated test so that NaN becomes 0 along with the negative widths.
  if (!(w >= 0)) w = 0;
  // The cap is applied while the value is still 64 bits wide, so the cast to int cannot overflow.
  // Only the whole width is capped; penWidthF_ keeps w.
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
// The clip rectangle and pen position stay in call coordinates and are not converted here. Ink is
// taken onto the device when it is noted, so lines already in a log keep the transform of their
// time.
void DrawingSurface::SetTransform(const SurfaceTransform& t) {
  if (Assign(transform_, t)) AttributeChanged(Attribute::Transform);
}

// All four corners are needed because a turn can make any of them the outermost. With M11=0,
// M12=1, M21=-1, M22=0 the box (0,0)-(10,4) becomes (-4,0)-(0,10). An empty box is returned as it
// is, since moving its corners would make it look like a place on the page.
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

TRealPoint DrawingSurface::PointOnDevice(double x, double y) const {
  const SurfaceTransform& t = transform_;
  return {x * t.M11 + y * t.M21 + t.Dx, x * t.M12 + y * t.M22 + t.Dy};
}

// Runs before the text is drawn and measures with the current font, so the font must be set by
// then. A text that is empty or all blanks is still noted, with both boxes left empty.
void DrawingSurface::LogRun(double x, double y, double degrees, double em, std::string_view text,
                            bool antiAliased) {
  auto width = [&](std::string_view part) {
    if (part.empty()) return 0.0;
    return antiAliased ? DoTextExtentF(em, part).cx : static_cast<double>(DoTextExtent(part).cx);
  };
  // The height is taken from "0" rather than the text, so it does not depend on which characters
  // the run holds.
  const double height = antiAliased ? DoTextExtentF(em, "0").cy : static_cast<double>(DoTextExtent("0").cy);
  const std::size_t first = text.find_first_not_of(' ');
  const std::string_view ink =
      first == std::string_view::npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') - first + 1);
  const double lead = ink.empty() ? 0 : width(text.substr(0, first));
  const double radians = degrees * std::numbers::pi / 180;
  // Leading blanks move the start along the turned baseline; the sine is subtracted because y
  // grows downwards. With a lead of 5 at 90 degrees the start goes from (x, y) to (x, y-5).
  const double left = x + lead * std::cos(radians), top = y - lead * std::sin(radians);
  TextBox box, along;
  double angle = 0;
  if (!ink.empty()) {
    const double w = width(ink), c = std::cos(radians), sn = std::sin(radians);
    box = OnDevice(TurnedBox(left, top, w, height, radians));
    // The corners on the device give the angle there and the box in the
    // turned frame.
    const TRealPoint corners[4] = {PointOnDevice(left, top), PointOnDevice(left + w * c, top - w * sn),
                                   PointOnDevice(left + height * sn, top + height * c),
                                   PointOnDevice(left + w * c + height * sn, top - w * sn + height * c)};
    // Measured between the two top corners on the device, because an uneven scale changes the
    // angle: a run at 45 degrees with x doubled lies at about 26.6 degrees there. The y difference
    // is negated to keep counter-clockwise positive.
    angle = std::atan2(-(corners[1].y - corners[0].y), corners[1].x - corners[0].x);
    for (const TRealPoint& p : corners) {
      double u = 0, v = 0;
      TurnedFrame(p.x, p.y, angle, u, v);
      along = Enclosing(along, {u, v, u, v});
    }
  }
  inkLog_->NoteRun(box, angle, along, text, antiAliased, OnDevice(ClipArea()));
}

// Does nothing while quiet_ or muted_ is raised. Clipping is done before the transform because the
// clip edges are in call coordinates.
void DrawingSurface::InkLine(double x1, double y1, double x2, double y2) {
  if (!Inking() || quiet_ > 0 || muted_ > 0) return;
  if (hasClip_) {
    // The part within the clip (Liang-Barsky).
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    // p is how fast the line moves out over an edge and q how far inside that edge it starts. A
    // negative p enters and raises t0, a positive p leaves and lowers t1, and p of 0 runs
    // parallel, so only its side counts. From x=-10 to 30 with a clip of 0 to 20, t0 becomes 0.25
    // and t1 0.75.
    auto within = [&](double p, double q) {
      if (p == 0) return q >= 0;
      const double r = q / p;
      if (p < 0) {
        if (r > t1) return false;
        t0 = std::max(t0, r);
      } else {
        if (r < t0) return false;
        t1 = std::min(t1, r);
      }
      return true;
    };
    if (!within(-dx, x1 - clipLeft_) || !within(dx, clipRight_ - x1) || !within(-dy, y1 - clipTop_) ||
        !within(dy, clipBottom_ - y1))
      return;
    // The new start waits in ax and ay because the new end is still worked out from the old x1 and
    // y1.
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx, y2 = y1 + t1 * dy;
    x1 = ax, y1 = ay;
  }
  const TRealPoint a = PointOnDevice(x1, y1), b = PointOnDevice(x2, y2);
  // Within a symbol each line widens the symbol's box, and is noted as a line of its own only if
  // symbolLines_ is set.
  if (symbolDepth_ > 0) {
    symbol_ = Enclosing(symbol_, {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    if (!symbolLines_) return;
  }
  // A marker's lines are no piece of a data line.
  const int dataLine = symbolDepth_ > 0 ? 0 : dataLine_;
  const LoggedLine line{lineKind_, a.x, a.y, b.x, b.y, dataLine};
  if (inkLog_) inkLog_->Lines.push_back(line);
  if (keepPageInk_) pageInk_.Lines.push_back(line);
  // (A leader is no piece of its line.)
  if (dataLine > 0 && lineKind_ != LineInk::Leader)
    for (InkLog* log : {inkLog_, keepPageInk_ ? &pageInk_ : nullptr})
      if (log && !log->DataLines.empty() && log->DataLines.back().Id == dataLine_)
        log->DataLines.back().Extend(a.x, a.y, b.x, b.y);
}

// The number is cleared first, so that without ink the lines that follow belong to no data line.
// Otherwise both logs get an entry with the same Id, counted from 1 and not restarted when the
// page ink is cleared.
int DrawingSurface::BeginDataLine(double value, LineFamily family) {
  dataLine_ = 0;
  if (!Inking()) return 0;
  dataLine_ = ++dataLineCount_;
  LoggedDataLine line;
  line.Id = dataLine_;
  line.Family = family;
  line.Value = value;
  if (inkLog_) inkLog_->DataLines.push_back(line);
  if (keepPageInk_) pageInk_.DataLines.push_back(line);
  return dataLine_;
}

// Widens the extent of the current data line without adding a line. A log whose last entry is
// another data line is skipped, as one set after BeginDataLine would be.
void DrawingSurface::InkDataPoint(double x, double y) {
  if (dataLine_ == 0) return;
  const TRealPoint p = PointOnDevice(x, y);
  for (InkLog* log : {inkLog_, keepPageInk_ ? &pageInk_ : nullptr})
    if (log && !log->DataLines.empty() && log->DataLines.back().Id == dataLine_)
      log->DataLines.back().Extend(p.x, p.y, p.x, p.y);
}

void DrawingSurface::OweLabel(int dataLine) {
  for (InkLog* log : {inkLog_, keepPageInk_ ? &pageInk_ : nullptr})
    if (log)
      if (LoggedDataLine* l = log->DataLine(dataLine)) l->LabelDue = true;
}

// The box is stored as given, so it must already be in device coordinates, as symbol_ is.
void DrawingSurface::NoteSymbol(const TextBox& box) {
  if (inkLog_) inkLog_->Symbols.push_back(box);
  if (keepPageInk_) pageInk_.Symbols.push_back(box);
}

void DrawingSurface::StartPageInk() {
  // A page laid out after labels were handed over is a further diagram of
  // the same picture, whose labels are placed at its end: the page keeps
  // the ink of both.
  if (!labels_ || labels_->Empty()) pageInk_.Clear();
  // From here on Inking() is true even when no log is set.
  keepPageInk_ = true;
}

void DrawingSurface::InkBox(double x1, double y1, double x2, double y2) {
  const TRealPoint corners[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  InkPoints(std::span<const TRealPoint>(corners), true);
}

void DrawingSurface::InkFilledBox(double x1, double y1, double x2, double y2) {
  // The cover is noted before the outline, so the box's own edges come after it. With a clip only
  // the part within it covers: a box from 0 to 100 under a clip from 20 to 50 hides 20 to 50. For
  // the page the covers wait until PageInk() applies them.
  if (brushStyle_ == BrushStyle::Solid && symbolDepth_ == 0 && quiet_ == 0 && muted_ == 0) {
    TextBox box = OnDevice({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    const TextBox clip = OnDevice(ClipArea());
    if (hasClip_)
      box = {std::max(box.Left, clip.Left), std::max(box.Top, clip.Top), std::min(box.Right, clip.Right),
             std::min(box.Bottom, clip.Bottom)};
    if (inkLog_) inkLog_->NoteCover(box);
    if (keepPageInk_) pageInk_.NoteCoverLater(box);
  }
  InkBox(x1, y1, x2, y2);
}

namespace {
// The corners of the polygon an ellipse's ink is noted as, on the unit
// circle: worked out once (a page of symbols notes hundreds of ellipses).
constexpr int EllipseSides = 16;
// Seventeen entries for sixteen sides, 22.5 degrees apart, the last repeating the first but for
// rounding. Entry 4 is (0, 1), the lowest point on the page.
struct UnitCircle {
  double cos[EllipseSides + 1], sin[EllipseSides + 1];
  UnitCircle() {
    for (int i = 0; i <= EllipseSides; ++i) {
      const double a = 2 * std::numbers::pi * i / EllipseSides;
      cos[i] = std::cos(a), sin[i] = std::sin(a);
    }
  }
};
}  // namespace

// The sides are chords, so the noted ink lies inside the true curve by at most about 2% of the
// radius. Swapped corners only make a radius negative, which mirrors the polygon.
void DrawingSurface::InkEllipse(double x1, double y1, double x2, double y2) {
  static const UnitCircle circle;
  const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, rx = (x2 - x1) / 2, ry = (y2 - y1) / 2;
  // (From the right-hand end round to a corner as near it: the last side
  // ends where the turn of a whole circle, rounded, puts it.)
  TRealPoint corners[EllipseSides + 1] = {{cx + rx, cy}};
  for (int i = 1; i <= EllipseSides; ++i) corners[i] = {cx + rx * circle.cos[i], cy + ry * circle.sin[i]};
  InkPoints(std::span<const TRealPoint>(corners), false);
}

// InkPoints comes here only while SymbolBoxOnly() holds, so there is no clip to respect. The early
// return also guards points[0] against an empty span.
template <class Point>
void DrawingSurface::EncloseInSymbol(std::span<const Point> points) {
  // (A single point is no edge.)
  if (points.size() < 2) return;
  const TRealPoint first = PointOnDevice(points[0].x, points[0].y);
  TextBox box{first.x, first.y, first.x, first.y};
  for (std::size_t i = 1; i < points.size(); ++i) {
    const TRealPoint p = PointOnDevice(points[i].x, points[i].y);
    box = {std::min(box.Left, p.x), std::min(box.Top, p.y), std::max(box.Right, p.x), std::max(box.Bottom, p.y)};
  }
  symbol_ = Enclosing(symbol_, box);
}

template <class Point>
void DrawingSurface::InkPoints(std::span<const Point> points, bool closed) {
  if (SymbolBoxOnly()) return EncloseInSymbol(points);
  for (std::size_t i = 1; i < points.size(); ++i)
    InkLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
  // Two points make a single edge; closing them would note the same line a second time.
  if (closed && points.size() > 2) InkLine(points.back().x, points.back().y, points.front().x, points.front().y);
}

void DrawingSurface::Polygon(std::span<const TPoint> points) {
  if (Inking()) InkPoints(points, true);
  DoPolygon(points);
}

void DrawingSurface::Polyline(std::span<const TPoint> points) {
  if (Inking()) InkPoints(points, false);
  DoPolyline(points);
}

// The default DoLineF draws through MoveTo and LineTo, and LineTo notes its line too; quiet_
// silences that second note. The other fractional calls need no such count, as their defaults go
// straight to hooks that note nothing.
void DrawingSurface::LineF(double x1, double y1, double x2, double y2) {
  if (Inking()) InkLine(x1, y1, x2, y2);
  ++quiet_;
  DoLineF(x1, y1, x2, y2);
  --quiet_;
}

void DrawingSurface::PolylineF(std::span<const TRealPoint> points) {
  if (Inking()) InkPoints(points, false);
  DoPolylineF(points);
}

void DrawingSurface::PolygonF(std::span<const TRealPoint> points) {
  if (Inking()) InkPoints(points, true);
  DoPolygonF(points);
}

// The curve is noted as the polyline that the default DoPolyBezierF draws, flattened with the same
// 0.5, even if a back end draws true curves.
void DrawingSurface::PolyBezierF(std::span<const TRealPoint> points) {
  if (Inking()) {
    const std::vector<TRealPoint> flat = FlattenBeziers(points, 0.5);
    InkPoints(std::span<const TRealPoint>(flat), false);
  }
  DoPolyBezierF(points);
}

void DrawingSurface::MoveTo(int x, int y) {
  penPos_ = {x, y};
  DoMoveTo(x, y);
}

// penPos_ must move last, as InkLine needs the old position for the start of the line.
void DrawingSurface::LineTo(int x, int y) {
  if (Inking()) InkLine(penPos_.x, penPos_.y, x, y);
  DoLineTo(x, y);
  penPos_ = {x, y};
}

// The edges are put in order here because InkLine and IsVisible rely on left <= right and top <=
// bottom; the hook gets them as passed.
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

// The left and top edges count as inside, the right and bottom ones do not: with a clip from 0 to
// 100, x=0 is visible and x=100 is not.
bool DrawingSurface::IsVisible(double x, double y) const {
  if (!hasClip_) return true;
  return x >= clipLeft_ && x < clipRight_ && y >= clipTop_ && y < clipBottom_;
}

namespace {

// Limits the value before the cast, since converting a double beyond the range of int is
// undefined: 3e9 gives 1000000000.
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

// Uses the public calls, so penPos_ ends at the rounded second point.
void DrawingSurface::DoLineF(double x1, double y1, double x2, double y2) {
  MoveTo(Whole(x1), Whole(y1));
  LineTo(Whole(x2), Whole(y2));
}

// The rounded points live only until DoPolyline returns, so a hook must not keep the span.
void DrawingSurface::DoPolylineF(std::span<const TRealPoint> points) { DoPolyline(WholePoints(points)); }

void DrawingSurface::DoPolygonF(std::span<const TRealPoint> points) { DoPolygon(WholePoints(points)); }

void DrawingSurface::DoEllipseF(double left, double top, double right, double bottom) {
  DoEllipse(Whole(left), Whole(top), Whole(right), Whole(bottom));
}

// Goes on through the virtual DoPolylineF, so a back end that overrides only that one still gets
// the flattened curve with its fractions.
void DrawingSurface::DoPolyBezierF(std::span<const TRealPoint> points) {
  DoPolylineF(FlattenBeziers(points, 0.5));
}

void DrawingSurface::DoTextOutF(double x, double y, double angle, double em, std::string_view text) {
  // A copy, not a reference: Font() refers to the very field that SetFont overwrites.
  const TLogFont saved = Font();
  TLogFont f = saved;
  f.Height = std::max(1, Whole(em));
  // Escapement is in tenths of a degree, so an angle of 12.34 becomes 123. The height is kept at 1
  // or more, even for an em of 0 or NaN.
  f.Escapement = Whole(angle * 10);
  SetFont(f);
  DoTextOut(Whole(x), Whole(y), text);
  SetFont(saved);
}

TextSize DrawingSurface::DoTextExtentIn(const TLogFont& font, std::string_view text) {
  // With the font already current, two font changes and their AttributeChanged calls are saved.
  if (font == Font()) return DoTextExtent(text);
  const TLogFont saved = Font();
  SetFont(font);
  const TextSize size = DoTextExtent(text);
  SetFont(saved);
  return size;
}

// Measures unturned, at the rounded em height, so ems of 12.4 and 12 give the same size here.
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

// Only the back end gets rounded edges; SetClipRectF has already kept the fractional ones for
// InkLine and IsVisible.
void DrawingSurface::DoSetClipRectF(double left, double top, double right, double bottom) {
  DoSetClipRect(Whole(left), Whole(top), Whole(right), Whole(bottom));
}

}  // namespace cambrel
