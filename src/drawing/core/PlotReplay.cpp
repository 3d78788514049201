/*
 * Plays recorded drawing lines back onto a surface, one call or style change per line. Each line
 * starts with a two-letter key; pen and brush styles are read by name, and the other known keys go
 * through ParsePlotCommand, whose numbers land in 1-based coordinate arrays. The font heights last
 * set carry over to the texts that follow, so the order of the lines matters. The metafile
 * function runs the same replay into a WmfWriter and keeps the bytes only if every line could be
 * read.
 */
#include "drawing/core/PlotReplay.h"

#include <array>

#include "drawing/core/DisplayList.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/WmfWriter.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

bool Contains(const std::string& line, const char* word) { return line.find(word) != std::string::npos; }

struct ReplayFont {
  int height = 0;       // Round(1.2 x the recorded height)
  int indexHeight = 0;  // Round(0.75 x height)
};

void ReplayText(DrawingSurface& s, const TLogFont& base, const ReplayFont& font, const PlotCoords& c,
                const std::string& text, TextRuns& runs) {
  const int angle = c.X[2];
  const bool upright = angle == 0 || angle == 90;
  if (upright) {
    WriteRuns(text, runs);
  } else {
    // At any other angle the text is written as one plain run, since the shifts below between runs
    // are worked out only for 0 and 90 degrees.
    runs.NumRuns = 1;
    runs.Runs[1].Text = text;
    runs.Runs[1].Face = RunFace::Arial;
  }
  s.SetBackgroundColor(0xFFFFFF);
  s.SetBackgroundMode(BackgroundMode::Opaque);
  double x = c.X[1], y = c.Y[1];
  const int lower = font.indexHeight / 2;
  for (int j = 1; j <= runs.NumRuns; ++j) {
    const TextRun& run = runs.Runs[j];
    // The first run is never lowered, even if its face is the index face, as it has nothing to
    // hang from.
    const bool index = run.Face == RunFace::ArialIndex && j > 1;
    if (index) {
      if (angle == 0) y += lower;
      // Text at 90 degrees runs up the page, so below its baseline means further right.
      if (angle == 90) x += lower;
    }
    // The angle is recorded in degrees and passed on in tenths of a degree.
    const TextSize extent = TextOutRun(s, base, static_cast<int>(Round(x)), static_cast<int>(Round(y)), angle * 10,
                                       run.Text, run.Face, index ? font.indexHeight : font.height);
    if (j == runs.NumRuns) {
      // The pen position goes back to the start of the text, however many runs were written, so a
      // following LT line starts from there.
      s.MoveTo(c.X[1], c.Y[1]);
      break;
    }
    if (angle == 0) {
      // Page fonts run a little wider than measured: a quarter character more.
      const double n = static_cast<double>(run.Text.size());
      // A run of 5 characters measured 40 wide moves on by 5.25 / 5 x 40 = 42. Upright text at 90
      // degrees moves by the measured width alone.
      x += static_cast<double>(Round((n + 0.25) / n * extent.cx));
      // Takes back the lowering, so the next run stands on the baseline again.
      if (index) y -= lower;
    } else if (angle == 90) {
      y -= extent.cx;
      if (index) x -= lower;
    }
  }
}

}  // namespace

bool ReplayPlotCommands(const std::vector<std::string>& list, DrawingSurface& s, std::string* error) {
  TLogFont base;
  base.FaceName = "Arial";
  ReplayFont font;
  font.height = base.Height;
  font.indexHeight = static_cast<int>(Round(0.75 * font.height));
  s.SetFont(base);

  PlotCoords c;
  std::uint8_t count = 0;
  TextRuns runs;
  std::array<TPoint, 6> corners{};
  std::string line;
  for (const std::string& original : list) {
    // Shorter lines cannot hold a key and its colon; skipping them also keeps the look at
    // original[2] below within the string.
    if (original.size() < 3) continue;
    const char k0 = original[0], k1 = original[1];
    auto key = [&](char a, char b) { return k0 == a && k1 == b; };
    // Styles are named, not numbered.
    if (key('P', 'S')) {
      // The last style named in this order wins.
      PenStyle style = s.CurrentPenStyle();
      if (Contains(original, "psDot")) style = PenStyle::Dot;
      // The names are matched as parts of the line, so "psDashDot" also gives Dash. A line that
      // names none of the three keeps the surface's present style.
      if (Contains(original, "psDash")) style = PenStyle::Dash;
      if (Contains(original, "psSolid")) style = PenStyle::Solid;
      s.SetPenStyle(style);
      continue;
    }
    if (key('B', 'S')) {
      BrushStyle style = s.CurrentBrushStyle();
      if (Contains(original, "bsClear")) style = BrushStyle::Clear;
      if (Contains(original, "bsSolid")) style = BrushStyle::Solid;
      s.SetBrushStyle(style);
      continue;
    }
    static constexpr const char* Known[] = {"MT", "LT", "PW", "PC", "BC", "FH", "TX", "RT", "RR", "EL", "PI", "PG"};
    bool known = false;
    for (const char* k : Known) known = known || key(k[0], k[1]);
    // Tested before parsing, so that an unknown line is passed over instead of failing the whole
    // replay.
    if (!known || original[2] != ':') continue;

    // The parse gets a copy, which also supplies the text of a TX line, while the error can still
    // name the line as recorded.
    line = original;
    if (!ParsePlotCommand(line, c, count)) {
      if (error) *error = original;
      return false;
    }
    if (key('M', 'T')) {
      s.MoveTo(c.X[1], c.Y[1]);
    } else if (key('L', 'T')) {
      s.LineTo(c.X[1], c.Y[1]);
    } else if (key('P', 'W')) {
      s.SetPenWidth(c.X[1]);
    } else if (key('P', 'C')) {
      s.SetPenColor(static_cast<TColor>(c.X[1]));
    } else if (key('B', 'C')) {
      s.SetBrushColor(static_cast<TColor>(c.X[1]));
    } else if (key('F', 'H')) {
      // A recorded height of 20 gives 24 for the text and 18 for its indices. Until the first FH
      // line the default font height is used unscaled.
      font.height = static_cast<int>(Round(1.2 * c.X[1]));
      font.indexHeight = static_cast<int>(Round(0.75 * font.height));
      base.Height = font.height;
      s.SetFont(base);
    } else if (key('T', 'X')) {
      ReplayText(s, base, font, c, line, runs);
    } else if (key('R', 'T')) {
      s.Rectangle(c.X[1], c.Y[1], c.X[2], c.Y[2]);
    } else if (key('R', 'R')) {
      s.RoundRect(c.X[1], c.Y[1], c.X[2], c.Y[2], c.X[3], c.Y[3]);
    } else if (key('E', 'L')) {
      s.Ellipse(c.X[1], c.Y[1], c.X[2], c.Y[2]);
    } else if (key('P', 'I')) {
      s.Pie(c.X[1], c.Y[1], c.X[2], c.Y[2], c.X[3], c.Y[3], c.X[4], c.Y[4]);
    } else if (key('P', 'G')) {
      // The corner array holds six points and a polygon needs three; a PG line with any other
      // count draws nothing and is no error.
      if (count >= 3 && count <= 6) {
        for (int i = 0; i < count; ++i) corners[i] = {c.X[i + 1], c.Y[i + 1]};
        s.Polygon(std::span<const TPoint>(corners.data(), count));
      }
    }
  }
  return true;
}

bool ReplayPlotToMetafile(TPlotState& ps, const TextMeasurer& measurer, std::string* error) {
  const std::int32_t width = ps.MetafilePageWidth > 0 ? ps.MetafilePageWidth : DefaultMetafilePageWidth;
  const std::int32_t height = ps.MetafilePageHeight > 0 ? ps.MetafilePageHeight : DefaultMetafilePageHeight;
  WmfWriter writer(width, height, measurer);
  const bool ok = ReplayPlotCommands(ps.PlotCommandList, writer, error);
  // Recording ends whether or not the replay succeeds, but the command list itself is kept.
  ps.RecordPlotCommands = false;
  // Emptied before the result is looked at, so a failed replay cannot leave the metafile of an
  // earlier picture behind.
  ps.PlotMetafile.clear();
  if (ok) ps.PlotMetafile = writer.Finish();
  return ok;
}

}  // namespace cambrel
