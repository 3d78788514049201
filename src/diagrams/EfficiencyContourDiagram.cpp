/*
 * Draws efficiency contours over a map whose vertical axis is work instead of pressure ratio. The
 * pressure ratios are converted first, Diagram then draws the frame and speed lines, and
 * DrawEfficiencyContours follows in the scaling that leaves in the plot state. Both use the same
 * converted matrix, which keeps contours and speed lines aligned.
 */
#include "diagrams/EfficiencyContourDiagram.h"

#include <algorithm>
#include <memory>

#include "diagrams/ContourLines.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/Lines.h"
#include "model/Thermodynamics.h"

namespace cambrel {

ContourLevelList EfficiencyContourDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                          EfficiencyContourArgs& a) {
  const int lines = std::min<int>(a.NumLines, 60);
  const int points = std::min<int>(a.NumPoints, 60);
  const bool usable = a.X && a.Y && a.Z && lines >= 1 && points >= 2;
  NumberofPoints counts{};
  auto power = std::make_unique<TMapMatrix>();
  Parameter_Values boundaryX{}, boundaryY{};
  if (usable) {
    // The conversion overwrites its matrix, so it works on a copy and the caller's Y keeps its
    // pressure ratios.
    for (int i = 1; i <= lines; ++i) {
      counts[i] = static_cast<std::uint8_t>(points);
      (*power)[i] = (*a.Y)[i];
    }
    ConvertPressureRatioToWork(m, counts, *power);
    // Runs after the conversion so that the boundary curve, the last point of each line, is in
    // work too.
    for (int i = 1; i <= lines; ++i) {
      boundaryX[i] = (*a.X)[i][points];
      boundaryY[i] = (*power)[i][points];
    }
  }

  PlotPenColor(canvas, ps, 0x000000);
  DiagramArgs d;
  d.LogFont = a.LogFont;
  d.XValues = a.X;
  d.YValues = power.get();
  d.PointCount = counts;
  d.LineValues = a.Speed;
  // Unusable input still gets a frame, with line range 0 to 0, and an empty level list.
  d.FirstLine = usable ? 1 : 0;
  d.LastLine = usable ? static_cast<std::uint8_t>(lines) : 0;
  d.XMin = a.XMin, d.XMax = a.XMax, d.YMin = a.YMin, d.YMax = a.YMax;
  d.Title1 = a.Title1;
  d.XTitle = a.XTitle;
  d.YTitle = a.YTitle;
  d.Left = a.Left, d.Top = a.Top, d.Right = a.Right, d.Bottom = a.Bottom;
  d.LabelMode = LabelsLast;
  d.GridMode = a.GridMode;
  d.OnPrinter = a.OnPrinter;
  d.StraightLines = true;
  Diagram(canvas, ps, m, d);
  // Hands back the limits as Diagram left them, also for unusable input.
  a.XMin = d.XMin, a.XMax = d.XMax, a.YMin = d.YMin, a.YMax = d.YMax;
  if (!usable) return {};

  PlotPenColor(canvas, ps, a.OnPrinter ? 0x000000 : 0x0000FF);
  ContourArgs c;
  c.LogFont = a.LogFont;
  c.S = a.Z;
  c.X = a.X;
  c.Y = power.get();
  c.PointCount = counts;
  c.NumLines = static_cast<std::uint8_t>(lines);
  c.NumPoints = static_cast<std::uint8_t>(points);
  c.Speed = &a.Speed;
  c.CurveX = &boundaryX;
  c.CurveY = &boundaryY;
  c.CurvePointCount = static_cast<std::uint8_t>(lines);
  c.OnPrinter = a.OnPrinter;
  return DrawEfficiencyContours(canvas, ps, m, c);
}

}  // namespace cambrel
