#pragma once
// Legends: a sample (a piece of line or a symbol) and the text that names
// it. A legend's text goes where it meets no other text of the page and stays
// on it: at the height asked for, or, where that is taken, a text line lower,
// or higher, as far as the page goes; where no height is free the legend is
// left out.

#include <cstdint>
#include <string_view>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"

namespace cambrel {

// The height at which WriteString's text with these arguments (unturned)
// finds a free place near y; false when it finds none.
bool FreeLegendHeight(DrawingSurface& canvas, const TPlotState& ps, const TLogFont& logFont, int code,
                      double height, double x, double& y, std::string_view text);

enum class LegendSample : std::uint8_t { Dashed, Solid };

// A sample of the current pen from x1 to x2 and the text after it (anchor 12
// at xText), at the free height nearest y; false when the legend is left
// out.
bool DrawLegend(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, LegendSample sample,
                double x1, double x2, double xText, double y, std::string_view text);

// A symbol of `kind` filled with `fill` at x and the text after it (anchor
// 12 at xText), at the free height nearest y; false when left out.
bool DrawSymbolLegend(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, TColor fill,
                      std::uint8_t kind, double x, double xText, double y, std::string_view text);

}  // namespace cambrel
