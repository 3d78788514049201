/*
 * Holds the steps that several map pictures begin with: filling the diagram arguments, picking the
 * curves, fixing the line range and marking the reference point. A picture starts from
 * PictureDiagramArgs and adds its own values; the marker comes after the diagram, since it is
 * placed with the scale in the plot state.
 */
#include "diagrams/PictureArgs.h"

#include <algorithm>
#include <cmath>

#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"

namespace cambrel {

DiagramArgs PictureDiagramArgs(const MapPictureArgs& a, const AxisRanges& ranges) {
  DiagramArgs d;
  d.LogFont = a.LogFont;
  d.Left = a.Left, d.Top = a.Top, d.Right = a.Right, d.Bottom = a.Bottom;
  d.GridMode = a.GridMode;
  d.OnPrinter = a.OnPrinter;
  d.FirstLine = a.FirstLine, d.LastLine = a.LastLine;
  d.XMin = ranges.XMin, d.XMax = ranges.XMax, d.YMin = ranges.YMin, d.YMax = ranges.YMax;
  d.StraightLines = true;
  d.LabelMode = LabelsNone;
  return d;
}

void SetSpeedLineMap(DiagramArgs& d, const MapModel& m, bool grid) {
  d.XValues = grid ? &m.GridMassFlow : &m.MeasuredMassFlow;
  d.YValues = grid ? &m.GridPressureRatio : &m.MeasuredPressureRatio;
  d.PointCount = grid ? m.GridPointsPerLine : m.PointsPerSpeedLine;
  d.LineValues = m.SpeedValues;
  d.LineLabels = m.LineLabels;
  // Replaces the picture's own line range set by PictureDiagramArgs, so a caller wanting that
  // range must set it again afterwards.
  d.FirstLine = 1;
  d.LastLine = m.NumSpeedLines;
}

bool PictureLineRange(const MapModel& m, const MapPictureArgs& a, std::uint8_t& first, std::uint8_t& last) {
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  if (ns < 1 || a.FirstLine < 1 || a.LastLine < a.FirstLine || a.FirstLine > ns) return false;
  first = a.FirstLine;
  // A range reaching past the map is cut, not refused: 3..12 in a map of 8 lines becomes 3..8.
  last = static_cast<std::uint8_t>(std::min<int>(a.LastLine, ns));
  return true;
}

bool PictureLinesOrFrame(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const MapPictureArgs& a,
                         DiagramArgs& d, std::uint8_t& first, std::uint8_t& last) {
  // On false, first and last may be unset, because a failed range leaves them untouched; callers
  // should use them only on true.
  if (PictureLineRange(m, a, first, last) && m.NumBetaLines >= 2) return true;
  d.FirstLine = d.LastLine = 0;
  Diagram(canvas, ps, m, d);
  return false;
}

void DrawReferenceMarker(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, double x, double y) {
  const double px = ps.Xorigin + ToPixelX(ps, x), py = ps.Yorigin - ToPixelY(ps, y);
  // The limit of 1e9 keeps the rounded position within a 32-bit integer, which ends near 2.1e9.
  if (!std::isfinite(px) || !std::isfinite(py) || std::fabs(px) > 1e9 || std::fabs(py) > 1e9) return;
  DrawPlotSymbol(canvas, ps, m.ReferenceMarkerColor, 5, ps.SymbolSize, RoundPosition(px), RoundPosition(py));
}

}  // namespace cambrel
