/*
 * Paints the measured map, the overlays on it and a separate plot of the work coefficient over
 * speed. DrawMeasuredBetaMap runs Diagram, which settles the axis ranges and the scaling held in
 * ps. The overlays turn map values into pixels with that scaling, so they belong after it.
 * DrawWorkCoefficientPicture runs Diagram for axes of its own and then puts the earlier scaling of
 * ps back, so overlays of the map still fit. Speed lines and points are counted from 1, and the
 * loops over them stop at MaxLines and MaxPoints.
 */
#include "shaping/core/BetaDefinitionPictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "diagrams/ContourLines.h"
#include "diagrams/PictureArgs.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/Legend.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"
#include "model/BetaGrid.h"
#include "model/BetaLimits.h"

namespace cambrel {

namespace {

constexpr TColor Black = 0x000000, Blue = 0xFF0000, Red = 0x0000FF, Magenta = 0xFF00FF;

double DeviceX(const TPlotState& ps, double x) { return ps.Xorigin + static_cast<double>(RoundPosition(ToPixelX(ps, x))); }
// Device y grows downwards while map values grow upwards, so the rounded offset is subtracted:
// with Yorigin 400, an offset of 150 pixels lands at 250.
double DeviceY(const TPlotState& ps, double y) { return ps.Yorigin - static_cast<double>(RoundPosition(ToPixelY(ps, y))); }

}  // namespace

void DrawMeasuredBetaMap(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const EditorPlotSettings& s,
                         const TAxisTexts& texts, int width, int height) {
  DiagramArgs a = DataPlotArgs(ps, s, 0, 0, width, height);
  a.NumberPoints = false;
  SetSpeedLineMap(a, m, false);
  // The ranges go in as requests. Diagram may change them, and the copy back after the call makes
  // ps hold the ranges really drawn.
  a.XMin = ps.min_x, a.XMax = ps.max_x, a.YMin = ps.min_y, a.YMax = ps.max_y;
  a.XTitle = texts.FlowAxisText;
  a.YTitle = texts.PressureRatioAxisText;
  Diagram(canvas, ps, m, a);
  ps.min_x = a.XMin, ps.max_x = a.XMax, ps.min_y = a.YMin, ps.max_y = a.YMax;
}

void plot_peak_efficiency_line(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TLogFont& font) {
  const TColor pen = canvas.PenColor();
  const int width = canvas.PenWidth();
  PlotPenColor(canvas, ps, Magenta);
  PlotPenWidth(canvas, ps, ps.CurveLineWidth * ps.PenScale);
  bool first = true;
  double lastX = 0, lastY = 0;
  for (int s = 1; s <= std::min<int>(m.NumSpeedLines, MaxLines); ++s) {
    // Interpolated lines give no point: the peak line joins maxima of measured lines only, and its
    // dashes run straight from one measured line to the next.
    if (m.SpeedLineInterpolated[s]) continue;
    int best = 0;
    for (int k = 1; k <= std::min<int>(m.PointsPerSpeedLine[s], MaxPoints); ++k) {
      const float eff = m.MeasuredEfficiency[s][k];
      // A point counts only with a pressure ratio above 1 and an efficiency below
      // MissingEfficiency. The first such point is taken without a comparison, because best = 0 is
      // no point yet; after that only a strictly higher efficiency replaces it, so the first of
      // equal maxima wins.
      if (m.MeasuredPressureRatio[s][k] > 1.0f && eff < MissingEfficiency && (best == 0 || eff > m.MeasuredEfficiency[s][best]))
        best = k;
    }
    if (best == 0) continue;
    const double x = DeviceX(ps, m.MeasuredMassFlow[s][best]), y = DeviceY(ps, m.MeasuredPressureRatio[s][best]);
    if (!first) DashLineInPlotArea(canvas, ps, lastX, lastY, x, y);
    first = false;
    lastX = x, lastY = y;
  }
  DrawLegend(canvas, ps, font, ps.FontHeightSmallest, LegendSample::Dashed, 0.05 * ps.Xorigin, 0.7 * ps.Xorigin,
             0.75 * ps.Xorigin, ps.Yorigin + 0.07 * ps.Ypixels, " Peak Efficiency");
  PlotPenColor(canvas, ps, pen);
  PlotPenWidth(canvas, ps, width);
}

void DrawWorkCoefficientLines(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TLogFont& font) {
  ContourArgs a;
  a.LogFont = font;
  a.S = &m.GridSpecificWork;
  a.X = &m.GridMassFlow;
  a.Y = &m.GridPressureRatio;
  a.PointCount = m.GridPointsPerLine;
  a.NumLines = m.NumSpeedLines;
  // The grid's own count: the window's spin box may already show another.
  a.NumPoints = m.GridPointsPerLine[1];
  a.Speed = &m.SpeedValues;
  a.CurveX = &m.SurgePointFlow;
  a.CurveY = &m.SurgePointPressureRatio;
  a.CurvePointCount = m.NumSpeedLines;
  DrawWorkCoefficientContours(canvas, ps, m, a);
}

void DrawMeasuredSurgePoints(DrawingSurface& canvas, TPlotState& ps, const MapModel& m) {
  // The width stays in ps after the call, and plot_peak_efficiency_line multiplies it into its pen
  // width, so the order of these two calls can show in the picture.
  ps.CurveLineWidth = 2;
  for (int s = 1; s <= std::min<int>(m.NumSpeedLines, MaxLines); ++s) {
    // Index 0 stands for a line without a surge point, which gets no symbol.
    if (m.SurgePointIndex[s] == 0) continue;
    DrawPlotSymbol(canvas, ps, Red, 1, ps.SymbolSize, RoundPosition(DeviceX(ps, m.SurgePointFlow[s])),
               RoundPosition(DeviceY(ps, m.SurgePointPressureRatio[s])));
  }
}

void DrawBetaHandles(DrawingSurface& canvas, const std::array<TPoint, 6>& handles, bool linearBeta) {
  canvas.SetBrushStyle(BrushStyle::Clear);
  for (std::size_t k = 0; k < handles.size(); ++k) {
    // Indexes 1 and 4 are the middle handles of the two limit lines; a straight line is fixed by
    // its two outer handles.
    if (linearBeta && (k == 1 || k == 4)) continue;
    const InkSymbol handle(canvas, InkSymbol::Marker);
    canvas.Rectangle(handles[k].x - 4, handles[k].y - 4, handles[k].x + 4, handles[k].y + 4);
  }
}

void DrawLimitBetaLines(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, int which, double minMass,
                        double maxMass) {
  PlotPenColor(canvas, ps, Blue);
  const std::array<TRealPoint, 20> line = LimitLinePoints(m, which, minMass, maxMass);
  std::array<TPoint, 20> points{};
  for (std::size_t i = 0; i < points.size(); ++i)
    points[i] = {RoundPosition(DeviceX(ps, line[i].x)), RoundPosition(DeviceY(ps, line[i].y))};
  // A limit line can run above or below the axes within the given flows, so the clip is set before
  // the polyline and lifted straight after it for whatever is drawn next.
  ClipCanvasToPlotArea(canvas, ps);
  canvas.Polyline(points);
  canvas.ResetClip();
}

void DrawBetaLines(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TLogFont&, int n, double wLo,
                   double wHi) {
  // At least two lines are needed, since beta is spread by dividing by lines - 1.
  if (n < 2) return;
  const TColor pen = canvas.PenColor();
  const int width = canvas.PenWidth();
  // Each line is one polyline of 60 flows clipped to the plot area: a
  // handle drop on a map of 60 beta lines redraws them all within a frame.
  ClipCanvasToPlotArea(canvas, ps);
  canvas.SetPenColor(Blue);
  const int lines = std::min(n, MaxLines);
  // Flows of 10 to 30 are drawn from 9 to 31, so the lines run a little past the given range at
  // both ends.
  const double from = wLo - 0.05 * (wHi - wLo), to = wHi + 0.05 * (wHi - wLo);
  std::array<TPoint, MaxPoints> points{};
  for (int i = 1; i <= lines; ++i) {
    // Beta runs evenly from 0 to 1 whatever the count: five lines get 0, 0.25, 0.5, 0.75 and 1.
    const double t = (i - 1) / static_cast<double>(lines - 1);
    const BetaLineCoefficients c = BetaLineAt(m.BetaLineParabola, t);
    for (int k = 0; k < MaxPoints; ++k) {
      const double w = from + (to - from) * k / (MaxPoints - 1.0);
      points[static_cast<std::size_t>(k)] = {RoundPosition(DeviceX(ps, w)), RoundPosition(DeviceY(ps, c.PressureRatio(w)))};
    }
    canvas.SetPenWidth((i == 1 || i == lines ? 2 : 1) * ps.PenScale);
    canvas.Polyline(points);
  }
  canvas.ResetClip();
  canvas.SetPenColor(pen);
  canvas.SetPenWidth(width);
  // The check compares the areas of the two limit lines over the flows without the widening, not
  // the lines point by point. It comes after the drawing, so crossed lines are still shown along
  // with the message.
  if (BetaLineArea(BetaLineAt(m.BetaLineParabola, 1), wLo, wHi) < BetaLineArea(BetaLineAt(m.BetaLineParabola, 0), wLo, wHi))
    ps.DrawingErrors.push_back(CrossedLimitLines);
}

void DrawWorkCoefficientPicture(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const EditorPlotSettings& s,
                                int width, int height, bool initialize, PsiRange& range,
                                PictureScaleSlot& drawn) {
  // Only the TPlotScale part of ps is saved and put back at the end; what Diagram changes
  // elsewhere in ps stays.
  const TPlotScale saved = ps;
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  auto x = std::make_unique<TMapMatrix>();
  auto y = std::make_unique<TMapMatrix>();
  constexpr std::array<double, 3> Betas = {0.25, 0.5, 0.75};
  for (int s = 1; s <= ns; ++s) {
    Parameter_Values betas{};
    // Each grid point gets its beta from where its flow and pressure ratio lie between the limit
    // parabolas, not from its index j. WorkCoefficientAtBeta then uses these betas to find the
    // value at 0.25, 0.5 and 0.75.
    for (int j = 1; j <= std::min<int>(m.GridPointsPerLine[s], MaxPoints); ++j)
      betas[static_cast<std::size_t>(j)] = static_cast<float>(
          BetaBetweenLimitParabolas(m, m.GridMassFlow[s][j], m.GridPressureRatio[s][j]));
    for (std::size_t c = 0; c < Betas.size(); ++c) {
      (*x)[c + 1][s] = m.SpeedValues[s];
      (*y)[c + 1][s] = static_cast<float>(WorkCoefficientAtBeta(m, static_cast<std::uint8_t>(s), betas, Betas[c]));
    }
  }
  // The lower edge comes from the 0.25 curve and the upper from the 0.75 curve, each moved out by
  // 10 % of the span: 0.2 to 0.7 becomes 0.15 to 0.75. The 0.5 curve has no say. Without a speed
  // line the range stays as passed in.
  if (initialize && ns >= 1) {
    double lo = (*y)[1][1], hi = (*y)[3][1];
    for (int s = 1; s <= ns; ++s) lo = std::min<double>(lo, (*y)[1][s]), hi = std::max<double>(hi, (*y)[3][s]);
    const double span = hi - lo;
    range = {m.SpeedValues[1], m.SpeedValues[ns], lo - 0.1 * span, hi + 0.1 * span};
  }
  DiagramArgs a;
  a.LogFont = s.LogFont;
  a.XValues = x.get();
  a.YValues = y.get();
  for (std::size_t c = 0; c < Betas.size(); ++c) {
    a.PointCount[c + 1] = static_cast<std::uint8_t>(ns);
    a.LineValues[c + 1] = static_cast<float>(Betas[c]);
  }
  a.FirstLine = 1;
  a.LastLine = 3;
  a.XMin = range.min_xPsi, a.XMax = range.max_xPsi, a.YMin = range.min_yPsi, a.YMax = range.max_yPsi;
  a.Title3 = "For Three Beta Values";
  a.XTitle = "Speed";
  a.YTitle = "Work Coefficient #$Y";
  a.Left = 0, a.Top = 0, a.Right = width, a.Bottom = height;
  a.LineColor = Black;
  a.SymbolKind = ps.SymbolKind;
  a.LabelMode = LabelsLast;
  a.GridMode = ps.GridLineStyle;
  a.StraightLines = s.DiagramOption1;
  a.DrawCurves = true;
  Diagram(canvas, ps, m, a);
  // Kept as Diagram left them, so a later drawing with initialize false starts from the ranges
  // last shown.
  range = {a.XMin, a.XMax, a.YMin, a.YMax};
  // Has to come before the restore, which overwrites the scaling of this picture in ps.
  StoreScaleSlot(ps, drawn);
  static_cast<TPlotScale&>(ps) = saved;
}

}  // namespace cambrel
