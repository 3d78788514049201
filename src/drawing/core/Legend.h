#pragma once
// Legends: a sample (a piece of line or a symbol) and the text that names
// it. A legend goes to the label engine of the picture, which places it
// where it meets no other text of the page and nothing drawn on it but the
// grid, on the page: at the height asked for, or else a text line lower, or
// higher, as far as the page goes. Notes of a picture (a line "is
// interpolated") find their place the same way.

#include <cstdint>
#include <string_view>
#include <vector>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "drawing/core/TextBox.h"

namespace cambrel {

enum class LegendSample : std::uint8_t { Dashed, Solid };

// A sample of the current pen from x1 to x2 and the text after it (anchor 12
// at xText), at the free place nearest y.
void DrawLegend(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, LegendSample sample,
                double x1, double x2, double xText, double y, std::string_view text);

// A symbol of `kind` filled with `fill` at x and the text after it (anchor
// 12 at xText), at the free place nearest y.
void DrawSymbolLegend(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, TColor fill,
                      std::uint8_t kind, double x, double xText, double y, std::string_view text);

// A note of the picture (anchor 12 at x) at the free place nearest y, as a
// legend without a sample.
void DrawNote(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, double x, double y,
              std::string_view text);

// The heights a legend of one text line `line` high, asked for at y, may
// take on the page `frame` (empty: y alone): y first, then a line lower
// each, as far as the page goes, then a line higher each.
std::vector<double> LegendHeights(const TextBox& frame, double y, double line);

}  // namespace cambrel
