/*
 * Turns a picture into a placeable or an enhanced metafile. For the placeable one a canvas picture
 * is drawn with recording on and its display list replayed, while an anti-aliased picture is drawn
 * straight through the GDI writer; the enhanced one takes the writer for both. A std::exception
 * thrown on the way becomes a false result with its message in error.
 */
#include "drawing/core/PictureExport.h"

#include <exception>

#include "drawing/core/GDIMetafile.h"
#include "drawing/core/LabelEngine.h"
#include "drawing/core/PageLayout.h"
#include "drawing/core/PlotReplay.h"
#include "drawing/core/PrinterPage.h"
#include "drawing/core/RecordingSurface.h"

namespace cambrel {

namespace {

// The display list, recorded for one picture and dropped again on every way
// out.
class Recording {
 public:
  explicit Recording(TPlotState& ps) : ps_(ps) {
    // Commands left from an earlier drawing would otherwise be replayed into this picture.
    ps_.PlotCommandList.clear();
    // Set before the drawing starts, because RecordedMetafile builds the rectangle it passes to
    // Draw from these sizes.
    MetafilePageSize(ps_);
    ps_.RecordPlotCommands = true;
  }
  // Runs during unwinding too, so a throwing Draw does not leave later drawings recording.
  ~Recording() {
    ps_.RecordPlotCommands = false;
    ps_.PlotCommandList.clear();
  }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

 private:
  TPlotState& ps_;
};

bool RecordedMetafile(TPlotState& ps, const PictureToExport& picture, std::string& error,
                      const TextMeasurer& measurer) {
  // Has to live until the replay is done, since its destructor empties the list being replayed.
  Recording recording(ps);
  // The primitives write the list; nothing reaches this surface.
  RecordingSurface unused(measurer);
  {
    // The inner braces close the label scope before the replay, while recording is still on.
    const PictureLabelScope labels(unused);
    picture.Draw(unused, RectF{0, 0, static_cast<double>(ps.MetafilePageWidth),
                                static_cast<double>(ps.MetafilePageHeight)});
  }
  if (ReplayPlotToMetafile(ps, measurer, &error)) return true;
  error = "a line of the display list is not understood: " + error;
  return false;
}


}  // namespace

bool PictureToMetafile(TPlotState& ps, GDIState& gs, const PictureSettings& pictures,
                       const PictureToExport& picture, std::string& error, const TextMeasurer& measurer) {
  ps.PlotMetafile.clear();
  try {
    if (!picture.AntiAliased) return RecordedMetafile(ps, picture, error, measurer);
    // The picture above the strip of its page stamp, so that the stamp is on
    // the page.
    ps.PlotMetafile = GDIPictureToMetafile(
        ps, gs, pictures, DefaultMetafilePageWidth, DefaultMetafilePageHeight,
        [&picture](GDIGraphics& g, const RectF& page) {
          RectF inside = page;
          inside.Bottom -= PageStampStrip(static_cast<std::int32_t>(page.Bottom - page.Top));
          picture.Draw(*g.Graphics, inside);
        },
        measurer);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
  }
  ps.PlotMetafile.clear();
  return false;
}

bool PictureToEnhancedMetafile(TPlotState& ps, GDIState& gs, const PictureSettings& pictures,
                               const PictureToExport& picture, std::int32_t width, std::int32_t height,
                               std::vector<std::uint8_t>& bytes, std::string& error, const TextMeasurer& measurer) {
  bytes.clear();
  try {
    // Draw gets the whole page here, with no strip taken off the bottom as PictureToMetafile does.
    bytes = GDIPictureToEnhancedMetafile(
        ps, gs, pictures, width, height,
        [&picture](GDIGraphics& g, const RectF& page) { picture.Draw(*g.Graphics, page); }, measurer);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
  }
  bytes.clear();
  return false;
}

}  // namespace cambrel
