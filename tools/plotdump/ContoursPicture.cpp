// The contours picture of plotdump, on both layers: the grid's speed lines,
// the family of --contour over them, cut at the surge line, which is drawn
// in red.
#include <algorithm>
#include <memory>

#include "diagrams/ContourLines.h"
#include "diagrams/GDIContourLines.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/GDIDiagram.h"
#include "drawing/core/GDITransforms.h"
#include "drawing/core/Lines.h"
#include "drawing/core/PlotScale.h"
#include "model/Thermodynamics.h"
#include "tools/plotdump/GDIPictures.h"
#include "tools/plotdump/Pictures.h"

namespace plotdump {

using namespace cambrel;

namespace {

constexpr TColor Red = 0x0000FF;  // $BBGGRR

// What both layers draw: the x values (flows or Mach numbers), the surge
// curve in the same quantity, the line range and the family's arguments.
struct ContoursView {
  std::unique_ptr<TMapMatrix> machX = std::make_unique<TMapMatrix>();
  Parameter_Values curveX{}, curveY{};
  const TMapMatrix* x = nullptr;
  std::uint8_t first = 1, last = 1;
  std::string xTitle, yTitle;
  // Holds the addresses of curveX and curveY in this same object, and x may point into machX, so a
  // view has to stay where it was built for as long as args is used.
  TContourArgs args;

  ContoursView(const MapModel& m, const PictureInput& input) {
    // Capped at MaxLines because the loops below index the curves and the matrix with it.
    const int lines = std::min<int>(m.NumSpeedLines, MaxLines);
    first = static_cast<std::uint8_t>(std::clamp(input.FirstLine > 0 ? input.FirstLine : 1, 1, std::max(lines, 1)));
    // Here a missing value means the last line, so with neither end given the whole map is drawn.
    last = static_cast<std::uint8_t>(std::clamp(input.LastLine > 0 ? input.LastLine : lines, 1, std::max(lines, 1)));
    x = &m.GridMassFlow;
    for (int i = 1; i <= lines; ++i) {
      curveX[i] = input.OverMach ? static_cast<float>(MachFromCorrectedFlow(m, m.SurgeFlow[i])) : m.SurgeFlow[i];
      curveY[i] = m.SurgePressureRatio[i];
      // The matrix is filled only for a picture over the Mach number, and for each line only up to
      // its own point count. The surge flows above go through the same conversion, so that curve
      // and grid share one x axis.
      if (input.OverMach)
        for (int j = 1; j <= m.GridPointsPerLine[i]; ++j)
          (*machX)[i][j] = static_cast<float>(MachFromCorrectedFlow(m, m.GridMassFlow[i][j]));
    }
    if (input.OverMach) x = machX.get();
    if (input.AxisTexts) {
      xTitle = input.OverMach ? "Mach Number" : input.AxisTexts->FlowAxisText;
      yTitle = input.AxisTexts->PressureRatioAxisText;
    }
    // Kinds 2 and 3 are drawn from the specific work, every other kind from the efficiency.
    args.S = input.Contour == 2 || input.Contour == 3 ? &m.GridSpecificWork : &m.GridEfficiency;
    args.X = x;
    args.Y = &m.GridPressureRatio;
    args.PointCount = m.GridPointsPerLine;
    args.NumLines = static_cast<std::uint8_t>(lines);
    args.NumPoints = m.NumBetaLines;
    args.Speed = &m.GridSpeedValues;
    args.CurveX = &curveX;
    args.CurveY = &curveY;
    args.CurvePointCount = static_cast<std::uint8_t>(lines);
    args.Relativized = input.GridRelative;
    args.OnPrinter = input.OnPrinter;
  }
};

// The grid's speed lines over the view's x values: the same fields of either
// layer's diagram arguments.
template <class Args, class Page>
void FillSpeedLineArgs(Args& a, const MapModel& m, const ContoursView& v, const Page& page) {
  // A pointer into the map or into the view's Mach matrix is handed over, so both must live until
  // the diagram is drawn.
  a.XValues = v.x;
  a.YValues = &m.GridPressureRatio;
  a.PointCount = m.GridPointsPerLine;
  a.LineValues = m.GridSpeedValues;
  a.FirstLine = v.first;
  a.LastLine = v.last;
  a.Title1 = m.MapTitle;
  a.XTitle = v.xTitle;
  a.YTitle = v.yTitle;
  a.Left = page.Left, a.Top = page.Top, a.Right = page.Right, a.Bottom = page.Bottom;
}

void Report(const PictureInput& input, const ContourLevelList& levels) {
  // The report is optional; a caller that wants no levels leaves the pointer null.
  if (!input.Report) return;
  // Levels count from 1 in the list and from 0 in the report: a Count of 3 copies Value[1] to
  // Value[3] and skips the unused entry 0.
  input.Report->Levels.assign(levels.Value.begin() + 1, levels.Value.begin() + 1 + levels.Count);
}

}  // namespace

// The diagram comes first because the contours and the surge line are placed by the origin and
// scale in ps. The surge line comes last and so lies over the contours.
void DrawContoursPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  // Without smooth lines there is no grid to draw, and the canvas and the report stay as they
  // were.
  if (!input.Map || !input.Map->SmoothDataPresent) return;
  const MapModel& m = *input.Map;
  ContoursView v(m, input);
  ps.PlotOverMachNumber = input.OverMach;

  TDiagramArgs a;
  FillSpeedLineArgs(a, m, v, page);
  a.LabelMode = LabelsFirst;
  a.GridMode = input.GridMode;
  a.StraightLines = !input.Splines;
  a.OnPrinter = input.OnPrinter;
  Diagram(canvas, ps, m, a);

  ContourLevelList levels;
  PlotPenColor(canvas, ps, 0);
  switch (input.Contour) {
    case 1: levels = DrawEfficiencyContours(canvas, ps, m, v.args); break;
    case 2: levels = DrawWorkCoefficientContours(canvas, ps, m, v.args); break;
    case 3: levels = DrawExitFlowContours(canvas, ps, m, v.args); break;
    // This call's result is not taken as a level list, so its one level, zero work, is entered by
    // hand for the report.
    case 4:
      DrawZeroWorkLine(canvas, ps, m, v.args);
      levels.Add(0.0);
      break;
    default: break;
  }
  Report(input, levels);

  // On a printer the surge line is black like the rest.
  PlotPenColor(canvas, ps, input.OnPrinter ? 0 : Red);
  PlotPenWidth(canvas, ps, ps.CurveLineWidth * ps.PenScale);
  // Each step joins point i to i + 1, so n points give n - 1 pieces, and a map with one line or
  // none gives no surge line.
  for (int i = 1; i < v.args.CurvePointCount; ++i) {
    // Device y grows downwards, so the height above the origin is subtracted.
    double x1 = ps.Xorigin + ToPixelX(ps, v.curveX[i]), y1 = ps.Yorigin - ToPixelY(ps, v.curveY[i]);
    double x2 = ps.Xorigin + ToPixelX(ps, v.curveX[i + 1]), y2 = ps.Yorigin - ToPixelY(ps, v.curveY[i + 1]);
    // Clipping moves the ends onto the frame and returns false for a piece with nothing inside,
    // which is then skipped.
    if (ClipToPlotArea(ps, x1, y1, x2, y2)) DrawLine(canvas, ps, x1, y1, x2, y2);
  }
  // Puts the pen back to black, so the red does not carry over to whatever is drawn next.
  PlotPenColor(canvas, ps, 0);
}

// The anti-aliased counterpart of the canvas picture. The clearing stands before the checks, so a
// call without a map or smooth lines does not leave an older picture standing.
void DrawGDIContoursPicture(GDIGraphics& g, const TRectF& page, const PictureInput& input) {
  GDIClearPicture(g);
  if (!input.Map || !input.Map->SmoothDataPresent || !g.Graphics) return;
  const MapModel& m = *input.Map;
  ContoursView v(m, input);
  TPlotState& ps = g.Plot;
  ps.PlotOverMachNumber = input.OverMach;

  TGDIDiagramArgs a;
  FillSpeedLineArgs(a, m, v, page);
  a.LabelMode = 1;
  a.GridMode = input.GridMode;
  // Straight whatever input.Splines says, unlike the canvas version.
  a.StraightLines = true;
  GDIDiagram(g, a);

  ContourLevelList levels;
  switch (input.Contour) {
    case 1:
      // The efficiency family turns the flows into Mach numbers itself.
      v.args.X = &m.GridMassFlow;
      levels = GDIDrawEfficiencyContours(g, m, v.args);
      break;
    case 2: levels = GDIDrawWorkCoefficientContours(g, m, v.args); break;
    case 3: levels = GDIDrawExitFlowContours(g, m, v.args); break;
    // Kind 4, the zero-work line, has no case on this layer: only the speed lines and the surge
    // line appear, and the list of levels is reported without an entry.
    default: break;
  }
  Report(input, levels);

  DrawingSurface& s = *g.Graphics;
  // Pen colour, style and width are set on the surface itself here, and the colour is red on a
  // printer too.
  s.SetPenColor(Red);
  s.SetPenStyle(PenStyle::Solid);
  s.SetPenWidthF(ps.CurveLineWidth * g.State.LineWidthUnit);
  for (int i = 1; i < v.args.CurvePointCount; ++i)
    s.LineF(ps.Xorigin + GDIToPixelX(ps, v.curveX[i]), ps.Yorigin - GDIToPixelY(ps, v.curveY[i]),
            ps.Xorigin + GDIToPixelX(ps, v.curveX[i + 1]), ps.Yorigin - GDIToPixelY(ps, v.curveY[i + 1]));
}

}  // namespace plotdump
