#include "drawing/core/FreePlace.h"

#include <gtest/gtest.h>

#include "drawing/core/MarkedText.h"
#include "drawing/core/PictureLabels.h"
#include "drawing/core/RecordingSurface.h"

using namespace cambrel;

// A label alone (no picture open) goes where it lies on the page, within
// the clip in force, over no text.
TEST(FreePlace, ALabelIsWrittenInsideThePageAndTheClipOverNoText) {
  struct Case {
    TextBox box;  // where the label would cover
    bool clipped;
    bool written;
  };
  for (const Case& c : {Case{{10, 10, 40, 20}, false, true}, Case{{70, 55, 90, 65}, false, false},  // on the text
                        Case{{80, 50, 100, 60}, false, true},                                        // beside it
                        Case{{190, 10, 210, 20}, false, false},                                      // across the edge
                        Case{{90, 10, 110, 20}, true, false}, Case{{10, 10, 40, 20}, true, true}}) {
    RecordingSurface s;
    TPlotState ps;
    ps.PageArea = {0, 0, 200, 100};
    ps.TextBoxes = {{50, 50, 80, 60}};
    if (c.clipped) s.SetClipRect(0, 0, 100, 100);
    LabelToPlace l;
    l.Text = "0.5";
    l.Spots = {{11, 10, c.box.Left, c.box.Bottom, 0, 0}};
    l.CoverAt = [&c](const LabelSpot&) { return TextCover::Upright(c.box); };
    l.WriteAt = [&](const LabelSpot&) { ps.TextBoxes.push_back(c.box); };
    EXPECT_EQ(PlaceLabel(s, ps, l), c.written) << c.box.Left;
  }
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
