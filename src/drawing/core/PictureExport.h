#pragma once
// A picture that a window hands on, and the metafiles made of it. A canvas
// picture goes to a Windows metafile through the display list (recorded,
// then replayed); an anti-aliased picture keeps no display list and is drawn
// straight through the metafile writer instead.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/GDIState.h"
#include "drawing/core/PlotState.h"
#include "drawing/core/TextMeasurer.h"

namespace cambrel {

struct PictureToExport {
  bool AntiAliased = false;  // drawn on the anti-aliased layer
  // Draws the whole picture into the device rectangle `page` of the surface,
  // through the window's plot state and (anti-aliased) its GDIState. A
  // failure may be thrown: the export then fails with its message.
  std::function<void(DrawingSurface& surface, const RectF& page)> Draw;
};

// The picture as a placeable Windows metafile of the A4 landscape page, in
// ps.PlotMetafile. Recording is off and the display list empty afterwards,
// and the metafile flag of gs cleared, on every way out. False, with the
// reason in `error` and PlotMetafile empty, when the drawing or the replay
// fails.
bool PictureToMetafile(TPlotState& ps, GDIState& gs, const PictureSettings& pictures,
                       const PictureToExport& picture, std::string& error,
                       const TextMeasurer& measurer = DefaultTextMeasurer());

// The picture as an enhanced metafile of width x height pixels, into
// `bytes`: either layer drawn through the writer onto the page (0, 0, width,
// height), as on a paint box of that size. False, with the
// reason and `bytes` empty, when the drawing fails.
bool PictureToEnhancedMetafile(TPlotState& ps, GDIState& gs, const PictureSettings& pictures,
                               const PictureToExport& picture, std::int32_t width, std::int32_t height,
                               std::vector<std::uint8_t>& bytes, std::string& error,
                               const TextMeasurer& measurer = DefaultTextMeasurer());

}  // namespace cambrel
