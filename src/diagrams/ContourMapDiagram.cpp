/*
 * Composes the whole map picture in layers. The x values are converted into a work copy, the speed
 * lines are cut at the surge curve, and Diagram draws the frame and the cut lines and settles the
 * ranges. The peak-efficiency line, choke line, surge curve, reference box, contours and reference
 * marker follow in that order, placed by the scaling in the shared plot state. The cut copies
 * serve only Diagram; the later layers read the full lines. SetContourMapGrid can fill the
 * argument record from a model beforehand.
 */
#include "diagrams/ContourMapDiagram.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "diagrams/ContourLines.h"
#include "diagrams/RedCurve.h"
#include "diagrams/SurgeCut.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/Legend.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"
#include "model/EfficiencyPeaks.h"
#include "model/Rounding.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

// The bytes run blue, green, red, so 0x0000FF is red and 0x800000 a dark blue.
constexpr TColor Black = 0x000000;
constexpr TColor Red = 0x0000FF;
constexpr TColor Magenta = 0xFF00FF;
constexpr TColor Navy = 0x800000;

// The temporaries of one drawing.
struct MapWork {
  // X holds the x values of the full lines in the picture's own unit; PX and PY hold the lines
  // handed to Diagram after the cut.
  TMapMatrix X{}, PX{}, PY{};
  SurgeCurve Surge;
  SurgeCutLines Cut;
};

double DeviceX(const TPlotState& ps, double x) { return static_cast<double>(Round(ps.Xorigin + ToPixelX(ps, x))); }
// Subtracted because device y grows downwards while the plotted value grows upwards: with Yorigin
// 400 a height of 150.4 gives 250.
double DeviceY(const TPlotState& ps, double y) { return static_cast<double>(Round(ps.Yorigin - ToPixelY(ps, y))); }

// A dashed world segment in device units, rounded and clipped.
void DashedWorldSegment(DrawingSurface& canvas, TPlotState& ps, double wx1, double wy1, double wx2, double wy2) {
  double x1 = DeviceX(ps, wx1), y1 = DeviceY(ps, wy1), x2 = DeviceX(ps, wx2), y2 = DeviceY(ps, wy2);
  // One NaN or infinite coordinate makes the sum non-finite, so a single test covers all four.
  if (!std::isfinite(x1 + y1 + x2 + y2)) return;
  DashLineInPlotArea(canvas, ps, x1, y1, x2, y2);
}

// The legend below the plot area's left corner; `row` 1 or 2.
void Legend(DrawingSurface& canvas, TPlotState& ps, const TLogFont& font, int row, const char* text) {
  // Row 1 lies 0.075 and row 2 0.115 of the plot height below the origin: 30 and 46 units for a
  // height of 400. Sample and text are placed as fractions of Xorigin and therefore begin in the
  // left margin.
  const double y = ps.Yorigin + (0.075 + 0.04 * (row - 1)) * ps.Ypixels;
  DrawLegend(canvas, ps, font, ps.FontHeightSmallest, LegendSample::Dashed, 0.05 * ps.Xorigin, 0.7 * ps.Xorigin,
             0.75 * ps.Xorigin, y, text);
}

// Pen colour, style and width as they were, on the canvas and in the list.
struct PenBefore {
  TColor Colour;
  PenStyle Style;
  int Width;
  explicit PenBefore(const DrawingSurface& c) : Colour(c.PenColor()), Style(c.CurrentPenStyle()), Width(c.PenWidth()) {}
  void Restore(DrawingSurface& canvas, TPlotState& ps) const {
    PlotPenColor(canvas, ps, Colour);
    PlotPenWidth(canvas, ps, Width);
    // The style is set on the canvas directly, without the plot state, and therefore only while no
    // commands are being recorded.
    if (!ps.RecordPlotCommands) canvas.SetPenStyle(Style);
  }
};

void PeakEfficiencyLine(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const ContourMapArgs& a,
                        const MapWork& w) {
  const PenBefore pen(canvas);
  // Over the picture's own x (Mach numbers too) and relative values.
  const TMapMatrix& efficiency = a.PeakEfficiency ? *a.PeakEfficiency : m.GridEfficiency;
  const LinePeakValues peaks = LinePeaks(m, w.X, efficiency, *a.Y, a.RelativeValues);
  PlotPenColor(canvas, ps, Magenta);
  PlotPenWidth(canvas, ps, ps.CurveLineWidth * ps.PenScale);
  int previous = 0;
  for (int i = 1; i <= a.NumLines; ++i) {
    // A line without a peak is left out of the line.
    if (peaks.Flow[i] == 0 && peaks.PressureRatio[i] == 0) continue;
    if (previous > 0)
      DashedWorldSegment(canvas, ps, peaks.Flow[previous], peaks.PressureRatio[previous], peaks.Flow[i],
                         peaks.PressureRatio[i]);
    previous = i;
  }
  Legend(canvas, ps, a.LogFont, 1, " Peak Efficiency");
  pen.Restore(canvas, ps);
}

void ChokeLine(DrawingSurface& canvas, TPlotState& ps, const ContourMapArgs& a, const MapWork& w) {
  const PenBefore pen(canvas);
  PlotPenColor(canvas, ps, Navy);
  PlotPenWidth(canvas, ps, ps.CurveLineWidth * ps.PenScale);
  for (int i = 2; i <= a.NumLines; ++i) {
    const int c0 = a.ChokePointIndex[i - 1], c1 = a.ChokePointIndex[i];
    // Both ends need an index above 1 that lies within the line's point count. Unlike in the peak
    // line, a line that fails this leaves a gap, because the next segment starts from its direct
    // neighbour.
    if (c0 > 1 && c1 > 1 && c0 <= a.PointCount[i - 1] && c1 <= a.PointCount[i])
      DashedWorldSegment(canvas, ps, w.X[i - 1][c0], (*a.Y)[i - 1][c0], w.X[i][c1], (*a.Y)[i][c1]);
  }
  // Below the peak line's legend when both are shown, so both stay legible.
  Legend(canvas, ps, a.LogFont, a.ShowPeakEfficiencyLine ? 2 : 1, " Choke Line");
  pen.Restore(canvas, ps);
}

// The argument record only points into the work data and the caller's matrices, so it is valid no
// longer than this call. The contours get the uncut x values together with the surge curve to cut
// at.
ContourLevelList Contours(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const ContourMapArgs& a,
                          const MapWork& w) {
  ContourArgs c;
  c.LogFont = a.LogFont;
  c.S = a.Z;
  c.X = &w.X;
  c.Y = a.Y;
  c.PointCount = a.PointCount;
  c.NumLines = a.NumLines;
  c.NumPoints = a.NumPoints;
  c.Speed = &a.Speed;
  c.CurveX = &w.Surge.X;
  c.CurveY = &w.Surge.Y;
  c.CurvePointCount = static_cast<std::uint8_t>(w.Surge.Count);
  c.Relativized = a.RelativeValues;
  c.OnPrinter = a.OnPrinter;
  switch (a.ContourKind) {
    case 1: {
      // Comes before the zero-work line, which changes the pen colour that the efficiency contours
      // take over from the caller.
      const ContourLevelList levels = DrawEfficiencyContours(canvas, ps, m, c);
      // Left out for relative values.
      if (!a.RelativeValues) DrawZeroWorkLine(canvas, ps, m, c);
      return levels;
    }
    case 2: return DrawWorkCoefficientContours(canvas, ps, m, c);
    case 3: return DrawExitFlowContours(canvas, ps, m, c);
    default: return {};
  }
}

}  // namespace

// ContourKind must be set before this call, since it decides which matrix Z points to. Z, X and Y
// point into the model, which therefore has to outlive the record; a later change of kind needs a
// new call.
void SetContourMapGrid(ContourMapArgs& a, const MapModel& m) {
  a.NumLines = m.NumSpeedLines;
  a.NumPoints = m.NumBetaLines;
  a.SurgePointCount = m.NumSpeedLines;
  a.PointCount = m.GridPointsPerLine;
  a.ChokePointIndex = m.ConstFlowPoints;
  a.Speed = m.SpeedValues;
  a.SurgeFlow = m.SurgeFlow;
  a.SurgePressureRatio = m.SurgePressureRatio;
  a.Z = a.ContourKind == 1 ? &m.GridEfficiency : &m.GridSpecificWork;
  a.X = &m.GridMassFlow;
  a.Y = &m.GridPressureRatio;
}

double ContourMapX(const MapModel& m, bool overMach, double flow) {
  return overMach ? MachFromCorrectedFlow(m, flow) : flow;
}

std::string ContourMapTitle3(std::uint8_t contourKind, bool polytropic) {
  switch (contourKind) {
    case 1: return std::string(polytropic ? "Polytropic" : "Isentropic") + " Efficiency Contours";
    case 2: return "Contours of Work Coefficient #$Y";
    case 3: return "Exit Corr Flow Contours";
    default: return "";
  }
}

ContourLevelList ContourMapDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, InfoBoxPlacement& box,
                                   ContourMapArgs& a) {
  const bool usable = a.X && a.Y && a.Z && a.NumLines >= 1;
  const int lines = std::min<int>(a.NumLines, 60);
  // One non-zero limit is enough to count as a given range: YMin = 1 with the other three at 0
  // already does.
  const bool rangeGiven = a.XMin != 0 || a.XMax != 0 || a.YMin != 0 || a.YMax != 0;
  auto w = std::make_unique<MapWork>();

  // The caller's matrices stay as they are: the picture's x values are a copy.
  Parameter_Values surgeX{};
  const int surgeCount = std::min<int>(a.SurgePointCount, 60);
  // The surge curve takes the same x conversion as the grid points, otherwise the two would not
  // meet on a Mach axis.
  for (int k = 1; k <= surgeCount; ++k) surgeX[k] = static_cast<float>(ContourMapX(m, a.OverMachNumber, a.SurgeFlow[k]));
  SetSurgeCurve(w->Surge, surgeX, a.SurgePressureRatio, surgeCount);
  if (usable) {
    for (int i = 1; i <= lines; ++i)
      for (int j = 1; j <= std::min<int>(a.PointCount[i], 60); ++j)
        w->X[i][j] = static_cast<float>(ContourMapX(m, a.OverMachNumber, (*a.X)[i][j]));
    SurgeCutRules rules;
    // The cut is told about the range because it runs before Diagram has worked one out.
    rules.RangeGiven = rangeGiven;
    rules.XMin = a.XMin, rules.YMin = a.YMin;
    CutSpeedLinesAtSurge(w->Surge, rules, lines, a.PointCount, w->X, *a.Y, w->PX, w->PY, w->Cut);
  }

  PlotPenColor(canvas, ps, Black);
  DiagramArgs d;
  d.LogFont = a.LogFont;
  d.XValues = &w->PX;
  d.YValues = &w->PY;
  d.PointCount = w->Cut.Count;
  d.LineValues = a.Speed;
  // Line numbers start at 1, so 0 for both first and last line leaves Diagram no speed line when
  // the matrices or lines are missing.
  d.FirstLine = usable ? static_cast<std::uint8_t>(w->Cut.FirstLine) : 0;
  d.LastLine = usable ? static_cast<std::uint8_t>(w->Cut.LastLine) : 0;
  d.XMin = a.XMin, d.XMax = a.XMax, d.YMin = a.YMin, d.YMax = a.YMax;
  d.Title1 = a.Title1;
  d.Title2 = a.Title2;
  d.Title3 = ContourMapTitle3(a.ContourKind, a.PolytropicEfficiency);
  d.XTitle = a.XTitle;
  d.YTitle = a.YTitle;
  d.Left = a.Left, d.Top = a.Top, d.Right = a.Right, d.Bottom = a.Bottom;
  d.LineColor = Black;
  d.SymbolKind = 0;
  d.LabelMode = LabelsFirst;
  d.GridMode = a.GridMode;
  d.OnPrinter = a.OnPrinter;
  d.StraightLines = true;
  d.Overlay = a.Overlay;
  d.DrawCurves = true;
  // Has to precede everything that calls DeviceX or DeviceY, as those convert with the scaling in
  // the plot state.
  Diagram(canvas, ps, m, d);
  // Written back before the early return, so a picture with only a frame reports its ranges too.
  a.XMin = d.XMin, a.XMax = d.XMax, a.YMin = d.YMin, a.YMax = d.YMax;
  if (!usable) return {};

  if (a.ShowPeakEfficiencyLine) PeakEfficiencyLine(canvas, ps, m, a, *w);
  if (a.ShowChokeLine) ChokeLine(canvas, ps, a, *w);
  DrawRedCurve(canvas, ps, w->Cut.FirstLine, w->Cut.LastLine, w->Surge.X, w->Surge.Y);
  // The efficiency contours set no colour of their own and are drawn with this one.
  PlotPenColor(canvas, ps, a.OnPrinter ? Black : Red);

  if (a.RelativeValues && m.ShowReferencePoint && m.RefSpeed > 0) {
    const std::vector<std::string> lines6 = ReferenceBoxLines(m, ps.DecimalSeparator);
    DrawInfoBox(canvas, ps, box, a.RepositionInfoBox, lines6);
    // The line number passed on counts from 1.
    for (int k = 1; k <= static_cast<int>(lines6.size()); ++k) WriteInfoBoxLine(canvas, ps, box, a.LogFont, lines6, k);
  }
  // An overlay ends here with an empty list, although its speed lines and extra lines have been
  // drawn.
  if (a.Overlay) return {};

  const ContourLevelList levels = Contours(canvas, ps, m, a, *w);

  if (!ps.RecordPlotCommands) canvas.SetPenStyle(PenStyle::Solid);
  PlotPenColor(canvas, ps, Black);
  if (a.ShowReferenceMarker && m.ShowReferencePoint && m.RefSpeed > 0) {
    // In relative output the reference point is 1 on both axes by definition; otherwise x follows
    // the axis, Mach number or flow.
    const double rx = m.RelativizedOutput ? 1.0 : (a.OverMachNumber ? m.RefMach : m.RefMassFlow);
    const double ry = m.RelativizedOutput ? 1.0 : m.RefPressureRatio;
    const double dx = DeviceX(ps, rx), dy = DeviceY(ps, ry);
    // Checked first because converting a NaN or infinite double to an integer is undefined.
    if (std::isfinite(dx + dy))
      DrawPlotSymbol(canvas, ps, m.ReferenceMarkerColor, 5, ps.SymbolSize, static_cast<std::int32_t>(dx),
                 static_cast<std::int32_t>(dy));
  }
  return levels;
}

}  // namespace cambrel
