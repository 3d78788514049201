#include "drawing/core/GDIAxes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "GDITestContext.h"

using namespace cambrel;
using K = RecordingSurface::Kind;
using Texts = std::vector<std::string>;

namespace {

void Plot(test::GDITestContext& t) {
  t.ps.Xorigin = 100, t.ps.Xpixels = 400, t.ps.Yorigin = 300, t.ps.Ypixels = 200;
  t.ps.PageWidth = 600, t.ps.PageHeight = 400;
  t.gs.GDITickLength = 3;
  t.gs.GDITitleTextSize = 10, t.gs.GDINumberTextSize = 9, t.gs.GDISmallTextSize = 8, t.gs.GDICharWidth = 6;
}

bool Has(const Texts& texts, const std::string& s) { return std::find(texts.begin(), texts.end(), s) != texts.end(); }

// The exponent digits drawn after "*10" (after a blank on the x axis).
std::string ExponentAfterTimesTen(const Texts& texts) {
  auto t = std::find(texts.begin(), texts.end(), "*10");
  if (t == texts.end() || texts.end() - t < 2) return "";
  if (*++t == " ") ++t;
  return t == texts.end() ? "" : *t;
}

}  // namespace

TEST(GDIAxes, NoNumbersMarkLeavesTheAxisLineAndTheTitle) {
  test::GDITestContext t;
  Plot(t);
  GDIXAxis(t.g, 100, 400, 300, 0, 50000, "#NoNumbers#Flow");
  EXPECT_EQ(t.Texts(), Texts{"Flow"});
  EXPECT_EQ(t.Lines({K::LineF}), Texts{"LineF 100,300,500,300"});
  // The scale is set all the same.
  EXPECT_EQ(t.ps.ExponentX, 3);
  EXPECT_DOUBLE_EQ(t.ps.ScaleX, 400 / (t.ps.HighestX - t.ps.LowestX));

  test::GDITestContext u;
  Plot(u);
  GDIXAxis(u.g, 100, 400, 300, 0, 50000, "Flow");
  EXPECT_TRUE(Has(u.Texts(), "20"));
  EXPECT_EQ(ExponentAfterTimesTen(u.Texts()), "3");
  EXPECT_GT(u.Lines({K::LineF}).size(), 5u);
}

TEST(GDIAxes, ExponentDigitsAfterTimesTen) {
  test::GDITestContext t;
  Plot(t);
  GDIXAxis(t.g, 100, 400, 300, 0, 0.0005, "x");
  EXPECT_EQ(ExponentAfterTimesTen(t.Texts()), "-3");
  t.surface.Clear();
  std::uint8_t intervals = 0;
  GDIYAxis(t.g, 1, 1, 100, 300, 200, 0, 0.0005, "y", intervals);
  EXPECT_EQ(ExponentAfterTimesTen(t.Texts()), "-3");
  // 0 .. 0.6 (x 10^-3) in steps of 0.2: three intervals over the length.
  EXPECT_EQ(intervals, 3);
  EXPECT_DOUBLE_EQ(t.ps.ScaleY, 200 / (3 * t.ps.TickStepY));
  // A given interval count with another mode forces that many intervals.
  std::uint8_t forced = 4;
  GDIYAxis(t.g, 0, 1, 100, 300, 200, 0, 0.0005, "y", forced);
  EXPECT_EQ(forced, 4);
  EXPECT_DOUBLE_EQ(t.ps.ScaleY, 200 / (4 * t.ps.TickStepY));
}

TEST(GDIAxes, NumbersInTheSystemSeparator) {
  test::GDITestContext t;
  Plot(t);
  t.ps.DecimalSeparator = ',';
  GDIXAxis(t.g, 100, 400, 300, 0, 1, "x");
  EXPECT_TRUE(Has(t.Texts(), "0,4"));
  EXPECT_FALSE(Has(t.Texts(), "0.4"));
}

TEST(GDIAxes, PrintedCopyKeepsTheNumbersOfTheScreen) {
  test::GDITestContext t;
  Plot(t);
  GDIXAxis(t.g, 100, 400, 300, 0, 1, "x");
  const TickLabelArray screen = t.ps.XTickLabels;
  t.gs.Printing = true;
  GDIXAxis(t.g, 10, 200, 150, 0, 80, "x");
  EXPECT_EQ(t.ps.XTickLabels, screen);
  EXPECT_DOUBLE_EQ(t.ps.ScaleX, 200 / (t.ps.HighestX - t.ps.LowestX));
}

TEST(GDIAxes, YTitleStandsLeftOfTheWidestNumber) {
  test::GDITestContext t;
  Plot(t);
  std::uint8_t intervals = 0;
  GDIYAxis(t.g, 1, 1, 100, 300, 200, 0, 1000, "Work   ", intervals);
  // Numbers up to "1000" at em 9: 18 wide; the title reads upwards, its
  // bottom edge at 100 - 18 - 3, centred at 300 - 100.
  const auto calls = t.surface.Calls();
  const auto title = std::find_if(calls.begin(), calls.end(), [&](const auto& c) {
    return c.kind == K::TextOutF && t.surface.TextOf(c) == "Work";
  });
  ASSERT_NE(title, calls.end());
  const auto v = t.surface.ValuesOf(*title);
  EXPECT_DOUBLE_EQ(v[0], 79 - 10);
  EXPECT_DOUBLE_EQ(v[1], 200 + 10);
  EXPECT_DOUBLE_EQ(v[2], 90);
}

TEST(GDIAxes, GridModes) {
  test::GDITestContext t;
  Plot(t);
  t.ps.ScaleX = 100, t.ps.TickStepX = 1;    // 4 intervals across
  t.ps.ScaleY = 100, t.ps.TickStepY = 0.5;  // 4 intervals up
  GDIDrawGrid(t.g, 0);
  EXPECT_EQ(t.Lines({K::LineF, K::PenColor}),
            (Texts{"PenColor 8421504", "LineF 100,100,500,100", "LineF 500,100,500,300"}));

  t.surface.Clear();
  GDIDrawGrid(t.g, 1);
  const Texts coarse = t.Lines({K::LineF});
  // A line at every whole interval (the last on the edge) and the border each
  // way, then the two axis lines.
  EXPECT_EQ(coarse.size(), 4u + 1 + 4 + 1 + 2);
  EXPECT_EQ(coarse.back(), "LineF 100,300,100,100");

  t.surface.Clear();
  t.ps.TickStepX = 0.2, t.ps.ScaleX = 500;  // steps of 2 x 10^k: 8 fine lines each
  GDIDrawGrid(t.g, 2);
  int fineVertical = 0;
  for (const std::string& l : t.Lines({K::LineF}))
    if (l.find(",300,") != std::string::npos && l.find("LineF 100,") != 0) ++fineVertical;
  // Fine lines without the one at offset 0, then the coarse lines upwards.
  EXPECT_EQ(fineVertical, 4 * 8 - 1 + 4);
}
