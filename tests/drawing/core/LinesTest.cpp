/*
 * Checks line drawing in device coordinates: rounding, pen styles, dash spacing and clipping to
 * the plot area. The drawing helpers have two outputs chosen by the plot state. While
 * RecordPlotCommands is on they append text commands to PlotCommandList, and otherwise they act on
 * the canvas, so a test picks the mode first and then compares exact command lists or the calls
 * kept by the RecordingSurface. The clipping functions draw nothing; they take the plot edges from
 * a TPlotScale, change the end points in place and report whether part of the segment is visible.
 */
#include "drawing/core/Lines.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/core/RecordingSurface.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;

TPlotState Recording() {
  TPlotState ps;
  ps.RecordPlotCommands = true;
  return ps;
}

// Plot area x 100..500, y 200..500.
TPlotScale Plot() {
  TPlotScale s;
  // Yorigin is the bottom edge, because device y grows downwards: the top edge is 500 - 300 = 200.
  s.Xorigin = 100, s.Xpixels = 400, s.Yorigin = 500, s.Ypixels = 300;
  return s;
}

}  // namespace

TEST(Lines, DrawLineRoundsHalfToEven) {
  TPlotState ps = Recording();
  RecordingSurface canvas;
  DrawLine(canvas, ps, 10.5, 20.5, 30.5, 39.5);
  EXPECT_EQ(ps.PlotCommandList, (Texts{"MT:10;20", "LT:30;40"}));
  EXPECT_EQ(canvas.Size(), 0u);

  ps.RecordPlotCommands = false;
  DrawLine(canvas, ps, 1.5, 2.5, 3, 4);
  EXPECT_EQ(canvas.Lines(), (Texts{"MoveTo 2,2", "LineTo 3,4"}));
  EXPECT_EQ(canvas.PenPos().x, 3);
}

TEST(Lines, PenStyleIsSetOrRecorded) {
  TPlotState ps = Recording();
  RecordingSurface canvas;
  for (PenStyle style : {PenStyle::Dot, PenStyle::Dash, PenStyle::Solid}) PlotPenStyle(canvas, ps, style);
  EXPECT_EQ(ps.PlotCommandList, (Texts{"PS:psDot", "PS:psDash", "PS:psSolid"}));
  EXPECT_EQ(canvas.CurrentPenStyle(), PenStyle::Solid);

  // With recording off the same call must reach the canvas and leave the list at its three earlier
  // entries.
  ps.RecordPlotCommands = false;
  PlotPenStyle(canvas, ps, PenStyle::Dot);
  EXPECT_EQ(canvas.CurrentPenStyle(), PenStyle::Dot);
  EXPECT_EQ(ps.PlotCommandList.size(), 3u);
}

// Pins the spacing rule. Three whole periods of 15 fit, so there is one dash more than that, 4,
// and the pattern shrinks by 45 / (4 x 15) = 0.75. The first dash runs from 1.875 to 9.375,
// recorded as 2 and 9, and the next starts at 13.125. The closing MT puts the pen on the segment's
// exact end, so a following line can continue from there.
TEST(Lines, DashesAreStretchedToFillTheSegment) {
  // 45 = 3 x (10 + 5): 4 dashes of 7.5 and gaps of 3.75, half a gap in.
  const Texts expected = {"MT:2;0",  "LT:9;0",  "MT:13;0", "LT:21;0", "MT:24;0",
                          "LT:32;0", "MT:36;0", "LT:43;0", "MT:45;0"};
  TPlotState ps = Recording();
  RecordingSurface canvas;
  DashLine(canvas, ps, 10, 0, 5, 0, 0, 45, 0);
  EXPECT_EQ(ps.PlotCommandList, expected);

  // Walked the same way along y, and backwards.
  ps.PlotCommandList.clear();
  // Positions are measured from the starting end, so the first dash begins at 45 - 1.875 = 43.125,
  // recorded as 43.
  DashLine(canvas, ps, 10, 0, 5, 0, 45, 0, 0);
  const Texts backwards = {"MT:0;43", "LT:0;36", "MT:0;32", "LT:0;24", "MT:0;21",
                           "LT:0;13", "MT:0;9",  "LT:0;2",  "MT:0;0"};
  EXPECT_EQ(ps.PlotCommandList, backwards);
}

TEST(Lines, DashLineCirclesAndPenStyle) {
  TPlotState ps = Recording();
  ps.CurveLineWidth = 2, ps.PenScale = 3;  // circle radius 3
  RecordingSurface canvas;
  canvas.SetPenStyle(PenStyle::Dash);
  DashLine(canvas, ps, 10, 1, 5, 0, 0, 45, 0);
  EXPECT_EQ(ps.PlotCommandList.front(), "PS:psSolid");
  const auto circles = std::count_if(ps.PlotCommandList.begin(), ps.PlotCommandList.end(),
                                     [](const std::string& l) { return l.rfind("EL:", 0) == 0; });
  EXPECT_EQ(circles, 3);
  EXPECT_NE(std::find(ps.PlotCommandList.begin(), ps.PlotCommandList.end(), "EL:8;-3;14;3;"),
            ps.PlotCommandList.end());

  // Drawing: the pen becomes solid and every dash is its own stroke.
  canvas.Clear();
  ps.RecordPlotCommands = false;
  DashLine(canvas, ps, 10, 0, 5, 0, 0, 45, 0);
  EXPECT_EQ(canvas.CurrentPenStyle(), PenStyle::Solid);
  EXPECT_EQ(canvas.Lines({RecordingSurface::Kind::LineTo}).size(), 4u);
  EXPECT_EQ(canvas.PenPos().x, 45);
}

// The pen is Dot and circles are asked for, so a stray style or circle command would show up in
// the list. A segment without length must return before either is written.
TEST(Lines, ZeroLengthDashLineDoesNothing) {
  TPlotState ps = Recording();
  RecordingSurface canvas;
  canvas.SetPenStyle(PenStyle::Dot);
  DashLine(canvas, ps, 10, 1, 5, 7, 7, 7, 7);
  EXPECT_TRUE(ps.PlotCommandList.empty());
}

TEST(Lines, DashLongerThanTheSegmentGivesOneDash) {
  // Callers ask for a solid line through it with a huge dash length.
  TPlotState ps = Recording();
  RecordingSurface canvas;
  // No whole period fits, which leaves one dash. Scaling the period of about 1e10 down to 100
  // shrinks the gap to almost nothing, so the dash starts at 0 and ends at 100.
  DashLine(canvas, ps, 1e10, 0, 5, 0, 0, 100, 0);
  EXPECT_EQ(ps.PlotCommandList, (Texts{"MT:0;0", "LT:100;0", "MT:100;0"}));
  ps.PlotCommandList.clear();
  // A dash length of 0 also gives one continuous line, but by a path that writes no closing MT.
  DashLine(canvas, ps, 0, 0, 5, 0, 0, 100, 0);
  EXPECT_EQ(ps.PlotCommandList, (Texts{"MT:0;0", "LT:100;0"}));
}

// The frame itself counts as inside: points on its corners stay visible, while x = 501 is out. Two
// cases need both edges of a corner. From (300,100) to (600,400) the line meets the top at x = 400
// and the right edge at y = 300, so it is cut twice. From (450,100) to (600,250) it reaches y =
// 200 only at x = 550, beyond the right edge, so nothing is left.
TEST(Lines, ClippingAgainstThePlotArea) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    bool visible;
    double cx1, cy1, cx2, cy2;
  };
  const TPlotScale s = Plot();
  for (const Case& c : {
           Case{"inside", 150, 300, 400, 400, true, 150, 300, 400, 400},
           Case{"right of the area", 600, 300, 700, 350, false, 0, 0, 0, 0},
           Case{"above the area", 150, 100, 300, 150, false, 0, 0, 0, 0},
           Case{"left of the area", 10, 300, 50, 350, false, 0, 0, 0, 0},
           Case{"below the area", 150, 600, 300, 650, false, 0, 0, 0, 0},
           Case{"crossing the right edge", 400, 300, 600, 300, true, 400, 300, 500, 300},
           Case{"crossing the top edge", 200, 100, 200, 300, true, 200, 200, 200, 300},
           Case{"crossing the left edge", 0, 300, 200, 300, true, 100, 300, 200, 300},
           Case{"crossing the bottom edge", 200, 300, 200, 700, true, 200, 300, 200, 500},
           Case{"through a corner region", 300, 100, 600, 400, true, 400, 200, 500, 300},
           Case{"passing outside the corner", 450, 100, 600, 250, false, 0, 0, 0, 0},
           Case{"across the whole area", 0, 350, 600, 350, true, 100, 350, 500, 350},
           Case{"on the frame", 100, 200, 500, 200, true, 100, 200, 500, 200},
           Case{"a point on the corner", 500, 200, 500, 200, true, 500, 200, 500, 200},
           Case{"a point on the origin", 100, 500, 100, 500, true, 100, 500, 100, 500},
           Case{"a point just outside", 501, 300, 501, 300, false, 0, 0, 0, 0},
       }) {
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    ASSERT_EQ(ClipToPlotArea(s, x1, y1, x2, y2), c.visible) << c.what;
    // The coordinates after a failed clip are not part of what this test promises.
    if (!c.visible) continue;
    EXPECT_DOUBLE_EQ(x1, c.cx1) << c.what;
    EXPECT_DOUBLE_EQ(y1, c.cy1) << c.what;
    EXPECT_DOUBLE_EQ(x2, c.cx2) << c.what;
    EXPECT_DOUBLE_EQ(y2, c.cy2) << c.what;
  }
}

TEST(Lines, EachClipLooksAtItsOwnEdgesOnly) {
  const TPlotScale s = Plot();
  bool visible = false;
  double x1 = 150, y1 = 600, x2 = 300, y2 = 650;  // below: Max leaves it alone
  // The flag starts false and must come back true, so it is purely a result of the call and not a
  // condition carried in.
  ClipLineMax(s, visible, x1, y1, x2, y2);
  EXPECT_TRUE(visible);
  EXPECT_EQ(y1, 600);
  ClipLineMin(s, visible, x1, y1, x2, y2);
  EXPECT_FALSE(visible);
  EXPECT_EQ(y1, 600);  // an invisible segment is not changed

  x1 = 600, y1 = 300, x2 = 700, y2 = 300;
  // The flag is still false from the segment before; the call has to set it afresh.
  ClipLineMin(s, visible, x1, y1, x2, y2);
  EXPECT_TRUE(visible);
  ClipLineMax(s, visible, x1, y1, x2, y2);
  EXPECT_FALSE(visible);
}
