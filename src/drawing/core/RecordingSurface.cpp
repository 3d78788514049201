/*
 * Records drawing calls in order, to be replayed on another surface or written out as lines of
 * text. Each call is a small fixed record; points, real numbers, text, fonts and transforms go
 * into shared pools that only grow, and the record keeps where its part begins. ReplayCall and
 * Line read the pools by the same layout that the Add methods and AttributeChanged write, so a
 * change to one kind has to be made in all of them. Calls are only meaningful together with their
 * pools, which is why Clear empties both.
 */
#include "drawing/core/RecordingSurface.h"

#include <algorithm>
#include <cstdio>

namespace cambrel {

namespace {

const char* KindName(RecordingSurface::Kind k) {
  using K = RecordingSurface::Kind;
  switch (k) {
    case K::PenColor: return "PenColor";
    case K::PenWidth: return "PenWidth";
    case K::PenStyle: return "PenStyle";
    case K::PenMode: return "PenMode";
    case K::BrushStyle: return "BrushStyle";
    case K::BrushColor: return "BrushColor";
    case K::Font: return "Font";
    case K::TextColor: return "TextColor";
    case K::BackgroundMode: return "BackgroundMode";
    case K::BackgroundColor: return "BackgroundColor";
    case K::Transform: return "Transform";
    case K::MoveTo: return "MoveTo";
    case K::LineTo: return "LineTo";
    case K::Rectangle: return "Rectangle";
    case K::RoundRect: return "RoundRect";
    case K::Ellipse: return "Ellipse";
    case K::Pie: return "Pie";
    case K::Polygon: return "Polygon";
    case K::Polyline: return "Polyline";
    case K::TextOut: return "TextOut";
    case K::ClipRect: return "ClipRect";
    case K::ResetClip: return "ResetClip";
    case K::LineF: return "LineF";
    case K::PolylineF: return "PolylineF";
    case K::PolygonF: return "PolygonF";
    case K::EllipseF: return "EllipseF";
    case K::PolyBezierF: return "PolyBezierF";
    case K::TextOutF: return "TextOutF";
    case K::ClipRectF: return "ClipRectF";
    case K::Clear: return "Clear";
  }
  // Reached only by a value outside the enum, as the switch names its kinds one by one and has no
  // default.
  return "?";
}

std::string Joined(const std::int32_t* v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    if (i > 0) s.push_back(',');
    s += std::to_string(v[i]);
  }
  return s;
}

// At most three decimals, without trailing zeros: "10.5", "3", "-0.125".
std::string Real(double v) {
  char buf[64];
  // The format writes a decimal point for a finite number, and that stops the loop below:
  // "100.000" shrinks to "100." and then to "100", with the zeros before the point kept.
  std::snprintf(buf, sizeof buf, "%.3f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  // A small negative value such as -0.0004 rounds to "-0.000" and is stripped to "-0"; written as
  // "0" it compares equal to a true zero.
  if (s == "-0") s = "0";
  return s;
}

std::string JoinedReals(std::span<const double> v) {
  std::string s;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i > 0) s.push_back(',');
    s += Real(v[i]);
  }
  return s;
}

}  // namespace

// The calls hold positions in the pools, so all are emptied at once; a pool emptied alone would
// leave calls pointing past its end.
void RecordingSurface::Clear() {
  calls_.clear();
  points_.clear();
  reals_.clear();
  realPoints_.clear();
  texts_.clear();
  fonts_.clear();
  transforms_.clear();
}

// Only room is set aside, for calls and whole-number points; the other pools grow as needed.
void RecordingSurface::Reserve(std::size_t calls, std::size_t points) {
  calls_.reserve(calls);
  points_.reserve(points);
}

// Appends a call with up to eight whole numbers; the rest of `v` stays 0, which ReplayCall relies
// on for the pen width. The reference returned is good only until the next call is added, since
// the vector may move.
RecordingSurface::Call& RecordingSurface::Add(Kind kind, std::initializer_list<std::int32_t> values) {
  Call c{kind, {}, 0, 0};
  std::copy_n(values.begin(), std::min<std::size_t>(values.size(), 8), c.v);
  calls_.push_back(c);
  return calls_.back();
}

void RecordingSurface::AddPoints(Kind kind, std::span<const TPoint> points) {
  Call& c = Add(kind, {});
  // The start is taken before the points are appended, so it is the index of the first of them.
  c.first = static_cast<std::uint32_t>(points_.size());
  c.count = static_cast<std::uint32_t>(points.size());
  points_.insert(points_.end(), points.begin(), points.end());
}

// Keeps the place of the numbers in `v`: v[0] is the start in the pool and v[1] how many there
// are. `first` and `count` stay free for a text, so DoTextOutF can store both with one call.
RecordingSurface::Call& RecordingSurface::AddReals(Kind kind, std::initializer_list<double> values) {
  Call& c = Add(kind, {static_cast<std::int32_t>(reals_.size())});
  c.v[1] = static_cast<std::int32_t>(values.size());
  reals_.insert(reals_.end(), values.begin(), values.end());
  return c;
}

void RecordingSurface::AddRealPoints(Kind kind, std::span<const TRealPoint> points) {
  Call& c = Add(kind, {});
  c.first = static_cast<std::uint32_t>(realPoints_.size());
  c.count = static_cast<std::uint32_t>(points.size());
  realPoints_.insert(realPoints_.end(), points.begin(), points.end());
}

// Covers the kinds written by AddReals. A fractional pen width also lies in the real pool, but
// with another meaning of v[1], so it is read directly where needed. The span looks into the pool
// and does not outlast further recording or Clear.
std::span<const double> RecordingSurface::ValuesOf(const Call& c) const {
  switch (c.kind) {
    case Kind::LineF:
    case Kind::EllipseF:
    case Kind::ClipRectF:
    case Kind::TextOutF:
      return std::span<const double>(reals_).subspan(static_cast<std::size_t>(c.v[0]),
                                                     static_cast<std::size_t>(c.v[1]));
    default:
      return {};
  }
}

// For the kinds written by AddRealPoints; any other kind gives an empty span, as its `first` and
// `count` do not refer to this pool.
std::span<const TRealPoint> RecordingSurface::PointsOf(const Call& c) const {
  switch (c.kind) {
    case Kind::PolylineF:
    case Kind::PolygonF:
    case Kind::PolyBezierF:
      return std::span<const TRealPoint>(realPoints_).subspan(c.first, c.count);
    default:
      return {};
  }
}

void RecordingSurface::Replay(DrawingSurface& target) const {
  // The order matters: a pen, font, clip or transform holds for the calls that follow it.
  for (std::size_t i = 0; i < calls_.size(); ++i) ReplayCall(i, target);
}

void RecordingSurface::ReplayCall(std::size_t i, DrawingSurface& target) const {
  // An index past the end throws std::out_of_range.
  const Call& c = calls_.at(i);
  const std::int32_t* v = c.v;
  // A lambda, so that `first` and `count` are read as a range of points only for the two kinds
  // where they are one.
  const auto wholePoints = [&] { return std::span<const TPoint>(points_).subspan(c.first, c.count); };
  switch (c.kind) {
    case Kind::PenColor: target.SetPenColor(static_cast<TColor>(v[0])); break;
    case Kind::PenWidth:
      // v[1] tells the two forms apart: at 1, v[0] is an index into the real pool, otherwise it is
      // the width itself.
      if (v[1] == 1)
        target.SetPenWidthF(reals_[static_cast<std::size_t>(v[0])]);
      else
        target.SetPenWidth(v[0]);
      break;
    case Kind::PenStyle: target.SetPenStyle(static_cast<PenStyle>(v[0])); break;
    case Kind::PenMode: target.SetPenMode(static_cast<PenMode>(v[0])); break;
    case Kind::BrushStyle: target.SetBrushStyle(static_cast<BrushStyle>(v[0])); break;
    case Kind::BrushColor: target.SetBrushColor(static_cast<TColor>(v[0])); break;
    case Kind::Font: target.SetFont(fonts_[static_cast<std::size_t>(v[0])]); break;
    case Kind::TextColor: target.SetTextColor(static_cast<TColor>(v[0])); break;
    case Kind::BackgroundMode: target.SetBackgroundMode(static_cast<BackgroundMode>(v[0])); break;
    case Kind::BackgroundColor: target.SetBackgroundColor(static_cast<TColor>(v[0])); break;
    case Kind::Transform: target.SetTransform(transforms_[static_cast<std::size_t>(v[0])]); break;
    case Kind::MoveTo: target.MoveTo(v[0], v[1]); break;
    case Kind::LineTo: target.LineTo(v[0], v[1]); break;
    case Kind::Rectangle: target.Rectangle(v[0], v[1], v[2], v[3]); break;
    case Kind::RoundRect: target.RoundRect(v[0], v[1], v[2], v[3], v[4], v[5]); break;
    case Kind::Ellipse: target.Ellipse(v[0], v[1], v[2], v[3]); break;
    case Kind::Pie: target.Pie(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
    case Kind::Polygon: target.Polygon(wholePoints()); break;
    case Kind::Polyline: target.Polyline(wholePoints()); break;
    case Kind::TextOut: target.TextOut(v[0], v[1], TextOf(c)); break;
    case Kind::ClipRect: target.SetClipRect(v[0], v[1], v[2], v[3]); break;
    case Kind::ResetClip: target.ResetClip(); break;
    case Kind::LineF: {
      const auto r = ValuesOf(c);
      target.LineF(r[0], r[1], r[2], r[3]);
      break;
    }
    case Kind::PolylineF: target.PolylineF(PointsOf(c)); break;
    case Kind::PolygonF: target.PolygonF(PointsOf(c)); break;
    case Kind::EllipseF: {
      const auto r = ValuesOf(c);
      target.EllipseF(r[0], r[1], r[2], r[3]);
      break;
    }
    case Kind::PolyBezierF: target.PolyBezierF(PointsOf(c)); break;
    case Kind::TextOutF: {
      const auto r = ValuesOf(c);
      target.TextOutF(r[0], r[1], r[2], r[3], TextOf(c));
      break;
    }
    case Kind::ClipRectF: {
      const auto r = ValuesOf(c);
      target.SetClipRectF(r[0], r[1], r[2], r[3]);
      break;
    }
    case Kind::Clear: target.Clear(static_cast<TColor>(v[0])); break;
  }
}

void RecordingSurface::DoTextOutF(double x, double y, double angle, double em, std::string_view text) {
  // `c` stays valid through the lines below, as they add to the text pool and not to the calls.
  Call& c = AddReals(Kind::TextOutF, {x, y, angle, em});
  c.first = static_cast<std::uint32_t>(texts_.size());
  c.count = static_cast<std::uint32_t>(text.size());
  texts_.append(text);
}

void RecordingSurface::DoTextOut(int x, int y, std::string_view text) {
  Call& c = Add(Kind::TextOut, {x, y});
  c.first = static_cast<std::uint32_t>(texts_.size());
  c.count = static_cast<std::uint32_t>(text.size());
  // The characters are copied into the pool, so the caller's text need not outlive this call.
  texts_.append(text);
}

// Takes the new value from the surface's own getters, so it has to run after the attribute has
// been set. Each change becomes a call of its own, in its place among the drawing calls.
void RecordingSurface::AttributeChanged(Attribute a) {
  switch (a) {
    case Attribute::PenColor:
      Add(Kind::PenColor, {static_cast<std::int32_t>(PenColor())});
      break;
    case Attribute::PenWidth:
      // A fractional width is kept in the real pool (v[1] = 1).
      if (PenWidthF() == PenWidth()) {
        Add(Kind::PenWidth, {PenWidth()});
      } else {
        // The index is read before the number is appended, so it names the new entry; the same
        // holds for fonts and transforms below. A width of 1.5 with 10 numbers in the pool is
        // recorded as {10, 1}.
        Add(Kind::PenWidth, {static_cast<std::int32_t>(reals_.size()), 1});
        reals_.push_back(PenWidthF());
      }
      break;
    case Attribute::PenStyle:
      Add(Kind::PenStyle, {static_cast<std::int32_t>(CurrentPenStyle())});
      break;
    case Attribute::PenMode:
      Add(Kind::PenMode, {static_cast<std::int32_t>(CurrentPenMode())});
      break;
    case Attribute::BrushStyle:
      Add(Kind::BrushStyle, {static_cast<std::int32_t>(CurrentBrushStyle())});
      break;
    case Attribute::BrushColor:
      Add(Kind::BrushColor, {static_cast<std::int32_t>(BrushColor())});
      break;
    case Attribute::Font:
      Add(Kind::Font, {static_cast<std::int32_t>(fonts_.size())});
      // The whole font is copied at each change, so later changes leave the earlier calls as they
      // were.
      fonts_.push_back(Font());
      break;
    case Attribute::TextColor:
      Add(Kind::TextColor, {static_cast<std::int32_t>(TextColor())});
      break;
    case Attribute::BackgroundMode:
      Add(Kind::BackgroundMode, {static_cast<std::int32_t>(CurrentBackgroundMode())});
      break;
    case Attribute::BackgroundColor:
      Add(Kind::BackgroundColor, {static_cast<std::int32_t>(BackgroundColor())});
      break;
    case Attribute::Transform:
      Add(Kind::Transform, {static_cast<std::int32_t>(transforms_.size())});
      transforms_.push_back(Transform());
      break;
  }
}

// Writes one call as its kind, a blank and its values, for example "MoveTo 10,20". Real numbers go
// through Real and are cut to three decimals, so the text is for reading and comparing and does
// not hold every digit that a replay uses.
std::string RecordingSurface::Line(std::size_t i) const {
  const Call& c = calls_.at(i);
  std::string s = KindName(c.kind);
  s.push_back(' ');
  switch (c.kind) {
    case Kind::PenStyle: {
      // Indexed by the recorded value, so the names have to follow the order of PenStyle and cover
      // each of its values.
      static const char* names[] = {"Solid", "Dash", "Dot"};
      s += names[c.v[0]];
      break;
    }
    case Kind::PenMode:
      // Only 0 is told apart here and in the two cases below; any other value gets the second
      // name.
      s += c.v[0] == 0 ? "Copy" : "NotXor";
      break;
    case Kind::BrushStyle:
      s += c.v[0] == 0 ? "Clear" : "Solid";
      break;
    case Kind::BackgroundMode:
      s += c.v[0] == 0 ? "Transparent" : "Opaque";
      break;
    case Kind::Font: {
      const TLogFont& f = fonts_[c.v[0]];
      // Face name, height, escapement and weight stand for the font; two fonts that differ only
      // elsewhere give the same line.
      s += f.FaceName + " " + std::to_string(f.Height) + " " + std::to_string(f.Escapement) + " " +
           std::to_string(f.Weight);
      break;
    }
    case Kind::Transform: {
      const SurfaceTransform& t = transforms_[c.v[0]];
      s += std::to_string(t.M11) + "," + std::to_string(t.M12) + "," + std::to_string(t.M21) + "," +
           std::to_string(t.M22) + "," + std::to_string(t.Dx) + "," + std::to_string(t.Dy);
      break;
    }
    case Kind::MoveTo:
    case Kind::LineTo:
      s += Joined(c.v, 2);
      break;
    case Kind::Rectangle:
    case Kind::Ellipse:
    case Kind::ClipRect:
      s += Joined(c.v, 4);
      break;
    case Kind::RoundRect:
      s += Joined(c.v, 6);
      break;
    case Kind::Pie:
      s += Joined(c.v, 8);
      break;
    case Kind::Polygon:
    case Kind::Polyline:
      for (std::uint32_t k = 0; k < c.count; ++k) {
        if (k > 0) s.push_back(' ');
        const TPoint& p = points_[c.first + k];
        s += std::to_string(p.x) + "," + std::to_string(p.y);
      }
      break;
    case Kind::TextOut:
      s += Joined(c.v, 2) + " \"" + std::string(TextOf(c)) + "\"";
      break;
    case Kind::ResetClip:
      // There are no values to write, so the blank added after the name is taken off again.
      s.pop_back();
      break;
    case Kind::PenWidth:
      // A fractional width is looked up in the real pool, as in ReplayCall; printing v[0] there
      // would show the index instead.
      s += c.v[1] == 1 ? Real(reals_[static_cast<std::size_t>(c.v[0])]) : std::to_string(c.v[0]);
      break;
    case Kind::LineF:
    case Kind::EllipseF:
    case Kind::ClipRectF:
      s += JoinedReals(ValuesOf(c));
      break;
    case Kind::PolylineF:
    case Kind::PolygonF:
    case Kind::PolyBezierF: {
      const auto pts = PointsOf(c);
      for (std::size_t k = 0; k < pts.size(); ++k) {
        if (k > 0) s.push_back(' ');
        s += Real(pts[k].x) + "," + Real(pts[k].y);
      }
      break;
    }
    case Kind::TextOutF: {
      const auto v = ValuesOf(c);
      s += Real(v[0]) + "," + Real(v[1]) + " " + Real(v[2]) + " " + Real(v[3]) + " \"" + std::string(TextOf(c)) + "\"";
      break;
    }
    // The colours and Clear have a single value in v[0], written as a plain decimal number. A new
    // kind without a case of its own would also end here and show no more than that.
    default:
      s += std::to_string(c.v[0]);
      break;
  }
  return s;
}

std::vector<std::string> RecordingSurface::Lines() const {
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (std::size_t i = 0; i < calls_.size(); ++i) out.push_back(Line(i));
  return out;
}

// The chosen calls keep their recorded order, whatever the order of `kinds`; an empty list gives
// no lines.
std::vector<std::string> RecordingSurface::Lines(std::initializer_list<Kind> kinds) const {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < calls_.size(); ++i)
    if (std::find(kinds.begin(), kinds.end(), calls_[i].kind) != kinds.end()) out.push_back(Line(i));
  return out;
}

}  // namespace cambrel
