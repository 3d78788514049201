/*
 * Runs one drawing callback against a metafile writer instead of a screen surface. Both entry
 * points build their writer on the stack and pass it to a shared template, which wraps it in a
 * GDIGraphics with the caller's plot and state, calls the callback once and returns the finished
 * bytes. Changes the callback makes to that plot and state stay with the caller.
 */
#include "drawing/core/GDIMetafile.h"

#include "drawing/core/EmfWriter.h"
#include "drawing/core/LabelEngine.h"
#include "drawing/core/WmfWriter.h"

namespace cambrel {

namespace {

// Draws the picture on the writer's page with GDIMetafileOutput set, and
// clears the flag on every way out.
template <typename Writer>
std::vector<std::uint8_t> DrawIntoMetafile(Writer& writer, TPlotState& ps, GDIState& gs,
                                           const PictureSettings& pictures, std::int32_t width, std::int32_t height,
                                           const std::function<void(GDIGraphics& g, const RectF& page)>& draw) {
  // The destructor sets false rather than the earlier value, so a nested export would leave the
  // flag cleared for the rest of the outer one.
  struct Flag {
    bool& f;
    explicit Flag(bool& flag) : f(flag) { f = true; }
    ~Flag() { f = false; }
  } metafile(gs.GDIMetafileOutput);
  GDIGraphics g{&writer, ps, gs, pictures};
  {
    // The inner block ends this scope before Finish collects the bytes, so whatever its destructor
    // still sends to the writer comes first.
    const PictureLabelScope labels(writer);
    draw(g, RectF{0, 0, static_cast<double>(width), static_cast<double>(height)});
  }
  return writer.Finish();
}

}  // namespace

std::vector<std::uint8_t> GDIPictureToMetafile(TPlotState& ps, GDIState& gs, const PictureSettings& pictures,
                                               std::int32_t width, std::int32_t height,
                                               const std::function<void(GDIGraphics& g, const RectF& page)>& draw,
                                               const TextMeasurer& measurer) {
  WmfWriter writer(width, height, measurer);
  return DrawIntoMetafile(writer, ps, gs, pictures, width, height, draw);
}

std::vector<std::uint8_t> GDIPictureToEnhancedMetafile(
    TPlotState& ps, GDIState& gs, const PictureSettings& pictures, std::int32_t width, std::int32_t height,
    const std::function<void(GDIGraphics& g, const RectF& page)>& draw, const TextMeasurer& measurer) {
  EmfWriter writer(width, height, measurer);
  return DrawIntoMetafile(writer, ps, gs, pictures, width, height, draw);
}

}  // namespace cambrel
