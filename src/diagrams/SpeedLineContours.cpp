/*
 * Draws a speed line map in three steps, on the canvas or on the anti-aliased layer: the diagram
 * with its speed lines, the contour family the request asks for, and the surge line on top. Both
 * functions first build a ContoursView, which holds the x values, the surge curve and the contour
 * arguments, so that the three steps agree on flow or Mach number. The diagram has to come first,
 * since the rest is drawn over it.
 */
#include "diagrams/SpeedLineContours.h"

#include <algorithm>
#include <memory>
#include <string>

#include "diagrams/ContourLines.h"
#include "diagrams/GDIContourLines.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/GDIDiagram.h"
#include "drawing/core/GDITransforms.h"
#include "drawing/core/Lines.h"
#include "drawing/core/PlotScale.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

constexpr TColor Red = 0x0000FF;  // $BBGGRR

// What both layers draw: the x values (flows or Mach numbers), the surge
// curve in the same quantity, the line range and the family's arguments.
struct ContoursView {
  // Filled only over Mach; for a flow picture x points at the model's own matrix, so the view must
  // not outlive the model.
  std::unique_ptr<TMapMatrix> machX = std::make_unique<TMapMatrix>();
  Parameter_Values curveX{}, curveY{};
  const TMapMatrix* x = nullptr;
  std::uint8_t first = 1, last = 1;
  std::string xTitle, yTitle;
  ContourArgs args;

  ContoursView(const MapModel& m, const TAxisTexts& texts, const MapPictureRequest& r) {
    const int lines = std::min<int>(m.NumSpeedLines, MaxLines);
    // A request of 0 or less means the first or the last line, and other values are clamped: with
    // 7 lines, LastLine 0 and LastLine 9 both give 7. The inner max keeps the upper bound at 1 for
    // a map without lines, because std::clamp needs bounds in order.
    first = static_cast<std::uint8_t>(std::clamp(r.FirstLine > 0 ? r.FirstLine : 1, 1, std::max(lines, 1)));
    last = static_cast<std::uint8_t>(std::clamp(r.LastLine > 0 ? r.LastLine : lines, 1, std::max(lines, 1)));
    x = &m.GridMassFlow;
    for (int i = 1; i <= lines; ++i) {
      // The surge curve takes one point from each speed line, also from those outside first..last.
      curveX[i] = r.OverMach ? static_cast<float>(MachFromCorrectedFlow(m, m.SurgeFlow[i])) : m.SurgeFlow[i];
      curveY[i] = m.SurgePressureRatio[i];
      if (r.OverMach)
        for (int j = 1; j <= m.GridPointsPerLine[i]; ++j)
          (*machX)[i][j] = static_cast<float>(MachFromCorrectedFlow(m, m.GridMassFlow[i][j]));
    }
    if (r.OverMach) x = machX.get();
    xTitle = r.OverMach ? "Mach Number" : texts.FlowAxisText;
    yTitle = texts.PressureRatioAxisText;
    // Work coefficient and exit flow are contoured from the specific work; the other kinds get the
    // efficiency.
    args.S = r.ContourKind == 2 || r.ContourKind == 3 ? &m.GridSpecificWork : &m.GridEfficiency;
    args.X = x;
    args.Y = &m.GridPressureRatio;
    args.PointCount = m.GridPointsPerLine;
    args.NumLines = static_cast<std::uint8_t>(lines);
    args.NumPoints = m.NumBetaLines;
    args.Speed = &m.GridSpeedValues;
    // These pointers lead into this object, so the view must stay where it was built: a moved one
    // would still point at the old curves.
    args.CurveX = &curveX;
    args.CurveY = &curveY;
    args.CurvePointCount = static_cast<std::uint8_t>(lines);
    args.Relativized = r.Relativized;
    args.OnPrinter = r.OnPrinter;
  }
};

// The grid's speed lines over the view's x values: the same fields of either
// layer's diagram arguments.
template <class Args>
void FillSpeedLineArgs(Args& a, const MapModel& m, const ContoursView& v, const MapPictureRequest& r,
                       const TPlotScale& requested) {
  a.XValues = v.x;
  a.YValues = &m.GridPressureRatio;
  a.PointCount = m.GridPointsPerLine;
  a.LineValues = m.GridSpeedValues;
  a.FirstLine = v.first;
  a.LastLine = v.last;
  a.Title1 = m.MapTitle;
  a.XTitle = v.xTitle;
  a.YTitle = v.yTitle;
  a.LabelMode = r.LabelMode;
  a.GridMode = r.GridMode;
  // The requested range is read from the scale as it stands before the diagram is drawn.
  a.XMin = requested.min_x, a.XMax = requested.max_x, a.YMin = requested.min_y, a.YMax = requested.max_y;
}

}  // namespace

ContourLevelList DrawSpeedLineContours(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                       const TAxisTexts& texts, const MapPictureRequest& request) {
  if (!m.SmoothDataPresent) return {};
  ContoursView v(m, texts, request);

  DiagramArgs a;
  FillSpeedLineArgs(a, m, v, request, ps);
  a.LogFont = request.LogFont;
  a.Left = static_cast<std::int32_t>(request.Page.Left), a.Top = static_cast<std::int32_t>(request.Page.Top);
  a.Right = static_cast<std::int32_t>(request.Page.Right), a.Bottom = static_cast<std::int32_t>(request.Page.Bottom);
  a.StraightLines = request.StraightLines;
  a.OnPrinter = request.OnPrinter;
  Diagram(canvas, ps, m, a);

  ContourLevelList levels;
  PlotPenColor(canvas, ps, 0);
  v.args.LogFont = request.LogFont;
  // A kind outside 1..4 draws no contours and gives an empty list.
  switch (request.ContourKind) {
    case 1: levels = DrawEfficiencyContours(canvas, ps, m, v.args); break;
    case 2: levels = DrawWorkCoefficientContours(canvas, ps, m, v.args); break;
    case 3: levels = DrawExitFlowContours(canvas, ps, m, v.args); break;
    case 4:
      DrawZeroWorkLine(canvas, ps, m, v.args);
      // The single level of this kind is entered here, so that the caller's list shows 0 for it.
      levels.Add(0.0);
      break;
    default: break;
  }

  PlotPenColor(canvas, ps, request.OnPrinter ? 0 : Red);
  PlotPenWidth(canvas, ps, ps.CurveLineWidth * ps.PenScale);
  // Segment i joins points i and i + 1, so a map with one speed line gets no surge line.
  for (int i = 1; i < v.args.CurvePointCount; ++i) {
    double x1 = ps.Xorigin + ToPixelX(ps, v.curveX[i]), y1 = ps.Yorigin - ToPixelY(ps, v.curveY[i]);
    double x2 = ps.Xorigin + ToPixelX(ps, v.curveX[i + 1]), y2 = ps.Yorigin - ToPixelY(ps, v.curveY[i + 1]);
    if (ClipToPlotArea(ps, x1, y1, x2, y2)) DrawLine(canvas, ps, x1, y1, x2, y2);
  }
  PlotPenColor(canvas, ps, 0);
  return levels;
}

ContourLevelList DrawSpeedLineContours(GDIGraphics& g, const MapModel& m, const TAxisTexts& texts,
                                       const MapPictureRequest& request) {
  if (!m.SmoothDataPresent || !g.Graphics) return {};
  ContoursView v(m, texts, request);
  // A reference, so the surge line below sees any change GDIDiagram makes to the plot state.
  const TPlotState& ps = g.Plot;

  GDIDiagramArgs a;
  FillSpeedLineArgs(a, m, v, request, ps);
  a.Left = request.Page.Left, a.Top = request.Page.Top, a.Right = request.Page.Right, a.Bottom = request.Page.Bottom;
  // The request's StraightLines has no effect on this layer.
  a.StraightLines = true;
  GDIDiagram(g, a);

  ContourLevelList levels;
  switch (request.ContourKind) {
    case 1:
      // The efficiency family turns the flows into Mach numbers itself.
      v.args.X = &m.GridMassFlow;
      levels = GDIDrawEfficiencyContours(g, m, v.args);
      break;
    // Unlike the efficiency family, this one and the next take the view's x values, already Mach
    // numbers when OverMach is set.
    case 2: levels = GDIDrawWorkCoefficientContours(g, m, v.args); break;
    case 3: levels = GDIDrawExitFlowContours(g, m, v.args); break;
    default: break;
  }

  DrawingSurface& s = *g.Graphics;
  // On this layer the surge line is red for the printer too.
  s.SetPenColor(Red);
  s.SetPenStyle(PenStyle::Solid);
  s.SetPenWidthF(ps.CurveLineWidth * g.State.LineWidthUnit);
  for (int i = 1; i < v.args.CurvePointCount; ++i)
    s.LineF(ps.Xorigin + GDIToPixelX(ps, v.curveX[i]), ps.Yorigin - GDIToPixelY(ps, v.curveY[i]),
            ps.Xorigin + GDIToPixelX(ps, v.curveX[i + 1]), ps.Yorigin - GDIToPixelY(ps, v.curveY[i + 1]));
  return levels;
}

}  // namespace cambrel
