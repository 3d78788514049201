/*
 * Runs a picture's drawing once and keeps the bare primitives it issues, so that the same painting
 * can be repeated without the picture's own computation. FloorCollector takes the place of the
 * real surface: it groups line segments by pen, notes where each marker sits and stores texts with
 * their font, colour and angle. The constructor then paints the first marker into a small image,
 * which stands for every marker of the picture. Paint replays lines, markers and texts in that
 * order and works only on what the constructor stored.
 */
#include "FloorPicture.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "drawing/core/CardinalSpline.h"
#include "drawing/qt/QtSurface.h"
#include "drawing/qt/QtText.h"

namespace cambrel {

namespace {

// Bezier pieces become polylines within this many pixels of the curve.
constexpr double Flatness = 0.1;

// The first marker, replayed onto the marker image.
struct MarkerFigure {
  enum Kind { Rectangle, Ellipse, Polygon, PolygonF, EllipseF } kind = Rectangle;
  std::vector<TRealPoint> points;  // corners, or the points of the polygon
  TColor pen = 0, brush = 0;
  int penWidth = 1;
  double penWidthF = 1;
};

}  // namespace

// Collects the primitives of a picture; measures texts as the Qt surface does.
class FloorCollector : public DrawingSurface {
 public:
  FloorCollector(FloorPicture& floor, QImage& device) : f_(floor), device_(device) {}

  // Stays empty when the picture draws no marker; markers_ is then empty too, so Paint never
  // touches the unset marker image.
  std::optional<MarkerFigure> first;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;

 protected:
  void DoMoveTo(int, int) override {}
  void DoLineTo(int x, int y) override {
    const TPoint from = PenPos();
    Segment(CanvasPen(), QPointF(from.x, from.y), QPointF(x, y));
  }
  void DoRectangle(int x1, int y1, int x2, int y2) override {
    Marker(MarkerFigure::Rectangle, {{double(x1), double(y1)}, {double(x2), double(y2)}});
  }
  void DoRoundRect(int, int, int, int, int, int) override {}
  void DoEllipse(int x1, int y1, int x2, int y2) override {
    Marker(MarkerFigure::Ellipse, {{double(x1), double(y1)}, {double(x2), double(y2)}});
  }
  void DoPie(int, int, int, int, int, int, int, int) override {}
  void DoPolygon(std::span<const TPoint> points) override {
    std::vector<TRealPoint> r;
    for (const TPoint& p : points) r.push_back({double(p.x), double(p.y)});
    Marker(MarkerFigure::Polygon, std::move(r));
  }
  void DoPolyline(std::span<const TPoint> points) override {
    for (std::size_t i = 1; i < points.size(); ++i)
      Segment(CanvasPen(), QPointF(points[i - 1].x, points[i - 1].y), QPointF(points[i].x, points[i].y));
  }
  void DoTextOut(int x, int y, std::string_view text) override {
    if (text.empty()) return;
    const QFont font = QtFontFor(Font());
    const QFontMetricsF fm(font, &device_);
    // The point is the text's upper left corner, and the ascent is kept so that Paint can get from
    // there to the baseline. Escapement counts tenths of a degree: 900 is stored as 90.
    f_.texts_.push_back({font, QtColor(TextColor()), QPointF(x, y), Font().Escapement / 10.0, fm.ascent(),
                         DisplayText(Font(), text)});
  }
  TextSize DoTextExtent(std::string_view text) override {
    const QFontMetricsF fm(QtFontFor(Font()), &device_);
    return {static_cast<int>(std::lround(fm.horizontalAdvance(DisplayText(Font(), text)))),
            static_cast<int>(std::lround(fm.height()))};
  }
  void DoSetClipRect(int, int, int, int) override {}
  void DoResetClip() override {}
  int DeviceWidth() const override { return device_.width(); }

  void DoLineF(double x1, double y1, double x2, double y2) override {
    // The half moves whole coordinates to pixel middles, 10 to 10.5. Fractional markers are stored
    // without it, since a QtSurface draws them later.
    Segment(FractionalPen(), QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
  }
  void DoPolylineF(std::span<const TRealPoint> points) override {
    for (std::size_t i = 1; i < points.size(); ++i)
      DoLineF(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
  }
  void DoPolygonF(std::span<const TRealPoint> points) override {
    Marker(MarkerFigure::PolygonF, {points.begin(), points.end()});
  }
  void DoEllipseF(double left, double top, double right, double bottom) override {
    Marker(MarkerFigure::EllipseF, {{left, top}, {right, bottom}});
  }
  // Goes through DoPolylineF and DoLineF, so the pieces get the half-pixel shift once and join the
  // other segments of their pen.
  void DoPolyBezierF(std::span<const TRealPoint> points) override { DoPolylineF(FlattenBeziers(points, Flatness)); }
  void DoTextOutF(double x, double y, double angle, double em, std::string_view text) override {
    if (text.empty() || !(em > 0)) return;
    const QFont font = FractionalFont(em);
    const QFontMetricsF fm(font, &device_);
    f_.texts_.push_back(
        {font, QtColor(TextColor()), QPointF(x + 0.5, y + 0.5), angle, fm.ascent(), DisplayText(Font(), text)});
  }
  TextSizeF DoTextExtentF(double em, std::string_view text) override {
    if (!(em > 0)) return {};
    const QFontMetricsF fm(FractionalFont(em), &device_);
    return {fm.horizontalAdvance(DisplayText(Font(), text)), fm.ascent() + fm.descent()};
  }
  void DoSetClipRectF(double, double, double, double) override {}

 private:
  QPen CanvasPen() const {
    // Width 0 is a cosmetic pen in Qt, one pixel wide under any transform. Widths 0 to 5 get
    // square caps and mitred corners, 6 and up round ones.
    const int width = std::max(0, PenWidth());
    const bool narrow = width < 6;
    return QPen(QBrush(QtColor(PenColor())), width, Qt::SolidLine, narrow ? Qt::SquareCap : Qt::RoundCap,
                narrow ? Qt::MiterJoin : Qt::RoundJoin);
  }
  QPen FractionalPen() const {
    const double width = PenWidthF() < 1 ? 0 : PenWidthF();
    return QPen(QBrush(QtColor(PenColor())), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  }
  QFont FractionalFont(double em) const {
    QFont font = QtFontFor(Font());
    const int dpi = device_.logicalDpiY() > 0 ? device_.logicalDpiY() : 96;
    // Turns pixels into points: an em of 16 at 96 dpi gives 12 points. The lower bound keeps the
    // size positive, as setPointSizeF requires.
    font.setPointSizeF(std::max(0.01, em) * 72.0 / dpi);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
  }

  // The lines of each pen go out in one call: the curves and the grid.
  void Segment(const QPen& pen, QPointF a, QPointF b) {
    // A pen seen before takes the segment into its own group, wherever it comes in the picture;
    // groups keep the order in which their pens first appeared.
    auto found = std::find_if(f_.lines_.begin(), f_.lines_.end(),
                              [&](const FloorPicture::Lines& l) { return l.pen == pen; });
    if (found == f_.lines_.end()) found = f_.lines_.insert(f_.lines_.end(), {pen, {}});
    found->lines.emplace_back(a, b);
  }

  // Needs at least one point, as points[0] is read unconditionally. Only the first marker keeps
  // its shape, colours and pen widths; later ones add just the upper left corner of their points.
  void Marker(MarkerFigure::Kind kind, std::vector<TRealPoint> points) {
    double x0 = points[0].x, y0 = points[0].y;
    for (const TRealPoint& p : points) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    if (!first) {
      first = MarkerFigure{kind, points, PenColor(), BrushColor(), PenWidth(), PenWidthF()};
      minX = x0, minY = y0;
    }
    f_.markers_.emplace_back(x0, y0);
  }

  FloorPicture& f_;
  QImage& device_;
};

FloorPicture::FloorPicture(QImage& device, bool antialiased, const std::function<void(DrawingSurface&)>& draw)
    : antialiased_(antialiased) {
  // The device lends the collector its width and text metrics; the collector itself paints nothing
  // on it.
  FloorCollector c(*this, device);
  draw(c);
  if (!c.first) return;
  // The first marker drawn by the Qt surface into an image with a margin.
  constexpr int Margin = 8;
  const MarkerFigure& m = *c.first;
  double w = 0, h = 0;
  for (const TRealPoint& p : m.points) w = std::max(w, p.x - c.minX), h = std::max(h, p.y - c.minY);
  // Points spanning 8 pixels give an image 26 wide: the 8, a margin of 8 on each side that leaves
  // room for the pen's width, and 2 spare.
  marker_ = QImage(static_cast<int>(w) + 2 * Margin + 2, static_cast<int>(h) + 2 * Margin + 2,
                   QImage::Format_ARGB32_Premultiplied);
  marker_.fill(Qt::transparent);
  {
    QPainter p(&marker_);
    QtSurface s(p, antialiased);
    s.SetPenColor(m.pen);
    s.SetBrushColor(m.brush);
    s.SetBrushStyle(BrushStyle::Solid);
    s.SetPenWidth(m.penWidth);
    s.SetPenWidthF(m.penWidthF);
    std::vector<TPoint> ip;
    std::vector<TRealPoint> rp;
    for (const TRealPoint& q : m.points) {
      ip.push_back({static_cast<int>(q.x - c.minX) + Margin, static_cast<int>(q.y - c.minY) + Margin});
      rp.push_back({q.x - c.minX + Margin, q.y - c.minY + Margin});
    }
    switch (m.kind) {
      case MarkerFigure::Rectangle: s.Rectangle(ip[0].x, ip[0].y, ip[1].x, ip[1].y); break;
      case MarkerFigure::Ellipse: s.Ellipse(ip[0].x, ip[0].y, ip[1].x, ip[1].y); break;
      case MarkerFigure::Polygon: s.Polygon(ip); break;
      case MarkerFigure::PolygonF: s.PolygonF(rp); break;
      case MarkerFigure::EllipseF: s.EllipseF(rp[0].x, rp[0].y, rp[1].x, rp[1].y); break;
    }
  }
  // Whole positions keep the image from being resampled. A marker at 100.6 goes to 92, and the
  // margin of 8 inside the image brings its corner back to 100.
  for (QPointF& at : markers_) at = QPointF(std::floor(at.x()) - Margin, std::floor(at.y()) - Margin);
}

void FloorPicture::Paint(QPainter& p) const {
  p.setRenderHint(QPainter::Antialiasing, antialiased_);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setBrush(Qt::NoBrush);
  for (const Lines& l : lines_) {
    p.setPen(l.pen);
    p.drawLines(l.lines.data(), static_cast<int>(l.lines.size()));
  }
  for (const QPointF& at : markers_) p.drawImage(at, marker_);
  for (const Text& t : texts_) {
    // Translation and rotation add up on the painter, so each text must restore the state before
    // the next one is placed.
    p.save();
    p.setFont(t.font);
    p.setPen(t.colour);
    p.translate(t.at);
    // Positive angles turn clockwise in Qt, hence the minus sign: a stored 90 makes the text run
    // upwards.
    if (t.angle != 0) p.rotate(-t.angle);
    p.drawText(QPointF(0, t.ascent), t.text);
    p.restore();
  }
}

}  // namespace cambrel
