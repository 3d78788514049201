#pragma once
// Legends: a sample (a piece of line or a symbol) and the text that names
// it. A legend goes where it meets no other text of the page and nothing
// drawn on it but the grid, and stays on the page: at the height asked for,
// written smaller where that makes room, or else a text line lower, or
// higher, as far as the page goes; where no place is free the legend is left
// out. Notes of a picture (a line "is interpolated") find their place the
// same way.

#include <cstdint>
#include <string_view>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"

namespace cambrel {

// The place where WriteString's text with these arguments (unturned) and
// the sample box beside it (moved with the text; empty: none) meet no text
// and no ink: `height` down to the smallest font, at y, then at heights a
// text line apart nearest y. False when it finds none; height and y are then
// as they were.
bool FreeLegendPlace(DrawingSurface& canvas, const TPlotState& ps, const TLogFont& logFont, int code, double& height,
                     double x, double& y, std::string_view text, const TextBox& sample = {});

enum class LegendSample : std::uint8_t { Dashed, Solid };

// A sample of the current pen from x1 to x2 and the text after it (anchor 12
// at xText), at the free place nearest y; false when the legend is left out.
bool DrawLegend(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, LegendSample sample,
                double x1, double x2, double xText, double y, std::string_view text);

// A symbol of `kind` filled with `fill` at x and the text after it (anchor
// 12 at xText), at the free place nearest y; false when left out.
bool DrawSymbolLegend(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, TColor fill,
                      std::uint8_t kind, double x, double xText, double y, std::string_view text);

// A note of the picture (anchor 12 at x) at the free place nearest y, as a
// legend without a sample; false when left out.
bool DrawNote(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, double x, double y,
              std::string_view text);

}  // namespace cambrel
