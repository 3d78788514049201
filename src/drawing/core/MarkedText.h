#pragma once
// Diagram texts with a small markup, placed by one of nine anchor points and
// turned to any angle.
//
// Markup (Windows-1252 bytes): "#" separates runs, the text between two "#"
// being one run; a run beginning with "$" is set in the Symbol font ("#$Y" is
// psi); a run beginning with "§" is an index, smaller and lowered.
//
// Anchors: 11-13 left, 14-16 centre, 17-19 right, each bottom, middle, top;
// codes 1-9 count as 11-19.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "drawing/core/TextBox.h"

namespace cambrel {

enum class RunFace : std::uint8_t { Arial, Symbol, ArialIndex };

// "Arial", "Symbol" or "ArialIndex".
const char* RunFaceName(RunFace face);

struct TextRun {
  std::string Text;
  RunFace Face = RunFace::Arial;
};

inline constexpr int MaxTextRuns = 60;

struct TextRuns {
  std::uint8_t NumRuns = 0;
  std::array<TextRun, MaxTextRuns + 1> Runs;  // used at 1..NumRuns
};

// Splits a text into runs. Empty runs ("##") are left out and text beyond the
// sixtieth run joins the last one, since titles are typed by users.
void WriteRuns(std::string_view text, TextRuns& runs);

// The text without any "#", "§" or "$".
std::string StripMarkup(std::string_view text);

// Writes text with its anchor `code` at device (x, y), character height
// `height`, along the direction (dx, dy) (dy upwards; 0, 0 is horizontal).
// logFont is the window's font, the template of the text. Markup is honoured
// at 0 and 90 degrees. While recording, "FH:", "BS:bsClear" and "TX:" lines are
// appended instead. An anchor outside 11-19 puts "Label Origin Error" into
// ps.DrawingErrors and writes nothing.
void WriteString(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, int code, double height, double x,
                 double y, double dx, double dy, std::string_view text);

// The page box WriteString's text with these arguments covers: as drawn, or,
// while recording, as the display list plays it back. Empty for an empty text
// or an anchor outside 11-19. Measures with the canvas; draws nothing.
TextBox MarkedTextBox(DrawingSurface& canvas, const TPlotState& ps, const TLogFont& logFont, int code, double height,
                      double x, double y, double dx, double dy, std::string_view text);

// The same with the angle the text is written at and the box of its
// characters in the frame turned by it.
TextCover MarkedTextCover(DrawingSurface& canvas, const TPlotState& ps, const TLogFont& logFont, int code,
                          double height, double x, double y, double dx, double dy, std::string_view text);

// What MarkedTextCover measured of one text in one font, kept by a caller
// that asks for the text's cover at many places: the reach along it and the
// depth, by the height it is written at and its turn (level or upright, as
// runs; -1: turned, whole).
class MarkedTextMeasures {
 public:
  struct Measure {
    int height = 0, degrees = 0;
    double along = 0, depth = 0;
  };
  const Measure* Find(int height, int degrees) const;
  void Keep(const Measure& m);

 private:
  std::vector<Measure> kept_;
};

// The same, the text's measures kept in `measures` (of this text and font).
TextCover MarkedTextCover(DrawingSurface& canvas, const TPlotState& ps, const TLogFont& logFont, int code,
                          double height, double x, double y, double dx, double dy, std::string_view text,
                          MarkedTextMeasures& measures);

// Draws one run at (x, y) with its own font (face, em height, escapement in
// tenths of a degree) and returns its extent; the canvas font is set back to
// baseFont afterwards.
TextSize TextOutRun(DrawingSurface& canvas, const TLogFont& baseFont, int x, int y, int escapement,
                    std::string_view run, RunFace face, int height);

}  // namespace cambrel
