// The fractional calls of the Qt surface: the anti-aliased layer.
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "drawing/qt/QtSurface.h"
#include "drawing/qt/QtText.h"

namespace cambrel {

namespace {

// Fonts kept for fractional text; a diagram uses about six sizes.
constexpr std::size_t FractionalFontCache = 12;

// Qt containers count in signed qsizetype, hence the cast. The same offset goes on both axes.
QPolygonF PolygonOf(std::span<const TRealPoint> points, double offset) {
  QPolygonF poly;
  poly.reserve(static_cast<qsizetype>(points.size()));
  for (const TRealPoint& p : points) poly.append(QPointF(p.x + offset, p.y + offset));
  return poly;
}

}  // namespace

// The constructor draws what is queued before it touches the painter, so earlier lines stay
// beneath the figure. The destructor puts only the smoothing hint back; pen and brush are merely
// marked dirty, to be set again before the next canvas call that needs them.
class QtSurface::FractionalScope {
 public:
  FractionalScope(QtSurface& s, bool withBrush) : s_(s) {
    s_.FlushPending();
    if (!s_.antialias_) s_.p_.setRenderHint(QPainter::Antialiasing, true);
    s_.p_.setPen(s_.FractionalPen());
    if (withBrush && s_.CurrentBrushStyle() == BrushStyle::Solid)
      s_.p_.setBrush(QBrush(QtColor(s_.BrushColor())));
    else
      s_.p_.setBrush(Qt::NoBrush);
    offset_ = s_.PixelOffset();
  }
  ~FractionalScope() {
    if (!s_.antialias_) s_.p_.setRenderHint(QPainter::Antialiasing, false);
    s_.penDirty_ = s_.brushDirty_ = true;
  }
  double Offset() const { return offset_; }

 private:
  QtSurface& s_;
  double offset_ = 0;
};

QPen QtSurface::FractionalPen() const {
  Qt::PenStyle style = Qt::SolidLine;
  if (CurrentPenStyle() == PenStyle::Dash) style = Qt::DashLine;
  if (CurrentPenStyle() == PenStyle::Dot) style = Qt::DotLine;
  // A pen narrower than a device pixel is drawn one pixel wide.
  const QTransform t = p_.combinedTransform();
  // The root of the determinant is the mean scale of both axes, unaffected by rotation. At scale 2
  // the determinant is 4 and the root 2, so a width of 0.4 comes to 0.8 device pixels and becomes
  // 0, which Qt draws one pixel wide.
  const double scale = std::sqrt(std::fabs(t.determinant()));
  double width = PenWidthF();
  if (width * scale < 1) width = 0;
  return QPen(QBrush(QtColor(PenColor())), width, style, Qt::FlatCap, Qt::MiterJoin);
}

double QtSurface::PixelOffset() const {
  // Pixel centres lie at whole coordinates on an image seen unscaled; on a
  // scaled page (millimetres on a printer) nothing is shifted.
  if (!p_.paintEngine() || p_.paintEngine()->type() != QPaintEngine::Raster) return 0;
  // Transform types are ordered, so this accepts the identity and pure translation. Smoothed
  // drawing puts pixel edges at whole coordinates: a one-unit line at y = 10 moves to 10.5 and
  // covers 10 to 11, exactly row 10.
  return p_.combinedTransform().type() <= QTransform::TxTranslate ? 0.5 : 0;
}

// Only an unscaled image: on a page or in a PDF every line stays as it is.
bool QtSurface::SharpLinesPossible() const {
  // Stricter than PixelOffset: even a translation rules it out, because the sprites take their
  // corner straight from the coordinates given.
  return p_.paintEngine() && p_.paintEngine()->type() == QPaintEngine::Raster &&
         p_.combinedTransform().type() == QTransform::TxNone && Transform().IsIdentity();
}

// A request that cannot be met is dropped silently and lines stay smoothed. DrawsSharp reads only
// the answer stored here.
void QtSurface::DoSetSharpAxisLines(bool on) {
  FlushSharpLines();
  sharpAxisLines_ = on && SharpLinesPossible();
}

// sharpPen_ outlives the flush, so further lines of the same pen queue without a copy. The painter
// is left holding that pen, hence penDirty_.
void QtSurface::FlushSharpLines() {
  if (sharpLines_.empty()) return;
  p_.setRenderHint(QPainter::Antialiasing, false);
  p_.setPen(sharpPen_);
  p_.drawLines(sharpLines_.data(), static_cast<int>(sharpLines_.size()));
  p_.setRenderHint(QPainter::Antialiasing, antialias_);
  sharpLines_.clear();
  penDirty_ = true;
}

// The comparison is exact: a line from y = 10 to y = 10.001 is smoothed. Other pen modes are
// excluded because they combine with the pixels below.
bool QtSurface::DrawsSharp(double x1, double y1, double x2, double y2) const {
  return sharpAxisLines_ && (x1 == x2 || y1 == y2) && CurrentPenMode() == PenMode::Copy;
}

// The reference is to a member that the next rebuild overwrites, so the line queues keep copies of
// the pen.
const QPen& QtSurface::CachedFractionalPen() {
  if (!fractionalPenValid_) {
    fractionalPen_ = FractionalPen();
    fractionalPenValid_ = true;
  }
  return fractionalPen_;
}

void QtSurface::FlushSmoothLines() {
  if (smoothLines_.empty()) return;
  if (!antialias_) p_.setRenderHint(QPainter::Antialiasing, true);
  p_.setPen(smoothPen_);
  p_.drawLines(smoothLines_.data(), static_cast<int>(smoothLines_.size()));
  if (!antialias_) p_.setRenderHint(QPainter::Antialiasing, false);
  smoothLines_.clear();
  penDirty_ = true;
}

// Lines go to the sharp queue, straight to the painter when the pen mode is not Copy, or to the
// smooth queue. Before a line joins one queue the other kinds are drawn, so overlapping lines keep
// the order of the calls.
void QtSurface::DoLineF(double x1, double y1, double x2, double y2) {
  if (tracking_) {
    const TRealPoint ends[2] = {{x1, y1}, {x2, y2}};
    TouchPoints(std::span<const TRealPoint>(ends));
  }
  if (DrawsSharp(x1, y1, x2, y2)) {
    if (!lines_.empty() || !smoothLines_.empty()) FlushPending();
    const QPen& pen = CachedFractionalPen();
    // The flush draws with sharpPen_, so it has to come before the new pen is stored; otherwise
    // the queued lines would change their look.
    if (pen != sharpPen_) {
      FlushSharpLines();
      sharpPen_ = pen;
    }
    sharpLines_.emplace_back(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
    return;
  }
  if (CurrentPenMode() != PenMode::Copy) {
    // Strokes that meet must each invert once.
    FractionalScope scope(*this, false);
    const double o = scope.Offset();
    p_.drawLine(QPointF(x1 + o, y1 + o), QPointF(x2 + o, y2 + o));
    return;
  }
  if (!lines_.empty() || !sharpLines_.empty()) FlushPending();
  const QPen& pen = CachedFractionalPen();
  if (pen != smoothPen_) {
    FlushSmoothLines();
    smoothPen_ = pen;
  }
  const double o = PixelOffset();
  smoothLines_.emplace_back(QPointF(x1 + o, y1 + o), QPointF(x2 + o, y2 + o));
}

// One call for the whole line lets corners be mitred and dashes run on through them, unlike the
// separate segments of DoLineF.
void QtSurface::DoPolylineF(std::span<const TRealPoint> points) {
  if (points.empty()) return;
  TouchPoints(points);
  FractionalScope scope(*this, false);
  p_.drawPolyline(PolygonOf(points, scope.Offset()));
}

void QtSurface::DoPolygonF(std::span<const TRealPoint> points) {
  if (points.empty()) return;
  TouchPoints(points);
  // Tried before the scope is made, since a copied image needs no painter set-up. The touched area
  // is already recorded, so it holds for both ways.
  if (DrawSpriteF(Figure::Polygon, points)) return;
  FractionalScope scope(*this, true);
  p_.drawPolygon(PolygonOf(points, scope.Offset()), Qt::OddEvenFill);
}

void QtSurface::DoEllipseF(double left, double top, double right, double bottom) {
  const TRealPoint corners[2] = {{left, top}, {right, bottom}};
  TouchPoints(std::span<const TRealPoint>(corners));
  if (DrawSpriteF(Figure::Ellipse, corners)) return;
  FractionalScope scope(*this, true);
  const double o = scope.Offset();
  p_.drawEllipse(QRectF(QPointF(left + o, top + o), QPointF(right + o, bottom + o)).normalized());
}

// The first point starts the path and each further three add a curve. Seven points give two
// curves; with nine, the last two are ignored. A curve stays within the hull of its control
// points, so their bounds serve for the touched area.
void QtSurface::DoPolyBezierF(std::span<const TRealPoint> points) {
  if (points.size() < 4) return;
  TouchPoints(points);
  FractionalScope scope(*this, false);
  const double o = scope.Offset();
  QPainterPath path(QPointF(points[0].x + o, points[0].y + o));
  for (std::size_t i = 1; i + 2 < points.size(); i += 3)
    path.cubicTo(QPointF(points[i].x + o, points[i].y + o), QPointF(points[i + 1].x + o, points[i + 1].y + o),
                 QPointF(points[i + 2].x + o, points[i + 2].y + o));
  p_.drawPath(path);
}

bool QtSurface::DrawSpriteF(Figure figure, std::span<const TRealPoint> points) {
  QPoint corner;
  const Sprite* sprite = SpriteForF(figure, points, corner);
  if (!sprite) return false;
  // Queued lines go out only once a sprite is certain, and before the copy, so that they lie
  // beneath it.
  FlushPending();
  DrawSpriteAt(*sprite, corner);
  return true;
}

// Looks for the image under the last key, then in the shared map, and draws it only if both fail.
// On null the caller draws in place, and `corner` may or may not have been set.
const QtSurface::Sprite* QtSurface::SpriteForF(Figure figure, std::span<const TRealPoint> points, QPoint& corner) {
  if (points.empty() || points.size() > MaxSpritePoints || CurrentPenMode() != PenMode::Copy ||
      CurrentPenStyle() != PenStyle::Solid || !SharpLinesPossible())
    return nullptr;
  double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (const TRealPoint& q : points) {
    minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
  }
  // The negated comparisons also reject an extent that is NaN. The limits keep the casts below in
  // range: offsets reach at most about 65 pixels, or 260 quarter pixels, in 16 bits.
  if (!(maxX - minX <= MaxSpriteExtent) || !(maxY - minY <= MaxSpriteExtent) || !std::isfinite(minX + minY) ||
      std::fabs(minX) > 1e6 || std::fabs(minY) > 1e6)
    return nullptr;
  const double left = std::floor(minX), top = std::floor(minY);

  SpriteKey key;
  key.figure = figure;
  key.fractional = true;
  key.antialias = true;
  key.count = static_cast<std::uint8_t>(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    // With left = 10, x = 10.3 gives 1.2, rounded to 1, and is drawn at 10.25.
    key.coords[2 * i] = static_cast<std::int16_t>(std::lround((points[i].x - left) * SpriteSubPixels));
    key.coords[2 * i + 1] = static_cast<std::int16_t>(std::lround((points[i].y - top) * SpriteSubPixels));
  }
  const QPen pen = FractionalPen();
  key.penColour = PenColor();
  key.penWidth = static_cast<std::int32_t>(std::lround(pen.widthF() * 256));
  key.brushSolid = CurrentBrushStyle() == BrushStyle::Solid;
  // Without a fill the colour is zeroed, so that unfilled figures share an image whatever brush
  // colour is set.
  key.brushColour = key.brushSolid ? BrushColor() : 0;

  const int pad = static_cast<int>(std::ceil(pen.widthF())) + 2;
  // Depends on the position, which the key leaves out, so it must be set before any return of a
  // found image.
  corner = QPoint(static_cast<int>(left) - pad, static_cast<int>(top) - pad);
  if (const Sprite* last = LastSprite(key)) return last;
  auto& sprites = Sprites();
  auto found = sprites.find(key);
  if (found == sprites.end()) {
    if (!RoomForSprite()) return nullptr;
    QImage sprite(static_cast<int>(std::ceil(maxX - left)) + 2 * pad + 2,
                  static_cast<int>(std::ceil(maxY - top)) + 2 * pad + 2, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter q(&sprite);
    q.setRenderHint(QPainter::Antialiasing, true);
    q.setPen(pen);
    q.setBrush(key.brushSolid ? QBrush(QtColor(BrushColor())) : QBrush(Qt::NoBrush));
    // Pixel centres at whole coordinates, as for the figure in place.
    const double o = pad + PixelOffset();
    QPolygonF poly;
    // Drawn from the rounded key, not the points given, so the image is the same whichever of the
    // figures sharing it comes first.
    for (std::size_t i = 0; i < points.size(); ++i)
      poly.append(QPointF(key.coords[2 * i] / double(SpriteSubPixels) + o, key.coords[2 * i + 1] / double(SpriteSubPixels) + o));
    if (figure == Figure::Ellipse)
      q.drawEllipse(QRectF(poly[0], poly[1]).normalized());
    else
      q.drawPolygon(poly, Qt::OddEvenFill);
    // The painter has to let go of the image before it is trimmed.
    q.end();
    found = sprites.emplace(key, Trimmed(sprite)).first;
  }
  return Remember(key, found->second);
}

// The size must match exactly. When full, the entry made first is dropped, even if recently used.
// A call that adds a font can move the others, so use the reference before calling again.
const QtSurface::FractionalFont& QtSurface::FontAt(double em) {
  for (const FractionalFont& f : fractionalFonts_)
    if (f.em == em && f.request == Font()) return f;
  if (fractionalFonts_.size() >= FractionalFontCache) fractionalFonts_.erase(fractionalFonts_.begin());
  const QFont font = QtFractionalFont(Font(), em, p_.device() ? p_.device()->logicalDpiY() : 96);
  fractionalFonts_.push_back(
      {Font(), em, font, QFontMetricsF(font, p_.device()), FractionalAdvancesFor(Font(), em, p_.device())});
  return fractionalFonts_.back();
}

void QtSurface::DoTextOutF(double x, double y, double angle, double em, std::string_view text) {
  FlushPending();
  if (text.empty() || !(em > 0)) return;
  const FractionalFont& f = FontAt(em);
  const double o = PixelOffset();
  if (tracking_) {
    if (angle != 0)
      TouchAll();
    else
      TouchText(x, y, f.advances->Of(f.metrics, Font(), text), f.metrics.height());
  }
  p_.save();
  p_.setRenderHint(QPainter::Antialiasing, true);
  p_.setFont(f.font);
  p_.setPen(QtColor(TextColor()));
  p_.setBackgroundMode(Qt::TransparentMode);
  // Moving first and turning second makes the text turn about (x, y). Qt turns clockwise for
  // positive angles, so the negation makes `angle` count anticlockwise. Adding the ascent below
  // puts the top of the text, not its baseline, at y.
  p_.translate(x + o, y + o);
  if (angle != 0) p_.rotate(-angle);
  p_.drawText(QPointF(0, f.metrics.ascent()), DisplayText(Font(), text));
  p_.restore();
  penDirty_ = brushDirty_ = true;
}

TextSizeF QtSurface::DoTextExtentF(double em, std::string_view text) {
  if (!(em > 0)) return {};
  const FractionalFont& f = FontAt(em);
  return {f.advances->Of(f.metrics, Font(), text), f.metrics.ascent() + f.metrics.descent()};
}

void QtSurface::DoSetClipRectF(double left, double top, double right, double bottom) {
  // Lines queued under the old clip must be drawn before it is replaced.
  FlushPending();
  const double o = PixelOffset();
  p_.setClipRect(QRectF(QPointF(left + o, top + o), QPointF(right + o, bottom + o)).normalized());
}

void QtSurface::DoClear(TColor colour) {
  FlushPending();
  TouchAll();
  p_.save();
  // Without transform and clip the rectangle is in device pixels and covers the whole device; the
  // restore brings both back.
  p_.resetTransform();
  p_.setClipping(false);
  if (p_.device()) p_.fillRect(QRect(0, 0, p_.device()->width(), p_.device()->height()), QtColor(colour));
  p_.restore();
}

}  // namespace cambrel
