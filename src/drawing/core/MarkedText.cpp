#include "drawing/core/MarkedText.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

#include "drawing/core/DisplayList.h"
#include "drawing/core/FreePlace.h"
#include "drawing/core/PlotScale.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

constexpr char RunSeparator = '#';
constexpr char SymbolMark = '$';
constexpr char IndexMark = '\xA7';  // "§" in Windows-1252

bool IsMarkup(char c) { return c == RunSeparator || c == SymbolMark || c == IndexMark; }

// A run of a text to write or measure: a view into the text, or into the
// runs it was split into.
struct RunView {
  std::string_view text;
  RunFace face;
};
struct RunViews {
  int count = 0;
  std::array<RunView, MaxTextRuns + 1> at;  // used at 1..count
};

// The runs of a text: split where it is written upright and has a run
// separator; else the whole text is one run in the page's font (a number,
// most labels, needs no split). `split` holds the runs the views point
// into.
RunViews ViewRuns(std::string_view text, bool upright, std::optional<TextRuns>& split) {
  RunViews views;
  if (!upright || text.find(RunSeparator) == std::string_view::npos) {
    views.count = 1;
    views.at[1] = {text, RunFace::Arial};
    return views;
  }
  WriteRuns(text, split.emplace());
  views.count = split->NumRuns;
  for (int j = 1; j <= views.count; ++j) views.at[j] = {split->Runs[j].Text, split->Runs[j].Face};
  return views;
}

std::size_t StrippedLength(std::string_view text) {
  std::size_t n = 0;
  for (char c : text)
    if (!IsMarkup(c)) ++n;
  return n;
}

}  // namespace

const char* RunFaceName(RunFace face) {
  switch (face) {
    case RunFace::Symbol:
      return "Symbol";
    case RunFace::ArialIndex:
      return "ArialIndex";
    case RunFace::Arial:
      break;
  }
  return "Arial";
}

void WriteRuns(std::string_view text, TextRuns& runs) {
  for (TextRun& r : runs.Runs) {
    r.Text.clear();
    r.Face = RunFace::Arial;
  }
  if (text.find(RunSeparator) == std::string_view::npos) {
    runs.NumRuns = 1;
    runs.Runs[1].Text.assign(text);
    return;
  }

  int count = 0;
  bool inside = false;    // between an opening and a closing "#"
  bool openNext = true;   // the next character outside a pair starts a run
  auto open = [&]() {
    // An empty run is reused instead of kept; past the limit the text joins
    // the last run.
    if (count > 0 && runs.Runs[count].Text.empty()) return;
    if (count < MaxTextRuns) ++count;
  };
  for (char c : text) {
    if (c == RunSeparator) {
      if (!inside) {
        open();
        inside = true;
      } else {
        inside = false;
        openNext = true;
      }
      continue;
    }
    if (!inside && openNext) {
      open();
      openNext = false;
    }
    runs.Runs[count].Text.push_back(c);
  }

  int kept = 0;
  for (int i = 1; i <= count; ++i) {
    TextRun& r = runs.Runs[i];
    if (!r.Text.empty() && r.Text.front() == SymbolMark) {
      r.Text.erase(0, 1);
      r.Face = RunFace::Symbol;
    } else if (!r.Text.empty() && r.Text.front() == IndexMark) {
      r.Text.erase(0, 1);
      r.Face = RunFace::ArialIndex;
    }
    if (r.Text.empty()) continue;
    ++kept;
    if (kept != i) {
      runs.Runs[kept].Text.swap(r.Text);
      runs.Runs[kept].Face = r.Face;
      r.Text.clear();
      r.Face = RunFace::Arial;
    }
  }
  runs.NumRuns = static_cast<std::uint8_t>(kept);
}

std::string StripMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (!IsMarkup(c)) out.push_back(c);
  return out;
}

TextSize TextOutRun(DrawingSurface& canvas, const TLogFont& baseFont, int x, int y, int escapement,
                    std::string_view run, RunFace face, int height) {
  TLogFont font = baseFont;
  font.FaceName = face == RunFace::Symbol ? "Symbol" : "Arial";
  font.Height = height;
  font.Escapement = escapement;
  font.Weight = 400;
  font.Italic = font.Underline = font.StrikeOut = false;
  canvas.SetFont(font);
  canvas.TextOut(x, y, run);
  const TextSize extent = canvas.TextExtent(run);
  canvas.SetFont(baseFont);
  return extent;
}

namespace {

// Where WriteString puts a text: the top-left corner of its first run (before
// turning), its height and its angle.
struct Placement {
  double x0 = 0, y0 = 0, h = 0, angle = 0;
  long long degrees = 0;
};

bool Place(const TPlotState& ps, int code, double height, double x, double y, double dx, double dy,
           std::string_view text, Placement& p) {
  const double pi = std::numbers::pi;
  // (The places of a label along its line mostly share its direction: the
  // turn of the last direction is kept.)
  thread_local double lastDx = 0, lastDy = 0, lastA = 0, lastSin = 0, lastCos = 1;
  const bool same = std::bit_cast<std::uint64_t>(dx) == std::bit_cast<std::uint64_t>(lastDx) &&
                    std::bit_cast<std::uint64_t>(dy) == std::bit_cast<std::uint64_t>(lastDy);
  double a = 0;
  if (same)
    a = lastA;
  else if (dx == 0 && dy == 0)
    a = 0;
  else if (dx == 0)
    a = dy > 0 ? pi / 2 : 3 * pi / 2;
  else
    // Labels along a line are turned one per cent more than the line.
    a = 1.01 * std::atan(dy / dx) + (dx < 0 ? pi : 0);

  double h = 0, w = 0;
  if (ps.RecordPlotCommands) {
    h = height;
    // The list keeps the markup, and the page font is wider than the screen's.
    w = 0.63 * h * static_cast<double>(text.size());
  } else {
    h = static_cast<double>(Round(height));
    w = 0.53 * h * static_cast<double>(StrippedLength(text));
  }

  if (code < 10) code += 10;
  if (code < 11 || code > 19) return false;
  const int column = (code - 11) / 3, row = (code - 11) % 3;
  const double fw = column * 0.5, fh = 1.0 - row * 0.5;
  // (Level: the sine and cosine of 0 without a call.)
  const bool level = a == 0 && !std::signbit(a);
  if (!same && !level) lastDx = dx, lastDy = dy, lastA = a, lastSin = std::sin(a), lastCos = std::cos(a);
  const double sinA = level ? 0.0 : lastSin, cosA = level ? 1.0 : lastCos;
  p.x0 = x - fw * w * cosA - fh * h * sinA;
  p.y0 = y + fw * w * sinA - fh * h * cosA;
  p.h = h;
  p.angle = a;
  p.degrees = Round(a / (2 * pi) * 360);
  return true;
}

TextSize MeasureRun(DrawingSurface& canvas, const TLogFont& baseFont, std::string_view run, RunFace face,
                    int height) {
  TLogFont font = baseFont;
  font.FaceName = face == RunFace::Symbol ? "Symbol" : "Arial";
  font.Height = height;
  font.Escapement = 0;
  font.Weight = 400;
  font.Italic = font.Underline = font.StrikeOut = false;
  return canvas.TextExtentIn(font, run);
}

}  // namespace

TextBox MarkedTextBox(DrawingSurface& canvas, const TPlotState& ps, const TLogFont& logFont, int code, double height,
                      double x, double y, double dx, double dy, std::string_view text) {
  return MarkedTextCover(canvas, ps, logFont, code, height, x, y, dx, dy, text).Box;
}

const MarkedTextMeasures::Measure* MarkedTextMeasures::Find(int height, int degrees) const {
  for (const Measure& m : kept_)
    if (m.height == height && m.degrees == degrees) return &m;
  return nullptr;
}

void MarkedTextMeasures::Keep(const Measure& m) { kept_.push_back(m); }

namespace {

// What the text measures, written as runs (level or upright) or whole
// (turned, `turn` -1), in a font `fullHeight` high.
MarkedTextMeasures::Measure MeasureMarkedText(DrawingSurface& canvas, const TPlotState& ps, const TLogFont& logFont,
                                              std::string_view text, int fullHeight, int turn) {
  const bool upright = turn >= 0;
  TLogFont baseFont = logFont;
  baseFont.Escapement = 0;
  std::optional<TextRuns> split;
  const RunViews runs = ViewRuns(text, upright, split);
  const auto indexHeight = static_cast<int>(Round(0.75 * fullHeight));
  const int lower = indexHeight / 2;
  double along = 0, depth = 0;
  for (int j = 1; j <= runs.count; ++j) {
    const RunView& run = runs.at[j];
    const bool index = run.face == RunFace::ArialIndex && j > 1;
    const TextSize e = MeasureRun(canvas, baseFont, run.text, run.face, index ? indexHeight : fullHeight);
    depth = std::max(depth, static_cast<double>(e.cy + (index && upright ? lower : 0)));
    if (ps.RecordPlotCommands && j < runs.count && turn == 0) {
      const double n = static_cast<double>(run.text.size());
      along += static_cast<double>(Round((n + 0.25) / n * e.cx));
    } else {
      along += e.cx;
    }
  }
  return {fullHeight, turn, along, depth};
}

// The cover of the text at its place, its measures kept in `measures` where
// there are any.
TextCover CoverOfMarkedText(DrawingSurface& canvas, const TPlotState& ps, const TLogFont& logFont, int code,
                            double height, double x, double y, double dx, double dy, std::string_view text,
                            MarkedTextMeasures* measures) {
  Placement p;
  if (text.empty() || !Place(ps, code, height, x, y, dx, dy, text, p)) return {};
  // A recorded text is played back at 1.2 times its height, a quarter
  // character wider per run, from its rounded corner.
  const bool recording = ps.RecordPlotCommands;
  const int fullHeight =
      static_cast<int>(recording ? Round(1.2 * static_cast<double>(Round(height))) : static_cast<std::int64_t>(p.h));
  const double x0 = recording ? static_cast<double>(Round(p.x0)) : RoundPosition(p.x0);
  const double y0 = recording ? static_cast<double>(Round(p.y0)) : RoundPosition(p.y0);
  const int turn = p.degrees == 0 || p.degrees == 90 ? static_cast<int>(p.degrees) : -1;
  const MarkedTextMeasures::Measure* kept = measures ? measures->Find(fullHeight, turn) : nullptr;
  const MarkedTextMeasures::Measure m = kept ? *kept : MeasureMarkedText(canvas, ps, logFont, text, fullHeight, turn);
  if (measures && !kept) measures->Keep(m);
  const double radians = static_cast<double>(p.degrees) * std::numbers::pi / 180;
  return TurnedCover(x0, y0, m.along, m.depth, radians);
}

}  // namespace

TextCover MarkedTextCover(DrawingSurface& canvas, const TPlotState& ps, const TLogFont& logFont, int code,
                          double height, double x, double y, double dx, double dy, std::string_view text) {
  return CoverOfMarkedText(canvas, ps, logFont, code, height, x, y, dx, dy, text, nullptr);
}

TextCover MarkedTextCover(DrawingSurface& canvas, const TPlotState& ps, const TLogFont& logFont, int code,
                          double height, double x, double y, double dx, double dy, std::string_view text,
                          MarkedTextMeasures& measures) {
  return CoverOfMarkedText(canvas, ps, logFont, code, height, x, y, dx, dy, text, &measures);
}

void WriteString(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, int code, double height, double x,
                 double y, double dx, double dy, std::string_view text) {
  if (text.empty()) return;

  const bool recording = ps.RecordPlotCommands;
  TLogFont baseFont = logFont;
  baseFont.Escapement = 0;
  if (recording) {
    RecordCommand(ps, "FH", {Round(height)});
    RecordWord(ps, "BS", "bsClear");
  } else {
    canvas.SetFont(baseFont);
    canvas.SetBrushStyle(BrushStyle::Clear);
  }

  Placement p;
  if (!Place(ps, code, height, x, y, dx, dy, text, p)) {
    ps.DrawingErrors.push_back("Label Origin Error");
    return;
  }
  double x0 = p.x0, y0 = p.y0;
  const double h = p.h;
  const auto degrees = p.degrees;

  if (recording) {
    ps.TextBoxes.push_back(MarkedTextBox(canvas, ps, logFont, code, height, x, y, dx, dy, text));
    RecordText(ps, Round(x0), Round(y0), degrees, text);
    return;
  }

  const bool upright = degrees == 0 || degrees == 90;
  std::optional<TextRuns> split;
  const RunViews runs = ViewRuns(text, upright, split);
  const WholeText whole(canvas);
  TextBox written;
  const double radians = static_cast<double>(degrees) * std::numbers::pi / 180;
  const auto fullHeight = static_cast<int>(h);
  const auto indexHeight = static_cast<int>(Round(0.75 * h));
  const int lower = indexHeight / 2;
  const int escapement = static_cast<int>(degrees * 10);
  // The runs follow on from the first one's whole units, as the text is
  // measured: each run's corner rounded on its own would stand a unit off
  // where the text starts at a half (a half rounds to the even unit).
  x0 = RoundPosition(x0), y0 = RoundPosition(y0);
  for (int j = 1; j <= runs.count; ++j) {
    const RunView& run = runs.at[j];
    const bool index = run.face == RunFace::ArialIndex && j > 1;
    if (index) {
      // An index sits lower: down the page for horizontal text, to the right
      // for text that reads upwards.
      if (degrees == 0)
        y0 += lower;
      else if (degrees == 90)
        x0 += lower;
    }
    const TextSize extent = TextOutRun(canvas, baseFont, RoundPosition(x0), RoundPosition(y0), escapement, run.text,
                                       run.face, index ? indexHeight : fullHeight);
    written = Enclosing(written, TurnedBox(RoundPosition(x0), RoundPosition(y0), extent.cx, extent.cy, radians));
    if (j == runs.count) {
      canvas.MoveTo(RoundPosition(x), RoundPosition(y));
      break;
    }
    if (degrees == 0) {
      x0 += extent.cx;
      if (index) y0 -= lower;
    } else if (degrees == 90) {
      y0 -= extent.cx;
      if (index) x0 -= lower;
    }
  }
  if (!written.IsEmpty()) ps.TextBoxes.push_back(written);
}

}  // namespace cambrel
