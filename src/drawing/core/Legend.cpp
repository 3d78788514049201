/*
 * Makes one label of a sample and its text, so that both move together to whichever height is
 * free. The three drawing functions measure the sample and say how to draw it; PlaceLegend adds
 * the list of heights, a function that gives the cover at a height and one that writes there, and
 * hands it all to PlaceLabel. Those functions hold the canvas and the plot state by reference, so
 * both must live as long as the label may still be written.
 */
#include "drawing/core/Legend.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "drawing/core/FreePlace.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PictureLabels.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"

namespace cambrel {

namespace {

// Half the height of a symbol of the size the diagram uses.
double SymbolReach(const TPlotState& ps) { return std::round(6 * std::max(ps.SymbolSize, 0.5)) + 1; }

// A legend of a text after its sample (`sample` the sample's box at y;
// `drawSample` draws it at a height): its places a text line apart nearest
// y, each covering the text and the sample.
void PlaceLegend(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, double x, double y,
                 std::string_view text, TextInk kind, const TextBox& sample,
                 std::function<void(double y)> drawSample) {
  // A text without a box ends it here, and its sample is not drawn either.
  const TextBox asked = MarkedTextBox(canvas, ps, logFont, 12, height, x, y, 0, 0, text);
  if (asked.IsEmpty()) return;
  const TextBox frame = PageFrame(canvas, ps);
  // One asked for at the page's edge comes back onto it first.
  double inX = 0, inY = 0;
  MoveInside(frame, Enclosing(asked, sample), inX, inY);
  // The sideways shift is left unused, since x stays as asked; the upright one is rounded up to
  // whole units, 2.3 to 3.
  const double start = y + std::ceil(inY);
  LabelToPlace l;
  l.Font = logFont;
  l.Text.assign(text);
  l.Kind = kind;
  l.InPlot = false;
  for (double at : LegendHeights(frame, start, std::ceil(asked.Bottom - asked.Top)))
    l.Spots.push_back({12, height, x, at, 0, 0});
  // The text is copied into the function, as the caller's view may be gone when it runs. The
  // sample's box was given at y, not at start, so it moves by the distance from y.
  l.CoverAt = [&canvas, &ps, logFont, text = l.Text, sample, y](const LabelSpot& s) {
    return TextCover::Upright(Enclosing(MarkedTextBox(canvas, ps, logFont, 12, s.Height, s.X, s.Y, 0, 0, text),
                                        sample.Moved(0, s.Y - y)));
  };
  l.WriteAt = [&canvas, &ps, logFont, text = l.Text, drawSample = std::move(drawSample)](const LabelSpot& s) {
    // A note passes no function, and calling an empty one would throw.
    if (drawSample) drawSample(s.Y);
    WriteString(canvas, ps, logFont, 12, s.Height, s.X, s.Y, 0, 0, text);
  };
  PlaceLabel(canvas, ps, std::move(l));
}

}  // namespace

std::vector<double> LegendHeights(const TextBox& frame, double y, double line) {
  std::vector<double> heights = {y};
  if (frame.IsEmpty() || !(line > 0)) return heights;
  // Down the page first: most legends sit above what they explain.
  for (double at = y + line; at <= frame.Bottom; at += line) heights.push_back(at);
  for (double at = y - line; at >= frame.Top; at -= line) heights.push_back(at);
  return heights;
}

void DrawLegend(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, LegendSample sample,
                double x1, double x2, double xText, double y, std::string_view text) {
  // Half the pen's width and one unit to spare: a pen of 3 gives 2.5 on each side.
  const double w = canvas.PenWidth() / 2.0 + 1;
  // The sample in the pen of now.
  const TColor colour = canvas.PenColor();
  const int width = canvas.PenWidth();
  const PenStyle style = canvas.CurrentPenStyle();
  PlaceLegend(canvas, ps, logFont, height, xText, y, text, TextInk::Legend,
              {std::min(x1, x2) - w, y - w, std::max(x1, x2) + w, y + w}, [&canvas, &ps, colour, width, style, sample,
                                                                           x1, x2](double at) {
                // The pen found when the sample is drawn is put back afterwards, so that what
                // follows keeps its own. The style needs this for a dashed sample too, as DashLine
                // turns the pen solid.
                const TColor c = canvas.PenColor();
                const int wd = canvas.PenWidth();
                const PenStyle st = canvas.CurrentPenStyle();
                PlotPenColor(canvas, ps, colour);
                PlotPenWidth(canvas, ps, width);
                PlotPenStyle(canvas, ps, style);
                if (sample == LegendSample::Dashed)
                  DashLine(canvas, ps, ps.DashLength, 0, ps.DashGap, x1, at, x2, at);
                else
                  DrawLine(canvas, ps, x1, at, x2, at);
                PlotPenColor(canvas, ps, c);
                PlotPenWidth(canvas, ps, wd);
                PlotPenStyle(canvas, ps, st);
              });
}

void DrawSymbolLegend(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, TColor fill,
                      std::uint8_t kind, double x, double xText, double y, std::string_view text) {
  // A symbol size of 2 reaches 13 units from the centre; sizes below 0.5 count as 0.5 and reach 4.
  const double r = SymbolReach(ps);
  PlaceLegend(canvas, ps, logFont, height, xText, y, text, TextInk::Legend, {x - r, y - r, x + r, y + r},
              [&canvas, &ps, fill, kind, x](double at) {
                DrawSymbol(canvas, ps, fill, kind, ps.SymbolSize, RoundPosition(x), RoundPosition(at));
              });
}

void DrawNote(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, double x, double y,
              std::string_view text) {
  PlaceLegend(canvas, ps, logFont, height, x, y, text, TextInk::Info, {}, {});
}

}  // namespace cambrel
