#include "shaping/core/EditingLinePicture.h"

#include <utility>

#include "drawing/core/Legend.h"
#include "drawing/core/PlotScale.h"

namespace cambrel {

void LineSymbolLegends::Note(const TPlotState& ps, bool edited, int neighbour, TColor fill, std::uint8_t symbol,
                             std::string text) {
  const double row = edited ? 0.98 : (neighbour == 0 ? 0.95 : 0.92);
  legends_.push_back(
      {fill, symbol, static_cast<double>(ps.Yorigin - RoundPosition(row * ps.Ypixels)), std::move(text)});
}

void LineSymbolLegends::Draw(DrawingSurface& canvas, TPlotState& ps, const TLogFont& font) const {
  for (const Legend& l : legends_)
    DrawSymbolLegend(canvas, ps, font, ps.FontHeightSmallest, l.fill, l.symbol,
                     ps.Xorigin + RoundPosition(0.05 * ps.Xpixels), ps.Xorigin + RoundPosition(0.07 * ps.Xpixels),
                     l.y, l.text);
}

}  // namespace cambrel
