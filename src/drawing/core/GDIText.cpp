/*
 * Measures, turns and writes texts that may switch between main, Symbol and small lowered type by
 * mark characters. GDIWriteRuns cuts a text into runs of one font, and GDIWriteString places them
 * one after another along the turned line. Anchors 11 to 19 name the point of the text box that
 * sits at (x, y). GDITextCover computes the same box without drawing, and GDILabel wraps
 * measuring, writing and leader into callbacks with which PlaceLabel tries positions. Box and
 * drawn text agree only while both use AnchorOffset and GDITextAngle alike.
 */
#include "drawing/core/GDIText.h"

#include <cmath>
#include <numbers>

#include "drawing/core/FreePlace.h"
#include "drawing/core/GDIMovableText.h"
#include "drawing/core/GDIPageLayout.h"

namespace cambrel {

namespace {

// The marks are compared as single bytes, so texts must be in a single-byte encoding; in UTF-8
// these values occur inside other characters.
constexpr char SymbolOpen = '\xAB';   // «
constexpr char SymbolClose = '\xBB';  // »
constexpr char SmallMark = '\xAC';    // ¬

constexpr double SymbolScale = 0.95;
constexpr double SmallScale = 0.8;

TLogFont FontOf(GDIRunFont f) {
  TLogFont font;
  font.FaceName = f == GDIRunFont::Symbol ? "Symbol" : "Arial";
  return font;
}

double EmOf(GDIRunFont f, double height) {
  if (f == GDIRunFont::Symbol) return SymbolScale * height;
  if (f == GDIRunFont::Small) return SmallScale * height;
  return height;
}

// Where the first run starts, in the text's own frame, for an anchor.
void AnchorOffset(int anchor, double h, double w, double& ox, double& oy) {
  // Codes run down each column: 11 to 13 start at the point, 14 to 16 are centred on it, 17 to 19
  // end at it. Within a column the text stands above, halfway or below. Code 15 gives (-w/2,
  // -h/2); codes outside 11 to 19 give no offset.
  ox = oy = 0;
  if (anchor < 11 || anchor > 19) return;
  const int col = (anchor - 11) / 3, row = (anchor - 11) % 3;
  ox = -0.5 * col * w;
  oy = row == 0 ? -h : row == 1 ? -h / 2 : 0;
}

}  // namespace

// Marks are dropped and a blank ends its run but stays in it: "a b¬2¬" yields "a ", "b" and a
// small "2". Small takes precedence over Symbol, and the Symbol state survives a small passage.
// Runs are never empty, which the averages per character below depend on.
std::vector<GDITextRun> GDIWriteRuns(std::string_view text) {
  std::vector<GDITextRun> runs;
  bool symbol = false, small = false;
  std::string current;
  auto fontNow = [&] { return small ? GDIRunFont::Small : symbol ? GDIRunFont::Symbol : GDIRunFont::Main; };
  auto close = [&] {
    if (!current.empty()) runs.push_back({current, fontNow()});
    current.clear();
  };
  for (char c : text) {
    if (c == SymbolOpen || c == SymbolClose || c == SmallMark) {
      // The run must be closed before the flags change, since its font is read from them at that
      // moment.
      close();
      if (c == SymbolOpen) symbol = true;
      if (c == SymbolClose) symbol = false;
      if (c == SmallMark) small = !small;
      continue;
    }
    current.push_back(c);
    if (c == ' ') close();
  }
  close();
  return runs;
}

double GDITextAngle(double dx, double dy) {
  if (dx == 0 && dy == 0) return 0;
  if (dx == 0) return dy > 0 ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
  // The factor makes a slope of 45 degrees come out as 45.45; vertical directions are handled
  // above and stay exact, which also avoids dividing by 0. atan covers only the right half plane,
  // so leftward directions get half a turn added.
  double a = 1.01 * std::atan(dy / dx);
  if (dx < 0) a += std::numbers::pi;
  return a;
}

void GDIWriteString(GDIGraphics& g, int anchor, std::string_view text, double height, double x, double y, double dx,
                    double dy, TColor color, double& textHeight, double& textWidth) {
  DrawingSurface* s = g.Graphics;
  if (s) s->SetTextColor(color);
  // Tested before the surface, so a height that is zero, negative or not a number throws even when
  // nothing can be drawn. Without a surface textHeight and textWidth keep the caller's values.
  if (!(height > 0)) throw GDIAssertionFailure("Assertion in GDIWriteString failed: Font size = 0");
  if (!s) return;

  s->SetFont(FontOf(GDIRunFont::Main));
  // The box is measured over the whole text in the main font, marks included, so it can differ
  // from the length the runs take up; GDIInkWidth gives that length.
  const TextSizeF box = s->TextExtentF(height, text);
  textHeight = box.cy;
  textWidth = box.cx;
  // Anchor 0 only measures: the sizes are returned, but nothing is drawn or added to TextBoxes.
  if (anchor == 0) return;

  double ox = 0, oy = 0;
  AnchorOffset(anchor, textHeight, textWidth, ox, oy);
  const double angle = GDITextAngle(dx, dy);
  const double c = std::cos(angle), sn = std::sin(angle);
  if (!text.empty())
    g.Plot.TextBoxes.push_back(TurnedBox(x + ox * c - oy * sn, y + ox * sn + oy * c, textWidth, textHeight, -angle));
  // The surface turns counter-clockwise: the same turn in 0 .. 360 degrees.
  double degrees = std::fmod(-angle * 180 / std::numbers::pi, 360.0);
  // fmod keeps the sign of its argument. Direction (0, 1) gives -90 and so 270 degrees, a text
  // reading down the page: dy counts downwards here.
  if (degrees < 0) degrees += 360;

  const WholeText whole(*s);
  double backAfterSmall = 0;  // how far the run after a small run starts back
  bool first = true;
  for (const GDITextRun& run : GDIWriteRuns(text)) {
    const double em = EmOf(run.Font, height);
    s->SetFont(FontOf(run.Font));
    const double width = s->TextExtentF(em, run.Text).cx;
    double rx = ox - backAfterSmall, ry = oy;
    backAfterSmall = 0;
    // A small run after other text moves back by 0.45 of its mean character width and down by half
    // the text height. If the line has reached 20 and the run is one character 8 wide, it starts
    // at 16.4 and ends at 24.4, and the next run starts at 20.8. A small run that opens the text
    // stays where it is.
    if (run.Font == GDIRunFont::Small && !first) {
      const double average = width / static_cast<double>(run.Text.size());
      rx -= 0.45 * average;
      ry += 0.5 * textHeight;
      backAfterSmall = 0.45 * average;
    }
    // The frame is turned clockwise on the page (y grows downwards).
    s->TextOutF(x + rx * c - ry * sn, y + rx * sn + ry * c, degrees, em, run.Text);
    ox = rx + width;
    first = false;
  }
}

// Repeats the advance of GDIWriteString without drawing, so a change to the spacing of runs must
// be made in both. It returns 0 where GDIWriteString would throw.
double GDIInkWidth(GDIGraphics& g, std::string_view text, double height) {
  DrawingSurface* s = g.Graphics;
  if (!s || !(height > 0)) return 0;
  double along = 0, backAfterSmall = 0;
  bool first = true;
  for (const GDITextRun& run : GDIWriteRuns(text)) {
    s->SetFont(FontOf(run.Font));
    const double width = s->TextExtentF(EmOf(run.Font, height), run.Text).cx;
    double at = along - backAfterSmall;
    backAfterSmall = 0;
    if (run.Font == GDIRunFont::Small && !first) {
      const double average = width / static_cast<double>(run.Text.size());
      at -= 0.45 * average;
      backAfterSmall = 0.45 * average;
    }
    along = at + width;
    first = false;
  }
  // Measuring leaves the last run's font selected, so the main font is put back.
  s->SetFont(FontOf(GDIRunFont::Main));
  return along;
}

TextBox GDITextBox(GDIGraphics& g, int anchor, std::string_view text, double height, double x, double y, double dx,
                   double dy) {
  return GDITextCover(g, anchor, text, height, x, y, dx, dy).Box;
}

namespace {

// The text's box measured at `height`.
TextSizeF TextBoxOf(GDIGraphics& g, std::string_view text, double height) {
  // Needs a surface; callers test Measurable first.
  g.Graphics->SetFont(FontOf(GDIRunFont::Main));
  return g.Graphics->TextExtentF(height, text);
}

// Where a text of that box stands at (x, y) and is turned.
TextCover CoverOfBox(const TextSizeF& box, int anchor, double x, double y, double dx, double dy) {
  double ox = 0, oy = 0;
  AnchorOffset(anchor, box.cy, box.cx, ox, oy);
  const double angle = GDITextAngle(dx, dy);
  const double c = std::cos(angle), sn = std::sin(angle);
  // The frame is turned clockwise on the page (y grows downwards).
  return TurnedCover(x + ox * c - oy * sn, y + ox * sn + oy * c, box.cx, box.cy, -angle);
}

// Stricter than GDIWriteString, which also draws at anchors outside 11 to 19: such a text gets an
// empty cover.
bool Measurable(GDIGraphics& g, std::string_view text, double height, int anchor) {
  return g.Graphics && height > 0 && !text.empty() && anchor >= 11 && anchor <= 19;
}

}  // namespace

TextCover GDITextCover(GDIGraphics& g, int anchor, std::string_view text, double height, double x, double y,
                       double dx, double dy) {
  if (!Measurable(g, text, height, anchor)) return {};
  return CoverOfBox(TextBoxOf(g, text, height), anchor, x, y, dx, dy);
}

// The callbacks copy g, which holds only a pointer and references, so the surface and the states
// behind it must outlive the label. The text itself is copied into each callback.
LabelToPlace GDILabel(GDIGraphics& g, std::string text, TColor color) {
  LabelToPlace l;
  l.Text = text;
  l.Inset = GDILabelInset(g.Plot, g.State);
  l.Page = GDIPictureBackground;
  // (A label is measured at each of its places: its box and its blanks at a
  // height are measured once.)
  l.CoverAt = [g, text, height = -1.0, box = TextSizeF{}](const LabelSpot& s) mutable {
    if (!Measurable(g, text, s.Height, s.Code)) return TextCover{};
    // The text is fixed, so the height alone decides whether the stored box still holds. The
    // initial -1 never matches, because Measurable requires a positive height.
    if (s.Height != height) box = TextBoxOf(g, text, s.Height), height = s.Height;
    return CoverOfBox(box, s.Code, s.X, s.Y, s.Dx, s.Dy);
  };
  l.WriteAt = [g, text, color](const LabelSpot& s) mutable {
    double h = 0, w = 0;
    GDIWriteString(g, s.Code, text, s.Height, s.X, s.Y, s.Dx, s.Dy, color, h, w);
  };
  l.DrawLeader = [g](double x0, double y0, double x1, double y1) mutable { GDILeader(g, x0, y0, x1, y1); };
  // The characters, less the blanks at the text's ends.
  l.InkAt = [g, text, height = -1.0, front = 0.0, rear = 0.0](const LabelSpot& s, const TextCover& c) mutable {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos || !g.Graphics) return c;
    // For " ab  " one blank is cut at the front and two at the rear. A text of blanks only has
    // returned its full cover above.
    const std::size_t back = text.size() - 1 - text.find_last_not_of(' ');
    auto blanks = [&](std::size_t n) {
      if (n == 0) return 0.0;
      g.Graphics->SetFont(FontOf(GDIRunFont::Main));
      return g.Graphics->TextExtentF(EmOf(GDIRunFont::Main, s.Height), std::string(n, ' ')).cx;
    };
    if (s.Height != height) front = blanks(first), rear = blanks(back), height = s.Height;
    return c.Narrowed(front, rear);
  };
  return l;
}

bool GDIWriteLabelClear(GDIGraphics& g, int anchor, std::string_view text, double height, double x, double y,
                        double dx, double dy, TColor color) {
  if (!g.Graphics) return false;
  LabelToPlace l = GDILabel(g, std::string(text), color);
  // When the surface keeps an ink log, the label takes over the kind and value currently set
  // there.
  if (const InkLog* log = g.Graphics->Ink()) l.Kind = log->TextKind(), l.Value = log->LabelValue();
  // Only this one spot is offered, so the caller learns from the result whether the label was
  // placed.
  l.Spots.push_back({anchor, height, x, y, dx, dy});
  return PlaceLabel(*g.Graphics, g.Plot, std::move(l));
}

// Moves (x, y) from the anchor point to the start of the turned text and returns its angle. Unlike
// in GDIWriteString, dy counts upwards here.
void AnchorRotatedText(int anchor, std::string_view, double& x, double& angle, double& y, double height,
                       double width, double dx, double dy) {
  angle = GDITextAngle(dx, dy);
  // Codes 1 to 9 mean the same as 11 to 19. Code 0 becomes 10, which sets the angle but leaves the
  // position alone.
  if (anchor < 10) anchor += 10;
  if (anchor < 11 || anchor > 19) return;
  const double fw = 0.5 * ((anchor - 11) / 3);
  const int row = (anchor - 11) % 3;
  const double fh = row == 0 ? 1 : row == 1 ? 0.5 : 0;
  const double c = std::cos(angle), s = std::sin(angle);
  // For a level text 40 wide and 10 high, anchor 15 at (100, 100) gives the start (80, 95).
  const double x0 = x - fw * width * c - fh * height * s;
  const double y0 = y + fw * width * s - fh * height * c;
  x = x0;
  y = y0;
}

}  // namespace cambrel
