#pragma once
// Export of the anti-aliased layer's pictures: the same drawing goes through
// a metafile writer, onto a page in 0.01 mm (Windows metafile) or in pixels
// (enhanced metafile).

#include <cstdint>
#include <functional>
#include <vector>

#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/GDIState.h"
#include "drawing/core/TextMeasurer.h"

namespace cambrel {

// Draws the picture into a placeable Windows metafile of a page width x
// height (0.01 mm) and returns its bytes. GDIMetafileOutput is set while it
// draws, so that line widths follow the page, and cleared again afterwards,
// also when the drawing throws.
std::vector<std::uint8_t> GDIPictureToMetafile(TPlotState& ps, GDIState& gs, const PictureSettings& pictures,
                                               std::int32_t width, std::int32_t height,
                                               const std::function<void(GDIGraphics& g, const RectF& page)>& draw,
                                               const TextMeasurer& measurer = DefaultTextMeasurer());

// The same into an enhanced metafile whose frame is width x height pixels at
// 96 per inch; the page handed to draw is (0, 0, width, height).
std::vector<std::uint8_t> GDIPictureToEnhancedMetafile(
    TPlotState& ps, GDIState& gs, const PictureSettings& pictures, std::int32_t width, std::int32_t height,
    const std::function<void(GDIGraphics& g, const RectF& page)>& draw,
    const TextMeasurer& measurer = DefaultTextMeasurer());

}  // namespace cambrel
