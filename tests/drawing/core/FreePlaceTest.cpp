#include "drawing/core/FreePlace.h"

#include <gtest/gtest.h>

#include "drawing/core/MarkedText.h"
#include "drawing/core/PictureLabels.h"
#include "drawing/core/RecordingSurface.h"

using namespace cambrel;

TEST(FreePlace, InsideThePageAndTheClipOverNoText) {
  RecordingSurface s;
  TPlotState ps;
  ps.PageArea = {0, 0, 200, 100};
  ps.TextBoxes = {{50, 50, 80, 60}};
  struct Case {
    TextBox box;
    bool free;
  };
  for (const Case& c : {Case{{10, 10, 40, 20}, true}, Case{{70, 55, 90, 65}, false},  // on the text
                        Case{{80, 50, 100, 60}, true},                                // beside it
                        Case{{190, 10, 210, 20}, false},                              // across the edge
                        Case{{}, false}})
    EXPECT_EQ(IsFreePlace(s, ps, c.box), c.free) << c.box.Left;
  s.SetClipRect(0, 0, 100, 100);
  EXPECT_FALSE(IsFreePlace(s, ps, TextBox{90, 10, 110, 20}));
  EXPECT_TRUE(IsFreePlace(s, ps, TextBox{10, 10, 40, 20}));
  s.ResetClip();
  ps.PageArea = {};  // no page laid out: no bounds
  EXPECT_TRUE(IsFreePlace(s, ps, TextBox{190, 10, 210, 20}));
}

TEST(FreePlace, MovesABoxInsideWhereItFits) {
  const TextBox frame{0, 0, 100, 50};
  struct Case {
    TextBox box;
    double dx, dy;
  };
  for (const Case& c : {Case{{10, 10, 20, 20}, 0, 0}, Case{{95, 10, 110, 20}, -10, 0}, Case{{-5, 45, 5, 55}, 5, -5},
                        Case{{-10, 10, 120, 20}, 0, 0}})  // wider than the frame: stays
  {
    double dx = 1, dy = 1;
    MoveInside(frame, c.box, dx, dy);
    EXPECT_DOUBLE_EQ(dx, c.dx) << c.box.Left;
    EXPECT_DOUBLE_EQ(dy, c.dy) << c.box.Left;
  }
}

TEST(FreePlace, ALabelIsLeftOutOverAnyTextOfThePageOrMovedInsideAtItsEdge) {
  RecordingSurface s;
  TPlotState ps;
  ps.PageArea = {0, 0, 400, 300};
  WriteString(s, ps, TLogFont(), 11, 20, 100, 100, 0, 0, "Isentropic Efficiency Contours");
  ASSERT_EQ(ps.TextBoxes.size(), 1u);
  // On the heading: left out, and nothing written.
  const std::size_t calls = s.Size();
  EXPECT_FALSE(WriteLabelClear(s, ps, TLogFont(), 12, 12, 110, 95, 0, 0, "1.05"));
  EXPECT_EQ(s.Size(), calls);
  // Beyond the right edge: moved back onto the page.
  EXPECT_TRUE(WriteLabelInside(s, ps, TLogFont(), 12, 12, 390, 200, 0, 0, "H/N\xB2 @ Min Loss"));
  EXPECT_LE(ps.TextBoxes.back().Right, 400);
  EXPECT_EQ(ps.TextBoxes.size(), 2u);
}
