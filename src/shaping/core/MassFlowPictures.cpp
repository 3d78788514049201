/*
 * Turns the map model into the two pictures of the mass-flow window, plus the map's automatic
 * ranges and the caption. MapPictureRanges works out limits that the caller puts into the plot
 * state before DrawSpeedLinePlot. In both pictures the first Diagram call sets up the axes and its
 * ranges are copied back into that state; later curves, symbols and marks are placed by them, so
 * nothing may be positioned before that call. The plot state is shared and keeps the ranges, and
 * after the map picture also the curve width, when a drawing ends.
 */
#include "shaping/core/MassFlowPictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "diagrams/MapPictureCatalogue.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/DiagramRanges.h"
#include "drawing/core/Legend.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"
#include "model/BetaGrid.h"
#include "model/NeighbourLines.h"
#include "model/NumberFormat.h"
#include "model/SmoothGrid.h"
#include "shaping/core/SmoothGridPictures.h"
#include "shaping/core/SpeedShift.h"

namespace cambrel {

namespace {

constexpr TColor Blue = 0xFF0000, Red = 0x0000FF, Grey = 0x808080, Yellow = 0x00FFFF, White = 0xFFFFFF;

std::int32_t DeviceX(const TPlotState& ps, double x) { return ps.Xorigin + RoundPosition(ToPixelX(ps, x)); }
std::int32_t DeviceY(const TPlotState& ps, double y) { return ps.Yorigin - RoundPosition(ToPixelY(ps, y)); }

std::string SpeedText(const MapModel& m, double v) { return FormatGeneral(v, 5, m.DecimalSeparator); }

// Arguments for a single speed line. They hold pointers to x and y, which must outlive the Diagram
// call, and copy the ranges ps has at this moment, so arguments built after the first drawing
// carry the ranges it settled on.
DiagramArgs LinesArgs(const TPlotState& ps, const MapModel& m, const TMapMatrix& x, const TMapMatrix& y,
                       const NumberofPoints& counts, int line) {
  DiagramArgs a;
  a.XValues = &x;
  a.YValues = &y;
  a.PointCount = counts;
  a.LineValues = m.SpeedValues;
  a.LineLabels = m.LineLabels;
  a.FirstLine = a.LastLine = static_cast<std::uint8_t>(line);
  a.XMin = ps.min_x, a.XMax = ps.max_x, a.YMin = ps.min_y, a.YMax = ps.max_y;
  return a;
}

}  // namespace

bool MapPictureRanges(const MapModel& m, std::uint8_t line, std::uint8_t first, std::uint8_t last, double zoom,
                      MapRanges& r) {
  // r is left untouched here, so a caller must not use it after false.
  if (zoom < RubberBandZoom) return false;
  const std::uint8_t lo = zoom >= 1 ? first : line, hi = zoom >= 1 ? last : line;
  LinesMinMax(true, m.MeasuredMassFlow, m.MeasuredPressureRatio, m.PointsPerSpeedLine, lo, hi, r.XMin, r.XMax,
              r.YMin, r.YMax);
  // The second pressure ratio counts only where DrawSpeedLinePlot also draws it, at zoom 1 and
  // above.
  if (zoom >= 1 && m.SecondaryDataPresent)
    LinesMinMax(false, m.MeasuredMassFlow, m.MeasuredPressureRatio2, m.PointsPerSpeedLine, lo, hi, r.XMin, r.XMax,
                r.YMin, r.YMax);
  LinesMinMax(false, m.GridMassFlow, m.GridPressureRatio, m.GridPointsPerLine, lo, hi, r.XMin, r.XMax, r.YMin, r.YMax);
  WidenNarrowRange(r.XMin, r.XMax);
  // The centre is taken before the beta line may stretch the range, so below zoom 1 the picture
  // stays centred on the speed line itself.
  r.MeanPress = (r.YMin + r.YMax) / 2;
  if (zoom < 1) {
    const BetaParabolas& p = m.BetaLineParabola;
    const BetaLineCoefficients middle{(p.a0 + p.a1) / 2, (p.b0 + p.b1) / 2, (p.c0 + p.c1) / 2};
    r.YMax = std::max(r.YMax, middle.PressureRatio(r.XMax));
    r.YMin = std::min(r.YMin, middle.PressureRatio(r.XMin));
  }
  // With pressure ratios 1 to 3 at zoom 1, dy is 0.4, the span 2.8 and the range 0.6 to 3.4. At
  // zoom 0.5, a line from 2 to 3 stretched to 4 has centre 2.5 and span 2.8, which gives 1.8 to
  // 3.2. The flow range is widened but not scaled by zoom.
  const double dx = 0.2 * (r.XMax - r.XMin), dy = 0.2 * (r.YMax - r.YMin);
  r.XMin -= dx, r.XMax += dx;
  const double span = (r.YMax + dy) - (r.YMin - dy);
  r.YMin = r.MeanPress - 0.5 * zoom * span;
  r.YMax = r.MeanPress + 0.5 * zoom * span;
  return true;
}

bool DrawGridBetaLines(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, int j) {
  bool flat = true;
  // Beta runs from 0 at j = 1 to 1 at the last line: of 21 lines, j = 11 gets 10 / 20 = 0.5.
  const BetaLineCoefficients c = BetaLineAt(m.BetaLineParabola, (j - 1) / double(m.NumBetaLines - 1));
  double x0 = 0, x1 = 0;
  FromPixelX(ps, ps.Xorigin, x0);
  FromPixelX(ps, ps.Xorigin + ps.Xpixels, x1);
  double px = 0, py = 0;
  for (int i = 1; i <= 20; ++i) {
    const double w = x0 + (i - 1) * (x1 - x0) / 19;
    const double x = DeviceX(ps, w), y = DeviceY(ps, c.PressureRatio(w));
    if (i > 1) {
      // Clipping gets copies, because px and py must keep the unclipped end as the start of the
      // next segment.
      double ax = px, ay = py, bx = x, by = y;
      if (ClipToPlotArea(ps, ax, ay, bx, by)) {
        DrawLine(canvas, ps, ax, ay, bx, by);
        // Steepness is compared in pixels after clipping, so it depends on the picture's size and
        // ranges, and parts outside the plot area do not count.
        if (std::abs(by - ay) > std::abs(bx - ax)) flat = false;
      }
    }
    px = x, py = y;
  }
  return flat;
}

SpeedLinePlotResult DrawSpeedLinePlot(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                      const TAxisTexts& texts, const SpeedLinePlotArgs& a) {
  SpeedLinePlotResult result;
  ps.CurveLineWidth = 1;
  canvas.SetPenMode(PenMode::Copy);
  const std::string prefix = m.PropellerMap ? (m.AdvanceRatioLines ? " Advance Ratio = " : " Pitch = ") : " Speed = ";
  bool framed = false;
  LineSymbolLegends legends;
  // The first call draws the frame and stores its ranges in ps; every later one is an overlay in
  // them. Whichever curve comes first does this, so the order below may vary with the lines that
  // are built.
  const auto draw = [&](DiagramArgs& d) {
    d.LogFont = a.Font;
    d.Right = a.Width, d.Bottom = a.Height;
    d.Overlay = framed;
    d.XTitle = texts.FlowAxisText;
    d.YTitle = texts.PressureRatioAxisText;
    d.GridMode = 1;
    Diagram(canvas, ps, m, d);
    if (!framed) ps.min_x = d.XMin, ps.max_x = d.XMax, ps.min_y = d.YMin, ps.max_y = d.YMax;
    framed = true;
  };
  const auto measuredPoints = [&](int s, std::uint8_t symbol, TColor fill) {
    DiagramArgs d = LinesArgs(ps, m, m.MeasuredMassFlow, m.MeasuredPressureRatio, m.PointsPerSpeedLine, s);
    d.DrawCurves = false;
    d.SymbolKind = symbol;
    d.SymbolFillColor = fill;
    draw(d);
  };
  const auto surgePoint = [&](int s) {
    // Index 0 means the line has no surge point.
    if (m.SurgePointIndex[s] == 0) return;
    DrawPlotSymbol(canvas, ps, Red, 1, ps.SymbolSize, DeviceX(ps, m.SurgePointFlow[s]),
               DeviceY(ps, m.SurgePointPressureRatio[s]));
  };
  if (a.Zoom >= 1) {
    for (int s = a.First; s <= a.Last; ++s) {
      // The current line is left for later, so that its blue curve lies over the grey ones, and a
      // single grid point makes no curve.
      if (s == a.Line || m.GridPointsPerLine[s] <= 1) continue;
      DiagramArgs d = LinesArgs(ps, m, m.GridMassFlow, m.GridPressureRatio, m.GridPointsPerLine, s);
      d.LineColor = Grey;
      d.StraightLines = true;
      d.LabelMode = LabelsFirst;
      draw(d);
    }
    int other = 0;
    for (int s = a.First; s <= a.Last; ++s) {
      const bool current = s == a.Line;
      const std::uint8_t symbol = current ? 1 : static_cast<std::uint8_t>(2 + other);
      measuredPoints(s, symbol, current ? Blue : Yellow);
      legends.Note(ps, current, other, current ? Blue : Yellow, symbol, prefix + SpeedText(m, m.SpeedValues[s]));
      if (!current) ++other;
    }
    for (int s = a.First; s <= a.Last; ++s) surgePoint(s);
    if (m.SecondaryDataPresent)
      for (int s = a.First; s <= a.Last; ++s) {
        DiagramArgs d = LinesArgs(ps, m, m.MeasuredMassFlow, m.MeasuredPressureRatio2, m.PointsPerSpeedLine, s);
        d.DrawCurves = false;
        d.SymbolKind = 4;
        d.SymbolFillColor = White;
        draw(d);
      }
  } else {
    measuredPoints(a.Line, 1, Blue);
    surgePoint(a.Line);
  }
  // The cycle points of the map view and the reference marker, in the map's axes.
  MapPictureRequest over;
  over.LogFont = a.Font;
  over.OverlayCode = m.CycleDataPresent ? 111 : -1;
  over.Marks.ReferenceMarker = m.ShowReferencePoint ? 10 : -1;
  DrawPictureMarks(canvas, ps, m, over);
  // The line at pressure ratio 1 is left out when the lower edge is at 1 or above, where it would
  // fall on the frame or beneath it.
  if (ps.min_y < 1.0) {
    PlotPenColor(canvas, ps, Blue);
    const double y = DeviceY(ps, 1.0);
    DrawLine(canvas, ps, ps.Xorigin, y, ps.Xorigin + ps.Xpixels, y);
  }
  PlotPenColor(canvas, ps, Blue);
  for (int j = 1; j <= m.NumBetaLines; ++j)
    if (!DrawGridBetaLines(canvas, ps, m, j)) result.Flat = false;
  // Screen positions of the current line's points, counted from 1. They need the settled ranges,
  // and a lone point is reported although no curve is drawn for it.
  for (int j = 1; j <= std::min<int>(m.GridPointsPerLine[a.Line], 60); ++j) {
    result.ScreenX[j] = DeviceX(ps, m.GridMassFlow[a.Line][j]);
    result.ScreenY[j] = DeviceY(ps, m.GridPressureRatio[a.Line][j]);
  }
  if (m.GridPointsPerLine[a.Line] > 1) {
    DiagramArgs d = LinesArgs(ps, m, m.GridMassFlow, m.GridPressureRatio, m.GridPointsPerLine, a.Line);
    d.LineColor = Blue;
    d.StraightLines = true;
    d.LabelMode = LabelsFirst;
    draw(d);
  }
  // In this mode a stroke repeated over itself vanishes again. The legend needs solid drawing, so
  // the mode is switched to Copy for it and back afterwards.
  canvas.SetPenMode(PenMode::NotXor);
  if (m.SpeedLineInterpolated[a.Line]) {
    const std::string note = " The line " + SpeedText(m, m.SpeedValues[a.Line]) + " is interpolated";
    DrawNote(canvas, ps, a.Font, ps.FontHeightSmallest, 50, a.Height - 10, note);
  }
  DrawZeroSpeedLine(canvas, ps, m, a.Font, a.ZeroLineShape);
  if (a.ShowInterpolatedLine) DrawInterpolationPreview(canvas, ps, m, a.Line, a.ZeroLineShape);
  canvas.SetPenMode(PenMode::Copy);
  legends.Draw(canvas, ps, a.Font);
  canvas.SetPenMode(PenMode::NotXor);
  ps.CurveLineWidth = 2;
  return result;
}

void DrawFlowOverSpeed(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                       std::uint8_t line, double baseSpeed, double shift, const TLogFont& font, int width, int height) {
  auto x = std::make_unique<TMapMatrix>(), y = std::make_unique<TMapMatrix>();
  const int nb = std::min<int>(m.NumBetaLines, 60);
  NumberofPoints counts{};
  Parameter_Values betas{};
  int n = 0;
  std::array<int, 61> column{};
  for (int s = 1; s <= m.NumSpeedLines && n < 60; ++s) {
    if (m.GridPointsPerLine[s] == 0) continue;
    column[s] = ++n;
    for (int j = 1; j <= nb; ++j) {
      (*x)[j][n] = static_cast<float>(s == line ? baseSpeed : double(m.SpeedValues[s]));
      (*y)[j][n] = m.GridMassFlow[s][j];
    }
  }
  for (int j = 1; j <= nb; ++j) counts[j] = static_cast<std::uint8_t>(n), betas[j] = m.BetaValues[j];
  DiagramArgs d;
  d.LogFont = font;
  d.XValues = x.get();
  d.YValues = y.get();
  d.PointCount = counts;
  d.LineValues = betas;
  d.LineLabels = m.LineLabels;
  d.FirstLine = nb > 0 ? 1 : 0;
  d.LastLine = static_cast<std::uint8_t>(nb);
  d.XMin = ps.min_x, d.XMax = ps.max_x, d.YMin = ps.min_y, d.YMax = ps.max_y;
  d.Right = width, d.Bottom = height;
  d.LineColor = Grey;
  d.StraightLines = true;
  d.GridMode = 1;
  d.Title1 = m.MapTitle;
  d.XTitle = texts.SpeedAxisText;
  d.YTitle = texts.FlowAxisText;
  Diagram(canvas, ps, m, d);
  ps.min_x = d.XMin, ps.max_x = d.XMax, ps.min_y = d.YMin, ps.max_y = d.YMax;

  PlotPenColor(canvas, ps, Blue);
  PlotPenWidth(canvas, ps, 2 * ps.PenScale);
  // Ticks mark all speed lines, including those not built, and rise by 2 % of the plot height.
  for (int s = 1; s <= m.NumSpeedLines; ++s) {
    const double px = DeviceX(ps, m.SpeedValues[s]);
    DrawLine(canvas, ps, px, ps.Yorigin, px, ps.Yorigin - 0.02 * ps.Ypixels);
  }
  PlotPenWidth(canvas, ps, ps.CurveLineWidth * ps.PenScale);

  // d still points at x, so moving this one point is enough for the second pass: with base speed
  // 0.9 and shift 0.02, grey stays at 0.9 and blue goes to 0.92. If the line is not built, the
  // blue curves simply cover the grey ones.
  if (column[line] != 0)
    for (int j = 1; j <= nb; ++j) (*x)[j][column[line]] = static_cast<float>(baseSpeed + shift);
  d.Overlay = true;
  d.LineColor = Blue;
  Diagram(canvas, ps, m, d);
  if (m.ShowReferencePoint && !m.RelativizedOutput)
    DrawPlotSymbol(canvas, ps, m.ReferenceMarkerColor, 5, ps.SymbolSize, DeviceX(ps, m.RefSpeed), DeviceY(ps, m.RefMassFlow));
  MapPictureRequest arrow;
  arrow.Picture = MapPicture::FlowOverSpeed;
  arrow.MarkedLine = line;
  arrow.Marks.Arrow = ArrowAt::FirstGridPoint;
  DrawPictureMarks(canvas, ps, m, arrow);
}

// AdvanceRatioLines matters only for a propeller map, the same choice as for the legend prefix in
// DrawSpeedLinePlot.
std::string MassFlowCaption(const MapModel& m, std::uint8_t line) {
  std::string head = "Working on Pressure Ratio - Mass Flow for Speed = ";
  if (m.PropellerMap)
    head = m.AdvanceRatioLines ? "Working on Pressure Ratio - Advance Ratio for Advance Ratio = "
                               : "Working on Pressure Ratio - Advance Ratio for Pitch = ";
  return head + SpeedText(m, m.SpeedValues.at(line));
}

}  // namespace cambrel
