#include "drawing/core/Legend.h"

#include <cmath>

#include "drawing/core/FreePlace.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"

namespace cambrel {

bool FreeLegendHeight(DrawingSurface& canvas, const TPlotState& ps, const TLogFont& logFont, int code,
                      double height, double x, double& y, std::string_view text) {
  const TextBox asked = MarkedTextBox(canvas, ps, logFont, code, height, x, y, 0, 0, text);
  if (asked.IsEmpty()) return false;
  const TextBox frame = LabelFrame(canvas, ps);
  const double line = std::ceil(asked.Bottom - asked.Top);
  // Down the page first: most legends sit above what they explain.
  const int most = frame.IsEmpty() ? 0 : static_cast<int>((frame.Bottom - frame.Top) / line);
  for (int sign : {1, -1})
    for (int k = sign == 1 ? 0 : 1; k <= most; ++k) {
      const double dy = sign * k * line;
      const TextBox box = asked.Moved(0, dy);
      if (!frame.IsEmpty() && (box.Top < frame.Top || box.Bottom > frame.Bottom)) {
        if (k > 0) break;
        continue;
      }
      if (IsFreePlace(canvas, ps, box)) {
        y += dy;
        return true;
      }
    }
  return false;
}

bool DrawLegend(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, LegendSample sample,
                double x1, double x2, double xText, double y, std::string_view text) {
  if (!FreeLegendHeight(canvas, ps, logFont, 12, height, xText, y, text)) return false;
  if (sample == LegendSample::Dashed)
    DashLine(canvas, ps, ps.DashLength, 0, ps.DashGap, x1, y, x2, y);
  else
    DrawLine(canvas, ps, x1, y, x2, y);
  WriteString(canvas, ps, logFont, 12, height, xText, y, 0, 0, text);
  return true;
}

bool DrawSymbolLegend(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, TColor fill,
                      std::uint8_t kind, double x, double xText, double y, std::string_view text) {
  if (!FreeLegendHeight(canvas, ps, logFont, 12, height, xText, y, text)) return false;
  DrawSymbol(canvas, ps, fill, kind, ps.SymbolSize, RoundPosition(x), RoundPosition(y));
  WriteString(canvas, ps, logFont, 12, height, xText, y, 0, 0, text);
  return true;
}

}  // namespace cambrel
