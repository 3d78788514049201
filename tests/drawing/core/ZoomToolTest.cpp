/*
 * Drives a ZoomTool with press, drag and release events in pixels and checks what it leaves in the
 * WindowPictures it was given. The scale of picture 2 is stored first, because the tool needs it
 * to turn the band's pixels into axis ranges. A zoom or a return to automatic ranges marks the
 * picture as due for drawing, while a click, a refused press or a dropped band leaves it alone.
 * The callbacks Released, Allowed and TakesRelease let a window observe or take over single steps.
 */
#include "drawing/core/ZoomTool.h"

#include <gtest/gtest.h>

#include "drawing/core/RecordingSurface.h"

namespace cambrel {
namespace {

// Picture 2 scaled so that x is at pixel 10 x and y at pixel 500 - 100 y.
void ScalePictureTwo(WindowPictures& pictures) {
  TPlotScale s;
  s.Xorigin = 0, s.Xpixels = 500, s.LowestX = 0, s.ScaleX = 10, s.ExponentX = 0;
  // Pixels grow downwards while y grows upwards, so the origin is the bottom edge: pixel 400 is y
  // = 1 and pixel 300 is y = 2.
  s.Yorigin = 500, s.Ypixels = 500, s.LowestY = 0, s.ScaleY = 100, s.ExponentY = 0;
  pictures.Store(2, s);
}

TEST(ZoomTool, ABandZoomsItsPictureAndLeavesItDueAClickNothing) {
  WindowPictures pictures(1, 2);
  ScalePictureTwo(pictures);
  ZoomTool zoom(pictures, 2, RubberBand(ClickWithinBothWays));
  // Starts with a value other than the one expected, so that Zoom below can only have come from
  // the callback.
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
  EXPECT_FALSE(pictures.Automatic(2));
  // The band's right edge at pixel 140 is x = 140 / 10 = 14.
  EXPECT_DOUBLE_EQ(pictures.Requested(2).XMax, 14);
  EXPECT_TRUE(pictures.Due(2));
  EXPECT_FALSE(pictures.Due(1));
  // Taking the due pictures also clears them, as the next check shows.
  EXPECT_EQ(pictures.TakeDue(), std::set<int>{2});
  EXPECT_FALSE(pictures.AnyDue());

  // A click keeps the ranges, and nothing is drawn anew.
  zoom.Press({{100, 400}}, over);
  // Five pixels in both directions still count as a click under ClickWithinBothWays.
  zoom.Release({{105, 405}});
  EXPECT_EQ(seen, BandRelease::Kind::Click);
  EXPECT_FALSE(pictures.AnyDue());

  // Another button returns the picture to automatic ranges.
  zoom.Press({{100, 400}, MouseButton::Right}, over);
  // The same movement zoomed with the left button; here the button decides and the size of the
  // band does not matter.
  zoom.Release({{140, 300}, MouseButton::Right});
  EXPECT_EQ(seen, BandRelease::Kind::OtherButton);
  EXPECT_TRUE(pictures.Automatic(2));
  EXPECT_TRUE(pictures.Due(2));
}

TEST(ZoomTool, NoBandWhileThePictureHasNothingToZoom) {
  WindowPictures pictures(1, 2);
  ScalePictureTwo(pictures);
  ZoomTool zoom(pictures, 2, RubberBand(ClickWithinBothWays), PictureCursor::Drag);
  // Refuses the press, so no band begins and the release further down has nothing to act on.
  zoom.Allowed = [] { return false; };
  RecordingSurface over;
  zoom.Press({{100, 400}}, over);
  EXPECT_FALSE(zoom.Dragging());
  zoom.Release({{140, 300}});
  EXPECT_FALSE(pictures.AnyDue());
  EXPECT_EQ(zoom.Cursor(), PictureCursor::Drag);
}

TEST(ZoomTool, SwitchedOutItDropsItsBand) {
  WindowPictures pictures(1, 2);
  ScalePictureTwo(pictures);
  ZoomTool zoom(pictures, 2, RubberBand(ClickWithinBothWays));
  RecordingSurface over;
  zoom.Press({{100, 400}}, over);
  zoom.Drag({140, 300}, over);
  zoom.Deactivate();
  EXPECT_FALSE(zoom.Dragging());
  // The release still arrives after the tool was switched out, and without a band it must not
  // zoom.
  zoom.Release({{140, 300}});
  EXPECT_TRUE(pictures.Automatic(2));
  EXPECT_FALSE(pictures.AnyDue());
}

TEST(ZoomTool, AWindowThatTakesTheReleaseGetsTheBandUnderWayAndThePictureIsLeftToIt) {
  WindowPictures pictures(1, 2);
  ScalePictureTwo(pictures);
  ZoomTool zoom(pictures, 2, RubberBand(ClickWithinBothWays), PictureCursor::Drag);
  bool active = false;
  MouseButton button = MouseButton::Left;
  // The handler sees the band while it is still active. The tool ends the band itself afterwards
  // and leaves the ranges and the due marks to the window.
  zoom.TakesRelease = [&](RubberBand& band, const PictureMouse& mouse) {
    active = band.Active();
    button = mouse.Button;
  };
  // Noted before the press, so the comparison below holds whatever ranges the picture starts with.
  const bool automatic = pictures.Automatic(2);
  const double xMax = pictures.Requested(2).XMax;
  RecordingSurface over;
  zoom.Press({{100, 400}, MouseButton::Middle}, over);
  zoom.Drag({140, 300}, over);
  zoom.Release({{140, 300}, MouseButton::Middle});
  EXPECT_TRUE(active);
  EXPECT_EQ(button, MouseButton::Middle);
  EXPECT_FALSE(zoom.Dragging());
  EXPECT_EQ(pictures.Automatic(2), automatic);
  EXPECT_EQ(pictures.Requested(2).XMax, xMax);
  EXPECT_FALSE(pictures.AnyDue());
  // Without a band under way there is nothing to hand on.
  active = true;
  // Released with the left button on purpose: had the handler been called, button would no longer
  // be Middle.
  zoom.Release({{140, 300}});
  EXPECT_TRUE(active);
  EXPECT_EQ(button, MouseButton::Middle);
}

}  // namespace
}  // namespace cambrel
