#include "drawing/core/ZoomTool.h"

#include <gtest/gtest.h>

#include "drawing/core/RecordingSurface.h"

namespace cambrel {
namespace {

// A box whose scaling puts x at pixel 10 x and y at pixel 500 - 100 y.
PictureBoxes BoxesWithAScaledBox() {
  PictureBoxes boxes(1, 2);
  TPlotScale s;
  s.Xorigin = 0, s.Xpixels = 500, s.LowestX = 0, s.ScaleX = 10, s.ExponentX = 0;
  s.Yorigin = 500, s.Ypixels = 500, s.LowestY = 0, s.ScaleY = 100, s.ExponentY = 0;
  boxes.Store(2, s);
  return boxes;
}

TEST(ZoomTool, ABandZoomsItsBoxAndLeavesItDue) {
  PictureBoxes boxes = BoxesWithAScaledBox();
  RedrawRequests redraw;
  ZoomTool zoom(boxes, 2, redraw, RubberBand(ClickWithinBothWays));
  BandRelease::Kind seen = BandRelease::Kind::Click;
  zoom.Released = [&](BandRelease::Kind k) { seen = k; };
  RecordingSurface over;
  zoom.Press({{100, 400}}, over);
  EXPECT_TRUE(zoom.Dragging());
  zoom.Drag({140, 300}, over);
  EXPECT_FALSE(over.Calls().empty());  // the band is shown while it is drawn
  zoom.Release({{140, 300}});
  EXPECT_FALSE(zoom.Dragging());
  EXPECT_EQ(seen, BandRelease::Kind::Zoom);
  EXPECT_FALSE(boxes.Automatic(2));
  EXPECT_DOUBLE_EQ(boxes.Requested(2).XMax, 14);
  EXPECT_TRUE(redraw.Due(2));
  EXPECT_FALSE(redraw.Due(1));
  EXPECT_EQ(redraw.Take(), std::set<int>{2});
  EXPECT_FALSE(redraw.AnyDue());

  // Another button returns the box to automatic ranges.
  zoom.Press({{100, 400}, MouseButton::Right}, over);
  zoom.Release({{140, 300}, MouseButton::Right});
  EXPECT_EQ(seen, BandRelease::Kind::OtherButton);
  EXPECT_TRUE(boxes.Automatic(2));
}

TEST(ZoomTool, NoBandWhileThePictureHasNothingToZoom) {
  PictureBoxes boxes = BoxesWithAScaledBox();
  RedrawRequests redraw;
  ZoomTool zoom(boxes, 2, redraw, RubberBand(ClickWithinBothWays), PictureCursor::Drag);
  zoom.Allowed = [] { return false; };
  RecordingSurface over;
  zoom.Press({{100, 400}}, over);
  EXPECT_FALSE(zoom.Dragging());
  zoom.Release({{140, 300}});
  EXPECT_FALSE(redraw.AnyDue());
  EXPECT_EQ(zoom.Cursor(), PictureCursor::Drag);
}

TEST(RedrawRequests, EveryPictureDueAndTheDrawNowHook) {
  RedrawRequests redraw;
  int drawn = 0;
  redraw.DrawNow();  // no hook: the requests wait for the end of the command
  redraw.DrawHook = [&] {
    ++drawn;
    redraw.Take();
  };
  redraw.DrawNow();
  EXPECT_EQ(drawn, 0);  // nothing due, nothing drawn
  redraw.Request(3);
  redraw.RequestAll();
  EXPECT_TRUE(redraw.Due(7));
  redraw.DrawNow();
  EXPECT_EQ(drawn, 1);
  EXPECT_FALSE(redraw.AnyDue());
}

TEST(ZoomTool, AWindowThatTakesTheReleaseGetsTheBandUnderWayAndTheBoxIsLeftToIt) {
  PictureBoxes boxes = BoxesWithAScaledBox();
  RedrawRequests redraw;
  ZoomTool zoom(boxes, 2, redraw, RubberBand(ClickWithinBothWays), PictureCursor::Drag);
  bool active = false;
  MouseButton button = MouseButton::Left;
  zoom.TakesRelease = [&](RubberBand& band, const PictureMouse& mouse) {
    active = band.Active();
    button = mouse.Button;
  };
  const bool automatic = boxes.Automatic(2);
  const double xMax = boxes.Requested(2).XMax;
  RecordingSurface over;
  zoom.Press({{100, 400}, MouseButton::Middle}, over);
  zoom.Drag({140, 300}, over);
  zoom.Release({{140, 300}, MouseButton::Middle});
  EXPECT_TRUE(active);
  EXPECT_EQ(button, MouseButton::Middle);
  EXPECT_FALSE(zoom.Dragging());
  EXPECT_EQ(boxes.Automatic(2), automatic);
  EXPECT_EQ(boxes.Requested(2).XMax, xMax);
  EXPECT_FALSE(redraw.AnyDue());
  // Without a band under way there is nothing to hand on.
  active = true;
  zoom.Release({{140, 300}});
  EXPECT_TRUE(active);
  EXPECT_EQ(button, MouseButton::Middle);
}

}  // namespace
}  // namespace cambrel
