/*
 * Draws the measured speed lines of a map on the anti-aliased layer and keeps that layer's table
 * of named pictures. PrepareSpeedLines gives the range of lines and the axis titles, GDIDiagram
 * draws the curves from the measured arrays, and the surge points follow on top. The symbols are
 * placed from the origin and scaling in g.Plot, so they have to come after the diagram.
 */
#include "drawing/core/GDIDiagram.h"
#include "drawing/core/GDISymbols.h"
#include "drawing/core/GDITransforms.h"
#include "model/AxisTexts.h"
#include "tools/plotdump/GDIPictures.h"

namespace plotdump {

using namespace cambrel;

void DrawGDISpeedLinesPicture(GDIGraphics& g, const TRectF& page, const PictureInput& input) {
  GDIClearPicture(g);
  if (!input.Map) return;
  MapModel& m = *input.Map;
  const SpeedLinesView view = PrepareSpeedLines(m);

  TGDIDiagramArgs a;
  a.XValues = &m.MeasuredMassFlow;
  a.YValues = &m.MeasuredPressureRatio;
  a.PointCount = m.PointsPerSpeedLine;
  a.LineValues = m.SpeedValues;
  a.LineLabels = m.LineLabels;
  a.FirstLine = view.FirstLine;
  a.LastLine = view.LastLine;
  a.XMargin = a.YMargin = 0.01;
  a.Title1 = m.MapTitle;
  a.XTitle = view.XTitle;
  a.YTitle = view.YTitle;
  a.Left = page.Left, a.Top = page.Top, a.Right = page.Right, a.Bottom = page.Bottom;
  a.SymbolKind = 101;
  a.LabelMode = 1;
  a.GridMode = input.GridMode;
  a.StraightLines = !input.Splines;
  a.DrawCurves = true;
  GDIDiagram(g, a);

  // Surge points: red, one shape per line number.
  const TPlotState& ps = g.Plot;
  for (int i = std::max<int>(view.FirstLine, 1); i <= view.LastLine; ++i) {
    const int s = m.SurgePointIndex[i];
    // The index is checked against 1 and the line's point count before it is used on the arrays;
    // interpolated lines get no symbol.
    if (s < 1 || s > m.PointsPerSpeedLine[i] || m.SpeedLineInterpolated[i]) continue;
    GDIDrawSymbol(g, 0x0000FF, static_cast<std::uint8_t>((i - 1) % 10 + 1), ps.SymbolSize,
                  ps.Xorigin + GDIToPixelX(ps, m.MeasuredMassFlow[i][s]),
                  ps.Yorigin - GDIToPixelY(ps, m.MeasuredPressureRatio[i][s]));
  }
}

const std::vector<GDIPicture>& GDIPictures() {
  static const std::vector<GDIPicture> pictures = {
      {"speedlines", "the measured speed lines of --map FILE.MEA", &DrawGDISpeedLinesPicture, true},
      {"contours", "the grid's speed lines with the --contour family (1..3) over them", &DrawGDIContoursPicture, true,
       true},
      {"contour-map", "the compressor map with the --contour family (1..3)", &DrawGDIContourMapPicture, true, true},
      {"beta-line-map", "the measured map with grid, surge and beta lines (--nobetalines)", &DrawGDIBetaLineMapPicture,
       true},
  };
  return pictures;
}

}  // namespace plotdump
