/*
 * Draws the plot in two passes through Diagram that share one argument record: first the grid
 * curves of the chosen speed lines, then the measured points laid over them. The second pass
 * changes only the series, symbols, labels and overlay settings.
 */
#include "output/core/SpecialPlotPictures.h"

#include "drawing/core/Diagram.h"
#include "output/core/PlotFormPictures.h"

namespace cambrel {

void DrawSpecialPlot(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const SpecialPlotSeries& series,
                     const SpecialPlotDrawing& d) {
  if (d.ResetRanges) ps.min_x = ps.max_x = ps.min_y = ps.max_y = 0;
  int nl1 = 1, nl2 = 1;
  ReadSpeedLineRange(m, d.FromLine, d.ToLine, nl1, nl2);

  DiagramArgs a;
  a.LogFont = d.LogFont;
  a.XValues = &series.GridX;
  a.YValues = &series.GridY;
  a.PointCount = series.GridPoints;
  a.LineValues = m.SpeedValues;
  a.FirstLine = static_cast<std::uint8_t>(nl1);
  a.LastLine = static_cast<std::uint8_t>(nl2);
  a.XMin = ps.min_x, a.XMax = ps.max_x, a.YMin = ps.min_y, a.YMax = ps.max_y;
  a.Title1 = m.MapTitle;
  a.XTitle = d.XTitle;
  a.YTitle = d.YTitle;
  a.Left = d.Left, a.Top = d.Top, a.Right = d.Right, a.Bottom = d.Bottom;
  a.LineColor = SpecialPlotGrey;
  a.LabelMode = d.LabelMode;
  a.GridMode = d.GridMode;
  a.OnPrinter = d.OnPrinter;
  a.StraightLines = true;
  Diagram(canvas, ps, m, a);
  // Taken from the first pass, before the overlay. The record keeps these limits, so the measured
  // points are scaled like the curves, and ps holds them for a later call with ResetRanges false.
  ps.min_x = a.XMin, ps.max_x = a.XMax, ps.min_y = a.YMin, ps.max_y = a.YMax;

  // The measured points into the same frame.
  a.XValues = &series.MeasuredX;
  a.YValues = &series.MeasuredY;
  a.PointCount = series.MeasuredPoints;
  a.SymbolKind = 101;
  a.LabelMode = LabelsNone;
  a.Overlay = true;
  a.DrawCurves = false;
  Diagram(canvas, ps, m, a);
}

}  // namespace cambrel
