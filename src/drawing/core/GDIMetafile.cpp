#include "drawing/core/GDIMetafile.h"

#include "drawing/core/WmfWriter.h"

namespace cambrel {

std::vector<std::uint8_t> GDIPictureToMetafile(TPlotState& ps, TGDIState& gs, const TPictureSettings& pictures,
                                               std::int32_t width, std::int32_t height,
                                               const std::function<void(GDIGraphics& g, const TRectF& page)>& draw,
                                               const TextMeasurer& measurer) {
  struct Flag {
    bool& f;
    explicit Flag(bool& flag) : f(flag) { f = true; }
    ~Flag() { f = false; }
  } metafile(gs.GDIMetafileOutput);
  WmfWriter writer(width, height, measurer);
  GDIGraphics g{&writer, ps, gs, pictures};
  draw(g, TRectF{0, 0, static_cast<double>(width), static_cast<double>(height)});
  return writer.Finish();
}

}  // namespace cambrel
