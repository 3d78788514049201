/*
 * Draws the measured speed lines as pressure ratio over flow and marks their surge points on top.
 * PrepareSpeedLines chooses the titles and narrows the line range by dropping interpolated lines
 * at both ends; DrawSpeedLinesPicture passes that range and the map's arrays to Diagram. The surge
 * symbols are placed with the origin and scale held in the plot state, so they have to come after
 * the diagram.
 */
#include <algorithm>

#include "drawing/core/Diagram.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"
#include "model/AxisTexts.h"
#include "model/Rounding.h"
#include "tools/plotdump/Pictures.h"

namespace plotdump {

using namespace cambrel;

SpeedLinesView PrepareSpeedLines(MapModel& m) {
  TAxisTexts texts;
  SetAxisTextsForMap(texts, m, false);
  SpeedLinesView view;
  view.XTitle = m.PropellerMap ? "Advance Ratio" : texts.FlowAxisText;
  view.YTitle = m.PropellerMap ? "Power Coefficient" : texts.PressureRatioAxisText;
  int first = 1, last = m.NumSpeedLines;
  while (first <= last && m.SpeedLineInterpolated[first]) ++first;
  while (last >= first && m.SpeedLineInterpolated[last]) --last;
  if (first <= last) {
    view.FirstLine = static_cast<std::uint8_t>(first);
    view.LastLine = static_cast<std::uint8_t>(last);
  }
  m.SymbolFillColor = 0x00FFFF;
  return view;
}

void DrawSpeedLinesPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  if (!input.Map) return;
  MapModel& m = *input.Map;
  const SpeedLinesView view = PrepareSpeedLines(m);

  TDiagramArgs a;
  a.XValues = &m.MeasuredMassFlow;
  a.YValues = &m.MeasuredPressureRatio;
  a.PointCount = m.PointsPerSpeedLine;
  a.LineValues = m.SpeedValues;
  a.LineLabels = m.LineLabels;
  a.FirstLine = view.FirstLine;
  a.LastLine = view.LastLine;
  a.Title1 = m.MapTitle;
  a.XTitle = view.XTitle;
  a.YTitle = view.YTitle;
  a.Left = page.Left, a.Top = page.Top, a.Right = page.Right, a.Bottom = page.Bottom;
  a.SymbolKind = 101;
  a.LabelMode = LabelsFirst;
  a.GridMode = input.GridMode;
  a.StraightLines = !input.Splines;
  a.DrawCurves = true;
  Diagram(canvas, ps, m, a);

  // Surge points: red, one shape per line number.
  for (int i = std::max<int>(view.FirstLine, 1); i <= view.LastLine; ++i) {
    const int s = m.SurgePointIndex[i];
    // Point numbers start at 1, so an index of 0 or one beyond the line's points draws no symbol.
    if (s < 1 || s > m.PointsPerSpeedLine[i] || m.SpeedLineInterpolated[i]) continue;
    const auto x = static_cast<std::int32_t>(ps.Xorigin + Round(ToPixelX(ps, m.MeasuredMassFlow[i][s])));
    // Pixel y grows downwards, hence the subtraction from the origin where x is added.
    const auto y = static_cast<std::int32_t>(ps.Yorigin - Round(ToPixelY(ps, m.MeasuredPressureRatio[i][s])));
    DrawSymbol(canvas, ps, 0x0000FF, static_cast<std::uint8_t>((i - 1) % 10 + 1), ps.SymbolSize, x, y);
  }
}

}  // namespace plotdump
