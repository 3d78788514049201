#pragma once
// What a surface drew, so that a check or a tool can see whether every text
// of a picture can be read: each text with the box it covers on the device,
// measured as the surface measures (the metrics the picture was laid out
// with), and what kind of text it is; each line as its segments, with what
// kind of line it is; and the box of each symbol and marker. A surface notes
// into a log only while one is set. The drawing routines say what they draw
// through the scopes below; a line drawn outside any scope is a curve of the
// data, a text outside any scope is of no kind (a check reports it). The
// lines of the data that labels name (a diagram's lines, the contours) are
// noted besides as data lines, with their values and their ends as drawn,
// and a label says which of them it names.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/core/TextBox.h"

namespace cambrel {

class DrawingSurface;

enum class TextInk : std::uint8_t { None, Heading, XTitle, YTitle, XNumber, YNumber, Legend, Label, Info, Stamp };
// A leader joins a label that stands away from its line to it, and counts
// as the label's own ink.
enum class LineInk : std::uint8_t { Frame, Axis, Grid, Curve, Marker, Leader };

// The families of the data lines: a label names a line of its family, and
// is read as naming the line of that family it stands nearest. The beta
// lines drawn over a map, which carry no labels, are a family of their own.
enum class LineFamily : std::uint8_t { Diagram, Contour, BetaLines };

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
  // The data line it labels (its Id; 0: none known).
  int DataLine = 0;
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
  int DataLine = 0;  // the data line it is a piece of (0: none)
};

// A line of the data that a label may name: its value, its family, its ends
// as drawn (the first and the last point of it that shows), and whether the
// picture owes it a label.
struct LoggedDataLine {
  int Id = 0;
  LineFamily Family = LineFamily::Diagram;
  double Value = std::numeric_limits<double>::quiet_NaN();
  bool LabelDue = false;
  bool Shows = false;  // some piece or point of it was drawn: the ends are known
  double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;

  // A piece from (x0, y0) to (x1, y1) drawn after those before.
  void Extend(double x0, double y0, double x1, double y1) {
    if (!Shows) X0 = x0, Y0 = y0, Shows = true;
    X1 = x1, Y1 = y1;
  }
};

// A label the picture could not place, and why.
struct LeftOutLabel {
  std::string Text;
  int DataLine = 0;  // the data line it names (0: none)
  std::string Reason;
};

class InkLog {
 public:
  std::vector<LoggedText> Texts;
  std::vector<LoggedLine> Lines;
  std::vector<TextBox> Symbols;  // each symbol's and marker's box on the device
  std::vector<LoggedDataLine> DataLines;  // by ascending Id
  // The numbered axes drawn, each counted whether or not a number of it was
  // written.
  int Axes = 0;
  // The labels the picture left out, in a picture too small for them.
  std::vector<LeftOutLabel> LeftOut;

  void Clear() { *this = InkLog(); }

  // The data line of this Id; null when it is not noted here.
  const LoggedDataLine* DataLine(int id) const;
  LoggedDataLine* DataLine(int id);

  // Called by the surface for every run it draws: its upright box, and its
  // angle and box in the turned frame.
  void NoteRun(const TextBox& box, double angle, const TextBox& along, std::string_view run, bool antiAliased,
               const TextBox& clip);
  // An opaque box drawn on the device (not a symbol): the lines and symbols
  // noted so far no longer show where it lies.
  void NoteCover(const TextBox& box);
  // The same, worked out when ApplyCovers is called, before the log is read:
  // a log that is read once the labels are placed, if at all, does not cut
  // its lines at each ground as the ground is drawn. Each box hides what was
  // noted before it, as NoteCover would have.
  void NoteCoverLater(const TextBox& box);
  void ApplyCovers();

  // What the scopes say of the texts drawn now: their kind, and the value of
  // the line a label names (NaN: none).
  TextInk TextKind() const { return textKind_; }
  double LabelValue() const { return depth_ > 0 ? value_ : std::numeric_limits<double>::quiet_NaN(); }

 private:
  friend class WholeText;
  friend class AxisNumberTexts;
  friend class InkTexts;
  // The box hides the first `lines` lines and `symbols` symbols.
  void Cover(const TextBox& box, std::size_t lines, std::size_t symbols);
  // Boxes noted for later, each with the count of lines and symbols noted
  // before it.
  struct LaterCover {
    TextBox box;
    std::size_t lines = 0, symbols = 0;
  };
  std::vector<LaterCover> later_;
  int depth_ = 0;       // open WholeText scopes
  bool joining_ = false;  // a text of the open scope has been begun
  int axis_ = 0;
  double value_ = std::numeric_limits<double>::quiet_NaN();
  int dataLine_ = 0;
  TextInk textKind_ = TextInk::None;
};

// While it lives, the runs drawn on the surface are one text of its log (an
// outer scope wins: a line label's scope holds the string routine's own).
// `lineValue`: the value of the line it labels; `dataLine`: that line's Id
// where it is a data line. Nothing without a log.
class WholeText {
 public:
  explicit WholeText(DrawingSurface& surface, double lineValue = std::numeric_limits<double>::quiet_NaN(),
                     int dataLine = 0);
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

// While it lives, the lines the surface draws are the pieces of one data
// line of this value and family (an Id of the surface's, while the surface
// notes its ink; 0 otherwise). Scopes do not nest.
class InkDataLine {
 public:
  InkDataLine(DrawingSurface& surface, double value, LineFamily family = LineFamily::Diagram);
  ~InkDataLine();
  InkDataLine(const InkDataLine&) = delete;
  InkDataLine& operator=(const InkDataLine&) = delete;

  int Id() const { return id_; }
  // A point of the line shown by a symbol alone, in the coordinates of the
  // calls: an end of it where it is the first or the last.
  void Point(double x, double y);

 private:
  DrawingSurface& surface_;
  int id_ = 0;
};

// While it lives, the lines the surface draws are the leader of the label
// of data line `dataLine` (0: a label of no data line).
class InkLeader {
 public:
  InkLeader(DrawingSurface& surface, int dataLine);
  ~InkLeader();
  InkLeader(const InkLeader&) = delete;
  InkLeader& operator=(const InkLeader&) = delete;

 private:
  DrawingSurface& surface_;
  LineInk kind_;
  int dataLine_;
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
