/*
 * Draws a compressor map as the background on which a reference point is chosen. DrawReferenceMap
 * branches on SmoothDataPresent: with a smoothed grid it hands over to DrawReferenceContourMap,
 * otherwise it plots the measured points as symbols without curves and lays white squares over
 * them. TPlotState carries the axis ranges in and out: they are copied into the diagram arguments
 * and read back after drawing. The white squares are placed through the scaling in that state, so
 * it must be the scaling of the map on the canvas.
 */
#include "shaping/core/ReferencePictures.h"

#include <algorithm>

#include "diagrams/ContourMapDiagram.h"
#include "diagrams/PictureArgs.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/Lines.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"
#include "shaping/core/BetaDefinitionPictures.h"
#include "shaping/core/ReferencePoint.h"

namespace cambrel {

namespace {
// TColor holds blue in its high byte and red in its low one, so 0xFF0000 is blue.
constexpr TColor Blue = 0xFF0000, White = 0xFFFFFF;
}  // namespace

void DrawReferenceContourMap(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                             const TLogFont& font, int width, int height) {
  ContourMapArgs a;
  a.LogFont = font;
  a.Right = width, a.Bottom = height;
  a.ContourKind = 1;
  a.PolytropicEfficiency = m.PolytropicInput;
  a.ShowPeakEfficiencyLine = true;
  a.ShowChokeLine = true;
  a.ShowReferenceMarker = false;  // the window draws its own, in its freeze colour
  a.GridMode = ps.GridLineStyle;
  a.Title1 = m.MapTitle;
  a.XTitle = texts.FlowAxisText;
  a.YTitle = texts.PressureRatioAxisText;
  a.XMin = ps.min_x, a.XMax = ps.max_x, a.YMin = ps.min_y, a.YMax = ps.max_y;
  SetContourMapGrid(a, m);
  InfoBoxPlacement box;  // relative values only: no reference box here
  ContourMapDiagram(canvas, ps, m, box, a);
  ps.min_x = a.XMin, ps.max_x = a.XMax, ps.min_y = a.YMin, ps.max_y = a.YMax;
}

// Both counts are capped at the array limits and indices start at 1; a count of zero or less draws
// nothing.
void DrawWhitePointSquares(DrawingSurface& canvas, TPlotState& ps, const MapModel& m) {
  for (int i = 1; i <= std::min<int>(m.NumSpeedLines, MaxLines); ++i) {
    if (m.SpeedLineInterpolated[i]) continue;
    for (int k = 1; k <= std::min<int>(m.PointsPerSpeedLine[i], MaxPoints); ++k) {
      const TPoint p = DevicePoint(ps, m.MeasuredMassFlow[i][k], m.MeasuredPressureRatio[i][k]);
      DrawPlotSymbol(canvas, ps, White, 1, ps.SymbolSize, p.x, p.y);
    }
  }
}

void DrawReferenceMap(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                      const TLogFont& font, int width, int height) {
  // Set before the branch because DrawReferenceContourMap takes its GridMode from here; the value
  // stays in ps afterwards.
  ps.GridLineStyle = 1;
  if (m.SmoothDataPresent) {
    DrawReferenceContourMap(canvas, ps, m, texts, font, width, height);
    return;
  }
  DiagramArgs a;
  a.LogFont = font;
  SetSpeedLineMap(a, m, false);
  a.XMin = ps.min_x, a.XMax = ps.max_x, a.YMin = ps.min_y, a.YMax = ps.max_y;
  a.Title1 = m.MapTitle;
  a.Title3 = "select a point from the measured data";
  a.XTitle = texts.FlowAxisText;
  a.YTitle = texts.PressureRatioAxisText;
  a.Right = width, a.Bottom = height;
  a.SymbolKind = 1;
  a.SymbolFillColor = Blue;
  a.LabelMode = LabelsNone;
  a.GridMode = 1;
  a.DrawCurves = false;
  Diagram(canvas, ps, m, a);
  ps.min_x = a.XMin, ps.max_x = a.XMax, ps.min_y = a.YMin, ps.max_y = a.YMax;
  plot_peak_efficiency_line(canvas, ps, m, font);
  DrawWhitePointSquares(canvas, ps, m);
}

}  // namespace cambrel
