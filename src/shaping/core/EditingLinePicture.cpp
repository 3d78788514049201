#include "shaping/core/EditingLinePicture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/core/PictureLabels.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"

namespace cambrel {

void LineSymbolLegends::Note(const TPlotState& ps, bool edited, int neighbour, TColor fill, std::uint8_t symbol,
                             std::string text) {
  const double row = edited ? 0.98 : (neighbour == 0 ? 0.95 : 0.92);
  legends_.push_back(
      {fill, symbol, static_cast<double>(ps.Yorigin - RoundPosition(row * ps.Ypixels)), std::move(text)});
}

void LineSymbolLegends::Draw(DrawingSurface& canvas, TPlotState& ps, const TLogFont& font) const {
  if (legends_.empty()) return;
  std::vector<Legend> rows = legends_;
  std::stable_sort(rows.begin(), rows.end(), [](const Legend& a, const Legend& b) { return a.y < b.y; });
  // The legends stay together, one under the other, inside the plot: at the
  // top left asked for, a row lower while lines are in the way, then at the
  // other corners; each where it meets no text and nothing drawn but the
  // grid. (Apart, a legend could land below the axis among its numbers.)
  const double h = ps.FontHeightSmallest;
  const double reach = std::round(6 * std::max(ps.SymbolSize, 0.5)) + 1;
  const double inset = 0.05 * ps.Xpixels, gap = 0.02 * ps.Xpixels;
  double widest = 0, line = 0;
  for (const Legend& l : rows) {
    const TextBox b = MarkedTextBox(canvas, ps, font, 12, h, 0, 0, 0, 0, l.text);
    widest = std::max(widest, b.Right - b.Left);
    line = std::max({line, b.Bottom - b.Top, 2 * reach});
  }
  const double top = rows.front().y, blockHeight = line * static_cast<double>(rows.size());
  const double left = ps.Xorigin + RoundPosition(inset);
  const double right = ps.Xorigin + ps.Xpixels - RoundPosition(inset) - gap - widest;
  const double lowest = ps.Yorigin - reach - blockHeight;
  LabelToPlace block;
  block.Font = font;
  block.Kind = TextInk::Legend;
  for (const Legend& l : rows) block.Text += (block.Text.empty() ? "" : " / ") + l.text;
  for (const double symbolX : {left, right})
    for (const bool down : {true, false})
      for (double y0 = down ? top : lowest; down ? y0 <= lowest : y0 >= top; y0 += down ? line : -line)
        block.Spots.push_back({11, h, symbolX, y0, 0, 0});
  // Each row's symbol and text, the block's place the first row's symbol.
  auto entryBox = [&canvas, &ps, font, reach, gap](const Legend& l, double symbolX, double y) {
    return Enclosing({symbolX - reach, y - reach, symbolX + reach, y + reach},
                     MarkedTextBox(canvas, ps, font, 12, ps.FontHeightSmallest, symbolX + gap, y, 0, 0, l.text));
  };
  block.CoverAt = [rows, line, entryBox](const LabelSpot& s) {
    TextBox all;
    for (std::size_t k = 0; k < rows.size(); ++k) all = Enclosing(all, entryBox(rows[k], s.X, s.Y + line * static_cast<double>(k)));
    return TextCover::Upright(all);
  };
  block.WriteAt = [&canvas, &ps, font, rows, line, gap](const LabelSpot& s) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const double y = s.Y + line * static_cast<double>(k);
      DrawSymbol(canvas, ps, rows[k].fill, rows[k].symbol, ps.SymbolSize, RoundPosition(s.X), RoundPosition(y));
      WriteString(canvas, ps, font, 12, ps.FontHeightSmallest, s.X + gap, y, 0, 0, rows[k].text);
    }
  };
  PlaceLabel(canvas, ps, std::move(block));
}

}  // namespace cambrel
