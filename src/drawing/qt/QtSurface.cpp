#include "drawing/qt/QtSurface.h"

#include <QPaintEngine>
#include <QPolygon>
#include <cmath>
#include <numbers>
#include <vector>

#include "drawing/core/LabelEngine.h"
#include "drawing/qt/QtText.h"

namespace cambrel {

namespace {

// Angle in degrees, counter-clockwise on the page, of the ray from the centre
// of the box through (x, y).
double RayAngle(const QRect& box, int x, int y) {
  const QPointF c = QRectF(box).center();
  return std::atan2(c.y() - y, x - c.x()) * 180 / std::numbers::pi;
}

}  // namespace

// Qt's outline reaches one unit beyond the rectangle it is given.
QRect QtSurface::BoxOf(int x1, int y1, int x2, int y2) {
  return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 2, std::max(y1, y2) - 2));
}

QtSurface::QtSurface(QPainter& painter, bool antialias) : p_(painter), antialias_(antialias) {
  p_.setRenderHint(QPainter::Antialiasing, antialias);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
  lines_.reserve(1024);
}

QtSurface::~QtSurface() { FlushPending(); }

void QtSurface::Flush() {
  FlushPending();
  // The painter may be used directly now: what was read of its state is
  // read again.
  plainRaster_ = -1;
  fractionalPenValid_ = false;
}

void QtSurface::FlushPending() {
  FlushSharpLines();
  FlushSmoothLines();
  if (lines_.empty()) return;
  FillAxisParallelLines();
  if (!lines_.empty()) p_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
  lines_.clear();
}

void QtSurface::TrackTouched(bool on) {
  tracking_ = on;
  touched_ = QRect();
}

void QtSurface::AddTouched(const QRectF& logical, double margin) {
  const int m = static_cast<int>(std::ceil(margin));
  touched_ |= p_.combinedTransform().mapRect(logical).toAlignedRect().adjusted(-m, -m, m, m);
}

void QtSurface::TouchAll() {
  if (tracking_ && p_.device()) touched_ = QRect(0, 0, p_.device()->width(), p_.device()->height());
}

double QtSurface::PenMargin() const {
  // Square ends and mitred corners reach past the points by about the width;
  // two more pixels for the rounding of the stroker and anti-aliased edges.
  const double scale = std::sqrt(std::fabs(p_.combinedTransform().determinant()));
  return 2 * std::max({1.0, PenWidthF(), static_cast<double>(PenWidth())}) * std::max(1.0, scale) + 2;
}

void QtSurface::TouchText(double x, double y, double width, double height) {
  // Italic and overhanging glyphs reach past the advance by up to a few
  // pixels: a height either side is room enough.
  Touch(QRectF(x, y, width, height), height + 2);
}

bool QtSurface::FillsAxisParallelLines(const QPen& pen) const {
  // On an unscaled image a solid pen of 2 or 4 units (square ends) strokes
  // a line parallel to an axis as the rectangle from w/2 before its first
  // pixel to w/2 - 1 after its last, in both directions; filling that
  // rectangle sets the same pixels several times faster than the stroker,
  // which a fine grid of hundreds of lines feels. (The edges of an odd
  // width fall on pixel centres, where the stroker's rounding decides.)
  const int w = pen.width();
  return !antialias_ && (w == 2 || w == 4) && pen.style() == Qt::SolidLine && pen.capStyle() == Qt::SquareCap &&
         pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255 && PlainRaster();
}

bool QtSurface::PlainRaster() const {
  if (plainRaster_ < 0)
    plainRaster_ = p_.paintEngine() && p_.paintEngine()->type() == QPaintEngine::Raster &&
                   p_.combinedTransform().type() == QTransform::TxNone && p_.device()->devicePixelRatio() == 1 &&
                   p_.compositionMode() == QPainter::CompositionMode_SourceOver;
  return plainRaster_ == 1;
}

QRect QtSurface::AxisParallelLineRect(const QLine& l, int penWidth) {
  const int before = penWidth / 2, after = penWidth / 2 - 1;
  return QRect(QPoint(std::min(l.x1(), l.x2()) - before, std::min(l.y1(), l.y2()) - before),
               QPoint(std::max(l.x1(), l.x2()) + after, std::max(l.y1(), l.y2()) + after));
}

void QtSurface::FillAxisParallelLines() {
  // All queued lines share one opaque pen, so the order they go out in
  // does not matter.
  const QPen& pen = p_.pen();
  if (!FillsAxisParallelLines(pen)) return;
  const QColor colour = pen.color();
  std::size_t kept = 0;
  for (const QLine& l : lines_) {
    if ((l.x1() == l.x2()) == (l.y1() == l.y2())) {  // slanted, or a single point
      lines_[kept++] = l;
      continue;
    }
    p_.fillRect(AxisParallelLineRect(l, pen.width()), colour);
  }
  lines_.resize(kept);
}

void QtSurface::AttributeChanged(Attribute a) {
  // Queued lines keep the pen, mode and transform they were drawn with.
  if (a == Attribute::PenColor || a == Attribute::PenWidth || a == Attribute::PenStyle || a == Attribute::PenMode ||
      a == Attribute::Transform) {
    FlushPending();
    fractionalPenValid_ = false;
    if (a == Attribute::PenMode || a == Attribute::Transform) plainRaster_ = -1;
  }
  switch (a) {
    case Attribute::PenColor:
    case Attribute::PenWidth:
    case Attribute::PenStyle:
      penDirty_ = true;
      break;
    case Attribute::PenMode:
      if (p_.paintEngine() && p_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        p_.setCompositionMode(CurrentPenMode() == PenMode::NotXor ? QPainter::RasterOp_NotSourceXorDestination
                                                                  : QPainter::CompositionMode_SourceOver);
      break;
    case Attribute::BrushStyle:
    case Attribute::BrushColor:
      brushDirty_ = true;
      break;
    case Attribute::Font:
      font_.reset();
      break;
    case Attribute::Transform: {
      const SurfaceTransform& t = Transform();
      p_.setWorldTransform(QTransform(t.M11, t.M12, t.M21, t.M22, t.Dx, t.Dy));
      break;
    }
    case Attribute::TextColor:
    case Attribute::BackgroundMode:
    case Attribute::BackgroundColor:
      break;
  }
}

QPen QtSurface::CurrentPen() const {
  Qt::PenStyle style = Qt::SolidLine;
  if (CurrentPenStyle() == PenStyle::Dash) style = Qt::DashLine;
  if (CurrentPenStyle() == PenStyle::Dot) style = Qt::DotLine;
  // Wide canvas pens end and join round. Below 6 units square ends and
  // mitred corners cover nearly the same pixels and stroke several times
  // faster, which the interactive redraws of many dashed curves need.
  const int width = std::max(0, PenWidth());
  const bool narrow = width < 6;
  return QPen(QBrush(QtColor(PenColor())), width, style, narrow ? Qt::SquareCap : Qt::RoundCap,
              narrow ? Qt::MiterJoin : Qt::RoundJoin);
}

const QPen& QtSurface::CachedCanvasPen() {
  const int width = std::max(0, PenWidth());
  for (const CanvasPen& c : canvasPens_)
    if (c.valid && c.colour == PenColor() && c.width == width && c.style == CurrentPenStyle()) return c.pen;
  CanvasPen& c = canvasPens_[nextCanvasPen_];
  nextCanvasPen_ = (nextCanvasPen_ + 1) % canvasPens_.size();
  c = {true, PenColor(), width, CurrentPenStyle(), CurrentPen()};
  return c.pen;
}

void QtSurface::ApplyPen() {
  if (!penDirty_) return;
  const QPen& pen = CachedCanvasPen();
  if (p_.pen() != pen) p_.setPen(pen);
  penDirty_ = false;
}

QBrush QtSurface::CurrentBrush() const {
  return CurrentBrushStyle() == BrushStyle::Solid ? QBrush(QtColor(BrushColor())) : QBrush(Qt::NoBrush);
}

void QtSurface::ApplyBrush() {
  if (!brushDirty_) return;
  p_.setBrush(CurrentBrush());
  brushDirty_ = false;
}

const QtCachedFont& QtSurface::CanvasFont() {
  if (!font_) font_ = CachedFontFor(Font(), p_.device());
  return *font_;
}

const QFontMetricsF& QtSurface::Metrics() { return CanvasFont().Metrics(); }

void QtSurface::DoLineTo(int x, int y) {
  // One of the queues holds lines at a time, so that they go out in order.
  FlushSharpLines();
  FlushSmoothLines();
  ApplyPen();
  const TPoint from = PenPos();
  if (tracking_) {
    const TPoint ends[2] = {from, {x, y}};
    TouchPoints(std::span<const TPoint>(ends));
  }
  // Strokes that meet must each invert once in the not-XOR mode.
  if (CurrentPenMode() == PenMode::NotXor) {
    FlushPending();
    p_.drawLine(from.x, from.y, x, y);
    return;
  }
  lines_.emplace_back(from.x, from.y, x, y);
  if (lines_.size() >= 4096) FlushPending();
}

void QtSurface::DoRectangle(int x1, int y1, int x2, int y2) {
  FlushPending();
  TouchBox(x1, y1, x2, y2);
  const TPoint corners[2] = {{x1, y1}, {x2, y2}};
  if (DrawSprite(Figure::Rectangle, corners)) return;
  ApplyPen();
  ApplyBrush();
  p_.drawRect(BoxOf(x1, y1, x2, y2));
}

void QtSurface::DoRoundRect(int x1, int y1, int x2, int y2, int w, int h) {
  FlushPending();
  TouchBox(x1, y1, x2, y2);
  ApplyPen();
  ApplyBrush();
  p_.drawRoundedRect(BoxOf(x1, y1, x2, y2), w / 2.0, h / 2.0);
}

void QtSurface::DoEllipse(int x1, int y1, int x2, int y2) {
  FlushPending();
  TouchBox(x1, y1, x2, y2);
  const TPoint corners[2] = {{x1, y1}, {x2, y2}};
  if (DrawSprite(Figure::Ellipse, corners)) return;
  ApplyPen();
  ApplyBrush();
  p_.drawEllipse(BoxOf(x1, y1, x2, y2));
}

void QtSurface::DoPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  FlushPending();
  TouchBox(x1, y1, x2, y2);
  ApplyPen();
  ApplyBrush();
  DrawPie(p_, x1, y1, x2, y2, x3, y3, x4, y4);
}

void QtSurface::DrawPie(QPainter& p, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const QRect box = BoxOf(x1, y1, x2, y2);
  const double start = RayAngle(box, x3, y3);
  double span = RayAngle(box, x4, y4) - start;
  if (span <= 0) span += 360;
  p.drawPie(box, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16)));
}

void QtSurface::DoPolygon(std::span<const TPoint> points) {
  FlushPending();
  TouchPoints(points);
  if (DrawSprite(Figure::Polygon, points)) return;
  ApplyPen();
  ApplyBrush();
  QPolygon poly(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) poly.setPoint(static_cast<int>(i), points[i].x, points[i].y);
  p_.drawPolygon(poly, Qt::OddEvenFill);
}

void QtSurface::DoPolyline(std::span<const TPoint> points) {
  FlushPending();
  TouchPoints(points);
  ApplyPen();
  QPolygon poly(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) poly.setPoint(static_cast<int>(i), points[i].x, points[i].y);
  p_.drawPolyline(poly);
}

void QtSurface::DoTextOut(int x, int y, std::string_view text) {
  FlushPending();
  if (text.empty()) return;
  Metrics();
  const QString s = DisplayText(Font(), text);
  if (tracking_) {
    if (Font().Escapement != 0) {
      TouchAll();
    } else {
      const TextSize extent = font_->Extent(Font(), text);
      TouchText(x, y, extent.cx, extent.cy);
    }
  }
  p_.save();
  p_.setFont(font_->Font());
  p_.setPen(QtColor(TextColor()));
  if (CurrentBackgroundMode() == BackgroundMode::Opaque) {
    p_.setBackgroundMode(Qt::OpaqueMode);
    p_.setBackground(QBrush(QtColor(BackgroundColor())));
  } else {
    p_.setBackgroundMode(Qt::TransparentMode);
  }
  p_.translate(x, y);
  if (Font().Escapement != 0) p_.rotate(-Font().Escapement / 10.0);
  p_.drawText(QPointF(0, font_->Ascent()), s);
  p_.restore();
  penDirty_ = brushDirty_ = true;
}

TextSize QtSurface::DoTextExtent(std::string_view text) {
  Metrics();
  return font_->Extent(Font(), text);
}

void QtSurface::DoSetClipRect(int left, int top, int right, int bottom) {
  FlushPending();
  p_.setClipRect(QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                       QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1)));
}

void QtSurface::DoResetClip() {
  FlushPending();
  p_.setClipping(false);
}

int QtSurface::DeviceWidth() const { return p_.device() ? p_.device()->width() : 0; }

void QtSurface::DrawFigure(QPainter& p, Figure figure, std::span<const TPoint> points, int dx, int dy) {
  switch (figure) {
    case Figure::Rectangle:
      p.drawRect(BoxOf(points[0].x - dx, points[0].y - dy, points[1].x - dx, points[1].y - dy));
      break;
    case Figure::Ellipse:
      p.drawEllipse(BoxOf(points[0].x - dx, points[0].y - dy, points[1].x - dx, points[1].y - dy));
      break;
    case Figure::Polygon: {
      QPolygon poly(static_cast<int>(points.size()));
      for (std::size_t i = 0; i < points.size(); ++i)
        poly.setPoint(static_cast<int>(i), points[i].x - dx, points[i].y - dy);
      p.drawPolygon(poly, Qt::OddEvenFill);
      break;
    }
  }
}

std::size_t QtSurface::SpriteKeyHash::operator()(const SpriteKey& k) const {
  std::size_t h = static_cast<std::size_t>(k.figure) * 0x9E3779B97F4A7C15ull;
  for (std::size_t i = 0; i < 2u * k.count && i < k.coords.size(); ++i)
    h = (h ^ static_cast<std::uint16_t>(k.coords[i])) * 0x100000001B3ull;
  h ^= (static_cast<std::size_t>(k.penColour) << 32) ^ k.brushColour;
  h = (h ^ static_cast<std::size_t>(k.penWidth)) * 0x100000001B3ull;
  return h ^ (static_cast<std::size_t>(k.count) << 8) ^ (static_cast<std::size_t>(k.fractional) << 2) ^
         (static_cast<std::size_t>(k.brushSolid) << 1) ^ static_cast<std::size_t>(k.antialias);
}

// One cache per thread: images are painted on the thread that draws.
std::unordered_map<QtSurface::SpriteKey, QtSurface::Sprite, QtSurface::SpriteKeyHash>& QtSurface::Sprites() {
  thread_local std::unordered_map<SpriteKey, Sprite, SpriteKeyHash> sprites;
  return sprites;
}

QtSurface::Sprite QtSurface::Trimmed(const QImage& drawn) {
  // Only pixels that are exactly zero are left out: blending them keeps the
  // destination as it is.
  int left = drawn.width(), right = -1, top = drawn.height(), bottom = -1;
  for (int y = 0; y < drawn.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
    for (int x = 0; x < drawn.width(); ++x)
      if (row[x] != 0) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = y;
  }
  if (right < 0) return {};
  const QRect ink(QPoint(left, top), QPoint(right, bottom));
  return {drawn.copy(ink), ink.topLeft()};
}

void QtSurface::DrawSpriteAt(const Sprite& sprite, QPoint corner) {
  if (!sprite.image.isNull()) p_.drawImage(corner + sprite.offset, sprite.image);
}

bool QtSurface::RoomForSprite() {
  auto& sprites = Sprites();
  if (sprites.size() < MaxSprites) return true;
  // A picture that needs more images than the cache holds clears it once,
  // then draws the rest in place instead of making images it cannot keep.
  if (spritesCleared_) return false;
  sprites.clear();
  ++SpriteGeneration();
  spritesCleared_ = true;
  return true;
}

bool QtSurface::DrawSprite(Figure figure, std::span<const TPoint> points) {
  QPoint corner;
  const Sprite* sprite = SpriteFor(figure, points, corner);
  if (!sprite) return false;
  DrawSpriteAt(*sprite, corner);
  return true;
}

const QtSurface::Sprite* QtSurface::SpriteFor(Figure figure, std::span<const TPoint> points, QPoint& corner) {
  if (points.empty() || points.size() > MaxSpritePoints || CurrentPenMode() != PenMode::Copy ||
      CurrentPenStyle() != PenStyle::Solid || !Transform().IsIdentity())
    return nullptr;
  int minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (const TPoint& q : points) {
    minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
  }
  const int pad = std::max(0, PenWidth()) + 2;
  if (maxX - minX > MaxSpriteExtent || maxY - minY > MaxSpriteExtent) return nullptr;

  SpriteKey key;
  key.figure = figure;
  key.count = static_cast<std::uint8_t>(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    key.coords[2 * i] = static_cast<std::int16_t>(points[i].x - minX);
    key.coords[2 * i + 1] = static_cast<std::int16_t>(points[i].y - minY);
  }
  key.penColour = PenColor();
  key.penWidth = std::min(PenWidth(), 255);
  key.brushSolid = CurrentBrushStyle() == BrushStyle::Solid;
  key.brushColour = key.brushSolid ? BrushColor() : 0;
  key.antialias = p_.testRenderHint(QPainter::Antialiasing);

  corner = QPoint(minX - pad, minY - pad);
  if (const Sprite* last = LastSprite(key)) return last;
  auto& sprites = Sprites();
  auto found = sprites.find(key);
  if (found == sprites.end()) {
    if (!RoomForSprite()) return nullptr;
    QImage sprite(maxX - minX + 2 * pad + 1, maxY - minY + 2 * pad + 1, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter q(&sprite);
    q.setRenderHint(QPainter::Antialiasing, key.antialias);
    q.setPen(CurrentPen());
    q.setBrush(CurrentBrush());
    DrawFigure(q, figure, points, minX - pad, minY - pad);
    q.end();
    found = sprites.emplace(key, Trimmed(sprite)).first;
  }
  return Remember(key, found->second);
}

std::uint64_t& QtSurface::SpriteGeneration() {
  thread_local std::uint64_t generation = 0;
  return generation;
}

const QtSurface::Sprite* QtSurface::LastSprite(const SpriteKey& key) const {
  return lastSprite_ && lastSpriteGeneration_ == SpriteGeneration() && key == lastSpriteKey_ ? lastSprite_ : nullptr;
}

const QtSurface::Sprite* QtSurface::Remember(const SpriteKey& key, const Sprite& sprite) {
  lastSpriteKey_ = key;
  lastSprite_ = &sprite;
  lastSpriteGeneration_ = SpriteGeneration();
  return lastSprite_;
}

QImage RenderImage(int width, int height, const std::function<void(DrawingSurface&)>& draw, bool antialias) {
  QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QtSurface surface(painter, antialias);
  {
    const PictureLabelScope labels(surface);
    draw(surface);
  }
  return image;
}

QRect DrawOverImage(QImage& image, const std::function<void(DrawingSurface&)>& draw) {
  QPainter painter(&image);
  QtSurface surface(painter);
  surface.TrackTouched(true);
  draw(surface);
  return surface.Touched() & image.rect();
}

}  // namespace cambrel
