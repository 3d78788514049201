/*
 * Paints the surge-line picture in layers: the grid speed lines, the measured lines over them, the
 * dashed surge line with its handles, and the measured surge points. The first Diagram call comes
 * first because its ranges go back into ps, and the later layers convert map values to pixels with
 * ps. The pixel positions of the handles are returned through drawn, so that the caller can match
 * mouse positions to lines.
 */
#include "shaping/core/SurgeLinePictures.h"

#include <algorithm>

#include "diagrams/PictureArgs.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/Lines.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"
#include "shaping/core/ReferencePoint.h"

namespace cambrel {

namespace {
constexpr TColor Blue = 0xFF0000, Red = 0x0000FF, Yellow = 0x00FFFF, Black = 0x000000;
}  // namespace

// Fills drawn from 1 to count; entries above count keep their former values.
void DrawSurgeLine(DrawingSurface& canvas, TPlotState& ps, int count, const Parameter_Values& flow,
                   const Parameter_Values& pressureRatio, SurgePointPositions& drawn) {
  count = std::clamp(count, 0, MaxLines);
  PlotPenColor(canvas, ps, Red);
  PlotPenWidth(canvas, ps, ps.CurveLineWidth * ps.PenScale);
  auto x = [&ps](double w) { return ps.Xorigin + ToPixelX(ps, w); };
  auto y = [&ps](double pr) { return ps.Yorigin - ToPixelY(ps, pr); };
  // Joins each point to the next, so fewer than two points give no line.
  for (int i = 1; i < count; ++i)
    DashLineInPlotArea(canvas, ps, x(flow[i]), y(pressureRatio[i]), x(flow[i + 1]), y(pressureRatio[i + 1]));
  PlotPenWidth(canvas, ps, ps.LineWidth * ps.PenScale);
  canvas.SetBrushStyle(BrushStyle::Clear);
  for (int i = 1; i <= count; ++i) {
    const TPoint p = DevicePoint(ps, flow[i], pressureRatio[i]);
    // Stored before the plot-area test, so a point outside the frame also gets its current
    // position although no handle is drawn.
    drawn[static_cast<std::size_t>(i)] = p;
    if (!InPlotArea(ps, p.x, p.y)) continue;
    const InkSymbol handle(canvas, InkSymbol::Marker);
    canvas.Rectangle(p.x - 4, p.y - 4, p.x + 4, p.y + 4);
  }
}

void DrawSurgePoints(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, int width) {
  // Symbols grow with the picture: a width of 600 gives a size of 0.5.
  const double size = width / 1200.0;
  for (int i = 1; i <= std::min<int>(m.NumSpeedLines, MaxLines); ++i) {
    const int k = m.SurgePointIndex[i];
    // An index of 0 or above MaxPoints selects no measured point, and interpolated lines are
    // passed over.
    if (k == 0 || k > MaxPoints || m.SpeedLineInterpolated[i]) continue;
    const TPoint p = DevicePoint(ps, m.MeasuredMassFlow[i][k], m.MeasuredPressureRatio[i][k]);
    DrawPlotSymbol(canvas, ps, Red, static_cast<std::uint8_t>(i), size, p.x, p.y);
  }
}

void DrawSurgeLinePlot(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const EditorPlotSettings& s,
                       const TAxisTexts& texts, int width, int height, SurgePointPositions& drawn) {
  DiagramArgs grid = DataPlotArgs(ps, s, 0, 0, width, height);
  SetSpeedLineMap(grid, m, true);
  // The ranges asked for go in here and come back after the drawing; all zeros leave the choice to
  // the diagram.
  grid.XMin = ps.min_x, grid.XMax = ps.max_x, grid.YMin = ps.min_y, grid.YMax = ps.max_y;
  // A surge point dropped beyond the grid lines stays in the frame, where it
  // can be picked again.
  for (int i = 1; i <= std::clamp<int>(m.NumSpeedLines, 0, MaxLines); ++i)
    grid.RangePoints.push_back({m.SurgeFlow[i], m.SurgePressureRatio[i]});
  grid.XTitle = texts.FlowAxisText;
  grid.YTitle = texts.PressureRatioAxisText;
  grid.LineColor = Blue;
  grid.SymbolKind = 0;
  grid.LabelMode = LabelsFirst;
  grid.StraightLines = true;
  grid.NumberPoints = false;
  grid.DrawCurves = true;
  grid.SymbolFillColor = Yellow;
  Diagram(canvas, ps, m, grid);
  // The overlay and the surge line need the same ranges as the grid, and the caller finds them in
  // ps afterwards.
  ps.min_x = grid.XMin, ps.max_x = grid.XMax, ps.min_y = grid.YMin, ps.max_y = grid.YMax;

  ps.CurveLineWidth = 1;
  DiagramArgs measured = DataPlotArgs(ps, s, 0, 0, width, height);
  SetSpeedLineMap(measured, m, false);
  measured.LineColor = Black;
  measured.SymbolFillColor = Yellow;
  // Drawn into the existing frame, on the scale the grid has set.
  measured.Overlay = true;
  // Each line is labelled once, by its grid line.
  measured.LabelMode = LabelsNone;
  Diagram(canvas, ps, m, measured);

  // DrawSurgeLine takes its pen width from this field, so the surge line comes out twice as wide
  // as the measured curves.
  ps.CurveLineWidth = 2;
  DrawSurgeLine(canvas, ps, m.NumSpeedLines, m.SurgeFlow, m.SurgePressureRatio, drawn);
  PlotPenColor(canvas, ps, Blue);
  // Painted last, so that the red symbols lie on top of the lines and handles.
  DrawSurgePoints(canvas, ps, m, width);
}

}  // namespace cambrel
