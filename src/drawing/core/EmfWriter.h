#pragma once
// A drawing surface that writes an enhanced metafile (EMF) of plain GDI
// records, as other programs paste and open it. The picture is width x height
// pixels of a reference device of 96 pixels per inch; the header's frame gives
// that size in 0.01 mm.
//
// Logical units are sixteenths of a pixel, so that the fractional calls of
// the anti-aliased layer keep their fractions in positions, pen widths and em
// heights. Lines far off the page are clipped to a box that GDI can draw, other
// figures have their points clamped to it. Symbol-font texts are written as
// the Unicode letters their codes stand for, in Arial, which every reader has.

#include <cstdint>
#include <vector>

#include "drawing/core/MetafileSurface.h"
#include "drawing/core/TextMeasurer.h"

namespace cambrel {

class EmfWriter final : public MetafileSurface {
 public:
  static constexpr std::int32_t PixelsPerInch = 96;
  static constexpr std::int32_t Subpixels = 16;

  EmfWriter(std::int32_t width, std::int32_t height, const TextMeasurer& measurer = DefaultTextMeasurer());

  // The whole file: header, the records and the end record. The writer takes
  // no further drawing afterwards.
  std::vector<std::uint8_t> Finish();

 protected:
  void AttributeChanged(Attribute a) override;
  void DoMoveTo(int x, int y) override;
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
  int DeviceWidth() const override { return width_; }

  void DoLineF(double x1, double y1, double x2, double y2) override;
  void DoPolylineF(std::span<const TRealPoint> points) override;
  void DoPolygonF(std::span<const TRealPoint> points) override;
  void DoEllipseF(double left, double top, double right, double bottom) override;
  void DoTextOutF(double x, double y, double angle, double em, std::string_view text) override;
  TextSizeF DoTextExtentF(double em, std::string_view text) override;
  void DoSetClipRectF(double left, double top, double right, double bottom) override;
  void DoClear(TColor colour) override;

 private:
  // A point in logical units.
  struct Logical {
    double x, y;
  };
  struct LogicalPoint {
    std::int32_t x, y;
  };

  void Begin(std::uint32_t type);
  void End();
  void U32(std::uint32_t v);
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void Record(std::uint32_t type, std::initializer_list<std::int32_t> values) override;
  void CreateBrush(int slot, bool solid, TColor colour) override;
  void CreateNullPen(int slot) override;
  void Bounds(std::span<const LogicalPoint> points);

  void EnsurePen();
  void EnsureFont(double em, double angle);
  void EnsureTextState();

  Logical Map(double x, double y) const;
  template <typename Point>
  std::vector<Logical> MapAll(std::span<const Point> points) const;
  double Scale() const;
  static LogicalPoint Clamped(Logical p);
  void EmitLine(Logical from, Logical to);
  void EmitPoly(std::uint32_t type, std::span<const Logical> points);
  void EmitBox(std::uint32_t type, double x1, double y1, double x2, double y2,
               std::initializer_list<std::int32_t> more = {});
  void EmitText(double x, double y, double angle, double em, std::string_view text);
  void EmitClip(double left, double top, double right, double bottom);

  std::int32_t width_, height_;
  const TextMeasurer& measurer_;
  std::vector<std::uint8_t> bytes_;  // the records after the header
  std::size_t recordStart_ = 0;
  std::uint32_t records_ = 0;

  // The font the file has selected, as em height and angle of its record.
  std::int32_t fontHeight_ = 0, fontEscapement_ = 0;

  Logical pos_{0, 0};           // the surface's pen, transformed
  LogicalPoint filePos_{0, 0};  // where the file's current position stands, when filePosKnown_
};

}  // namespace cambrel
