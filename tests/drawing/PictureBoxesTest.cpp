/*
 * Checks that PictureBoxes keeps a separate scaling for each numbered box and decides whether a
 * drawing finds its ranges automatically or takes requested ones. Store saves the scale of a
 * finished drawing, and Restore or PrepareDrawing loads it for the next. Request fixes the ranges
 * and ends automatic ranging, which Reset and ResetAll bring back.
 */
#include "drawing/core/PictureBoxes.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace cambrel;

namespace {

// The shift tells drawings apart: Drawn(1) has ScaleX 13.5 and min_x 2, while the y range stays 2
// to 4.
TPlotScale Drawn(double shift) {
  TPlotScale s;
  s.Xorigin = 40, s.Yorigin = 500, s.ScaleX = 12.5 + shift, s.ExponentY = 3;
  s.min_x = 1 + shift, s.max_x = 9, s.min_y = 2, s.max_y = 4;
  return s;
}

}  // namespace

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
  // Both constructor numbers are valid boxes, so boxes 2 to 4 exist and their neighbours 1 and 5
  // must throw.
  for (int box : {1, 5})
    EXPECT_THROW(boxes.Slot(box), std::out_of_range) << box;
  EXPECT_THROW(boxes.Reset(5), std::out_of_range);
}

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
    // Its ScaleX of 15.5 differs from the stored 12.5, so the checks below can tell a scale left
    // alone from a restored one.
    TPlotScale ps = Drawn(3);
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
  for (int drawing = 0; drawing < 2; ++drawing) {
    boxes.PrepareDrawing(1, ps);
    boxes.PrepareDrawing(2, ps);
  }
  EXPECT_FALSE(boxes.Automatic(1));
  EXPECT_TRUE(boxes.Automatic(2));
  EXPECT_THROW(boxes.SetAutomaticRanges(3, AutomaticRanges::UntilRequested), std::out_of_range);
}
