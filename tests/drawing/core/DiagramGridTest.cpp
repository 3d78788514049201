#include "drawing/core/DiagramGrid.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/core/DisplayList.h"
#include "drawing/core/RecordingSurface.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;

// A plot area x 100..500, y 100..500 whose axes have been drawn: one tick
// interval is 80 device units across and 100 up.
TPlotState Scaled(double tickStepX, double tickStepY) {
  TPlotState ps;
  ps.RecordPlotCommands = true;
  ps.Xorigin = 100, ps.Xpixels = 400, ps.Yorigin = 500, ps.Ypixels = 400;
  ps.TickStepX = tickStepX, ps.ScaleX = 80 / tickStepX;
  ps.TickStepY = tickStepY, ps.ScaleY = 100 / tickStepY;
  return ps;
}

// The recorded lines as "x1,y1-x2,y2 colour", the colour last set before.
Texts Segments(const Texts& list) {
  Texts out;
  std::string colour = "?", from;
  for (const std::string& line : list) {
    if (line.rfind("PC:", 0) == 0) colour = line.substr(3);
    if (line.rfind("MT:", 0) == 0) from = line.substr(3);
    if (line.rfind("LT:", 0) == 0) out.push_back(from + "-" + line.substr(3) + " " + colour);
  }
  return out;
}

long Count(const Texts& segments, const std::string& colour, bool vertical) {
  return std::count_if(segments.begin(), segments.end(), [&](const std::string& s) {
    const auto space = s.find(' ');
    if (s.substr(space + 1) != colour) return false;
    int x1, y1, x2, y2;
    std::sscanf(s.c_str(), "%d;%d-%d;%d", &x1, &y1, &x2, &y2);
    return vertical ? x1 == x2 : y1 == y2;
  });
}

}  // namespace

TEST(DiagramGrid, CoarseGridAtTheTicksWithBordersAndAxesOnTop) {
  TPlotState ps = Scaled(0.5, 1);
  RecordingSurface canvas;
  DrawGrid(canvas, ps, 1, false);
  const Texts s = Segments(ps.PlotCommandList);
  EXPECT_EQ(s, (Texts{"180;500-180;100 8421504", "260;500-260;100 8421504", "340;500-340;100 8421504",
                      "420;500-420;100 8421504", "500;500-500;100 8421504", "500;500-500;100 8421504",
                      "100;400-500;400 8421504", "100;300-500;300 8421504", "100;200-500;200 8421504",
                      "100;100-500;100 8421504", "100;100-500;100 8421504", "100;500-500;500 0",
                      "100;500-100;100 0"}));
  EXPECT_EQ(ps.PlotCommandList.front(), "PS:psSolid");
  // The axis lines are 3 wide; the pen is left 1 wide.
  EXPECT_EQ(ps.PlotCommandList.back(), "PW:1");
  EXPECT_NE(std::find(ps.PlotCommandList.begin(), ps.PlotCommandList.end(), "PW:3"), ps.PlotCommandList.end());
}

TEST(DiagramGrid, FineGridSubdivisionsFollowTheTickStep) {
  struct Case {
    double step;
    int fine;  // cyan lines per whole interval
  };
  for (const Case& c : {Case{0.2, 7}, Case{20, 7}, Case{0.025, 9}, Case{0.25, 9}, Case{5, 9}, Case{1, 9}}) {
    TPlotState ps = Scaled(c.step, c.step);
    RecordingSurface canvas;
    DrawGrid(canvas, ps, 2, false);
    const Texts s = Segments(ps.PlotCommandList);
    // 5 whole intervals across, 4 up.
    EXPECT_EQ(Count(s, "16776960", true), 5 * c.fine) << c.step;
    EXPECT_EQ(Count(s, "16776960", false), 4 * c.fine) << c.step;
    // Grey at the start of each interval but the first, then the coarse grid.
    EXPECT_EQ(Count(s, "8421504", true), 4 + 5 + 1) << c.step;
  }
  TPlotState ps = Scaled(0.2, 1);
  RecordingSurface canvas;
  DrawGrid(canvas, ps, 2, false);
  const Texts s = Segments(ps.PlotCommandList);
  EXPECT_EQ(s[0], "110;500-110;100 16776960");  // 80 / 8
  EXPECT_EQ(s[7], "180;500-180;100 8421504");
}
