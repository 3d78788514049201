#pragma once
// The drawing surface on a QPainter: screen paint boxes (through their backing
// image), images for PNG files, PDF and printer pages. Lines are drawn without
// antialiasing unless asked for, like the canvas they stand for.

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <functional>
#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "drawing/core/DrawingSurface.h"

namespace cambrel {

class QtSurface : public DrawingSurface {
 public:
  explicit QtSurface(QPainter& painter, bool antialias = false);
  ~QtSurface() override;

  // Lines are collected and drawn together; this draws what is pending (the
  // destructor does too). Call it before using the painter directly.
  void Flush();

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

 private:
  QPen CurrentPen() const;
  QBrush CurrentBrush() const;
  void ApplyPen();
  void ApplyBrush();
  const QFontMetricsF& Metrics();

  // Small filled and outlined figures (the marker symbols, thousands to a
  // diagram) are drawn once into an image and then copied: stroking a wide
  // outline costs far more than copying its pixels. The copy covers the
  // same pixels as drawing the figure in place.
  static constexpr std::size_t MaxSpritePoints = 6;
  static constexpr int MaxSpriteExtent = 64;
  static constexpr std::size_t MaxSprites = 256;
  struct SpriteKey {
    Figure figure = Figure::Polygon;
    std::uint8_t count = 0;
    std::array<std::int16_t, 2 * MaxSpritePoints> coords{};  // relative to the top-left corner
    TColor penColour = 0, brushColour = 0;
    std::int16_t penWidth = 0;
    bool brushSolid = false, antialias = false;
    bool operator==(const SpriteKey&) const = default;
  };
  struct SpriteKeyHash {
    std::size_t operator()(const SpriteKey& k) const;
  };
  // False when the figure is drawn directly instead.
  bool DrawSprite(Figure figure, std::span<const TPoint> points);

  QPainter& p_;
  std::vector<QLine> lines_;
  bool penDirty_ = true, brushDirty_ = true;
  std::optional<QFont> font_;
  std::optional<QFontMetricsF> metrics_;
  std::unordered_map<SpriteKey, QImage, SpriteKeyHash> sprites_;
};

// A picture drawn on a white image of the given size.
QImage RenderImage(int width, int height, const std::function<void(DrawingSurface&)>& draw, bool antialias = false);

}  // namespace cambrel
