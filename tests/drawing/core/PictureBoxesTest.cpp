/*
 * Checks the store that keeps a scaling and a requested range for each numbered picture box. A box
 * is either automatic, so its next drawing gets a zero range and finds its own limits, or it has a
 * range that PrepareDrawing restores with the stored scaling. Request and a zooming band end the
 * automatic state; Reset and a release of another button bring it back. Boxes do not influence
 * each other.
 */
#include "drawing/core/PictureBoxes.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace cambrel;

namespace {

// The shift makes two stored scales differ in ScaleX and min_x, so a mixed-up slot is noticed.
TPlotScale Drawn(double shift) {
  TPlotScale s;
  s.Xorigin = 40, s.Yorigin = 500, s.ScaleX = 12.5 + shift, s.ExponentY = 3;
  s.min_x = 1 + shift, s.max_x = 9, s.min_y = 2, s.max_y = 4;
  return s;
}

}  // namespace

// Box numbers run from the first to the last constructor argument, both included: 2 to 4 exist, 1
// and 5 throw. The requested range is part of the stored scale, so box 3 reports 1 + 1 = 2 as its
// XMin.
TEST(PictureBoxes, EachBoxKeepsTheScalingOfItsLastDrawing) {
  PictureBoxes boxes(2, 4);
  boxes.Store(2, Drawn(0));
  boxes.Store(3, Drawn(1));
  TPlotScale ps;
  boxes.Restore(2, ps);
  EXPECT_EQ(ps.ScaleX, 12.5);
  EXPECT_EQ(ps.min_x, 1);
  EXPECT_EQ(ps.ExponentY, 3);
  boxes.Restore(3, ps);
  EXPECT_EQ(ps.ScaleX, 13.5);
  EXPECT_EQ(boxes.Requested(3).XMin, 2);
  for (int box : {1, 5})
    EXPECT_THROW(boxes.Slot(box), std::out_of_range) << box;
  EXPECT_THROW(boxes.Reset(5), std::out_of_range);
}

// The two modes differ in when the automatic flag ends: ForOneDrawing uses it up in
// PrepareDrawing, UntilRequested keeps it until a range is requested.
TEST(PictureBoxes, ResetRequestAndTheAutomaticFlag) {
  struct Case {
    AutomaticRanges kept;
    bool automaticAfterOneDrawing;
  };
  for (auto [kept, automaticAfterOneDrawing] :
       {Case{AutomaticRanges::ForOneDrawing, false}, Case{AutomaticRanges::UntilRequested, true}}) {
    PictureBoxes boxes(1, 2, kept);
    EXPECT_TRUE(boxes.Automatic(1));
    boxes.Store(1, Drawn(0));
    TPlotScale ps = Drawn(3);
    // An automatic box zeroes only the range in the plot state. ScaleX stays at 12.5 + 3 = 15.5
    // and is not taken from the slot, which holds 12.5.
    boxes.PrepareDrawing(1, ps);
    EXPECT_TRUE(PlotRange({ps.min_x, ps.max_x, ps.min_y, ps.max_y}).Automatic());
    EXPECT_EQ(ps.ScaleX, 15.5);  // the scaling is the drawing's to set
    EXPECT_EQ(boxes.Automatic(1), automaticAfterOneDrawing);

    boxes.Request(1, {5, 6, 7, 8});
    EXPECT_FALSE(boxes.Automatic(1));
    boxes.PrepareDrawing(1, ps);
    EXPECT_EQ(ps.min_x, 5);
    EXPECT_EQ(ps.max_y, 8);
    EXPECT_EQ(ps.ScaleX, 12.5);  // restored with the slot

    // Box 2 gets a range of its own to show that Reset touches one box and ResetAll both.
    boxes.Request(2, {1, 2, 3, 4});
    boxes.Reset(1);
    EXPECT_TRUE(boxes.Automatic(1));
    EXPECT_TRUE(boxes.Requested(1).Automatic());
    EXPECT_FALSE(boxes.Automatic(2));
    boxes.ResetAll();
    EXPECT_TRUE(boxes.Automatic(2));
  }
}

TEST(PictureBoxes, ABoxMayKeepItsAutomaticRangesLongerThanTheOthers) {
  PictureBoxes boxes(1, 2);
  boxes.SetAutomaticRanges(2, AutomaticRanges::UntilRequested);
  TPlotScale ps;
  // Two rounds are needed: the second shows that box 2 is still automatic after more than one
  // drawing.
  for (int drawing = 0; drawing < 2; ++drawing) {
    boxes.PrepareDrawing(1, ps);
    boxes.PrepareDrawing(2, ps);
  }
  EXPECT_FALSE(boxes.Automatic(1));
  EXPECT_TRUE(boxes.Automatic(2));
  EXPECT_THROW(boxes.SetAutomaticRanges(3, AutomaticRanges::UntilRequested), std::out_of_range);
}

// From (100, 400) to (140, 300) the band covers x 100 / 10 = 10 to 14 and y (500 - 400) / 100 = 1
// to 2, which becomes the requested range. Moving 10 pixels both ways is still a click and keeps
// 2..3 by 4..5. Any release ends the band, whatever it turns out to be.
TEST(PictureBoxes, ABandZoomsTheBoxAnotherButtonResetsItAClickKeepsIt) {
  using K = BandRelease::Kind;
  struct Case {
    TPoint to;
    bool left;
    K kind;
    bool automatic;
    PlotRange requested;
  };
  // The box shows 2..3 over 4..5 before the release; its scaling puts x at
  // pixel 10 x and y at pixel 500 - 100 y.
  for (auto [to, left, kind, automatic, requested] :
       {Case{{140, 300}, true, K::Zoom, false, {10, 14, 1, 2}}, Case{{110, 390}, true, K::Click, false, {2, 3, 4, 5}},
        Case{{140, 300}, false, K::OtherButton, true, {0, 0, 0, 0}}}) {
    PictureBoxes boxes(1, 2);
    TPlotScale s = Drawn(0);
    s.Xorigin = 0, s.LowestX = 0, s.ScaleX = 10, s.ExponentX = 0;
    s.LowestY = 0, s.ScaleY = 100, s.ExponentY = 0;
    // Store comes before Request because it also overwrites the slot's range.
    boxes.Store(2, s);
    boxes.Request(2, {2, 3, 4, 5});
    RubberBand band(ClickWithinBothWays);
    band.Begin({100, 400});
    EXPECT_EQ(boxes.ApplyBand(2, band, to, left), kind) << to.x;
    EXPECT_FALSE(band.Active());
    EXPECT_EQ(boxes.Automatic(2), automatic) << to.x;
    const PlotRange r = boxes.Requested(2);
    EXPECT_DOUBLE_EQ(r.XMin, requested.XMin) << to.x;
    EXPECT_DOUBLE_EQ(r.XMax, requested.XMax) << to.x;
    EXPECT_DOUBLE_EQ(r.YMin, requested.YMin) << to.x;
    EXPECT_DOUBLE_EQ(r.YMax, requested.YMax) << to.x;
    EXPECT_TRUE(boxes.Automatic(1));  // the other box is left alone
  }
}
