#include "drawing/core/GDIMovableText.h"

#include <gtest/gtest.h>

#include "GDITestContext.h"

using namespace cambrel;
using K = RecordingSurface::Kind;
using Texts = std::vector<std::string>;

namespace {

// World units equal device units in x; y grows upwards from device y 1000.
void UnitScale(test::GDITestContext& t) {
  t.ps.Xorigin = 0, t.ps.Xpixels = 400, t.ps.ScaleX = 1, t.ps.LowestX = 0;
  t.ps.Yorigin = 1000, t.ps.Ypixels = 300, t.ps.ScaleY = 1, t.ps.LowestY = 0;
}

}  // namespace

TEST(GDIMovableText, LabelBeyondTheLineEndAndItsLeaderWhenShifted) {
  // A line running right from (100, 200): the label "abc" (15 x 10) ends
  // 0.02 x 400 = 8 left of it, centred on the line.
  test::GDITestContext t;
  UnitScale(t);
  TTextPosition e;
  GDIMovableNumber(t.g, e, 18, 100, 200, 1000, 0, 10, true, true, "abc");
  EXPECT_EQ(e.Corners[0].x, 77);
  EXPECT_EQ(e.Corners[0].y, 195);
  EXPECT_EQ(e.Corners[1].y, 205);
  EXPECT_EQ(e.Corners[2].x, 92);
  EXPECT_EQ(e.Corners[3].x, 92);
  EXPECT_EQ(e.x_, 77);
  EXPECT_EQ(e.y_, 805);
  EXPECT_EQ(e.d_x, 15);
  EXPECT_EQ(e.d_y, 0);
  EXPECT_EQ(e.l_o, 18);
  EXPECT_EQ(e.text, "abc");
  EXPECT_EQ(t.surface.Size(), 0u);  // no leader, no text: only the box

  // Moved 40 left: the box's near end is 48 away, beyond 1.2 x 8.
  e.xPxlShift = -0.1;
  GDIMovableNumber(t.g, e, 18, 100, 200, 1000, 0, 10, true, true, "abc");
  EXPECT_EQ(e.Corners[0].x, 37);
  EXPECT_EQ(e.x_, 77);  // the reference point does not move
  EXPECT_EQ(t.Lines({K::PenColor, K::LineF, K::EllipseF}),
            (Texts{"PenColor 8421504", "LineF 100,200,52,200", "EllipseF 98,198,102,202"}));

  // The text goes into the box, turned along it.
  t.surface.Clear();
  GDIWriteMovableText(t.g, e, "abc", 0xFF);
  EXPECT_EQ(t.Lines({K::TextOutF}), Texts{"TextOutF 37,195 0 10 \"abc\""});
}

TEST(GDIMovableText, EmptyTextAndLabelsWithoutOffset) {
  test::GDITestContext t;
  UnitScale(t);
  TTextPosition e;
  e.text = "old";
  GDIMovableNumber(t.g, e, 18, 100, 200, 1000, 0, 10, true, true, "");
  EXPECT_EQ(e.text, "old");

  // Without offset the box stands at the point itself; anchor and text are
  // not recorded and no leader is drawn.
  GDIMovableNumber(t.g, e, 13, 100, 200, 0, 0, 10, false, false, "mid");
  EXPECT_EQ(e.Corners[0].x, 100);
  EXPECT_EQ(e.Corners[0].y, 200);
  EXPECT_EQ(e.text, "old");
  EXPECT_EQ(t.surface.Size(), 0u);
}
