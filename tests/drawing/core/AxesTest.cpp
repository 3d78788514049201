#include "drawing/core/Axes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/core/RecordingSurface.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;
using K = RecordingSurface::Kind;

// A page of 1000 x 700 with the plot area x 100..500, y 100..600.
TPlotState Page() {
  TPlotState ps;
  ps.PageWidth = 1000, ps.PageHeight = 700;
  ps.FontHeightNormal = 12, ps.FontHeightLarge = 14, ps.FontHeightSmaller = 9;
  ps.Xorigin = 100, ps.Xpixels = 400, ps.Yorigin = 600, ps.Ypixels = 500;
  return ps;
}

bool Has(const Texts& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST(Axes, XAxisTicksNumbersAndTitle) {
  TPlotState ps = Page();
  RecordingSurface canvas;
  XAxis(canvas, ps, TLogFont(), false, 0, 700, 100, 400, 600, 0, 1, "Flow");
  EXPECT_DOUBLE_EQ(ps.ScaleX, 400);
  EXPECT_DOUBLE_EQ(ps.TickStepX, 0.2);
  // Axis line 3 wide, then ticks 1 wide: 5 long (0.007 x 700), pointing down.
  const Texts lines = canvas.Lines({K::PenWidth, K::MoveTo, K::LineTo});
  // A number leaves the pen at its anchor, below the tick or, where a
  // symbol at the plot's edge reaches further (6 at symbol size 1), below
  // that.
  const Texts start = {"PenWidth 3",     "MoveTo 100,600", "LineTo 500,600", "PenWidth 1",    "MoveTo 100,605",
                       "LineTo 100,600", "MoveTo 100,607", "MoveTo 180,605", "LineTo 180,600"};
  EXPECT_EQ(Texts(lines.begin(), lines.begin() + start.size()), start);
  EXPECT_EQ(canvas.Lines({K::LineTo}).size(), 7u);  // the axis and six ticks
  Texts texts;
  for (const auto& c : canvas.Calls())
    if (c.kind == K::TextOut) texts.push_back(std::string(canvas.TextOf(c)));
  EXPECT_EQ(texts, (Texts{"0", ".2", ".4", ".6", ".8", "1", "Flow"}));
  // The title sits on the page bottom less half its height (693), centred.
  EXPECT_TRUE(Has(canvas.Lines({K::TextOut}), "TextOut 285,679 \"Flow\""));
}

TEST(Axes, YAxisWithPowerOfTenAndUpwardTitle) {
  TPlotState ps = Page();
  RecordingSurface canvas;
  YAxis(canvas, ps, TLogFont(), false, 0, 1000, 100, 600, 500, 0, 50000, "Speed   ");
  EXPECT_EQ(ps.YAxisExponentText, "E+3");
  EXPECT_DOUBLE_EQ(ps.ScaleY, 10);
  Texts texts;
  for (const auto& c : canvas.Calls())
    if (c.kind == K::TextOut) texts.push_back(std::string(canvas.TextOf(c)));
  EXPECT_EQ(texts, (Texts{"0", "10", "20", "30", "40", "50", "*10", "3", "Speed"}));
  // Ticks of 7 (0.007 x 1000) pointing left; the last one at the top.
  EXPECT_TRUE(Has(canvas.Lines(), "MoveTo 93,100"));
  EXPECT_TRUE(Has(canvas.Lines({K::Font}), "Font Arial 14 900 400"));
}

TEST(Axes, KeepScaleRedrawsTheNumbersOfTheLastDiagram) {
  TPlotState ps = Page();
  RecordingSurface canvas;
  XAxis(canvas, ps, TLogFont(), false, 0, 700, 100, 400, 600, 1000, 0.5, "");
  EXPECT_EQ(ps.XBaseText, "1000+");
  const TickLabelArray numbers = ps.XTickLabels;
  // A printed copy: other device sizes, same numbers.
  XAxis(canvas, ps, TLogFont(), true, 0, 7000, 1000, 4000, 6000, 0, 99, "");
  EXPECT_EQ(ps.XTickLabels, numbers);
  EXPECT_EQ(ps.XBaseText, "1000+");
  EXPECT_DOUBLE_EQ(ps.ScaleX, 8000);
}

TEST(Axes, RecordedAxis) {
  TPlotState ps = Page();
  ps.RecordPlotCommands = true;
  ps.PenScale = 2;
  RecordingSurface canvas;
  XAxis(canvas, ps, TLogFont(), false, 0, 700, 100, 400, 600, 0, 1, "x");
  EXPECT_EQ(canvas.Size(), 0u);
  const Texts& l = ps.PlotCommandList;
  ASSERT_GE(l.size(), 8u);
  EXPECT_EQ(Texts(l.begin(), l.begin() + 8),
            (Texts{"PW:6", "MT:100;600", "LT:500;600", "PW:2", "MT:100;605", "LT:100;600", "FH:12", "BS:bsClear"}));
  EXPECT_EQ(l[8], "TX:96;607;0;0");
}
