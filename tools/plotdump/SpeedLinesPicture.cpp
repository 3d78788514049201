#include <algorithm>

#include "drawing/core/Diagram.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"
#include "model/AxisTexts.h"
#include "model/Rounding.h"
#include "tools/plotdump/Pictures.h"

namespace plotdump {

using namespace cambrel;

void DrawSpeedLinesPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  if (!input.Map) return;
  MapModel& m = *input.Map;
  TAxisTexts texts;
  SetAxisTextsForMap(texts, m, false);
  if (m.PropellerMap) {
    texts.FlowAxisText = "Advance Ratio";
    texts.PressureRatioAxisText = "Power Coefficient";
  }

  // The measured lines, without the interpolated ones at either end.
  int first = 1, last = m.NumSpeedLines;
  while (first <= last && m.SpeedLineInterpolated[first]) ++first;
  while (last >= first && m.SpeedLineInterpolated[last]) --last;
  if (first > last) first = last = 0;

  // Symbols filled yellow, as in the data editor.
  m.SymbolFillColor = 0x00FFFF;

  TDiagramArgs a;
  a.XValues = &m.MeasuredMassFlow;
  a.YValues = &m.MeasuredPressureRatio;
  a.PointCount = m.PointsPerSpeedLine;
  a.LineValues = m.SpeedValues;
  a.LineLabels = m.LineLabels;
  a.FirstLine = static_cast<std::uint8_t>(first);
  a.LastLine = static_cast<std::uint8_t>(last);
  a.Title1 = m.MapTitle;
  a.XTitle = texts.FlowAxisText;
  a.YTitle = texts.PressureRatioAxisText;
  a.Left = page.Left, a.Top = page.Top, a.Right = page.Right, a.Bottom = page.Bottom;
  a.SymbolKind = 101;
  a.LabelMode = LabelsFirst;
  a.GridMode = input.GridMode;
  a.StraightLines = !input.Splines;
  a.DrawCurves = true;
  Diagram(canvas, ps, m, a);

  // Surge points: red, one shape per line number.
  for (int i = std::max(first, 1); i <= last; ++i) {
    const int s = m.SurgePointIndex[i];
    if (s < 1 || s > m.PointsPerSpeedLine[i] || m.SpeedLineInterpolated[i]) continue;
    const auto x = static_cast<std::int32_t>(ps.Xorigin + Round(ToPixelX(ps, m.MeasuredMassFlow[i][s])));
    const auto y = static_cast<std::int32_t>(ps.Yorigin - Round(ToPixelY(ps, m.MeasuredPressureRatio[i][s])));
    DrawSymbol(canvas, ps, 0x0000FF, static_cast<std::uint8_t>((i - 1) % 10 + 1), ps.SymbolSize, x, y);
  }
}

}  // namespace plotdump
