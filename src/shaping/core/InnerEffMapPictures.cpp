/*
 * Fills argument structures from the map model and hands them to the diagram routines, one
 * function per page. After drawing, each page function copies the axis ranges from its arguments
 * back into the plot state. Backbone, handles and curve names are converted with the scale held in
 * that same state, so the page's diagram has to be drawn before them. Speed lines and beta lines
 * count from 1.
 */
#include "shaping/core/InnerEffMapPictures.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "drawing/core/PictureLabels.h"
#include "diagrams/CoreContours.h"
#include "diagrams/GDIContourMap.h"
#include "diagrams/PeakOverSpeed.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PlotScale.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

constexpr TColor Black = 0x000000, Red = 0x0000FF, Blue = 0xFF0000;

// Every loop over speed lines here takes its bound from this clamp, so a count above MaxLines
// cannot index past the rows.
int Lines(const MapModel& m) { return std::clamp<int>(m.NumSpeedLines, 0, MaxLines); }

LineValues AllLines(const MapModel& m, const Parameter_Values& values) {
  LineValues v;
  v.Value = values;
  for (int s = 1; s <= Lines(m); ++s) v.Has[s] = true;
  return v;
}

}  // namespace

void DrawCoreContourPage(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                         const TLogFont& font, int left, int top, int right, int bottom, int gridStyle) {
  const int ns = Lines(m);
  // Returns before the plot state is touched, so the earlier ranges stay.
  if (ns < 1) return;
  // The arguments below hold only raw pointers to these matrices, which must therefore live until
  // Diagram returns.
  auto x = std::make_unique<TMapMatrix>(), y = std::make_unique<TMapMatrix>();
  DiagramArgs d;
  for (int i = 1; i <= ns; ++i) {
    (*x)[i][1] = (*x)[i][2] = m.SpeedValues[i];
    (*y)[i][1] = 0.0f;
    (*y)[i][2] = 1.0f;
    d.PointCount[i] = 2;
  }
  d.LogFont = font;
  d.XValues = x.get();
  d.YValues = y.get();
  d.FirstLine = 1;
  d.LastLine = static_cast<std::uint8_t>(ns);
  // Taking the first and last speed as the range relies on the lines being in ascending order of
  // speed.
  d.XMin = m.SpeedValues[1], d.XMax = m.SpeedValues[ns], d.YMin = 0, d.YMax = 1;
  d.Left = left, d.Top = top, d.Right = right, d.Bottom = bottom;
  d.Title1 = m.MapTitle;
  d.XTitle = texts.SpeedAxisText;
  d.YTitle = "Beta = Work Coefficient #$Y";
  d.LineColor = Black;
  d.StraightLines = true;
  d.GridMode = static_cast<std::uint16_t>(gridStyle);
  Diagram(canvas, ps, m, d);
  // Read back from d, not from the model, so that a range changed in d during drawing is the one
  // kept.
  ps.min_x = d.XMin, ps.max_x = d.XMax, ps.min_y = d.YMin, ps.max_y = d.YMax;

  const int nb = std::clamp<int>(m.NumBetaLines, 0, MaxPoints);
  DrawCoreContours(canvas, ps, font, OverallGreen, 2, ns, nb, true, true, m.GridEfficiency, m.SpeedValues);
  DrawCoreContours(canvas, ps, font, CoreMagenta, 15, ns, nb, false, true, m.GridEfficiency2, m.SpeedValues);
}

TRealPoint BackbonePoint(const TPlotScale& ps, double speed, double beta) {
  // Device y grows downwards, hence the minus: an origin of 500 and a height of 120 pixels give y
  // = 380.
  return {ps.Xorigin + ToPixelX(ps, speed), ps.Yorigin - ToPixelY(ps, beta)};
}

TPoint HandlePoint(const TPlotScale& ps, double speed, double beta) {
  // The limit is applied before narrowing to 32 bits, so a point far off the scale neither wraps
  // nor overflows when the origin is added.
  const auto clampedRound = [](double v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(Round(v), -1000000, 1000000)); };
  return {ps.Xorigin + clampedRound(ToPixelX(ps, speed)), ps.Yorigin - clampedRound(ToPixelY(ps, beta))};
}

void DrawBackbone(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const Parameter_Values& backbone,
                  TPoint p01, TPoint p02, int half) {
  PlotPenColor(canvas, ps, CoreMagenta);
  PlotPenWidth(canvas, ps, ps.CurveLineWidth * ps.PenScale);
  const int ns = Lines(m);
  // Segments join line i to i + 1, so a single speed line gets no curve, though both handles are
  // still drawn.
  for (int i = 1; i < ns; ++i) {
    const TRealPoint a = BackbonePoint(ps, m.SpeedValues[i], backbone[i]);
    const TRealPoint b = BackbonePoint(ps, m.SpeedValues[i + 1], backbone[i + 1]);
    // One NaN or infinite coordinate makes the sum non-finite, so a bad point drops the segments
    // on both of its sides.
    if (std::isfinite(a.x + a.y + b.x + b.y)) DrawLine(canvas, ps, a.x, a.y, b.x, b.y);
  }
  canvas.SetBrushStyle(BrushStyle::Clear);
  for (const TPoint p : {p01, p02}) {
    const InkSymbol handle(canvas, InkSymbol::Marker);
    canvas.Rectangle(p.x - half, p.y - half, p.x + half, p.y + half);
  }
}

void DrawPeakEffPage(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                     const TLogFont& font, int width, int height, const Parameter_Values& apex,
                     const Parameter_Values& shifted, int currentLine) {
  const int ns = Lines(m);
  PeakOverSpeedArgs a;
  a.LogFont = font;
  a.Right = width, a.Bottom = height;
  a.Values = AllLines(m, apex);
  // The shifted curve is the apex curve with the current line's shift.
  a.MarkedLine = currentLine >= 1 && currentLine <= ns ? currentLine : 0;
  // Only the current line's entry of `shifted` counts: an apex of 0.85 and a shifted value of 0.87
  // give 0.02. Without a valid current line the shift is 0 and `shifted` is not read.
  a.Shift = a.MarkedLine > 0 ? static_cast<double>(shifted[a.MarkedLine]) - apex[a.MarkedLine] : 0.0;
  a.ValueColour = Red;
  a.ShiftedColour = Blue;
  a.StemColour = Black;
  a.StemsToShifted = true;
  a.Second = AllLines(m, m.OverallPeakEfficiency);
  a.SecondColour = Red;
  a.GridMode = 1;
  a.Title1 = "Peak Efficiency";
  a.XMin = ps.min_x, a.XMax = ps.max_x, a.YMin = ps.min_y, a.YMax = ps.max_y;
  PeakOverSpeedDiagram(canvas, ps, m, texts, a);
  ps.min_x = a.XMin, ps.max_x = a.XMax, ps.min_y = a.YMin, ps.max_y = a.YMax;

  // The two red curves named: "overall" beside the overall peaks from line
  // NS div 2 on, "core" beside the core peaks; each nearer its own curve than
  // the other, crossed by no line.
  const int h = ns / 2;
  // With one line h is 0 and no name is written; with seven lines h is 3, and the names start at
  // the third.
  if (h < 1 || h + 1 > ns) return;
  auto name = [&](const Parameter_Values& values, int dataLine, const char* text) {
    std::vector<TRealPoint> points;
    for (int s = 1; s <= ns; ++s) {
      const TRealPoint p = BackbonePoint(ps, m.SpeedValues[s], values[s]);
      // Skipped points close up the list, so an index in it may no longer match a line number.
      if (std::isfinite(p.x + p.y)) points.push_back(p);
    }
    LabelToPlace l;
    l.Font = font;
    l.Text = text;
    l.DataLine = dataLine;
    // Font and text are captured by value because the label is moved on to PlaceLabel; canvas and
    // plot state are references and must outlast it.
    l.WriteAt = [&canvas, &ps, font, text](const LabelSpot& s) {
      canvas.SetTextColor(Red);
      WriteString(canvas, ps, font, s.Code, s.Height, s.X, s.Y, s.Dx, s.Dy, text);
      canvas.SetTextColor(Black);
    };
    AddBesideSpots(l.Spots, points, h - 1, ps.FontHeightSmall, 2);
    l.Owed = dataLine > 0;
    if (!points.empty()) {
      // h - 1 is the 0-based index of line h; the minimum keeps it inside a list shortened by
      // skipped points.
      const TRealPoint& at = points[std::min<std::size_t>(static_cast<std::size_t>(h - 1), points.size() - 1)];
      l.LeaderFrom = {at};
    }
    PlaceLabel(canvas, ps, std::move(l));
  };
  // The line numbers are read from the arguments after the diagram call; a label is owed only when
  // its number is above 0.
  name(m.OverallPeakEfficiency, a.SecondLine, "overall");
  name(apex, a.ValuesLine, "core");
}

void DrawCoreEffMapPage(GDIGraphics& g, const MapModel& m, const TAxisTexts& texts, EditorPlotSettings& settings,
                        bool coreEfficiency, const RectF& page) {
  TPlotState& ps = g.Plot;
  ps.min_x = ps.max_x = ps.min_y = ps.max_y = 0;
  settings.DataPlotTitle2 = coreEfficiency ? "Core Stream Efficiency" : "Overall Efficiency";
  // Must be set before the grid setup below, which takes it as an argument.
  ps.ContourKind = 1;
  GDIContourMapArgs a;
  SetGDIContourMapGrid(a, m, ps.ContourKind);
  a.S = coreEfficiency ? &m.GridEfficiency2 : &m.GridEfficiency;
  a.Relativized = m.RelativizedOutput;
  a.Left = page.Left, a.Top = page.Top, a.Right = page.Right, a.Bottom = page.Bottom;
  a.GridMode = ps.GridLineStyle;
  a.Title1 = m.MapTitle;
  a.Title2 = settings.DataPlotTitle2;
  a.XTitle = ps.PlotOverMachNumber ? "Mach Number" : texts.FlowAxisText;
  a.YTitle = texts.PressureRatioAxisText;
  GDIContourMap(g, m, a);
  ps.min_x = a.XMin, ps.max_x = a.XMax, ps.min_y = a.YMin, ps.max_y = a.YMax;
}

RectF ClipboardPictureRect(double width, double height) {
  const double left = static_cast<double>(Round(0.025 * width)), top = static_cast<double>(Round(0.025 * height));
  // Kept unrounded for the height: on 970 x 727 it is 921.5, so the height is 691.125, rounded to
  // 691, and the bottom 18 + 691 = 709. Starting from the rounded width 922 would give 691.5 and a
  // bottom of 710.
  const double pictureWidth = 0.95 * width;
  return {left, top, left + static_cast<double>(Round(pictureWidth)),
          top + static_cast<double>(Round(0.75 * pictureWidth))};
}

}  // namespace cambrel
