/*
 * Turns a recorded picture into a flat list of painter steps once, and paints that list as often
 * as asked. The constructor replays the recording into a collector, a Qt surface whose drawing
 * calls append steps instead of painting, with pens, sprites and offsets taken from the surface's
 * own rules. Paint walks the list in order and hands each step to the PaintStep overload for its
 * type. The order must be kept: later steps cover earlier ones, and clips, transforms and
 * composition modes act on what follows, so only neighbouring calls are merged. ComparePixels
 * measures how far two images differ.
 */
#include "PictureFloor.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <variant>

#include "drawing/core/LabelEngine.h"
#include "drawing/qt/QtSurface.h"
#include "drawing/qt/QtText.h"

namespace cambrel {

namespace {

// Canvas lines of one pen: those the layer fills as rectangles, then the
// others in one call.
struct LineRun {
  QPen pen;
  bool antialias = false;
  // Painted before `lines`, whatever order the calls came in. Both have the colour of one pen, so
  // with an opaque pen and plain source-over painting the order does not show.
  std::vector<QRect> fills;
  std::vector<QLine> lines;
};
// Fractional lines of one pen in one call: anti-aliased, or sharp.
struct LineRunF {
  QPen pen;
  bool antialias = true;
  std::vector<QLineF> lines;
};
// Marker images copied one after another.
struct SpriteRun {
  std::vector<std::pair<QPoint, QImage>> sprites;
};
struct Text {
  QFont font;
  QColor colour;
  // Top-left corner of the text, not its baseline; painting adds the ascent.
  QPointF at;
  // Degrees, counterclockwise: painting rotates by the negative, since QPainter turns clockwise
  // for positive angles on a y-down device.
  double angle = 0, ascent = 0;
  QString text;
  bool antialias = false, opaque = false;
  QColor background;
};
// A figure drawn in place with its pen and brush.
struct Shape {
  QPen pen;
  QBrush brush;
  bool antialias = false;
  std::function<void(QPainter&)> draw;
};
struct Clip {
  bool on = false;
  QRectF rect;
  bool whole = false;  // a rectangle of whole pixels (the canvas call)
};
struct WorldTransform {
  QTransform transform;
};
struct Composition {
  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
};
struct ClearAll {
  QColor colour;
};

using Step = std::variant<LineRun, LineRunF, SpriteRun, Text, Shape, Clip, WorldTransform, Composition, ClearAll>;

// Painter state of a paint, so that nothing is set twice.
struct PaintState {
  QPainter& p;
  // Must equal the painter's real hint from the start, or the first needed change is skipped as
  // already done.
  bool antialias;
  void Antialias(bool on) {
    if (on == antialias) return;
    p.setRenderHint(QPainter::Antialiasing, on);
    antialias = on;
  }
};

}  // namespace

// Defined here so that the header need not know the step types.
struct PictureFloor::Steps {
  std::vector<Step> steps;
};

namespace {

// The scratch painter of the collector: a surface needs one to hold the
// state the layer's rules read (transform, composition mode, hints).
struct Scratch {
  // Declared before the painter, which is opened on it and has to be destroyed first.
  QImage image{1, 1, QImage::Format_RGB32};
  QPainter painter{&image};
};

// A Qt surface that keeps what it would paint, decided as the layer decides
// it, instead of painting it.
class FloorCollector : private Scratch, public QtSurface {
 public:
  // Scratch is the first base, so its painter already exists when QtSurface receives it.
  FloorCollector(std::vector<Step>& steps, bool antialias, int width)
      : QtSurface(Scratch::painter, antialias), steps_(steps), width_(width) {}

 protected:
  void AttributeChanged(Attribute a) override {
    QtSurface::AttributeChanged(a);
    // Read back after the base class has handled the change, so the step holds the resulting
    // matrix as a whole and not the change to it.
    if (a == Attribute::Transform) steps_.push_back(WorldTransform{Painter().worldTransform()});
    if (a == Attribute::PenMode) steps_.push_back(Composition{Painter().compositionMode()});
  }

  void DoLineTo(int x, int y) override {
    const TPoint from = PenPos();
    const QLine line(from.x, from.y, x, y);
    if (CurrentPenMode() == PenMode::NotXor) {
      // Each stroke inverts once.
      AddShape(false, [line](QPainter& p) { p.drawLine(line); });
      return;
    }
    const QPen pen = CurrentPen();
    // Only the last step can be extended. Pens A, A, B, A give three runs: joining the last A to
    // the first would paint it below B.
    auto* run = steps_.empty() ? nullptr : std::get_if<LineRun>(&steps_.back());
    if (!run || run->pen != pen) {
      steps_.push_back(LineRun{pen, Antialiased(), {}, {}});
      run = &std::get<LineRun>(steps_.back());
    }
    // True when exactly one coordinate stays the same: (5,5) to (5,9) may become a rectangle,
    // while (5,5) to (5,5) has both equal and stays a line.
    const bool axisParallel = (line.x1() == line.x2()) != (line.y1() == line.y2());
    if (axisParallel && FillsAxisParallelLines(pen))
      run->fills.push_back(AxisParallelLineRect(line, pen.width()));
    else
      run->lines.push_back(line);
  }

  void DoRectangle(int x1, int y1, int x2, int y2) override { AddFigure(Figure::Rectangle, {{x1, y1}, {x2, y2}}); }
  void DoEllipse(int x1, int y1, int x2, int y2) override { AddFigure(Figure::Ellipse, {{x1, y1}, {x2, y2}}); }
  void DoPolygon(std::span<const TPoint> points) override {
    AddFigure(Figure::Polygon, std::vector<TPoint>(points.begin(), points.end()));
  }
  void DoRoundRect(int x1, int y1, int x2, int y2, int w, int h) override {
    const QRect box = BoxOf(x1, y1, x2, y2);
    // The painter takes radii, the call gives the full width and height of the corner ellipse: w =
    // 10 becomes 5.0.
    AddShape(true, [box, w, h](QPainter& p) { p.drawRoundedRect(box, w / 2.0, h / 2.0); });
  }
  void DoPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
    AddShape(true, [=](QPainter& p) { DrawPie(p, x1, y1, x2, y2, x3, y3, x4, y4); });
  }
  void DoPolyline(std::span<const TPoint> points) override {
    QPolygon poly;
    for (const TPoint& q : points) poly.append(QPoint(q.x, q.y));
    AddShape(false, [poly](QPainter& p) { p.drawPolyline(poly); });
  }

  void DoTextOut(int x, int y, std::string_view text) override {
    if (text.empty()) return;
    const QtCachedFont& font = CanvasFont();
    // Escapement counts tenths of a degree, so 900 becomes 90. The display text is made here,
    // once, and not at each paint.
    steps_.push_back(Text{font.Font(), QtColor(TextColor()), QPointF(x, y), Font().Escapement / 10.0, font.Ascent(),
                          DisplayText(Font(), text), Antialiased(),
                          CurrentBackgroundMode() == BackgroundMode::Opaque, QtColor(BackgroundColor())});
  }

  void DoSetClipRect(int left, int top, int right, int bottom) override {
    // Right and bottom are exclusive, but a QRect made from two corners includes both, hence the
    // -1: left 10 and right 20 keep columns 10 to 19. Swapped edges are put in order first, and
    // equal edges give an empty clip.
    steps_.push_back(Clip{true,
                          QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                                QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1)),
                          true});
  }
  void DoResetClip() override { steps_.push_back(Clip{}); }
  int DeviceWidth() const override { return width_; }

  void DoLineF(double x1, double y1, double x2, double y2) override {
    const bool sharp = DrawsSharp(x1, y1, x2, y2);
    // Sharp lines go through pixel centres; the others get the surface's usual offset.
    const double o = sharp ? 0.5 : PixelOffset();
    const QPen pen = FractionalPen();
    auto* run = steps_.empty() ? nullptr : std::get_if<LineRunF>(&steps_.back());
    // A run's `antialias` is the opposite of `sharp`, so equal values mean that the run is of the
    // other kind and a new one must start.
    if (!run || run->pen != pen || run->antialias == sharp) {
      steps_.push_back(LineRunF{pen, !sharp, {}});
      run = &std::get<LineRunF>(steps_.back());
    }
    run->lines.emplace_back(QPointF(x1 + o, y1 + o), QPointF(x2 + o, y2 + o));
  }
  void DoPolylineF(std::span<const TRealPoint> points) override {
    if (points.empty()) return;
    const QPolygonF poly = PolygonOf(points);
    AddShapeF(false, [poly](QPainter& p) { p.drawPolyline(poly); });
  }
  void DoPolygonF(std::span<const TRealPoint> points) override {
    if (points.empty()) return;
    // The sprite lookup gets the points without the pixel offset; only the figure drawn in place
    // adds it itself.
    if (AddSpriteF(Figure::Polygon, points)) return;
    const QPolygonF poly = PolygonOf(points);
    AddShapeF(true, [poly](QPainter& p) { p.drawPolygon(poly, Qt::OddEvenFill); });
  }
  void DoEllipseF(double left, double top, double right, double bottom) override {
    const TRealPoint corners[2] = {{left, top}, {right, bottom}};
    if (AddSpriteF(Figure::Ellipse, corners)) return;
    const double o = PixelOffset();
    // Normalized, so that corners given in reverse still span the same box.
    const QRectF box = QRectF(QPointF(left + o, top + o), QPointF(right + o, bottom + o)).normalized();
    AddShapeF(true, [box](QPainter& p) { p.drawEllipse(box); });
  }
  void DoPolyBezierF(std::span<const TRealPoint> points) override {
    if (points.size() < 4) return;
    const double o = PixelOffset();
    QPainterPath path(QPointF(points[0].x + o, points[0].y + o));
    // One start point, then three points for each curve: 4 points make one curve, 7 make two. An
    // incomplete last group is left out, so 6 points also make one.
    for (std::size_t i = 1; i + 2 < points.size(); i += 3)
      path.cubicTo(QPointF(points[i].x + o, points[i].y + o), QPointF(points[i + 1].x + o, points[i + 1].y + o),
                   QPointF(points[i + 2].x + o, points[i + 2].y + o));
    AddShapeF(false, [path](QPainter& p) { p.drawPath(path); });
  }
  void DoTextOutF(double x, double y, double angle, double em, std::string_view text) override {
    if (text.empty() || !(em > 0)) return;
    const FractionalFont& f = FontAt(em);
    const double o = PixelOffset();
    // Fractional text is always anti-aliased and has no background, so the empty colour at the end
    // is not read.
    steps_.push_back(Text{f.font, QtColor(TextColor()), QPointF(x + o, y + o), angle, f.metrics.ascent(),
                          DisplayText(Font(), text), true, false, {}});
  }
  void DoSetClipRectF(double left, double top, double right, double bottom) override {
    const double o = PixelOffset();
    // `whole` stays false, so the painter gets the fractional edges unrounded.
    steps_.push_back(Clip{true, QRectF(QPointF(left + o, top + o), QPointF(right + o, bottom + o)).normalized()});
  }
  void DoClear(TColor colour) override { steps_.push_back(ClearAll{QtColor(colour)}); }

 private:
  QPolygonF PolygonOf(std::span<const TRealPoint> points) const {
    const double o = PixelOffset();
    QPolygonF poly;
    for (const TRealPoint& q : points) poly.append(QPointF(q.x + o, q.y + o));
    return poly;
  }

  void AddSprite(const Sprite& sprite, QPoint corner) {
    // A sprite without an image adds no step, yet the callers count the figure as handled and do
    // not draw it in place.
    if (sprite.image.isNull()) return;
    // Sprites of different figures and sizes share a run, since copying an image depends on
    // neither pen nor brush.
    auto* run = steps_.empty() ? nullptr : std::get_if<SpriteRun>(&steps_.back());
    if (!run) {
      steps_.push_back(SpriteRun{});
      run = &std::get<SpriteRun>(steps_.back());
    }
    // The QImage copy shares its pixels by reference count, so the step keeps them alive by
    // itself.
    run->sprites.emplace_back(corner + sprite.offset, sprite.image);
  }

  void AddFigure(Figure figure, std::vector<TPoint> points) {
    QPoint corner;
    if (const Sprite* sprite = SpriteFor(figure, points, corner)) return AddSprite(*sprite, corner);
    // The points are captured by value, because the figure is drawn at paint time, after the
    // arguments of the call are gone.
    AddShape(true, [figure, points](QPainter& p) { DrawFigure(p, figure, points, 0, 0); });
  }

  // Returns false when the surface has no sprite for the figure, and the caller then has to draw
  // it as a shape.
  bool AddSpriteF(Figure figure, std::span<const TRealPoint> points) {
    QPoint corner;
    const Sprite* sprite = SpriteForF(figure, points, corner);
    if (sprite) AddSprite(*sprite, corner);
    return sprite != nullptr;
  }

  // A canvas figure with the surface's pen (and brush).
  void AddShape(bool withBrush, std::function<void(QPainter&)> draw) {
    steps_.push_back(Shape{CurrentPen(), withBrush ? CurrentBrush() : QBrush(Qt::NoBrush), Antialiased(),
                           std::move(draw)});
  }
  // A fractional figure: anti-aliased, with the fractional pen.
  void AddShapeF(bool withBrush, std::function<void(QPainter&)> draw) {
    // Only a solid brush fills a fractional figure; with any other style just the outline is
    // drawn.
    const QBrush brush = withBrush && CurrentBrushStyle() == BrushStyle::Solid ? QBrush(QtColor(BrushColor()))
                                                                               : QBrush(Qt::NoBrush);
    steps_.push_back(Shape{FractionalPen(), brush, true, std::move(draw)});
  }

  // Owned by the PictureFloor under construction, which outlives the collector.
  std::vector<Step>& steps_;
  int width_;
};

void PaintStep(PaintState& s, const LineRun& run) {
  s.Antialias(run.antialias);
  for (const QRect& r : run.fills) s.p.fillRect(r, run.pen.color());
  // A run of rectangles alone needs no pen, so setting one is saved.
  if (run.lines.empty()) return;
  s.p.setPen(run.pen);
  s.p.drawLines(run.lines.data(), static_cast<int>(run.lines.size()));
}

void PaintStep(PaintState& s, const LineRunF& run) {
  s.Antialias(run.antialias);
  s.p.setPen(run.pen);
  s.p.drawLines(run.lines.data(), static_cast<int>(run.lines.size()));
}

void PaintStep(PaintState& s, const SpriteRun& run) {
  for (const auto& [at, image] : run.sprites) s.p.drawImage(at, image);
}

void PaintStep(PaintState& s, const Text& t) {
  s.Antialias(t.antialias);
  s.p.setFont(t.font);
  s.p.setPen(t.colour);
  if (t.opaque) {
    s.p.setBackgroundMode(Qt::OpaqueMode);
    s.p.setBackground(t.background);
  }
  if (t.angle == 0) {
    // drawText places the baseline: a top at y = 100 with an ascent of 12 draws at 112.
    s.p.drawText(QPointF(t.at.x(), t.at.y() + t.ascent), t.text);
  } else {
    const QTransform saved = s.p.worldTransform();
    // The origin moves to the text's corner before the turn, so the text turns about that corner,
    // and the ascent is then added along the turned axis.
    s.p.translate(t.at);
    s.p.rotate(-t.angle);
    s.p.drawText(QPointF(0, t.ascent), t.text);
    // Puts back the transform of an earlier step, which later steps still rely on.
    s.p.setWorldTransform(saved);
  }
  // The mode would otherwise stay on the painter and fill the gaps of later dashed lines and the
  // background of later texts.
  if (t.opaque) s.p.setBackgroundMode(Qt::TransparentMode);
}

void PaintStep(PaintState& s, const Shape& shape) {
  s.Antialias(shape.antialias);
  s.p.setPen(shape.pen);
  s.p.setBrush(shape.brush);
  shape.draw(s.p);
}

void PaintStep(PaintState& s, const Clip& clip) {
  if (!clip.on)
    s.p.setClipping(false);
  else if (clip.whole)
    s.p.setClipRect(clip.rect.toRect());
  else
    s.p.setClipRect(clip.rect);
}

// Replaces the painter's transform instead of combining with it, so one set by the caller before
// the paint is lost here.
void PaintStep(PaintState& s, const WorldTransform& t) { s.p.setWorldTransform(t.transform); }

void PaintStep(PaintState& s, const Composition& c) {
  // An engine without raster operations keeps the mode it has, and the step does nothing.
  if (s.p.paintEngine() && s.p.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) s.p.setCompositionMode(c.mode);
}

void PaintStep(PaintState& s, const ClearAll& c) {
  // Clearing covers the whole device whatever clip or transform is in force; restore brings both
  // back for the steps that follow.
  s.p.save();
  s.p.resetTransform();
  s.p.setClipping(false);
  if (s.p.device()) s.p.fillRect(QRect(0, 0, s.p.device()->width(), s.p.device()->height()), c.colour);
  s.p.restore();
}

}  // namespace

PictureFloor::PictureFloor(const FloorRecording& picture, bool antialias)
    : width_(picture.Width()), height_(picture.Height()), antialias_(antialias), steps_(std::make_unique<Steps>()) {
  FloorCollector collector(steps_->steps, antialias, width_);
  const auto& marks = picture.SharpMarks();
  std::size_t mark = 0;
  for (std::size_t i = 0; i < picture.Size(); ++i) {
    // Applies the marks set just before call i, so marks {3, on} and {5, off} make calls 3 and 4
    // sharp. The single forward pass relies on marks standing in recording order. Marks after the
    // last call are not applied, as nothing is left to draw.
    for (; mark < marks.size() && marks[mark].call == i; ++mark) collector.SetSharpAxisLines(marks[mark].on);
    picture.ReplayCall(i, collector);
  }
}

// Defaulted here and not in the header, because unique_ptr needs the complete Steps to destroy it.
// A moved-from floor has no steps and may only be assigned to or destroyed.
PictureFloor::PictureFloor(PictureFloor&&) noexcept = default;
PictureFloor& PictureFloor::operator=(PictureFloor&&) noexcept = default;
PictureFloor::~PictureFloor() = default;

std::size_t PictureFloor::StepCount() const { return steps_->steps.size(); }

void PictureFloor::Paint(QPainter& painter) const {
  // Sets the hint to the value PaintState starts with, whatever the caller's painter had. Nothing
  // is saved, so pen, font, clip and transform stay as the last steps leave them.
  painter.setRenderHint(QPainter::Antialiasing, antialias_);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  PaintState state{painter, antialias_};
  for (const Step& step : steps_->steps) std::visit([&](const auto& s) { PaintStep(state, s); }, step);
}

QImage PictureFloor::Image() const {
  // At least one pixel each way, since a painter cannot be opened on an empty image.
  QImage image(std::max(1, width_), std::max(1, height_), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  Paint(painter);
  return image;
}

PictureFloor FloorOf(int width, int height, bool antialias, const std::function<void(DrawingSurface&)>& draw) {
  FloorRecording picture(width, height);
  {
    // The labels as the picture places them.
    const PictureLabelScope labels(picture);
    draw(picture);
  }
  // The steps hold their own copies of pens, texts and points, so the recording may end with this
  // function.
  return PictureFloor(picture, antialias);
}

QImage PictureImage(int width, int height, bool antialias, const std::function<void(DrawingSurface&)>& draw) {
  return RenderImage(width, height, draw, antialias);
}

PixelDifference ComparePixels(const QImage& a, const QImage& b) {
  PixelDifference d;
  // Images of different sizes are not compared: every pixel of the first counts as different, by
  // the full channel range.
  if (a.size() != b.size()) return {a.width() * a.height(), 255};
  // One 32-bit format for both, so that the rows can be read as QRgb values.
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      if (p[col] == q[col]) continue;
      ++d.pixels;
      // Keeps the largest single channel difference so far, not a sum: (10, 20, 30) against (12,
      // 20, 25) gives 5.
      d.largest = std::max({d.largest, std::abs(qRed(p[col]) - qRed(q[col])),
                            std::abs(qGreen(p[col]) - qGreen(q[col])), std::abs(qBlue(p[col]) - qBlue(q[col]))});
    }
  }
  return d;
}

}  // namespace cambrel
