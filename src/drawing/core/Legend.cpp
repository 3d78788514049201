#include "drawing/core/Legend.h"

#include <algorithm>
#include <cmath>

#include "drawing/core/FreePlace.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"

namespace cambrel {

namespace {

// Half the height of a symbol of the size the diagram uses.
double SymbolReach(const TPlotState& ps) { return std::round(6 * std::max(ps.SymbolSize, 0.5)) + 1; }

}  // namespace

bool FreeLegendPlace(DrawingSurface& canvas, const TPlotState& ps, const TLogFont& logFont, int code, double& height,
                     double x, double& y, std::string_view text, const TextBox& sample) {
  TextBox asked = MarkedTextBox(canvas, ps, logFont, code, height, x, y, 0, 0, text);
  if (asked.IsEmpty()) return false;
  const TextBox frame = PageFrame(canvas, ps);
  // One asked for at the page's edge comes back onto it first.
  double inX = 0, inY = 0;
  MoveInside(frame, asked, inX, inY);
  const double start = y + std::ceil(inY);
  asked = asked.Moved(0, start - y);
  const double line = std::ceil(asked.Bottom - asked.Top);
  const double smallest = std::min(height, static_cast<double>(ps.FontHeightSmallest));
  auto free = [&](const TextBox& box) {
    return Holds(frame, box) && !MeetsAny(box, ps.TextBoxes) && IsClearOfInk(canvas, box);
  };
  // Down the page first: most legends sit above what they explain.
  const int most = frame.IsEmpty() ? 0 : static_cast<int>((frame.Bottom - frame.Top) / line);
  for (int sign : {1, -1})
    for (int k = sign == 1 ? 0 : 1; k <= most; ++k) {
      const double dy = sign * k * line;
      if (!frame.IsEmpty() && !Holds({-HUGE_VAL, frame.Top, HUGE_VAL, frame.Bottom}, asked.Moved(0, dy))) {
        if (k > 0) break;
        continue;
      }
      for (double h = height; h >= smallest; h -= 1) {
        const TextBox box = Enclosing(MarkedTextBox(canvas, ps, logFont, code, h, x, start + dy, 0, 0, text),
                                      sample.Moved(0, start + dy - y));
        if (!free(box)) continue;
        y = start + dy;
        height = h;
        return true;
      }
    }
  return false;
}

bool DrawLegend(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, LegendSample sample,
                double x1, double x2, double xText, double y, std::string_view text) {
  const double w = canvas.PenWidth() / 2.0 + 1;
  if (!FreeLegendPlace(canvas, ps, logFont, 12, height, xText, y, text,
                       {std::min(x1, x2) - w, y - w, std::max(x1, x2) + w, y + w}))
    return false;
  const InkTexts legend(canvas, TextInk::Legend);
  if (sample == LegendSample::Dashed)
    DashLine(canvas, ps, ps.DashLength, 0, ps.DashGap, x1, y, x2, y);
  else
    DrawLine(canvas, ps, x1, y, x2, y);
  WriteString(canvas, ps, logFont, 12, height, xText, y, 0, 0, text);
  return true;
}

bool DrawSymbolLegend(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, TColor fill,
                      std::uint8_t kind, double x, double xText, double y, std::string_view text) {
  const double r = SymbolReach(ps);
  if (!FreeLegendPlace(canvas, ps, logFont, 12, height, xText, y, text, {x - r, y - r, x + r, y + r})) return false;
  const InkTexts legend(canvas, TextInk::Legend);
  DrawSymbol(canvas, ps, fill, kind, ps.SymbolSize, RoundPosition(x), RoundPosition(y));
  WriteString(canvas, ps, logFont, 12, height, xText, y, 0, 0, text);
  return true;
}

bool DrawNote(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, double x, double y,
              std::string_view text) {
  if (!FreeLegendPlace(canvas, ps, logFont, 12, height, x, y, text)) return false;
  const InkTexts note(canvas, TextInk::Info);
  WriteString(canvas, ps, logFont, 12, height, x, y, 0, 0, text);
  return true;
}

}  // namespace cambrel
