/*
 * Checks the export of a picture to Windows metafiles, placeable and enhanced. A picture is a draw
 * callback with a flag for its kind. Canvas pictures are recorded as text commands and then
 * replayed into the metafile, while anti-aliased ones draw directly on a writer's surface. The
 * export switches a mode flag on around the callback and must switch it off again on success and
 * on failure, since the plot and GDI states are shared with ordinary drawing.
 */
#include "drawing/core/PictureExport.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "drawing/core/Lines.h"
#include "drawing/core/PlotReplay.h"
#include "drawing/core/PrinterPage.h"
#include "model/MapModel.h"

using namespace cambrel;

namespace {

// Reads four bytes, lowest first. The top byte is widened to unsigned before the shift, because as
// a plain int a value of 0x80 or more would run into the sign bit.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

struct Export {
  TPlotState ps;
  GDIState gs;
  PictureSettings pictures;
  std::string error;
  // Returns false and fills error on failure; exceptions from the callback do not come out of it.
  bool Wmf(const PictureToExport& p) { return PictureToMetafile(ps, gs, pictures, p, error); }
  // The state every export leaves, also a failed one.
  void ExpectCleanedUp() const {
    EXPECT_FALSE(ps.RecordPlotCommands);
    EXPECT_TRUE(ps.PlotCommandList.empty());
    EXPECT_FALSE(gs.GDIMetafileOutput);
  }
};

// The flag false selects the recorded path, true the direct one.
PictureToExport Canvas(std::function<void(DrawingSurface&, const RectF&)> draw) { return {false, std::move(draw)}; }
PictureToExport AntiAliased(std::function<void(DrawingSurface&, const RectF&)> draw) {
  return {true, std::move(draw)};
}

}  // namespace

TEST(PictureExport, CanvasPictureIsRecordedOnTheMetafilePageAndReplayed) {
  Export e;
  RectF drawnInto;
  bool recording = false;
  // The callback runs inside the export, so the recording flag has to be captured here; it is off
  // again by the time the call returns.
  ASSERT_TRUE(e.Wmf(Canvas([&](DrawingSurface& s, const RectF& page) {
    drawnInto = page;
    recording = e.ps.RecordPlotCommands;
    DrawLine(s, e.ps, 1000, 1000, 20000, 15000);
  }))) << e.error;
  EXPECT_TRUE(recording);
  EXPECT_EQ(drawnInto.Right, DefaultMetafilePageWidth);
  EXPECT_EQ(drawnInto.Bottom, DefaultMetafilePageHeight);
  // A placeable header alone is 22 bytes, so more than that means the metafile goes on after it.
  ASSERT_GT(e.ps.PlotMetafile.size(), 22u);
  EXPECT_EQ(U32(e.ps.PlotMetafile, 0), 0x9AC6CDD7u);  // placeable
  e.ExpectCleanedUp();
}

// This picture gets a page shortened by the strip for the stamp, whereas the recorded one gets the
// full height. It draws with LineF straight on the surface, and GDIMetafileOutput, not the
// recording flag, tells the drawing code where it is going.
TEST(PictureExport, AntiAliasedPictureIsDrawnThroughTheWriterAboveItsStamp) {
  Export e;
  RectF drawnInto;
  bool metafileFlag = false;
  ASSERT_TRUE(e.Wmf(AntiAliased([&](DrawingSurface& s, const RectF& page) {
    drawnInto = page;
    metafileFlag = e.gs.GDIMetafileOutput;
    s.LineF(100, 100, 20000, 15000);
  }))) << e.error;
  EXPECT_TRUE(metafileFlag);
  EXPECT_EQ(drawnInto.Right, DefaultMetafilePageWidth);
  EXPECT_EQ(drawnInto.Bottom, DefaultMetafilePageHeight - PageStampStrip(DefaultMetafilePageHeight));
  ASSERT_GT(e.ps.PlotMetafile.size(), 22u);
  EXPECT_EQ(U32(e.ps.PlotMetafile, 0), 0x9AC6CDD7u);
  e.ExpectCleanedUp();
}

TEST(PictureExport, AFailureLeavesNoMetafileAndRecordingOff) {
  struct Case {
    const char* what;
    PictureToExport picture;
    const char* error;
  };
  // One Export serves all the cases, so anything a failure left behind would disturb the next. It
  // has to be declared before them because their callbacks refer to it.
  Export e;
  const Case cases[] = {
      {"canvas drawing throws", Canvas([&](DrawingSurface& s, const RectF&) {
         DrawLine(s, e.ps, 0, 0, 10, 10);
         throw std::runtime_error("no scale");
       }),
       "no scale"},
      {"anti-aliased drawing throws", AntiAliased([](DrawingSurface&, const RectF&) {
         throw std::runtime_error("no font");
       }),
       "no font"},
      {"a list line the replay does not take", Canvas([&](DrawingSurface&, const RectF&) {
         // The callback itself succeeds here. The failure comes later, when the replay meets a
         // coordinate that is not a number.
         e.ps.PlotCommandList.push_back("LT:12;x");
       }),
       "a line of the display list is not understood: "},
  };
  for (const Case& c : cases) {
    // Bytes from an earlier export are put in first; otherwise an empty result would not prove
    // that a failure clears them.
    e.ps.PlotMetafile = {1, 2, 3};
    e.error.clear();
    EXPECT_FALSE(e.Wmf(c.picture)) << c.what;
    // Tests for a prefix, since the replay's message continues after the colon.
    EXPECT_EQ(e.error.rfind(c.error, 0), 0u) << c.what << ": " << e.error;
    EXPECT_TRUE(e.ps.PlotMetafile.empty()) << c.what;
    e.ExpectCleanedUp();
  }
}

// The enhanced variant takes the frame size from the caller and returns the file in a separate
// buffer. The picture gets the whole 970 x 727, with no strip kept for a stamp. An enhanced
// metafile starts with a header record of type 1 and at least 88 bytes.
TEST(PictureExport, EnhancedMetafileTakesTheWholeFrame) {
  Export e;
  RectF drawnInto;
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(PictureToEnhancedMetafile(e.ps, e.gs, e.pictures, AntiAliased([&](DrawingSurface& s, const RectF& page) {
                                          drawnInto = page;
                                          s.LineF(24, 18, 946, 709);
                                        }),
                                        970, 727, bytes, e.error));
  EXPECT_EQ(drawnInto.Right, 970);
  EXPECT_EQ(drawnInto.Bottom, 727);
  ASSERT_GT(bytes.size(), 88u);
  EXPECT_EQ(U32(bytes, 0), 1u);  // the header record
  EXPECT_FALSE(e.gs.GDIMetafileOutput);
  // The buffer still holds the successful export, so this also shows that a failure empties it.
  EXPECT_FALSE(PictureToEnhancedMetafile(e.ps, e.gs, e.pictures, AntiAliased([](DrawingSurface&, const RectF&) {
                                           throw std::runtime_error("no font");
                                         }),
                                         970, 727, bytes, e.error));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(e.gs.GDIMetafileOutput);
}
