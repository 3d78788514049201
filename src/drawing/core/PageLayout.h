#pragma once
// The page of a diagram: margins, the plot area, the dash pattern, the font
// heights and the page stamp, all in proportion to the device rectangle.

#include <cstdint>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"

namespace cambrel {

// The page a recorded picture is laid out on: the fixed A4 landscape page in
// 0.01 mm (there is no platform metafile to ask).
void MetafilePageSize(TPlotState& ps);

// Lays out a page in the rectangle. axesCount is the number of y axes side by
// side on the left (1 for an ordinary diagram); factor sizes the left margin
// (and 0.4 x factor the right one). While recording, the rectangle becomes
// the metafile page and is written back. Sets PenScale, the plot area, the
// dash pattern, the font heights and PageWidth/PageHeight; leaves a black pen
// CurveLineWidth wide and a clear brush; writes the page stamp (the injected
// date at the left, "Cambrel" at the right) just below the rectangle.
void PageLayout(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, int axesCount, double factor,
                std::int32_t& left, std::int32_t& top, std::int32_t& right, std::int32_t& bottom);

}  // namespace cambrel
