/*
 * Turns drawing calls into a byte stream of metafile records and puts the header in front of it at
 * the end. A figure's points go through the current transform into sixteenths of a pixel; the pen,
 * brush, font or text state it needs is brought up to date in the file, and then its own record is
 * appended. One start offset serves the record being built, so records cannot nest and the Ensure
 * calls must come before Begin. Finish closes the clip and the stream, and only then are the sizes
 * and counts known that the header carries.
 */
#include "drawing/core/EmfWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "drawing/core/EmfFormat.h"
#include "drawing/core/SymbolFont.h"
#include "model/Rounding.h"
#include "model/TextCodec.h"

namespace cambrel {

namespace {

// Logical coordinates are kept inside this box: GDI draws device coordinates
// of up to 27 bits, and a pixel is 16 logical units.
constexpr double CoordLimit = 1 << 26;

// The limits are applied while the value is still a double, so the cast to 32 bits cannot
// overflow. The negated test is what catches NaN, for which every ordinary comparison is false.
std::int32_t ToLogical(double v) {
  if (!(v >= -CoordLimit)) v = -CoordLimit;  // NaN too
  if (v > CoordLimit) v = CoordLimit;
  return static_cast<std::int32_t>(Round(v));
}

// The part of (x1, y1)-(x2, y2) inside the coordinate box.
bool ClipToBox(double& x1, double& y1, double& x2, double& y2) {
  // A line with an infinite or NaN end has no usable direction to cut along, so it is dropped
  // whole.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
  return ClipLineToBox(x1, y1, x2, y2, -CoordLimit, CoordLimit);
}

bool InsideBox(double x, double y) {
  return x >= -CoordLimit && x <= CoordLimit && y >= -CoordLimit && y <= CoordLimit;
}

// GDI expects the top byte of a plain RGB colour to be zero, so only the low 24 bits are kept.
std::int32_t Colour(TColor c) { return static_cast<std::int32_t>(c & 0xFFFFFF); }

// Handle 0 of the table is the metafile's own.
constexpr MetafileStateRecords EmfRecords{
    emf::SelectObject, emf::DeleteObject, emf::SaveDc, emf::RestoreDc, emf::SetRop2, emf::Rectangle,
    static_cast<std::int32_t>(emf::Rop2NotXorPen), static_cast<std::int32_t>(emf::Rop2CopyPen)};
constexpr int EmfReservedSlots = 1;

}  // namespace

// The size is held to 1 to 2^20 pixels, so that sixteen times it is at most 2^24 and fits both 32
// bits and the coordinate box. The measurer is kept by reference and must outlive the writer.
EmfWriter::EmfWriter(std::int32_t width, std::int32_t height, const TextMeasurer& measurer)
    : MetafileSurface(EmfRecords, EmfReservedSlots),
      width_(std::clamp<std::int32_t>(width, 1, 1 << 20)),
      height_(std::clamp<std::int32_t>(height, 1, 1 << 20)),
      measurer_(measurer) {
  bytes_.reserve(1 << 16);
  // The mapping mode comes first, as GDI ignores extents set in a fixed mode such as the default
  // one. A window extent of 16 times the viewport extent makes one logical unit a sixteenth of a
  // pixel.
  Record(emf::SetMapMode, {emf::MapModeAnisotropic});
  Record(emf::SetWindowOrgEx, {0, 0});
  Record(emf::SetWindowExtEx, {width_ * Subpixels, height_ * Subpixels});
  Record(emf::SetViewportOrgEx, {0, 0});
  Record(emf::SetViewportExtEx, {width_, height_});
  Record(emf::SetBkMode, {emf::BkTransparent});
  Record(emf::SetTextAlign, {emf::TextAlignTopLeft});
  Record(emf::SetPolyFillMode, {emf::PolyFillAlternate});
}

// Shifting the bytes out, lowest first, gives little-endian order whatever the host's own order
// is.
void EmfWriter::U32(std::uint32_t v) {
  for (int k = 0; k < 4; ++k) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

// The size is unknown until the record is complete, so a zero holds its place at offset 4 and End
// fills it in.
void EmfWriter::Begin(std::uint32_t type) {
  recordStart_ = bytes_.size();
  U32(type);
  U32(0);
}

void EmfWriter::End() {
  while (bytes_.size() % 4) bytes_.push_back(0);
  const auto size = static_cast<std::uint32_t>(bytes_.size() - recordStart_);
  // Overwrites the placeholder behind the type. The size includes the padding, so the next record
  // starts on a multiple of 4 again.
  for (int k = 0; k < 4; ++k) bytes_[recordStart_ + 4 + k] = static_cast<std::uint8_t>(size >> (8 * k));
  ++records_;
}

void EmfWriter::Record(std::uint32_t type, std::initializer_list<std::int32_t> values) {
  Begin(type);
  for (std::int32_t v : values) I32(v);
  End();
}

// The bounding rectangle of the points in device units (pixels), inclusive.
void EmfWriter::Bounds(std::span<const LogicalPoint> points) {
  std::int32_t left = std::numeric_limits<std::int32_t>::max(), top = left;
  std::int32_t right = std::numeric_limits<std::int32_t>::min(), bottom = right;
  for (const LogicalPoint& p : points) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  // Rounding outwards keeps the points covered: logical 17 to 31 gives pixels floor(1.06) = 1 to
  // ceil(1.94) = 2.
  auto down = [](std::int32_t v) { return static_cast<std::int32_t>(std::floor(v / double{Subpixels})); };
  auto up = [](std::int32_t v) { return static_cast<std::int32_t>(std::ceil(v / double{Subpixels})); };
  if (points.empty()) {
    // A right edge left of the left edge marks an empty rectangle.
    for (std::int32_t v : {0, 0, -1, -1}) I32(v);
    return;
  }
  for (std::int32_t v : {down(left), down(top), up(right), up(bottom)}) I32(v);
}

void EmfWriter::CreateBrush(int slot, bool solid, TColor colour) {
  Record(emf::CreateBrushIndirect,
         {slot, static_cast<std::int32_t>(solid ? emf::BrushSolid : emf::BrushNull), Colour(colour), 0});
}

void EmfWriter::CreateNullPen(int slot) { Record(emf::CreatePen, {slot, emf::PenNull, 0, 0, 0}); }

// Pen widths, em heights, corner sizes and text advances all take this one horizontal factor. The
// sign is dropped so that a mirrored transform still gives positive sizes.
double EmfWriter::Scale() const { return std::fabs(Transform().M11); }

// The result stays a double and is not limited yet, so that a line can be cut along its true
// direction before rounding. Without scaling or offset, x = 10.5 becomes 168.
EmfWriter::Logical EmfWriter::Map(double x, double y) const {
  const SurfaceTransform& t = Transform();
  return {(x * t.M11 + y * t.M21 + t.Dx) * Subpixels, (x * t.M12 + y * t.M22 + t.Dy) * Subpixels};
}

EmfWriter::LogicalPoint EmfWriter::Clamped(Logical p) { return {ToLogical(p.x), ToLogical(p.y)}; }

void EmfWriter::EnsurePen() {
  // The pen mode is looked at even when the pen itself is unchanged, hence before the early
  // return.
  EnsurePenMode();
  if (!dirty_[PenObject]) return;
  // A pen of 1.5 at scale 2 becomes 1.5 * 2 * 16 = 48 logical units. Width 0 is allowed for the
  // solid pen, where GDI draws it one pixel wide; the geometric pen below gets at least 1.
  const double w = PenWidthF() * Scale() * Subpixels;
  const auto width = static_cast<std::int32_t>(std::clamp<std::int64_t>(Round(w), 0, 1 << 24));
  const int slot = NewObjectSlot();
  if (CurrentPenStyle() == PenStyle::Solid) {
    Record(emf::CreatePen, {slot, emf::PenSolid, width, 0, Colour(PenColor())});
  } else {
    // A cosmetic pen wider than one logical unit draws solid.
    const std::uint32_t style = CurrentPenStyle() == PenStyle::Dash ? emf::PenDash : emf::PenDot;
    Begin(emf::ExtCreatePen);
    I32(slot);
    for (int k = 0; k < 4; ++k) U32(0);  // no pattern bitmap
    U32(emf::PenGeometric | emf::PenEndCapFlat | emf::PenJoinRound | style);
    I32(std::max(width, 1));
    U32(emf::BrushSolid);
    I32(Colour(PenColor()));
    U32(0);  // hatch
    U32(0);  // no style entries
    End();
  }
  SelectNew(PenObject, slot);
}

// Selects a font for this em height and angle, and writes a record only if the font is marked
// dirty or either value differs from the last one written. Em 12 at scale 1 gives height 192, and
// 90 degrees give escapement 900, in tenths. The height is at least 1 because GDI takes 0 as a
// request for its default height.
void EmfWriter::EnsureFont(double em, double angle) {
  const auto height = static_cast<std::int32_t>(std::clamp<std::int64_t>(Round(em * Scale() * Subpixels), 1, 1 << 24));
  const auto escapement = static_cast<std::int32_t>(std::clamp<std::int64_t>(Round(angle * 10), -36000, 36000));
  if (!dirty_[FontObject] && height == fontHeight_ && escapement == fontEscapement_) return;
  const TLogFont& f = Font();
  const int slot = NewObjectSlot();
  Begin(emf::ExtCreateFontIndirectW);
  I32(slot);
  // Taken after the slot number, because the 320 bytes filled up below count from the logical font
  // and not from the record's start.
  const std::size_t logFontStart = bytes_.size();
  I32(-height);  // negative: the em height, not the cell height
  I32(0);
  I32(escapement);
  I32(escapement);  // orientation
  I32(f.Weight);
  for (std::uint8_t b : {std::uint8_t{f.Italic}, std::uint8_t{f.Underline}, std::uint8_t{f.StrikeOut},
                         emf::DefaultCharset, emf::OutTtPrecision, emf::ClipLhAngles, emf::ProofQuality,
                         emf::PitchAndFamily})
    bytes_.push_back(b);
  // The face: at most 31 characters and a terminating zero in 32 UTF-16 units.
  const std::u16string face = Cp1252ToUtf16(f.IsSymbolFont() ? std::string("Arial") : f.FaceName.substr(0, 31));
  // These 64 bytes complete the logical font: five 32-bit numbers (20) and eight single bytes came
  // before, 92 in all. The remaining 228 bytes are zeros.
  for (std::size_t i = 0; i < 32; ++i) {
    const char16_t c = i < face.size() ? face[i] : u'\0';
    bytes_.push_back(static_cast<std::uint8_t>(c & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  // Full name, style, version fields and panose stay empty.
  bytes_.resize(logFontStart + emf::LogFontPanoseBytes, 0);
  End();
  SelectNew(FontObject, slot);
  fontHeight_ = height;
  fontEscapement_ = escapement;
}

// Text colour, background mode and background colour share one flag, so a change to one writes all
// three, and not before the next text is drawn.
void EmfWriter::EnsureTextState() {
  if (!textStateDirty_) return;
  Record(emf::SetTextColor, {Colour(TextColor())});
  const bool opaque = CurrentBackgroundMode() == BackgroundMode::Opaque;
  Record(emf::SetBkMode, {static_cast<std::int32_t>(opaque ? emf::BkOpaque : emf::BkTransparent)});
  Record(emf::SetBkColor, {Colour(BackgroundColor())});
  textStateDirty_ = false;
}

void EmfWriter::AttributeChanged(Attribute a) {
  MetafileSurface::AttributeChanged(a);
  // The em height follows the scale.
  if (a == Attribute::Transform) dirty_[FontObject] = true;
}

// Cuts the line first, so one wholly outside the box leaves no record at all. A MoveToEx is
// written only when the file's position is not already at the start, so a chain of joined segments
// costs one move and then a LineTo each.
void EmfWriter::EmitLine(Logical from, Logical to) {
  if (!ClipToBox(from.x, from.y, to.x, to.y)) return;
  EnsurePen();
  const LogicalPoint a = Clamped(from), b = Clamped(to);
  if (!filePosKnown_ || a.x != filePos_.x || a.y != filePos_.y) Record(emf::MoveToEx, {a.x, a.y});
  Record(emf::LineTo, {b.x, b.y});
  filePos_ = b;
  filePosKnown_ = true;
}

// Writes nothing; the move reaches the file with the next line, if needed. The position is stored
// transformed, so a later change of the transform does not shift it.
void EmfWriter::DoMoveTo(int x, int y) { pos_ = Map(x, y); }

void EmfWriter::DoLineTo(int x, int y) {
  const Logical to = Map(x, y);
  EmitLine(pos_, to);
  // The uncut end is kept, so the next segment starts at the true point even when this one was
  // clipped.
  pos_ = to;
}

void EmfWriter::DoLineF(double x1, double y1, double x2, double y2) { EmitLine(Map(x1, y1), Map(x2, y2)); }

// Polygons have each point clamped to the box, which keeps them closed figures with the same
// number of corners. A polyline goes out as one record only if all its points are inside;
// otherwise each segment is cut on its own, and segments with a NaN end disappear in ClipToBox.
void EmfWriter::EmitPoly(std::uint32_t type, std::span<const Logical> points) {
  if (points.empty()) return;
  EnsurePen();
  if (type == emf::Polygon) {
    EnsureBrush();
  } else if (!std::all_of(points.begin(), points.end(), [](Logical p) { return InsideBox(p.x, p.y); })) {
    // A line far off the page keeps its direction only when cut, piece by piece.
    for (std::size_t i = 1; i < points.size(); ++i) EmitLine(points[i - 1], points[i]);
    return;
  }
  std::vector<LogicalPoint> clamped;
  clamped.reserve(points.size());
  for (const Logical& p : points) clamped.push_back(Clamped(p));
  Begin(type);
  Bounds(clamped);
  U32(static_cast<std::uint32_t>(clamped.size()));
  for (const LogicalPoint& p : clamped) {
    I32(p.x);
    I32(p.y);
  }
  End();
}

template <typename Point>
std::vector<EmfWriter::Logical> EmfWriter::MapAll(std::span<const Point> points) const {
  std::vector<Logical> mapped;
  mapped.reserve(points.size());
  for (const Point& p : points) mapped.push_back(Map(p.x, p.y));
  return mapped;
}

// The mapped vector is a temporary that lives until EmitPoly returns, which is as long as the span
// viewing it is used.
void EmfWriter::DoPolyline(std::span<const TPoint> points) { EmitPoly(emf::Polyline, MapAll(points)); }

void EmfWriter::DoPolylineF(std::span<const TRealPoint> points) { EmitPoly(emf::Polyline, MapAll(points)); }

void EmfWriter::DoPolygon(std::span<const TPoint> points) { EmitPoly(emf::Polygon, MapAll(points)); }

void EmfWriter::DoPolygonF(std::span<const TRealPoint> points) { EmitPoly(emf::Polygon, MapAll(points)); }

// Writes a figure given by two corners. The extra values follow the box in the record and must
// already be in logical units, as they are copied unchanged.
void EmfWriter::EmitBox(std::uint32_t type, double x1, double y1, double x2, double y2,
                        std::initializer_list<std::int32_t> more) {
  EnsurePen();
  EnsureBrush();
  const LogicalPoint a = Clamped(Map(x1, y1)), b = Clamped(Map(x2, y2));
  Begin(type);
  for (std::int32_t v : {a.x, a.y, b.x, b.y}) I32(v);
  for (std::int32_t v : more) I32(v);
  End();
}

void EmfWriter::DoRectangle(int x1, int y1, int x2, int y2) { EmitBox(emf::Rectangle, x1, y1, x2, y2); }

void EmfWriter::DoRoundRect(int x1, int y1, int x2, int y2, int w, int h) {
  // Corner width and height are lengths, so they are scaled without the transform's offset: 8 at
  // scale 1 becomes 128.
  EmitBox(emf::RoundRect, x1, y1, x2, y2, {ToLogical(w * Scale() * Subpixels), ToLogical(h * Scale() * Subpixels)});
}

void EmfWriter::DoEllipse(int x1, int y1, int x2, int y2) { EmitBox(emf::Ellipse, x1, y1, x2, y2); }

void EmfWriter::DoEllipseF(double left, double top, double right, double bottom) {
  EmitBox(emf::Ellipse, left, top, right, bottom);
}

void EmfWriter::DoPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  // Unlike the corner sizes of a rounded rectangle, these are points that give the directions of
  // the two cuts, so they take the full transform.
  const LogicalPoint s = Clamped(Map(x3, y3)), e = Clamped(Map(x4, y4));
  EmitBox(emf::Pie, x1, y1, x2, y2, {s.x, s.y, e.x, e.y});
}

void EmfWriter::EmitText(double x, double y, double angle, double em, std::string_view text) {
  if (text.empty()) return;
  EnsureFont(em, angle);
  EnsureTextState();
  const bool symbol = Font().IsSymbolFont();
  const std::u16string chars = symbol ? SymbolTextToUtf16(text) : Cp1252ToUtf16(text);
  // The advance of every character, from the widths of the growing text, so
  // that readers with other fonts keep our layout.
  std::vector<std::int32_t> dx(chars.size(), 0);
  const double unit = Scale() * Subpixels;
  std::int64_t previous = 0;
  for (std::size_t i = 0; i < chars.size() && i < text.size(); ++i) {
    // Each advance is the difference of two rounded total widths, so rounding errors do not add
    // up. Totals of 5.3, 10.6 and 15.9 pixels round to 85, 170 and 254 units and give advances 85,
    // 85 and 84; rounding each character alone would end at 255.
    const std::int64_t reached = Round(measurer_.MeasureF(Font(), em, text.substr(0, i + 1)).cx * unit);
    dx[i] = static_cast<std::int32_t>(std::clamp<std::int64_t>(reached - previous, 0, 1 << 24));
    previous = reached;
  }
  const LogicalPoint at = Clamped(Map(x, y));
  constexpr std::uint32_t fixedBytes = 76;  // up to the string
  const auto count = static_cast<std::uint32_t>(chars.size());
  // Two bytes per character, rounded up to a multiple of 4 so that the advances start aligned.
  // Three characters take 6 bytes, padded to 8, which puts the advances at offset 84.
  const std::uint32_t stringBytes = (count * 2 + 3) / 4 * 4;
  Begin(emf::ExtTextOutW);
  for (std::int32_t v : {0, 0, -1, -1}) I32(v);  // bounds: not computed
  U32(emf::GraphicsModeCompatible);
  // 0.01 mm per logical unit, for readers that scale by it.
  const float mmScale = static_cast<float>(2540.0 / (PixelsPerInch * Subpixels));
  std::uint32_t scaleBits = 0;
  static_assert(sizeof scaleBits == sizeof mmScale);
  // The record wants the float's bit pattern; a cast to an integer would convert the value
  // instead.
  std::memcpy(&scaleBits, &mmScale, sizeof scaleBits);
  U32(scaleBits);
  U32(scaleBits);
  I32(at.x);
  I32(at.y);
  U32(count);
  U32(fixedBytes);
  U32(0);                                        // options
  for (std::int32_t v : {0, 0, -1, -1}) I32(v);  // no clipping rectangle
  U32(fixedBytes + stringBytes);
  for (char16_t c : chars) {
    bytes_.push_back(static_cast<std::uint8_t>(c & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  while ((bytes_.size() - recordStart_) % 4) bytes_.push_back(0);
  for (std::int32_t d : dx) I32(d);
  End();
}

void EmfWriter::DoTextOut(int x, int y, std::string_view text) {
  EmitText(x, y, Font().Escapement / 10.0, Font().Height, text);
}

void EmfWriter::DoTextOutF(double x, double y, double angle, double em, std::string_view text) {
  EmitText(x, y, angle, em, text);
}

// Measuring writes no record and ignores the transform. It uses the same measurer as the advances
// in EmitText, so layout and file agree.
TextSize EmfWriter::DoTextExtent(std::string_view text) { return measurer_.Measure(Font(), text); }

TextSizeF EmfWriter::DoTextExtentF(double em, std::string_view text) { return measurer_.MeasureF(Font(), em, text); }

void EmfWriter::EmitClip(double left, double top, double right, double bottom) {
  // An IntersectClipRect record can only narrow the clip in force, so BeginClip has to come before
  // it.
  BeginClip();
  const LogicalPoint a = Clamped(Map(left, top)), b = Clamped(Map(right, bottom));
  // A mirrored transform can swap the corners, so they are put in order again.
  Record(emf::IntersectClipRect, {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
}

void EmfWriter::DoSetClipRect(int left, int top, int right, int bottom) { EmitClip(left, top, right, bottom); }

void EmfWriter::DoSetClipRectF(double left, double top, double right, double bottom) {
  EmitClip(left, top, right, bottom);
}

void EmfWriter::DoClear(TColor colour) {
  // Given directly in logical units, past the transform. The extra pixel is there because GDI
  // fills a rectangle drawn with a null pen short of its right and bottom edges; a page 640 wide
  // is filled to 641 * 16 = 10256.
  FillWithoutOutline(true, colour, {0, 0, (width_ + 1) * Subpixels, (height_ + 1) * Subpixels});
}

std::vector<std::uint8_t> EmfWriter::Finish() {
  // The clip must be ended while records can still be added, as the end record has to be the last.
  EndClip();
  Record(emf::Eof, {0, 16, 20});  // no palette; the palette offset; this record's size

  std::vector<std::uint8_t> out;
  out.reserve(emf::HeaderBytes + bytes_.size());
  auto put = [&out](std::int64_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * k)));
  };
  // The reference device: 1920 x 1440 pixels on 508 x 381 mm, 96 per inch.
  constexpr std::int32_t deviceWidth = 1920, deviceHeight = 1440, deviceMmWidth = 508, deviceMmHeight = 381;
  // 96 pixels are one inch, or 2540 hundredths of a millimetre.
  auto hundredthsMm = [](std::int32_t pixels) { return Round(pixels * 2540.0 / PixelsPerInch); };
  put(emf::Header);
  put(emf::HeaderBytes);
  // The bounds (pixels) are the frame: the page is the picture, as its
  // background is drawn on all of it.
  for (std::int64_t v : {0, 0, width_, height_}) put(v);
  for (std::int64_t v : {std::int64_t{0}, std::int64_t{0}, hundredthsMm(width_), hundredthsMm(height_)}) put(v);
  put(emf::Signature);
  put(emf::Version);
  put(static_cast<std::int64_t>(emf::HeaderBytes + bytes_.size()));
  // The header counts as a record too but was not written through End, hence the one more.
  put(records_ + 1);
  // This field has only 16 bits, so the count is capped; two reserved zero bytes follow it.
  const auto handles = static_cast<std::uint16_t>(std::min<std::size_t>(HandleCount(), 0xFFFF));
  out.push_back(static_cast<std::uint8_t>(handles & 0xFF));
  out.push_back(static_cast<std::uint8_t>(handles >> 8));
  out.push_back(0);
  out.push_back(0);
  for (std::int64_t v : {0, 0, 0}) put(v);  // no description, no palette
  for (std::int64_t v : {deviceWidth, deviceHeight, deviceMmWidth, deviceMmHeight}) put(v);
  for (std::int64_t v : {0, 0, 0}) put(v);  // no pixel format, no OpenGL
  put(deviceMmWidth * 1000);
  put(deviceMmHeight * 1000);
  out.insert(out.end(), bytes_.begin(), bytes_.end());
  return out;
}

}  // namespace cambrel
