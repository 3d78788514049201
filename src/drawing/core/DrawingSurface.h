#pragma once
// The one surface every diagram routine draws on. Back ends: the Qt painter
// (screen, image, printer, PDF), the Windows metafile writer and the recording
// surface of the tests. Coordinates are device units, y growing downwards;
// colours are Windows colour values $BBGGRR.
//
// The public calls keep the current pen, brush, font and pen position here, so
// that every back end behaves alike and a routine can read the state back; the
// back ends implement the protected Do* hooks.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "drawing/core/InkLog.h"
#include "model/MapTypes.h"

namespace cambrel {

enum class PenStyle : std::uint8_t { Solid, Dash, Dot };
enum class BrushStyle : std::uint8_t { Clear, Solid };
// NotXor inverts what lies below where the pen is black, so a rubber band
// drawn twice disappears again.
enum class PenMode : std::uint8_t { Copy, NotXor };
enum class BackgroundMode : std::uint8_t { Transparent, Opaque };

// A font request. Height is the em height in device units (not the cell
// height); Escapement turns the text counter-clockwise on the page, in tenths
// of a degree. A face of "Symbol" means the text bytes are codes of the Symbol
// font (Y is psi), which each back end shows as the letters they stand for.
struct TLogFont {
  std::string FaceName = "Arial";
  int Height = 16;
  int Escapement = 0;
  int Weight = 400;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;

  bool IsSymbolFont() const { return FaceName == "Symbol"; }
  bool operator==(const TLogFont&) const = default;
};

struct TextSize {
  int cx = 0;
  int cy = 0;
};

struct TextSizeF {
  double cx = 0;
  double cy = 0;
};

// device = (x*M11 + y*M21 + Dx, x*M12 + y*M22 + Dy)
struct SurfaceTransform {
  double M11 = 1, M12 = 0, M21 = 0, M22 = 1, Dx = 0, Dy = 0;
  static SurfaceTransform ScaleAndMove(double sx, double sy, double dx, double dy) { return {sx, 0, 0, sy, dx, dy}; }
  bool IsIdentity() const { return M11 == 1 && M12 == 0 && M21 == 0 && M22 == 1 && Dx == 0 && Dy == 0; }
  bool operator==(const SurfaceTransform&) const = default;
};

class LabelEngine;

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  // Pen, brush, font and text state.
  void SetPenColor(TColor c);
  void SetPenWidth(int w);
  void SetPenStyle(PenStyle s);
  void SetPenMode(PenMode m);
  void SetBrushStyle(BrushStyle s);
  void SetBrushColor(TColor c);
  void SetFont(const TLogFont& f);
  void SetTextColor(TColor c);
  void SetBackgroundMode(BackgroundMode m);
  void SetBackgroundColor(TColor c);
  void SetTransform(const SurfaceTransform& t);

  TColor PenColor() const { return penColor_; }
  int PenWidth() const { return penWidth_; }
  PenStyle CurrentPenStyle() const { return penStyle_; }
  PenMode CurrentPenMode() const { return penMode_; }
  BrushStyle CurrentBrushStyle() const { return brushStyle_; }
  TColor BrushColor() const { return brushColor_; }
  const TLogFont& Font() const { return font_; }
  TColor TextColor() const { return textColor_; }
  BackgroundMode CurrentBackgroundMode() const { return backgroundMode_; }
  TColor BackgroundColor() const { return backgroundColor_; }
  const SurfaceTransform& Transform() const { return transform_; }
  TPoint PenPos() const { return penPos_; }

  // Figures. Boxes run from (x1, y1) to (x2, y2); filled with the brush and
  // outlined with the pen.
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2) {
    if (Inking()) InkFilledBox(x1, y1, x2, y2);
    DoRectangle(x1, y1, x2, y2);
  }
  // w and h: width and height of the ellipse that rounds the corners.
  void RoundRect(int x1, int y1, int x2, int y2, int w, int h) {
    if (Inking()) InkFilledBox(x1, y1, x2, y2);
    DoRoundRect(x1, y1, x2, y2, w, h);
  }
  void Ellipse(int x1, int y1, int x2, int y2) {
    if (Inking()) InkEllipse(x1, y1, x2, y2);
    DoEllipse(x1, y1, x2, y2);
  }
  // The pie of the ellipse in the box, counter-clockwise on the page from the
  // ray through (x3, y3) to the ray through (x4, y4).
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (Inking()) InkBox(x1, y1, x2, y2);
    DoPie(x1, y1, x2, y2, x3, y3, x4, y4);
  }
  void Polygon(std::span<const TPoint> points);
  void Polyline(std::span<const TPoint> points);

  // Text in the current font with the top-left corner of its first character
  // cell at (x, y) (before turning). Windows-1252 bytes, or Symbol codes.
  void TextOut(int x, int y, std::string_view text) {
    if (inkLog_) LogRun(x, y, static_cast<double>(Font().Escapement) / 10, 0, text, false);
    DoTextOut(x, y, text);
  }
  // Width and cell height of the text in the current font, unturned.
  TextSize TextExtent(std::string_view text) { return DoTextExtent(text); }
  // The same in another font, leaving the current font as it is.
  TextSize TextExtentIn(const TLogFont& font, std::string_view text) { return DoTextExtentIn(font, text); }

  // Nothing outside the rectangle is drawn until ResetClip.
  void SetClipRect(int left, int top, int right, int bottom);
  void ResetClip();

  // Fractional drawing, for the anti-aliased layer: positions, pen widths and
  // em heights keep their fractions, and back ends that can draw lines
  // anti-aliased do so here. A back end that works in whole units gets these
  // rounded onto the calls above. The pen position is not used or kept.
  void SetPenWidthF(double w);  // SetPenWidth sets it too
  double PenWidthF() const { return penWidthF_; }
  void LineF(double x1, double y1, double x2, double y2);
  void PolylineF(std::span<const TRealPoint> points);
  // Filled with the brush, then outlined with the pen.
  void PolygonF(std::span<const TRealPoint> points);
  void EllipseF(double left, double top, double right, double bottom) {
    if (Inking()) InkEllipse(left, top, right, bottom);
    DoEllipseF(left, top, right, bottom);
  }
  // Cubic Bezier pieces: the start point, then control, control and end point
  // of each piece.
  void PolyBezierF(std::span<const TRealPoint> points);
  // Text in the face of the current font at em height `em`, with the top-left
  // corner of its first cell at (x, y), turned about that corner by `angle`
  // degrees counter-clockwise on the page.
  void TextOutF(double x, double y, double angle, double em, std::string_view text) {
    if (inkLog_) LogRun(x, y, angle, em, text, true);
    DoTextOutF(x, y, angle, em, text);
  }
  // Width (advances, trailing blanks included) and cell height, unturned.
  TextSizeF TextExtentF(double em, std::string_view text) { return DoTextExtentF(em, text); }
  void SetClipRectF(double left, double top, double right, double bottom);
  // Lines parallel to the axes, such as a grid, gain nothing from smoothing
  // but a blur over two pixels: while on, a back end that smooths the
  // fractional lines may draw these without. Nothing else changes.
  void SetSharpAxisLines(bool on) { DoSetSharpAxisLines(on); }
  // Fills the whole surface, whatever the clip.
  void Clear(TColor colour) { DoClear(colour); }

  // The clip set last (either call), so that a routine can test a point
  // against it: true when no clip is set or the point lies in the rectangle.
  bool HasClip() const { return hasClip_; }
  bool IsVisible(double x, double y) const;
  // The right edge of what can be drawn: the clip rectangle's while one is
  // set, otherwise the width of the device; 0 when the surface has no device
  // of its own (the recording surface).
  int ClipRight() const { return hasClip_ ? static_cast<int>(clipRight_) : DeviceWidth(); }
  // The clip rectangle set last; empty when none is set.
  TextBox ClipArea() const { return hasClip_ ? TextBox{clipLeft_, clipTop_, clipRight_, clipBottom_} : TextBox{}; }

  // While a log is set, every text, line and symbol drawn is noted in it as
  // it lies on the device; null stops. The log is the caller's.
  void LogInk(InkLog* log) { inkLog_ = log; }
  InkLog* Ink() const { return inkLog_; }
  // Notes in the logs a line of the current kind from (x1, y1) to (x2, y2)
  // that is drawn by other means (in pieces), within the clip in force.
  void InkLine(double x1, double y1, double x2, double y2);

  // The lines and symbols drawn since StartPageInk (texts are not kept
  // here): a picture places a text where nothing lies by them. Until the
  // first StartPageInk nothing is kept.
  void StartPageInk();
  const InkLog& PageInk() {
    pageInk_.ApplyCovers();
    return pageInk_;
  }
  // The picture owes the data line a label (noted in the logs).
  void OweLabel(int dataLine);

  // The label engine of the picture drawn on the surface now
  // (PictureLabelScope); null: none.
  LabelEngine* Labels() const { return labels_; }
  void UseLabels(LabelEngine* engine) { labels_ = engine; }

 protected:
  enum class Attribute : std::uint8_t {
    PenColor,
    PenWidth,
    PenStyle,
    PenMode,
    BrushStyle,
    BrushColor,
    Font,
    TextColor,
    BackgroundMode,
    BackgroundColor,
    Transform,
  };
  // Called after an attribute changed value.
  virtual void AttributeChanged(Attribute) {}

  virtual void DoMoveTo(int x, int y) = 0;
  virtual void DoLineTo(int x, int y) = 0;
  virtual void DoRectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void DoRoundRect(int x1, int y1, int x2, int y2, int w, int h) = 0;
  virtual void DoEllipse(int x1, int y1, int x2, int y2) = 0;
  virtual void DoPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  virtual void DoPolygon(std::span<const TPoint> points) = 0;
  virtual void DoPolyline(std::span<const TPoint> points) = 0;
  virtual void DoTextOut(int x, int y, std::string_view text) = 0;
  virtual TextSize DoTextExtent(std::string_view text) = 0;
  // By default sets the font for the measurement and back.
  virtual TextSize DoTextExtentIn(const TLogFont& font, std::string_view text);
  virtual void DoSetClipRect(int left, int top, int right, int bottom) = 0;
  virtual void DoResetClip() = 0;
  virtual int DeviceWidth() const { return 0; }

  // Defaults for back ends that draw on whole units.
  virtual void DoLineF(double x1, double y1, double x2, double y2);
  virtual void DoPolylineF(std::span<const TRealPoint> points);
  virtual void DoPolygonF(std::span<const TRealPoint> points);
  virtual void DoEllipseF(double left, double top, double right, double bottom);
  virtual void DoPolyBezierF(std::span<const TRealPoint> points);
  virtual void DoTextOutF(double x, double y, double angle, double em, std::string_view text);
  virtual TextSizeF DoTextExtentF(double em, std::string_view text);
  virtual void DoSetClipRectF(double left, double top, double right, double bottom);
  virtual void DoClear(TColor) {}
  virtual void DoSetSharpAxisLines(bool) {}

 private:
  // Notes a run drawn at (x, y) turned by `degrees` counter-clockwise: the
  // box of its characters without the blanks at either end, in the current
  // font (at em height `em` for the fractional calls).
  void LogRun(double x, double y, double degrees, double em, std::string_view text, bool antiAliased);
  // The box on the device of a box in the coordinates of the calls.
  TextBox OnDevice(const TextBox& box) const;
  TRealPoint PointOnDevice(double x, double y) const;
  // What a figure drew, noted in the log: the figure inside its box, an
  // ellipse, the edges of a polygon (closed) or a polyline.
  void InkBox(double x1, double y1, double x2, double y2);
  // A box filled with a solid brush hides what lies below it.
  void InkFilledBox(double x1, double y1, double x2, double y2);
  void InkEllipse(double x1, double y1, double x2, double y2);
  template <class Point>
  void InkPoints(std::span<const Point> points, bool closed);

  bool Inking() const { return inkLog_ || keepPageInk_; }
  void NoteSymbol(const TextBox& box);
  // A symbol's figure is noted by its box alone (its lines are no ink of
  // their own, and no clip cuts them): the box of its points is the box
  // of its edges, each point taken onto the device once.
  bool SymbolBoxOnly() const {
    return Inking() && quiet_ == 0 && muted_ == 0 && symbolDepth_ > 0 && !symbolLines_ && !hasClip_;
  }
  template <class Point>
  void EncloseInSymbol(std::span<const Point> points);

  int quiet_ = 0;  // the fractional calls drawn by whole-unit calls note once
  // What the ink scopes say of the lines drawn (InkLines, InkSymbol,
  // InkAsOneLine).
  friend class InkLines;
  friend class InkSymbol;
  friend class InkAsOneLine;
  friend class InkDataLine;
  friend class InkLeader;
  // A new data line in the logs, current from now on; its Id (0 while no
  // ink is noted).
  int BeginDataLine(double value, LineFamily family);
  void InkDataPoint(double x, double y);
  int dataLine_ = 0;      // the data line drawn now
  int dataLineCount_ = 0;  // Ids given so far
  LineInk lineKind_ = LineInk::Curve;
  int symbolDepth_ = 0;
  bool symbolLines_ = false;
  TextBox symbol_;
  int muted_ = 0;
  InkLog pageInk_;
  bool keepPageInk_ = false;
  LabelEngine* labels_ = nullptr;

  TColor penColor_ = 0;
  int penWidth_ = 1;
  double penWidthF_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  PenMode penMode_ = PenMode::Copy;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  TColor brushColor_ = 0xFFFFFF;
  TLogFont font_;
  TColor textColor_ = 0;
  BackgroundMode backgroundMode_ = BackgroundMode::Transparent;
  TColor backgroundColor_ = 0xFFFFFF;
  SurfaceTransform transform_;
  TPoint penPos_;
  InkLog* inkLog_ = nullptr;
  bool hasClip_ = false;
  double clipLeft_ = 0, clipTop_ = 0, clipRight_ = 0, clipBottom_ = 0;
};

// Red, green and blue of a colour value $BBGGRR.
inline std::uint8_t RedOf(TColor c) { return static_cast<std::uint8_t>(c & 0xFF); }
inline std::uint8_t GreenOf(TColor c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
inline std::uint8_t BlueOf(TColor c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }

}  // namespace cambrel
