#pragma once
// The drawing surface on a QPainter: screen paint boxes (through their backing
// image), images for PNG files, PDF and printer pages. Lines are drawn without
// antialiasing unless asked for, like the canvas they stand for; the
// fractional calls always draw anti-aliased, with flat line ends, and on an
// image they take pixel centres at whole coordinates, so that a one-unit line
// at a whole position covers one row of pixels.

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "drawing/core/DrawingSurface.h"
#include "drawing/qt/QtFontCache.h"

namespace cambrel {

class QtSurface : public DrawingSurface {
 public:
  explicit QtSurface(QPainter& painter, bool antialias = false);
  ~QtSurface() override;

  // Lines are collected and drawn together; this draws what is pending (the
  // destructor does too). Call it before using the painter directly: the
  // surface reads the painter's state again afterwards.
  void Flush();

  // While on, the surface keeps the device rectangle that holds every pixel
  // it has drawn since (with room for pen widths and text overhangs), so a
  // screen shows only what drag feedback changed. Empty when nothing was
  // drawn.
  void TrackTouched(bool on);
  QRect Touched() const { return touched_; }

  enum class Figure : std::uint8_t { Rectangle, Ellipse, Polygon };

 protected:
  void AttributeChanged(Attribute a) override;
  void DoMoveTo(int, int) override {}
  void DoLineTo(int x, int y) override;
  void DoRectangle(int x1, int y1, int x2, int y2) override;
  void DoRoundRect(int x1, int y1, int x2, int y2, int w, int h) override;
  void DoEllipse(int x1, int y1, int x2, int y2) override;
  void DoPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void DoPolygon(std::span<const TPoint> points) override;
  void DoPolyline(std::span<const TPoint> points) override;
  void DoTextOut(int x, int y, std::string_view text) override;
  TextSize DoTextExtent(std::string_view text) override;
  void DoSetClipRect(int left, int top, int right, int bottom) override;
  void DoResetClip() override;
  int DeviceWidth() const override;

  void DoLineF(double x1, double y1, double x2, double y2) override;
  void DoPolylineF(std::span<const TRealPoint> points) override;
  void DoPolygonF(std::span<const TRealPoint> points) override;
  void DoEllipseF(double left, double top, double right, double bottom) override;
  void DoPolyBezierF(std::span<const TRealPoint> points) override;
  void DoTextOutF(double x, double y, double angle, double em, std::string_view text) override;
  TextSizeF DoTextExtentF(double em, std::string_view text) override;
  void DoSetClipRectF(double left, double top, double right, double bottom) override;
  void DoClear(TColor colour) override;
  void DoSetSharpAxisLines(bool on) override;

 // What a surface that paints the same pixels in its own way needs (the
  // floor of the picture benchmarks): the painter, the pens, brushes, fonts
  // and images of this surface's rules.
  QPainter& Painter() { return p_; }
  bool Antialiased() const { return antialias_; }
  struct FractionalFont {
    TLogFont request;
    double em = 0;
    QFont font;
    QFontMetricsF metrics;
    std::shared_ptr<QtFractionalAdvances> advances;
  };
  const FractionalFont& FontAt(double em);
  // The font of the canvas calls.
  const QtCachedFont& CanvasFont();
  // Where pixel centres lie in the painter's coordinates of fractional calls.
  double PixelOffset() const;
  QPen CurrentPen() const;
  QBrush CurrentBrush() const;
  // The pen of the fractional calls.
  QPen FractionalPen() const;
  // Whether lines of the pen parallel to an axis are filled as rectangles
  // (see FillAxisParallelLines), and the rectangle of such a line.
  bool FillsAxisParallelLines(const QPen& pen) const;
  static QRect AxisParallelLineRect(const QLine& line, int penWidth);
  // Whether a fractional line goes out with the lines drawn sharp.
  bool DrawsSharp(double x1, double y1, double x2, double y2) const;

  // A figure's image without its fully transparent border (copying those
  // pixels changes nothing), and where it starts in the image drawn.
  struct Sprite {
    QImage image;
    QPoint offset;
  };
  // The image a small figure of the current pen and brush is copied from,
  // with the top-left corner of the image drawn in `corner`; null when the
  // figure is drawn in place instead.
  const Sprite* SpriteFor(Figure figure, std::span<const TPoint> points, QPoint& corner);
  const Sprite* SpriteForF(Figure figure, std::span<const TRealPoint> points, QPoint& corner);
  // Figures of the canvas calls as drawn onto any painter, positions relative
  // to an origin.
  static void DrawFigure(QPainter& p, Figure figure, std::span<const TPoint> points, int dx, int dy);
  // A box of the canvas covers x1..x2-1 and y1..y2-1.
  static QRect BoxOf(int x1, int y1, int x2, int y2);
  static void DrawPie(QPainter& p, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

 private:
  // Sets up the painter for a fractional call (anti-aliasing, the pen of
  // flat ends, the brush) and puts it back afterwards.
  class FractionalScope;

  // Draws what is queued.
  void FlushPending();
  // Adds a rectangle in the painter's coordinates, grown by `margin` device
  // pixels, to what was touched.
  void Touch(const QRectF& logical, double margin) {
    if (tracking_) AddTouched(logical, margin);
  }
  void AddTouched(const QRectF& logical, double margin);
  // All of the device: for what has no extent worked out (turned text, a
  // clear).
  void TouchAll();
  template <typename Point>
  void TouchPoints(std::span<const Point> points) {
    if (!tracking_ || points.empty()) return;
    double left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (const Point& p : points) {
      left = std::min<double>(left, p.x), right = std::max<double>(right, p.x);
      top = std::min<double>(top, p.y), bottom = std::max<double>(bottom, p.y);
    }
    AddTouched(QRectF(QPointF(left, top), QPointF(right, bottom)), PenMargin());
  }
  void TouchBox(int x1, int y1, int x2, int y2) {
    if (tracking_) AddTouched(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), PenMargin());
  }
  // Room around a figure's points for the current pen and its ends.
  double PenMargin() const;
  // Room for text drawn at (x, y) with the given extent, unrotated.
  void TouchText(double x, double y, double width, double height);
  void ApplyPen();
  void ApplyBrush();
  // The pens of the canvas calls last used: a picture that changes the pen
  // back and forth (a marker's outline, then the curve) makes no pen again.
  const QPen& CachedCanvasPen();
  // An unscaled raster image in the plain composition mode, as read from
  // the painter after a change of the transform or the pen mode.
  bool PlainRaster() const;
  // Draws the queued lines parallel to an axis as filled rectangles where
  // that sets the same pixels, and leaves the others queued.
  void FillAxisParallelLines();
  const QFontMetricsF& Metrics();

  // Small filled and outlined figures (the marker symbols, thousands to a
  // diagram) are drawn once into an image and then copied: stroking a wide
  // outline costs far more than copying its pixels. The copy covers the
  // same pixels as drawing the figure in place. The images are kept across
  // surfaces, so that every frame of a drag reuses those of the one before.
  // Anti-aliased figures at fractional positions are drawn from images made
  // at the nearest quarter pixel: an edge moves by an eighth of a pixel at
  // most, which no eye sees, and a few images serve thousands of markers.
  static constexpr std::size_t MaxSpritePoints = 12;
  static constexpr int MaxSpriteExtent = 64;
  static constexpr std::size_t MaxSprites = 2048;
  static constexpr int SpriteSubPixels = 4;
  struct SpriteKey {
    Figure figure = Figure::Polygon;
    std::uint8_t count = 0;
    // Relative to the top-left corner; fractional figures in sub-pixels.
    std::array<std::int16_t, 2 * MaxSpritePoints> coords{};
    TColor penColour = 0, brushColour = 0;
    std::int32_t penWidth = 0;  // fractional figures: in 1/256 units
    bool brushSolid = false, antialias = false, fractional = false;
    bool operator==(const SpriteKey&) const = default;
  };
  struct SpriteKeyHash {
    std::size_t operator()(const SpriteKey& k) const;
  };
  static Sprite Trimmed(const QImage& drawn);
  // The figure drawn last, so that the markers of one curve look their
  // image up once; a cleared cache counts a new generation.
  static std::uint64_t& SpriteGeneration();
  const Sprite* LastSprite(const SpriteKey& key) const;
  const Sprite* Remember(const SpriteKey& key, const Sprite& sprite);
  static std::unordered_map<SpriteKey, Sprite, SpriteKeyHash>& Sprites();
  // Copies the sprite of an image drawn with its top-left corner at `corner`.
  void DrawSpriteAt(const Sprite& sprite, QPoint corner);
  // False when a new image is not to be made.
  bool RoomForSprite();
  // False when the figure is drawn directly instead.
  bool DrawSprite(Figure figure, std::span<const TPoint> points);
  bool DrawSpriteF(Figure figure, std::span<const TRealPoint> points);
  // An unscaled image, where whole coordinates are pixel positions.
  bool SharpLinesPossible() const;
  // Fractional lines parallel to the axes, drawn without smoothing while
  // asked for, go out together.
  void FlushSharpLines();
  // So do the smoothed fractional lines of one pen (a contour level's
  // segments, a spline's pieces): one call instead of a painter set up for
  // every segment. Qt strokes each line of a call on its own, dashes
  // included, so the pixels are those of drawing them one by one.
  void FlushSmoothLines();
  // The fractional pen, made again only after its attributes changed.
  const QPen& CachedFractionalPen();

  QPainter& p_;
  std::vector<QLine> lines_;
  bool penDirty_ = true, brushDirty_ = true;
  std::shared_ptr<QtCachedFont> font_;
  bool antialias_ = false;
  std::vector<FractionalFont> fractionalFonts_;
  bool spritesCleared_ = false;
  bool sharpAxisLines_ = false;
  std::vector<QLineF> sharpLines_;
  QPen sharpPen_;
  std::vector<QLineF> smoothLines_;
  QPen smoothPen_;
  QPen fractionalPen_;
  bool fractionalPenValid_ = false;
  mutable int plainRaster_ = -1;  // unknown
  struct CanvasPen {
    bool valid = false;
    TColor colour = 0;
    int width = 0;
    PenStyle style = PenStyle::Solid;
    QPen pen;
  };
  std::array<CanvasPen, 4> canvasPens_;
  std::size_t nextCanvasPen_ = 0;
  SpriteKey lastSpriteKey_;
  const Sprite* lastSprite_ = nullptr;
  std::uint64_t lastSpriteGeneration_ = 0;
  bool tracking_ = false;
  QRect touched_;
};

// A picture drawn on a white image of the given size.
QImage RenderImage(int width, int height, const std::function<void(DrawingSurface&)>& draw, bool antialias = false);

// Draws onto the image as it stands (drag feedback) and returns the
// rectangle that holds what changed, for the screen to show just that.
QRect DrawOverImage(QImage& image, const std::function<void(DrawingSurface&)>& draw);

}  // namespace cambrel
