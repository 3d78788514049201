/*
 * Checks how a mouse drag becomes a zoom window, a click or another button's release, and how the
 * band is drawn on the way. A gesture runs from Begin through any number of Drag calls to Release,
 * which turns the two device corners into plot ranges by the given scale. The first two tests
 * judge only the release, through the helper Band, and the last one reads the rectangles from a
 * recording surface.
 */
#include "drawing/core/RubberBand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/core/PlotScale.h"
#include "drawing/core/RecordingSurface.h"

using namespace cambrel;

namespace {

// 10 pixels a unit both ways from the device point (100, 600).
TPlotScale Scale() {
  TPlotScale s;
  s.Xorigin = 100, s.Yorigin = 600, s.ScaleX = 10, s.ScaleY = 10;
  return s;
}

// Release takes the end point as its own argument, so no Drag is needed before it.
BandRelease Band(BandClickRule rule, TPoint from, TPoint to, bool left = true) {
  RubberBand band(rule);
  band.Begin(from);
  return band.Release(Scale(), to, left);
}

}  // namespace

TEST(RubberBand, TheClickRuleDecidesWhichReleasesZoom) {
  using K = BandRelease::Kind;
  struct Case {
    BandClickRule rule;
    TPoint to;
    bool left;
    K result;
  };
  // With the start at 200, an end at 220 is 20 pixels away and still short, while 221 and 179 are
  // both 21 away and long enough. The limit lies between them in either direction.
  const TPoint from{200, 200};
  for (auto [rule, to, left, result] : {
           Case{ClickWithinBothWays, {221, 202}, true, K::Zoom},    // flat: 21 x 2
           Case{ClickWithinBothWays, {202, 179}, true, K::Zoom},    // tall: 2 x 21
           Case{ClickWithinBothWays, {220, 220}, true, K::Click},   // 20 x 20
           Case{ClickWithinBothWays, {300, 300}, false, K::OtherButton},
           Case{ClickWithinEitherWay, {221, 202}, true, K::Click},  // one side short is a click
           Case{ClickWithinEitherWay, {220, 300}, true, K::Click},
           Case{ClickWithinEitherWay, {221, 221}, true, K::Zoom},
           Case{ClickWithinEitherWay, {179, 179}, true, K::Zoom},
           Case{ClickWithinEitherWay, {300, 300}, false, K::OtherButton},
       }) {
    const BandRelease r = Band(rule, from, to, left);
    EXPECT_EQ(r.Result, result) << rule.EitherWay << " " << to.x << "," << to.y << " " << left;
    // A release that does not zoom carries automatic ranges, never a half-built window.
    if (r.Result != K::Zoom) {
      EXPECT_TRUE(r.Ranges.Automatic());
    }
  }
}

TEST(RubberBand, BothDragDirectionsGiveTheSameWindow) {
  // By the scale, x is (device x - 100) / 10 and y is (600 - device y) / 10, so the corners are
  // (5, 5) and (15, 25). Device y grows downwards, hence the larger device y gives YMin.
  const BandRelease down = Band(ClickWithinBothWays, {150, 550}, {250, 350});
  const BandRelease up = Band(ClickWithinBothWays, {250, 350}, {150, 550});
  const BandRelease flat = Band(ClickWithinBothWays, {121, 300}, {100, 302});
  for (const BandRelease& r : {down, up}) {
    ASSERT_EQ(r.Result, BandRelease::Kind::Zoom);
    EXPECT_DOUBLE_EQ(r.Ranges.XMin, 5);  // device x 150 is 5 units right of the origin
    EXPECT_DOUBLE_EQ(r.Ranges.XMax, 15);
    EXPECT_DOUBLE_EQ(r.Ranges.YMin, 5);  // device y 550 is 5 units above it
    EXPECT_DOUBLE_EQ(r.Ranges.YMax, 25);
  }
  ASSERT_EQ(flat.Result, BandRelease::Kind::Zoom);
  // 21 pixels over 10 a unit make 2.1, and 2 pixels make 0.2. These are differences of rounded
  // values, so they are compared with a tolerance.
  EXPECT_NEAR(flat.Ranges.XMax - flat.Ranges.XMin, 2.1, 1e-12);
  EXPECT_NEAR(flat.Ranges.YMax - flat.Ranges.YMin, 0.2, 1e-12);
}

TEST(RubberBand, EachMoveErasesTheLastRectangleInTheNotXorMode) {
  RubberBand band(ClickWithinBothWays, 0xFF0000, 2);
  RecordingSurface s;
  band.Drag(s, {50, 50});  // no band yet
  EXPECT_EQ(s.Size(), 0u);
  band.Begin({10, 20});
  band.Drag(s, {30, 40});
  band.Drag(s, {35, 45});
  // Drawing a rectangle twice in NotXor mode restores the pixels below it, so each move draws the
  // old one again and then the new one. The first move erases an empty rectangle at the start
  // point, which spares it a case of its own.
  const std::vector<std::string> rectangles = s.Lines({RecordingSurface::Kind::Rectangle});
  EXPECT_EQ(rectangles, (std::vector<std::string>{"Rectangle 10,20,10,20", "Rectangle 10,20,30,40",
                                                    "Rectangle 10,20,30,40", "Rectangle 10,20,35,45"}));
  // The mode is back to Copy after a move, or later drawing would be mixed with the pixels already
  // there.
  EXPECT_EQ(s.CurrentPenMode(), PenMode::Copy);
  EXPECT_EQ(s.PenColor(), 0xFF0000u);
  EXPECT_EQ(s.PenWidth(), 2);
  EXPECT_EQ(s.Lines({RecordingSurface::Kind::PenMode}).front(), "PenMode NotXor");
  EXPECT_EQ(band.MovePt().x, 35);
  // The release ends the band: a second one, or a move, does nothing.
  band.Release(Scale(), {35, 45}, true);
  EXPECT_FALSE(band.Active());
  // From (10, 20) this would be 290 by 280 pixels, a zoom if the band were still active.
  EXPECT_EQ(band.Release(Scale(), {300, 300}, true).Result, BandRelease::Kind::Click);
}
