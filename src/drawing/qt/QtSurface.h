#pragma once
// The drawing surface on a QPainter: screen paint boxes (through their backing
// image), images for PNG files, PDF and printer pages. Lines are drawn without
// antialiasing unless asked for, like the canvas they stand for.

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <functional>
#include <optional>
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
  void ApplyPen();
  void ApplyBrush();
  const QFontMetricsF& Metrics();

  QPainter& p_;
  std::vector<QLine> lines_;
  bool penDirty_ = true, brushDirty_ = true;
  std::optional<QFont> font_;
  std::optional<QFontMetricsF> metrics_;
};

// A picture drawn on a white image of the given size.
QImage RenderImage(int width, int height, const std::function<void(DrawingSurface&)>& draw, bool antialias = false);

}  // namespace cambrel
