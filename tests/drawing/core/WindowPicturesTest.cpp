#include "drawing/core/WindowPictures.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <stdexcept>

using namespace cambrel;

namespace {

TPlotScale Drawn(double shift) {
  TPlotScale s;
  s.Xorigin = 40, s.Yorigin = 500, s.ScaleX = 12.5 + shift, s.ExponentY = 3;
  s.min_x = 1 + shift, s.max_x = 9, s.min_y = 2, s.max_y = 4;
  return s;
}

}  // namespace

TEST(WindowPictures, EachPictureKeepsTheScalingOfItsLastDrawing) {
  WindowPictures boxes(2, 4);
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

TEST(WindowPictures, ResetRequestAndTheAutomaticFlag) {
  struct Case {
    AutomaticRanges kept;
    bool automaticAfterOneDrawing;
  };
  for (auto [kept, automaticAfterOneDrawing] :
       {Case{AutomaticRanges::ForOneDrawing, false}, Case{AutomaticRanges::UntilRequested, true}}) {
    WindowPictures boxes(1, 2, kept);
    EXPECT_TRUE(boxes.Automatic(1));
    boxes.Store(1, Drawn(0));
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

TEST(WindowPictures, APictureMayKeepItsAutomaticRangesLongerThanTheOthers) {
  WindowPictures boxes(1, 2);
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

TEST(WindowPictures, ABandZoomsThePictureAnotherButtonResetsItAClickKeepsIt) {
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
    WindowPictures boxes(1, 2);
    TPlotScale s = Drawn(0);
    s.Xorigin = 0, s.LowestX = 0, s.ScaleX = 10, s.ExponentX = 0;
    s.LowestY = 0, s.ScaleY = 100, s.ExponentY = 0;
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

TEST(WindowPictures, WhatIsDueEveryPictureDueAndTheDrawNowHook) {
  WindowPictures pictures(2, 7);
  int drawn = 0;
  pictures.DrawNow();  // no hook: the marks wait for the end of the command
  pictures.DrawHook = [&] {
    ++drawn;
    pictures.TakeDue();
  };
  pictures.DrawNow();
  EXPECT_EQ(drawn, 0);  // nothing due, nothing drawn
  pictures.MarkDue(3);
  pictures.MarkDue(5);
  EXPECT_TRUE(pictures.Due(3) && pictures.Due(5) && !pictures.Due(4));
  EXPECT_EQ(pictures.TakeDue(), (std::set<int>{3, 5}));
  EXPECT_FALSE(pictures.AnyDue());
  pictures.MarkDue(3);
  pictures.MarkAllDue();
  EXPECT_TRUE(pictures.Due(7));
  pictures.DrawNow();
  EXPECT_EQ(drawn, 1);
  EXPECT_FALSE(pictures.AnyDue());
  pictures.MarkDue(4);
  pictures.ClearDue();
  EXPECT_FALSE(pictures.AnyDue());
  // A number that is not one of the window's pictures.
  EXPECT_THROW(pictures.MarkDue(8), std::out_of_range);
  EXPECT_THROW(pictures.MarkDue(1), std::out_of_range);
}

namespace {

// A tool that counts its switches and has a gesture under way until it is
// switched out.
class CountingTool : public PictureTool {
 public:
  void Press(const PictureMouse&, DrawingSurface&) override { dragging = true; }
  bool Dragging() const override { return dragging; }
  void Drag(TPoint, DrawingSurface&) override {}
  void Release(const PictureMouse&) override { dragging = false; }
  void Activate() override { ++activated; }
  void Deactivate() override {
    ++deactivated;
    dragging = false;
  }
  bool dragging = false;
  int activated = 0, deactivated = 0;
};

}  // namespace

// Each picture's mouse goes to a tool of its own, or to the one the window's
// mode chooses; after each step the tool switched out is told so (and ends
// its gesture), the one switched in too.
// With every picture due, TakeDue names none: the window draws every picture
// it shows, and a picture of the logic's that it does not show, marked
// besides, is no error. Otherwise it names exactly the pictures marked. Any
// sequence of marks.
TEST(WindowPictures, TakeDueNamesThePicturesMarkedAndNoneWhenAllAreDue) {
  std::mt19937 random(5);
  for (int round = 0; round < 500; ++round) {
    WindowPictures pictures(3, 9);
    std::set<int> marked;
    bool all = false;
    const int marks = std::uniform_int_distribution<int>(0, 6)(random);
    for (int k = 0; k < marks; ++k) {
      const int n = std::uniform_int_distribution<int>(2, 9)(random);  // 2: everything
      if (n < 3) {
        pictures.MarkAllDue();
        all = true;
      } else {
        pictures.MarkDue(n);
        marked.insert(n);
      }
    }
    SCOPED_TRACE(testing::Message() << "round " << round << (all ? ", all due" : ""));
    EXPECT_EQ(pictures.AllDue(), all);
    EXPECT_EQ(pictures.AnyDue(), all || !marked.empty());
    for (int n = 3; n <= 9; ++n) EXPECT_EQ(pictures.Due(n), all || marked.count(n) > 0) << n;
    EXPECT_EQ(pictures.TakeDue(), all ? std::set<int>{} : marked);
    EXPECT_FALSE(pictures.AnyDue());
    EXPECT_FALSE(pictures.AllDue());
    EXPECT_EQ(pictures.TakeDue(), std::set<int>{});  // nothing is left over
  }
}

TEST(WindowPictures, ThePictureTakesTheToolOfTheModeAndTheToolSwitchedOutEndsItsGesture) {
  WindowPictures pictures(1, 3);
  CountingTool zoom, point, band;
  bool working = false;
  pictures.UseTool(1, [&]() -> PictureTool& { return working ? point : zoom; });
  pictures.UseTool(2, band);
  EXPECT_EQ(pictures.Tool(1), &zoom);
  EXPECT_EQ(pictures.Tool(2), &band);
  EXPECT_EQ(pictures.Tool(3), nullptr);  // no mouse
  EXPECT_EQ(pictures.SwitchTools(), (std::vector<int>{1, 2}));
  EXPECT_EQ(zoom.activated, 1);
  EXPECT_TRUE(pictures.SwitchTools().empty());

  zoom.dragging = true;
  working = true;
  EXPECT_EQ(pictures.Tool(1), &point);  // asked at once
  EXPECT_EQ(pictures.SwitchTools(), std::vector<int>{1});
  EXPECT_EQ(zoom.deactivated, 1);
  EXPECT_FALSE(zoom.dragging);
  EXPECT_EQ(point.activated, 1);
  EXPECT_EQ(band.activated, 1);
  EXPECT_EQ(band.deactivated, 0);
}
