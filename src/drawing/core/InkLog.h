#pragma once
// What a surface drew, so that a check or a tool can see whether every text
// of a picture can be read: each text with the box it covers on the device,
// measured as the surface measures (the metrics the picture was laid out
// with), and what kind of text it is; each line as its segments, with what
// kind of line it is; and the box of each symbol and marker. A surface notes
// into a log only while one is set. The drawing routines say what they draw
// through the scopes below; a line drawn outside any scope is a curve of the
// data, a text outside any scope is of no kind (a check reports it).

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/core/TextBox.h"

namespace cambrel {

class DrawingSurface;

enum class TextInk : std::uint8_t { None, Heading, XTitle, YTitle, XNumber, YNumber, Legend, Label, Info, Stamp };
enum class LineInk : std::uint8_t { Frame, Axis, Grid, Curve, Marker };

// The kinds as the ink file names them: "heading", "x-title", ... ("none"
// for a text of no kind).
const char* InkName(TextInk kind);
const char* InkName(LineInk kind);

struct LoggedText {
  TextBox Box;       // device units after the surface's transform, y downwards
  std::string Text;  // the runs as drawn, joined
  bool AntiAliased = false;  // drawn by the fractional calls
  // The clip in force when it was drawn (empty: none): a text that crosses
  // it shows only in part.
  TextBox Clip;
  // A tick number of the log's axis of this serial (1, 2, ...); 0 for any
  // other text.
  int Axis = 0;
  // The value of the line or contour this text labels; NaN for any other.
  double LineValue = std::numeric_limits<double>::quiet_NaN();
  TextInk Kind = TextInk::None;
  // A text turned along a line covers less than its upright box: Along is
  // the box of its characters in the frame turned by Angle (radians,
  // counter-clockwise on the page; see TurnedFrame). Angle is NaN when the
  // runs of one text lie at different angles: the upright box is all that is
  // known then.
  double Angle = 0;
  TextBox Along;

  bool IsLineLabel() const { return !std::isnan(LineValue); }
};

// A point of the page in the frame turned counter-clockwise by `radians`:
// u along a text at that angle, v down its glyphs.
inline void TurnedFrame(double x, double y, double radians, double& u, double& v) {
  const double c = std::cos(radians), s = std::sin(radians);
  u = x * c - y * s;
  v = x * s + y * c;
}

// A straight piece of a line on the device, after the clip in force.
struct LoggedLine {
  LineInk Kind = LineInk::Curve;
  double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
};

class InkLog {
 public:
  std::vector<LoggedText> Texts;
  std::vector<LoggedLine> Lines;
  std::vector<TextBox> Symbols;  // each symbol's and marker's box on the device
  // The numbered axes drawn, each counted whether or not a number of it was
  // written.
  int Axes = 0;

  void Clear() { *this = InkLog(); }

  // Called by the surface for every run it draws: its upright box, and its
  // angle and box in the turned frame.
  void NoteRun(const TextBox& box, double angle, const TextBox& along, std::string_view run, bool antiAliased,
               const TextBox& clip);
  // An opaque box drawn on the device (not a symbol): the lines and symbols
  // noted so far no longer show where it lies.
  void NoteCover(const TextBox& box);

  // What the scopes say of the texts drawn now: their kind, and the value of
  // the line a label names (NaN: none).
  TextInk TextKind() const { return textKind_; }
  double LabelValue() const { return depth_ > 0 ? value_ : std::numeric_limits<double>::quiet_NaN(); }

 private:
  friend class WholeText;
  friend class AxisNumberTexts;
  friend class InkTexts;
  int depth_ = 0;       // open WholeText scopes
  bool joining_ = false;  // a text of the open scope has been begun
  int axis_ = 0;
  double value_ = std::numeric_limits<double>::quiet_NaN();
  TextInk textKind_ = TextInk::None;
};

// While it lives, the runs drawn on the surface are one text of its log (an
// outer scope wins: a line label's scope holds the string routine's own).
// `lineValue`: the value of the line it labels. Nothing without a log.
class WholeText {
 public:
  explicit WholeText(DrawingSurface& surface, double lineValue = std::numeric_limits<double>::quiet_NaN());
  ~WholeText();
  WholeText(const WholeText&) = delete;
  WholeText& operator=(const WholeText&) = delete;

 private:
  InkLog* log_;
};

// While it lives, the texts drawn are the numbers of one new axis of the log.
class AxisNumberTexts {
 public:
  explicit AxisNumberTexts(DrawingSurface& surface);
  ~AxisNumberTexts();
  AxisNumberTexts(const AxisNumberTexts&) = delete;
  AxisNumberTexts& operator=(const AxisNumberTexts&) = delete;

 private:
  InkLog* log_;
};

// While it lives, the texts drawn are of this kind (an inner scope wins).
class InkTexts {
 public:
  InkTexts(DrawingSurface& surface, TextInk kind);
  ~InkTexts();
  InkTexts(const InkTexts&) = delete;
  InkTexts& operator=(const InkTexts&) = delete;

 private:
  InkLog* log_;
  TextInk before_ = TextInk::None;
};

// While it lives, the lines the surface draws are of this kind (an inner
// scope wins).
class InkLines {
 public:
  InkLines(DrawingSurface& surface, LineInk kind);
  ~InkLines();
  InkLines(const InkLines&) = delete;
  InkLines& operator=(const InkLines&) = delete;

 private:
  DrawingSurface& surface_;
  LineInk before_;
};

// While it lives, what the surface draws is one symbol, noted as its box; a
// marker's lines are noted as marker lines besides. Scopes within it add to
// it.
class InkSymbol {
 public:
  enum Kind : std::uint8_t { Symbol, Marker };
  explicit InkSymbol(DrawingSurface& surface, Kind kind = Symbol);
  ~InkSymbol();
  InkSymbol(const InkSymbol&) = delete;
  InkSymbol& operator=(const InkSymbol&) = delete;

 private:
  DrawingSurface& surface_;
  LineInk before_;
};

// A line drawn in pieces (dashes, with circles in the gaps) is noted as the
// one segment it stands for: the scope notes it and leaves the pieces drawn
// while it lives unnoted.
class InkAsOneLine {
 public:
  InkAsOneLine(DrawingSurface& surface, double x0, double y0, double x1, double y1);
  ~InkAsOneLine();
  InkAsOneLine(const InkAsOneLine&) = delete;
  InkAsOneLine& operator=(const InkAsOneLine&) = delete;

 private:
  DrawingSurface& surface_;
};

}  // namespace cambrel
