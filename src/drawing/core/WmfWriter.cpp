/*
 * Turns drawing calls into metafile records, gathered as 16-bit words in words_ until Finish puts
 * the two headers in front and returns the bytes. A figure first brings the pen, brush or font it
 * needs up to date, which may write records of its own, then transforms its points to file units,
 * limits them to 16 bits and writes its record. Fixed records take their parameters in reverse
 * order, so y comes before x and the bottom right corner before the top left. Lines also depend on
 * a tracked pen position, which decides whether a MoveTo must precede them.
 */
#include "drawing/core/WmfWriter.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string_view>

#include "drawing/core/WmfFormat.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

// Coordinates are kept inside this box so that they fit 16 bits.
constexpr double CoordLow = -32000;
constexpr double CoordHigh = 32000;

// The negated test matters: NaN fails every comparison, so it lands on the low limit instead of
// reaching the cast. 40000 becomes 32000.
std::int16_t ToInt16(double v) {
  if (!(v >= CoordLow)) v = CoordLow;  // NaN too
  if (v > CoordHigh) v = CoordHigh;
  return static_cast<std::int16_t>(Round(v));
}

std::uint16_t Low(std::uint32_t v) { return static_cast<std::uint16_t>(v & 0xFFFF); }
std::uint16_t High(std::uint32_t v) { return static_cast<std::uint16_t>(v >> 16); }

// The base class writes object, state and fill records through the virtual Record, using these
// numbers.
constexpr MetafileStateRecords WmfRecords{
    wmf::SelectObject, wmf::DeleteObject, wmf::SaveDc, wmf::RestoreDc,
    wmf::SetRop2, wmf::Rectangle, wmf::Rop2NotXorPen, wmf::Rop2CopyPen};

}  // namespace

// The page is held to 1..32000 so that the window extent is neither zero nor too large for a
// signed word.
WmfWriter::WmfWriter(std::int32_t pageWidth, std::int32_t pageHeight, const TextMeasurer& measurer)
    : MetafileSurface(WmfRecords, 0),
      pageWidth_(std::clamp<std::int32_t>(pageWidth, 1, 32000)),
      pageHeight_(std::clamp<std::int32_t>(pageHeight, 1, 32000)),
      measurer_(measurer) {
  words_.reserve(4096);
  // The mapping mode has to come before the extent: playback heeds a window extent only in a mode
  // that allows scaling.
  Record(wmf::SetMapMode, {wmf::MapModeAnisotropic});
  Record(wmf::SetWindowOrg, {0, 0});
  Record(wmf::SetWindowExt, {pageHeight_, pageWidth_});
  Record(wmf::SetBkMode, {wmf::BkTransparent});
  Record(wmf::SetTextAlign, {wmf::TextAlignTopLeft});
  Record(wmf::SetPolyFillMode, {wmf::PolyFillAlternate});
  // An invisible frame around the page: readers that size the picture by what
  // is drawn then show the whole page.
  FillWithoutOutline(false, 0, {pageHeight_, pageWidth_, 0, 0});
}

// Leaves two words for the size, which EndRecord fills in. There is one recordStart_, so records
// cannot nest: whatever writes records itself must run before this call.
void WmfWriter::BeginRecord(std::uint16_t function) {
  recordStart_ = words_.size();
  words_.push_back(0);
  words_.push_back(0);
  words_.push_back(function);
}

void WmfWriter::EndRecord() {
  // The size includes the three head words: SetBkMode with one parameter counts 4. The largest
  // size goes into the file header.
  const auto size = static_cast<std::uint32_t>(words_.size() - recordStart_);
  words_[recordStart_] = Low(size);
  words_[recordStart_ + 1] = High(size);
  maxRecord_ = std::max(maxRecord_, size);
}

// Negative values are stored as two's complement: -250 becomes 0xFF06.
void WmfWriter::Word(std::int32_t w) { words_.push_back(static_cast<std::uint16_t>(w & 0xFFFF)); }

void WmfWriter::Record(std::uint32_t function, std::initializer_list<std::int32_t> params) {
  BeginRecord(static_cast<std::uint16_t>(function));
  for (std::int32_t p : params) Word(p);
  EndRecord();
}

// The slot is not written, as the record has no field for it. The colour takes two words, without
// its top byte: 0x02123456 gives 0x3456 and 0x0012.
void WmfWriter::CreateBrush(int, bool solid, TColor colour) {
  Record(wmf::CreateBrushIndirect, {solid ? wmf::BrushSolid : wmf::BrushNull, Low(colour), High(colour & 0xFFFFFF), 0});
}

void WmfWriter::CreateNullPen(int) { Record(wmf::CreatePenIndirect, {wmf::PenNull, 0, 0, 0, 0}); }

void WmfWriter::EnsurePen() {
  // Stands before the early return, so it runs even when the pen object itself is unchanged.
  EnsurePenMode();
  if (!dirty_[PenObject]) return;
  std::uint16_t style = wmf::PenSolid;
  if (CurrentPenStyle() == PenStyle::Dash) style = wmf::PenDash;
  if (CurrentPenStyle() == PenStyle::Dot) style = wmf::PenDot;
  // The width follows the horizontal scale alone; the absolute value keeps it positive in a
  // mirrored picture. Width 3 at M11 = -2 gives 6.
  const double scale = std::fabs(Transform().M11);
  const auto width = std::clamp<std::int64_t>(Round(PenWidth() * scale), 0, 32000);
  // Playback numbers objects by the lowest free index as it meets create records, so slots must be
  // taken in the order those records are written.
  const int slot = NewObjectSlot();
  Record(wmf::CreatePenIndirect,
         {style, static_cast<std::int32_t>(width), 0, Low(PenColor()), High(PenColor() & 0xFFFFFF)});
  SelectNew(PenObject, slot);
}

void WmfWriter::EnsureFont() {
  if (!dirty_[FontObject]) return;
  const TLogFont& f = Font();
  const int slot = NewObjectSlot();
  BeginRecord(wmf::CreateFontIndirect);
  // A negative height asks for the em height rather than the cell height.
  Word(-std::clamp(f.Height, 0, 32000));
  // Width 0 lets playback derive the character width from the height.
  Word(0);
  Word(f.Escapement);
  Word(0);
  Word(f.Weight);
  const std::uint8_t charset = f.IsSymbolFont() ? wmf::SymbolCharset : wmf::DefaultCharset;
  // The first byte goes into the low half, because Finish writes the low half first.
  auto bytes = [&](std::uint8_t lo, std::uint8_t hi) { words_.push_back(static_cast<std::uint16_t>(lo | (hi << 8))); };
  bytes(f.Italic ? 1 : 0, f.Underline ? 1 : 0);
  bytes(f.StrikeOut ? 1 : 0, charset);
  bytes(wmf::OutTtPrecision, wmf::ClipLhAngles);
  bytes(wmf::ProofQuality, wmf::PitchAndFamily);
  // The face: at most 31 bytes and a terminating zero, padded to a word.
  std::string face = f.FaceName.substr(0, 31);
  // The padding makes the length even, so the loop below can read pairs: "Symbol" is 6 bytes, 7
  // with the zero, 8 padded.
  face.push_back('\0');
  if (face.size() % 2) face.push_back('\0');
  for (std::size_t i = 0; i < face.size(); i += 2)
    bytes(static_cast<std::uint8_t>(face[i]), static_cast<std::uint8_t>(face[i + 1]));
  EndRecord();
  SelectNew(FontObject, slot);
}

void WmfWriter::EnsureTextState() {
  // The font has its own dirty flag, so it is checked before the text state can return early.
  EnsureFont();
  if (!textStateDirty_) return;
  Record(wmf::SetTextColor, {Low(TextColor()), High(TextColor() & 0xFFFFFF)});
  const bool opaque = CurrentBackgroundMode() == BackgroundMode::Opaque;
  Record(wmf::SetBkMode, {opaque ? wmf::BkOpaque : wmf::BkTransparent});
  Record(wmf::SetBkColor, {Low(BackgroundColor()), High(BackgroundColor() & 0xFFFFFF)});
  textStateDirty_ = false;
}

void WmfWriter::AttributeChanged(Attribute a) {
  MetafileSurface::AttributeChanged(a);
  // Makes the next visible line write its MoveTo again.
  if (a == Attribute::Transform) filePosKnown_ = false;
}

void WmfWriter::Transformed(double x, double y, double& tx, double& ty) const {
  const SurfaceTransform& t = Transform();
  tx = x * t.M11 + y * t.M21 + t.Dx;
  ty = x * t.M12 + y * t.M22 + t.Dy;
}

// Transforms in floating point and limits afterwards, so a far-off point cannot overflow on the
// way.
WmfWriter::Point16 WmfWriter::Clamped(int x, int y) const {
  double tx = 0, ty = 0;
  Transformed(x, y, tx, ty);
  return {ToInt16(tx), ToInt16(ty)};
}

// Writes no record: the MoveTo waits until a visible line needs it, so successive moves add
// nothing to the file.
void WmfWriter::DoMoveTo(int x, int y) {
  Transformed(x, y, posX_, posY_);
  filePosKnown_ = false;
}

// Clipping shortens the line in place. From (0, 0) to (40000, 0) the file gets a line to 32000;
// since that is not the true end, filePosKnown_ turns false and the next visible line starts with
// a MoveTo.
void WmfWriter::EmitVisibleLine(double x1, double y1, double x2, double y2) {
  const double endX = x2, endY = y2;
  if (!ClipLineToBox(x1, y1, x2, y2, CoordLow, CoordHigh)) {
    filePosKnown_ = false;
    return;
  }
  EnsurePen();
  if (!filePosKnown_ || x1 != posX_ || y1 != posY_) Record(wmf::MoveTo, {ToInt16(y1), ToInt16(x1)});
  Record(wmf::LineTo, {ToInt16(y2), ToInt16(x2)});
  filePosKnown_ = x2 == endX && y2 == endY;
}

void WmfWriter::DoLineTo(int x, int y) {
  double tx = 0, ty = 0;
  Transformed(x, y, tx, ty);
  EmitVisibleLine(posX_, posY_, tx, ty);
  // Updated only after the line is written, because EmitVisibleLine compares its clipped start
  // with the old position. The new one is kept unclipped and unrounded.
  posX_ = tx;
  posY_ = ty;
}

void WmfWriter::DoRectangle(int x1, int y1, int x2, int y2) {
  EnsurePen();
  EnsureBrush();
  const Point16 a = Clamped(x1, y1), b = Clamped(x2, y2);
  Record(wmf::Rectangle, {b.y, b.x, a.y, a.x});
}

void WmfWriter::DoRoundRect(int x1, int y1, int x2, int y2, int w, int h) {
  EnsurePen();
  EnsureBrush();
  const Point16 a = Clamped(x1, y1), b = Clamped(x2, y2);
  const SurfaceTransform& t = Transform();
  // The corner sizes are lengths, so they take the scale but not the offset.
  Record(wmf::RoundRect, {ToInt16(h * std::fabs(t.M22)), ToInt16(w * std::fabs(t.M11)), b.y, b.x, a.y, a.x});
}

void WmfWriter::DoEllipse(int x1, int y1, int x2, int y2) {
  EnsurePen();
  EnsureBrush();
  const Point16 a = Clamped(x1, y1), b = Clamped(x2, y2);
  Record(wmf::Ellipse, {b.y, b.x, a.y, a.x});
}

void WmfWriter::DoPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  EnsurePen();
  EnsureBrush();
  const Point16 a = Clamped(x1, y1), b = Clamped(x2, y2), s = Clamped(x3, y3), e = Clamped(x4, y4);
  // Reversed as a whole: end point, start point, then the box.
  Record(wmf::Pie, {e.y, e.x, s.y, s.x, b.y, b.x, a.y, a.x});
}

// Unlike the fixed records, points are written x first, after their count. Points beyond 8000 are
// dropped, and an empty span writes no record.
void WmfWriter::EmitPoints(std::uint16_t function, std::span<const TPoint> points) {
  if (points.empty()) return;
  const std::size_t n = std::min<std::size_t>(points.size(), 8000);
  BeginRecord(function);
  Word(static_cast<std::int32_t>(n));
  for (std::size_t i = 0; i < n; ++i) {
    const Point16 p = Clamped(points[i].x, points[i].y);
    Word(p.x);
    Word(p.y);
  }
  EndRecord();
}

void WmfWriter::DoPolygon(std::span<const TPoint> points) {
  EnsurePen();
  EnsureBrush();
  EmitPoints(wmf::Polygon, points);
}

void WmfWriter::DoPolyline(std::span<const TPoint> points) {
  EnsurePen();
  EmitPoints(wmf::Polyline, points);
  filePosKnown_ = false;
}

// The byte count comes first, then the text padded to whole words, then the position. "abc" gives
// 3, 0x6261, 0x0063, y, x.
void WmfWriter::DoTextOut(int x, int y, std::string_view text) {
  if (text.empty()) return;
  EnsureTextState();
  const std::size_t n = std::min<std::size_t>(text.size(), 8000);
  const Point16 p = Clamped(x, y);
  BeginRecord(wmf::TextOut);
  Word(static_cast<std::int32_t>(n));
  for (std::size_t i = 0; i < n; i += 2) {
    const auto lo = static_cast<std::uint8_t>(text[i]);
    const auto hi = i + 1 < n ? static_cast<std::uint8_t>(text[i + 1]) : std::uint8_t{0};
    words_.push_back(static_cast<std::uint16_t>(lo | (hi << 8)));
  }
  Word(p.y);
  Word(p.x);
  EndRecord();
}

TextSize WmfWriter::DoTextExtent(std::string_view text) { return measurer_.Measure(Font(), text); }

void WmfWriter::DoSetClipRect(int left, int top, int right, int bottom) {
  // Must come first: the record below can only narrow the clip region in force, not widen it.
  BeginClip();
  const Point16 a = Clamped(left, top), b = Clamped(right, bottom);
  Record(wmf::IntersectClipRect, {b.y, b.x, a.y, a.x});
}

void WmfWriter::DoClear(TColor colour) {
  // One unit beyond the page, because a Windows rectangle leaves out its right and bottom edges.
  FillWithoutOutline(true, colour, {pageHeight_ + 1, pageWidth_ + 1, 0, 0});
}

std::vector<std::uint8_t> WmfWriter::Finish() {
  // Both calls add records, so they must precede the size, handle count and largest record taken
  // below.
  EndClip();
  Record(wmf::Eof, {});

  std::vector<std::uint8_t> out;
  out.reserve(wmf::PlaceableHeaderBytes + (wmf::HeaderWords + words_.size()) * 2);
  std::vector<std::uint16_t> placeable = {
      Low(wmf::PlaceableKey), High(wmf::PlaceableKey), 0,  // key, handle
      0, 0, static_cast<std::uint16_t>(pageWidth_), static_cast<std::uint16_t>(pageHeight_),  // bounding box
      UnitsPerInch, 0, 0,  // inch, reserved
  };
  // The XOR of the ten words before it; readers use it to check the placeable header.
  std::uint16_t checksum = 0;
  for (std::uint16_t w : placeable) checksum ^= w;
  placeable.push_back(checksum);

  // The placeable header is not part of this count.
  const auto totalWords = static_cast<std::uint32_t>(wmf::HeaderWords + words_.size());
  const std::uint16_t header[wmf::HeaderWords] = {
      1,                                  // in memory
      wmf::HeaderWords,                   // header size in words
      0x0300,                             // version
      Low(totalWords), High(totalWords),  // file size in words
      static_cast<std::uint16_t>(HandleCount()),
      Low(maxRecord_), High(maxRecord_),
      0,
  };
  // Low byte first, whatever the byte order of the machine.
  auto put = [&](std::uint16_t w) {
    out.push_back(static_cast<std::uint8_t>(w & 0xFF));
    out.push_back(static_cast<std::uint8_t>(w >> 8));
  };
  for (std::uint16_t w : placeable) put(w);
  for (std::uint16_t w : header) put(w);
  for (std::uint16_t w : words_) put(w);
  return out;
}

bool SaveMetafile(const std::vector<std::uint8_t>& bytes, const std::string& path,
                  const WritePermission& permission) {
  if (bytes.empty() || path.empty()) {
    errno = EINVAL;
    return false;
  }
  const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return SaveFileBytes(path, data, permission);
}

}  // namespace cambrel
