/*
 * Highlights one speed line of a map over a picture whose grey curves are drawn first, and lays
 * the measured points over it as symbols. GreySpeedLinesArgs prepares the arguments of that first
 * diagram. The two drawing functions work on copies of such arguments, switch them to overlay, and
 * place symbols and labels with the origin and scale held in the plot state, so the grey diagram
 * has to come before them. The choice of neighbours sits in one function, used both when deciding
 * which lines to compute and when drawing them, so the two stay in step.
 */
#include "diagrams/MarkedLine.h"

#include <algorithm>
#include <tuple>
#include <string>

#include "drawing/core/FreePlace.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PictureLabels.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"
#include "model/NumberFormat.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

constexpr TColor Blue = 0xFF0000;  // $BBGGRR
constexpr TColor Grey = 0x808080;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Yellow = 0x00FFFF;

void Symbols(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, DiagramArgs& a, std::uint8_t line,
             std::uint16_t kind, TColor colour, TColor fill) {
  if (line < 1 || line > MaxLines) return;
  a.FirstLine = a.LastLine = line;
  a.SymbolKind = kind;
  a.LineColor = colour;
  a.SymbolFillColor = fill;
  Diagram(canvas, ps, m, a);
}

}  // namespace

// The value matrices, the point counts and the line range are not set here; the caller adds them
// before drawing. DrawMarkedLine needs the same matrices and counts again.
DiagramArgs GreySpeedLinesArgs(const MapModel& m, const MapPictureArgs& args) {
  DiagramArgs a;
  a.LogFont = args.LogFont;
  a.LineValues = m.SpeedValues;
  a.LineLabels = m.LineLabels;
  a.Title1 = m.MapTitle;
  a.Title2 = m.SecondaryDataPresent ? (args.Map == 1 ? "Primary Map" : "Secondary Map") : " ";
  a.Left = args.Left, a.Top = args.Top, a.Right = args.Right, a.Bottom = args.Bottom;
  a.LineColor = Grey;
  a.LabelMode = args.LabelMode;
  a.GridMode = args.GridMode;
  a.OnPrinter = args.OnPrinter;
  a.StraightLines = true;
  return a;
}

void DrawMarkedLine(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const DiagramArgs& grid,
                    std::uint8_t marked, std::string_view speedWord, bool symbolsInsideOnly) {
  // Lines count from 1, so 0 (no marked line) draws nothing, as do arguments without x or y
  // values.
  if (marked < 1 || marked > MaxLines || !grid.XValues || !grid.YValues) return;
  // Works on a copy, since the font, line values and point counts of grid are still read below and
  // the caller may draw with it again.
  DiagramArgs a = grid;
  a.FirstLine = a.LastLine = marked;
  a.LineColor = Blue;
  a.SymbolKind = 0;
  a.LabelMode = LabelsNone;
  a.Overlay = true;
  a.DrawCurves = true;
  Diagram(canvas, ps, m, a);

  {
    // In the plot's lower right corner, or where a label lies there already,
    // in its upper right corner, then in the left ones.
    LabelToPlace l;
    l.Font = grid.LogFont;
    l.Text.assign(speedWord);
    l.Text += FormatGeneral(grid.LineValues[marked], 4, ps.DecimalSeparator);
    l.Value = grid.LineValues[marked];
    // (Clear of the frame and the axes by their own width at least.)
    const TextBox frame = LabelFrame(canvas, ps);
    // Device y grows downwards, so Yorigin is the bottom edge and Yorigin - Ypixels the top one.
    // Each side takes the tighter of two limits: with Xorigin 100, Xpixels 400 and a frame ending
    // at 485, right is min(490, 485) = 485.
    const double right = std::min(ps.Xorigin + ps.Xpixels - 10.0, frame.Right);
    const double left = std::max(ps.Xorigin + 10.0, frame.Left);
    const double bottom = std::min(ps.Yorigin - 5.0, frame.Bottom);
    const double top = std::max(ps.Yorigin - ps.Ypixels + 5.0, frame.Top);
    for (const auto& [code, x, y] : {std::tuple{17, right, bottom}, std::tuple{19, right, top},
                                     std::tuple{11, left, bottom}, std::tuple{13, left, top}})
      l.Spots.push_back({code, static_cast<double>(ps.FontHeightSmall), x, y, 0, 0});
    PlaceLabel(canvas, ps, std::move(l));
  }

  const TMapMatrix& xs = *grid.XValues;
  const TMapMatrix& ys = *grid.YValues;
  // The cap keeps k within MaxPoints whatever the count says.
  const int count = std::min<int>(grid.PointCount[marked], MaxPoints);
  for (int k = 1; k <= count; ++k) {
    double x = ps.Xorigin + static_cast<double>(Round(ToPixelX(ps, xs[marked][k])));
    double y = ps.Yorigin - static_cast<double>(Round(ToPixelY(ps, ys[marked][k])));
    double x2 = x, y2 = y;
    // Both ends of the segment are the same point, so clipping it serves as a test of whether the
    // point lies inside the plot area.
    if (symbolsInsideOnly && !ClipToPlotArea(ps, x, y, x2, y2)) continue;
    DrawSymbol(canvas, ps, Blue, 9, ps.SymbolSize, RoundPosition(x), RoundPosition(y));
  }
  // Without points there is no last one to name, and the index below would be 0.
  if (count < 1) return;
  const double x = ps.Xorigin + static_cast<double>(Round(ToPixelX(ps, xs[marked][count])));
  const double y = ps.Yorigin - static_cast<double>(Round(ToPixelY(ps, ys[marked][count])));
  // A point outside the plot is named nowhere: moved in, its name would
  // stand by another.
  if (!InPlotArea(ps, x, y)) return;
  // Up from the line's last point, or else level beside it; else with a
  // leader to the point.
  LabelToPlace beta;
  beta.Font = grid.LogFont;
  beta.Text = "beta=1";
  beta.MoveInside = true;
  // Distance from the point to its name, growing with the symbol so that the two stay apart: a
  // SymbolSize of 1 gives 7 pixels, and sizes under 0.5 count as 0.5 and give 4.
  const double reach = 6 * std::max(ps.SymbolSize, 0.5) + 1;
  const double h = ps.FontHeightSmall;
  // Above, right, left and below, in that order. For a point at (300, 200) and a reach of 7 these
  // are (300, 193), (307, 200), (293, 200) and (300, 207).
  beta.Spots = {{12, h, x, y - reach, 0, 1}, {12, h, x + reach, y, 0, 0}, {18, h, x - reach, y, 0, 0},
                {18, h, x, y + reach, 0, 1}};
  beta.LeaderFrom = {{x, y}};
  PlaceLabel(canvas, ps, std::move(beta));
}

NeighbourLines MarkedLineNeighbours(const MapModel& m, std::uint8_t first, std::uint8_t last, std::uint8_t marked) {
  if (marked == 0) return {};
  if (marked == 1) return {2, 3};
  if (marked == m.NumSpeedLines) return {first, static_cast<std::uint8_t>(m.NumSpeedLines - 1)};
  return {first, last};
}

True_or_false LinesWithMarkedLine(const MapModel& m, std::uint8_t first, std::uint8_t last, std::uint8_t marked) {
  True_or_false lines{};
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  for (int s = std::max<int>(first, 1); s <= std::min<int>(last, ns); ++s) lines[s] = true;
  const NeighbourLines n = MarkedLineNeighbours(m, first, last, marked);
  // Drops the 0 of a missing neighbour or marked line and numbers past the map's end, such as
  // neighbour 3 in a map of two lines.
  for (int s : {int(n.Lower), int(n.Upper), int(marked)})
    if (s >= 1 && s <= ns) lines[s] = true;
  return lines;
}

void DrawMeasuredPointSymbols(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const DiagramArgs& points,
                              std::uint8_t first, std::uint8_t last, std::uint8_t marked) {
  DiagramArgs a = points;
  a.Overlay = true;
  a.DrawCurves = false;
  a.LabelMode = LabelsNone;
  a.StraightLines = true;
  if (marked == 0) {
    a.FirstLine = first;
    a.LastLine = last;
    a.SymbolKind = 101;
    a.LineColor = Grey;
    Diagram(canvas, ps, m, a);
    return;
  }
  const NeighbourLines n = MarkedLineNeighbours(m, first, last, marked);
  // Each call sets the line, kind and both colours anew, so nothing carries over from the one
  // before. The marked line comes last so that its symbols lie on top; this also matters when it
  // is an end of the range, as it is then drawn in grey as its own neighbour first.
  Symbols(canvas, ps, m, a, n.Lower, 2, Grey, White);
  Symbols(canvas, ps, m, a, n.Upper, 3, Grey, White);
  Symbols(canvas, ps, m, a, marked, 1, Blue, Yellow);
}

}  // namespace cambrel
