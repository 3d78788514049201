#pragma once
// A surface that remembers every call instead of drawing, for tests and for
// looking at what a routine draws. Calls are kept compactly (no allocation per
// call once the buffers have grown) and turned into text on request:
//   "MoveTo 10,20"  "LineTo 30,40"  "Rectangle 1,2,3,4"  "Polygon 1,2 3,4 5,6"
//   "PenColor 255"  "PenWidth 2"  "PenStyle Dash"  "BrushStyle Clear"
//   "Font Arial 12 0 400"  "TextOut 5,6 \"text\""  "ClipRect 0,0,10,10" ...
// Fractional calls keep their values (shown with at most three decimals):
//   "LineF 10.5,20,30,40.25"  "PolygonF 1,2 3,4 5,6"  "EllipseF 1,2,3,4"
//   "TextOutF 5.5,6 0 12.5 \"text\""  (x,y angle em)  "ClipRectF 0,0,10.5,10"
//   "PenWidth 1.5"  "Clear 16775408"

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/TextMeasurer.h"

namespace cambrel {

class RecordingSurface : public DrawingSurface {
 public:
  explicit RecordingSurface(const TextMeasurer& measurer = DefaultTextMeasurer()) : measurer_(measurer) {}

  enum class Kind : std::uint8_t {
    PenColor, PenWidth, PenStyle, PenMode, BrushStyle, BrushColor, Font, TextColor, BackgroundMode,
    BackgroundColor, Transform, MoveTo, LineTo, Rectangle, RoundRect, Ellipse, Pie, Polygon, Polyline, TextOut,
    ClipRect, ResetClip, LineF, PolylineF, PolygonF, EllipseF, PolyBezierF, TextOutF, ClipRectF, Clear,
  };

  struct Call {
    Kind kind;
    std::int32_t v[8];    // fractional calls: v[0] is the first of their values in the real pool
    std::uint32_t first;  // into the point, real-point or text pool
    std::uint32_t count;
  };

  const std::vector<Call>& Calls() const { return calls_; }
  std::size_t Size() const { return calls_.size(); }
  void Clear();
  void Reserve(std::size_t calls, std::size_t points);

  // The calls as text, in order.
  std::vector<std::string> Lines() const;
  std::string Line(std::size_t i) const;
  // Only the calls of these kinds.
  std::vector<std::string> Lines(std::initializer_list<Kind> kinds) const;
  // Text of a TextOut call.
  std::string_view TextOf(const Call& c) const { return std::string_view(texts_).substr(c.first, c.count); }
  // Values of a fractional call: LineF x1 y1 x2 y2, EllipseF and ClipRectF
  // left top right bottom, TextOutF x y angle em; the points of PolylineF,
  // PolygonF and PolyBezierF.
  std::span<const double> ValuesOf(const Call& c) const;
  std::span<const TRealPoint> PointsOf(const Call& c) const;

  // The calls made again on another surface, all of them or the one at `i`:
  // the target ends up with the attributes and draws what was recorded.
  void Replay(DrawingSurface& target) const;
  void ReplayCall(std::size_t i, DrawingSurface& target) const;

 protected:
  void AttributeChanged(Attribute a) override;
  void DoMoveTo(int x, int y) override { Add(Kind::MoveTo, {x, y}); }
  void DoLineTo(int x, int y) override { Add(Kind::LineTo, {x, y}); }
  void DoRectangle(int x1, int y1, int x2, int y2) override { Add(Kind::Rectangle, {x1, y1, x2, y2}); }
  void DoRoundRect(int x1, int y1, int x2, int y2, int w, int h) override {
    Add(Kind::RoundRect, {x1, y1, x2, y2, w, h});
  }
  void DoEllipse(int x1, int y1, int x2, int y2) override { Add(Kind::Ellipse, {x1, y1, x2, y2}); }
  void DoPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
    Add(Kind::Pie, {x1, y1, x2, y2, x3, y3, x4, y4});
  }
  void DoPolygon(std::span<const TPoint> points) override { AddPoints(Kind::Polygon, points); }
  void DoPolyline(std::span<const TPoint> points) override { AddPoints(Kind::Polyline, points); }
  void DoTextOut(int x, int y, std::string_view text) override;
  TextSize DoTextExtent(std::string_view text) override { return measurer_.Measure(Font(), text); }
  TextSize DoTextExtentIn(const TLogFont& font, std::string_view text) override {
    return measurer_.Measure(font, text);
  }
  void DoSetClipRect(int left, int top, int right, int bottom) override {
    Add(Kind::ClipRect, {left, top, right, bottom});
  }
  void DoResetClip() override { Add(Kind::ResetClip, {}); }
  void DoLineF(double x1, double y1, double x2, double y2) override { AddReals(Kind::LineF, {x1, y1, x2, y2}); }
  void DoPolylineF(std::span<const TRealPoint> points) override { AddRealPoints(Kind::PolylineF, points); }
  void DoPolygonF(std::span<const TRealPoint> points) override { AddRealPoints(Kind::PolygonF, points); }
  void DoEllipseF(double left, double top, double right, double bottom) override {
    AddReals(Kind::EllipseF, {left, top, right, bottom});
  }
  void DoPolyBezierF(std::span<const TRealPoint> points) override { AddRealPoints(Kind::PolyBezierF, points); }
  void DoTextOutF(double x, double y, double angle, double em, std::string_view text) override;
  TextSizeF DoTextExtentF(double em, std::string_view text) override { return measurer_.MeasureF(Font(), em, text); }
  void DoSetClipRectF(double left, double top, double right, double bottom) override {
    AddReals(Kind::ClipRectF, {left, top, right, bottom});
  }
  void DoClear(TColor colour) override { Add(Kind::Clear, {static_cast<std::int32_t>(colour)}); }

 private:
  Call& Add(Kind kind, std::initializer_list<std::int32_t> values);
  void AddPoints(Kind kind, std::span<const TPoint> points);
  Call& AddReals(Kind kind, std::initializer_list<double> values);
  void AddRealPoints(Kind kind, std::span<const TRealPoint> points);

  const TextMeasurer& measurer_;
  std::vector<Call> calls_;
  std::vector<TPoint> points_;
  std::vector<double> reals_;
  std::vector<TRealPoint> realPoints_;
  std::string texts_;
  std::vector<TLogFont> fonts_;
  std::vector<SurfaceTransform> transforms_;
};

}  // namespace cambrel
