#pragma once
// A drawing surface that writes a placeable Windows metafile (WMF). Logical
// units are 0.01 mm of a page of pageWidth x pageHeight, y growing downwards,
// so the file opens at the size of the page in other programs.
//
// The format counts in 16-bit words and holds 16-bit coordinates: lines are
// clipped to a box around the page that fits them, other figures have their
// points clamped to it.

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/core/MetafileSurface.h"
#include "drawing/core/TextMeasurer.h"
#include "model/TextFile.h"

namespace cambrel {

class WmfWriter final : public MetafileSurface {
 public:
  // Units per inch of the placeable header: 0.01 mm.
  static constexpr std::uint16_t UnitsPerInch = 2540;

  WmfWriter(std::int32_t pageWidth, std::int32_t pageHeight, const TextMeasurer& measurer = DefaultTextMeasurer());

  // The whole file: placeable header, metafile header, the records and the
  // end record. The writer takes no further drawing afterwards.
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
  void DoClear(TColor colour) override;
  int DeviceWidth() const override { return pageWidth_; }

 private:
  struct Point16 {
    std::int16_t x, y;
  };

  void BeginRecord(std::uint16_t function);
  void EndRecord();
  void Word(std::int32_t w);
  void Record(std::uint32_t function, std::initializer_list<std::int32_t> params) override;
  void CreateBrush(int slot, bool solid, TColor colour) override;
  void CreateNullPen(int slot) override;

  void EnsurePen();
  void EnsureFont();
  void EnsureTextState();

  void Transformed(double x, double y, double& tx, double& ty) const;
  Point16 Clamped(int x, int y) const;
  void EmitVisibleLine(double x1, double y1, double x2, double y2);
  void EmitPoints(std::uint16_t function, std::span<const TPoint> points);

  std::int32_t pageWidth_, pageHeight_;
  const TextMeasurer& measurer_;
  std::vector<std::uint16_t> words_;
  std::size_t recordStart_ = 0;
  std::uint32_t maxRecord_ = 0;

  // The pen, transformed; filePosKnown_: the file's pen stands there.
  double posX_ = 0, posY_ = 0;
};

// Saves a metafile's bytes as text files are saved (SaveFileBytes): a file
// the user may not write is refused and stays as it was. Nothing is written
// for empty bytes. False, with errno saying why, when nothing was written.
bool SaveMetafile(const std::vector<std::uint8_t>& bytes, const std::string& path,
                  const WritePermission& permission = SystemWritePermission());

}  // namespace cambrel
