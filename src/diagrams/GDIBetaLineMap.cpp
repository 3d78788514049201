/*
 * Draws the map of pressure ratio over flow through GDI, optionally with the beta lines laid over
 * it. The first GDIDiagram call draws the frame and the primary measured points; everything later
 * is placed with the scale held in g.Plot and depends on that call. The surge line and beta lines
 * follow, then the secondary points, the grid curves and the reference marker, so later layers
 * cover earlier ones.
 */
#include "diagrams/GDIBetaLineMap.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "diagrams/GDIContourMap.h"
#include "drawing/core/GDIDiagram.h"
#include "drawing/core/GDISymbols.h"
#include "drawing/core/GDITransforms.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

constexpr TColor Blue = 0xFF0000;  // $BBGGRR
constexpr TColor Red = 0x0000FF;
constexpr TColor White = 0xFFFFFF;
constexpr int BetaLinePoints = 60;

// The grid's span: x from the lowest line's last beta point to the top
// line's first, y over the pressure ratios of those two lines.
void FreshRange(const MapModel& m, int first, int last, GDIDiagramArgs& d) {
  const int nb = std::min<int>(m.NumBetaLines, 60);
  d.XMin = m.GridMassFlow[first][nb];
  d.XMax = m.GridMassFlow[last][1];
  double lo = 1e30, hi = -1e30;
  // Only the two outer lines are searched, the first for the lowest and the last for the highest
  // value, which relies on the pressure ratio growing with the line index.
  for (int j = 1; j <= nb; ++j) {
    lo = std::min<double>(lo, m.GridPressureRatio[first][j]);
    hi = std::max<double>(hi, m.GridPressureRatio[last][j]);
    if (m.SecondaryDataPresent) {
      lo = std::min<double>(lo, m.GridPressureRatio2[first][j]);
      hi = std::max<double>(hi, m.GridPressureRatio2[last][j]);
    }
  }
  d.YMin = lo;
  d.YMax = hi;
}

// An overlay of grey lines into the frame drawn last.
GDIDiagramArgs Overlay(const GDIDiagramArgs& frame, const TMapMatrix& x, const TMapMatrix& y,
                        const NumberofPoints& count) {
  // The ranges and rectangle are copied from the frame so that the overlay lands on the same
  // scale. Titles are left unset.
  GDIDiagramArgs d;
  d.XValues = &x;
  d.YValues = &y;
  d.PointCount = count;
  d.LineValues = frame.LineValues;
  d.LineLabels = frame.LineLabels;
  d.FirstLine = frame.FirstLine;
  d.LastLine = frame.LastLine;
  d.YRangeFromAllLines = true;
  d.XMin = frame.XMin, d.XMax = frame.XMax, d.YMin = frame.YMin, d.YMax = frame.YMax;
  d.Left = frame.Left, d.Top = frame.Top, d.Right = frame.Right, d.Bottom = frame.Bottom;
  d.LineColor = static_cast<std::int32_t>(GDIGrey);
  d.DrawMode = 1;
  d.StraightLines = true;
  return d;
}

void BetaLines(GDIGraphics& g, const MapModel& m, const GDIDiagramArgs& frame) {
  const int nb = std::min<int>(m.NumBetaLines, 60);
  // BetaLineY divides by the number of beta lines less one, so a single line cannot be placed.
  if (nb < 2) return;
  TPlotState& ps = g.Plot;
  double x0 = 0, x1 = 0;
  // Turns the left and right pixel edges of the plot area back into flow values, so the beta lines
  // span the whole frame and not just the grid.
  GDIFromPixelX(ps, ps.Xorigin, x0);
  GDIFromPixelX(ps, ps.Xorigin + ps.Xpixels, x1);
  auto bx = std::make_unique<TMapMatrix>();
  auto by = std::make_unique<TMapMatrix>();
  NumberofPoints count{};
  for (int b = 1; b <= nb; ++b) {
    count[b] = BetaLinePoints;
    for (int k = 1; k <= BetaLinePoints; ++k) {
      // Dividing by 59 puts the first point on x0 and the 60th on x1. For a span of 0 to 118 the
      // step is 2 and point 31 lies at 60.
      const double x = x0 + (k - 1) * (x1 - x0) / (BetaLinePoints - 1);
      (*bx)[b][k] = static_cast<float>(x);
      (*by)[b][k] = static_cast<float>(BetaLineY(m.BetaLineParabola, b, nb, x));
    }
  }
  GDIDiagramArgs d = Overlay(frame, *bx, *by, count);
  // Here a line index means a beta line, so the speed values, labels and line range copied from
  // the frame are replaced.
  d.LineValues = m.BetaValues;
  d.LineLabels = TextArray{};
  d.FirstLine = 1;
  d.LastLine = static_cast<std::uint8_t>(nb);
  d.LineColor = static_cast<std::int32_t>(Blue);
  d.StraightLines = false;
  d.Family = LineFamily::BetaLines;
  // The width belongs to the shared plot state and is restored after the call, or the later curves
  // would come out thin as well.
  const std::uint8_t width = ps.CurveLineWidth;
  ps.CurveLineWidth = 1;
  GDIDiagram(g, d);
  ps.CurveLineWidth = width;
}

}  // namespace

// Interpolates between two parabolas in x: b = 1 lies on the lower one, b = numBetaLines on the
// other. With 11 lines, b = 4 has the weight 0.3, so limits of 2 and 4 give 2.6. At least two
// lines are required.
double BetaLineY(const BetaParabolas& p, int b, int numBetaLines, double x) {
  const double lo = (p.a0 * x + p.b0) * x + p.c0;
  const double hi = (p.a1 * x + p.b1) * x + p.c1;
  return lo + (b - 1) / static_cast<double>(numBetaLines - 1) * (hi - lo);
}

void GDIBetaLineMap(GDIGraphics& g, const MapModel& m, const TAxisTexts& texts, const GDIBetaLineMapArgs& a) {
  const int lines = std::min<int>(m.NumSpeedLines, 60);
  const bool grid = m.SmoothDataPresent && m.NumBetaLines >= 1;
  GDIDiagramArgs d;
  d.XValues = &m.MeasuredMassFlow;
  d.YValues = &m.MeasuredPressureRatio;
  d.PointCount = m.PointsPerSpeedLine;
  d.LineValues = m.SpeedValues;
  d.LineLabels = ContourMapLineLabels(m.SpeedValues, lines, g.Plot.DecimalSeparator);
  d.LabelsAreValues = true;
  // An empty, reversed or out-of-bounds line range is not clipped but treated as no line at all;
  // the frame is then drawn with the range 0 to 0.
  const bool anyLine = lines >= 1 && a.FirstLine >= 1 && a.FirstLine <= a.LastLine && a.LastLine <= lines;
  d.FirstLine = anyLine ? a.FirstLine : 0;
  d.LastLine = anyLine ? a.LastLine : 0;
  if (!a.FreshRange) {
    d.XMin = a.XMin, d.XMax = a.XMax, d.YMin = a.YMin, d.YMax = a.YMax;
  } else if (grid && anyLine) {
    FreshRange(m, a.FirstLine, a.LastLine, d);
  }
  d.Title1 = m.MapTitle;
  d.XTitle = texts.FlowAxisText;
  d.YTitle = texts.PressureRatioAxisText;
  d.Left = a.Left, d.Top = a.Top, d.Right = a.Right, d.Bottom = a.Bottom;
  d.YRangeFromAllLines = true;
  d.GroupCount = 1;
  d.LineColor = static_cast<std::int32_t>(GDIGrey);
  const std::uint16_t kind = m.SecondaryDataPresent ? 1 : 101;
  d.SymbolKind = kind;
  d.LabelMode = 0;
  d.GridMode = a.GridMode;
  d.DrawMode = 0;
  d.StraightLines = true;
  d.DrawCurves = false;
  GDIDiagram(g, d);
  if (!g.Graphics || !anyLine) return;

  if (grid) GDIThickLine(g, Red, lines, m.SurgeFlow, m.SurgePressureRatio);
  if (grid && a.DrawBetaLines) BetaLines(g, m, d);

  if (m.SecondaryDataPresent) {
    // The white fill is set in a copy of the picture settings, so g keeps its own fill for the
    // layers that follow.
    PictureSettings white = g.Pictures;
    white.SymbolFillColor = White;
    GDIGraphics secondary{g.Graphics, g.Plot, g.State, white};
    GDIDiagramArgs s = Overlay(d, m.MeasuredMassFlow, m.MeasuredPressureRatio2, m.PointsPerSpeedLine);
    s.SymbolKind = static_cast<std::uint16_t>(kind + 1);
    s.DrawCurves = false;
    GDIDiagram(secondary, s);
  }

  if (grid) {
    GDIDiagramArgs p = Overlay(d, m.GridMassFlow, m.GridPressureRatio, m.GridPointsPerLine);
    p.LabelMode = a.LabelMode;
    GDIDiagram(g, p);
    if (m.SecondaryDataPresent) {
      GDIDiagramArgs q = Overlay(d, m.GridMassFlow, m.GridPressureRatio2, m.GridPointsPerLine);
      GDIDiagram(g, q);
    }
  }

  if (m.ShowReferencePoint && !m.RelativizedOutput && !m.SecondaryDataPresent) {
    const TPlotState& ps = g.Plot;
    const double x = static_cast<double>(Round(ps.Xorigin + GDIToPixelX(ps, m.RefMassFlow)));
    // Pixel rows grow downwards, hence the subtraction: an origin at row 400 and a height of 150
    // give row 250.
    const double y = static_cast<double>(Round(ps.Yorigin - GDIToPixelY(ps, m.RefPressureRatio)));
    // The sum is finite only if both coordinates are, so a reference point that cannot be placed
    // is left out.
    if (std::isfinite(x + y)) GDIDrawSymbol(g, m.ReferenceMarkerColor, 5, ps.SymbolSize, x, y);
  }
}

}  // namespace cambrel
