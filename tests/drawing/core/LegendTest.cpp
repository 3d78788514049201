#include "drawing/core/Legend.h"

#include <gtest/gtest.h>

#include <vector>

#include "ReadableTexts.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/InkLog.h"
#include "drawing/core/RecordingSurface.h"

using namespace cambrel;

namespace {

struct Page {
  RecordingSurface s;
  InkLog log;
  TPlotState ps;
  Page() {
    s.LogInk(&log);
    ps.PageArea = {0, 0, 300, 200};
    ps.SymbolSize = 1;
  }
};

}  // namespace

TEST(Legend, ATakenPlaceSendsTheLegendALineLowerOrHigher) {
  Page p;
  // Where the legend is asked for, a number of the x axis lies already.
  {
    const InkTexts number(p.s, TextInk::XNumber);
    WriteString(p.s, p.ps, TLogFont(), 12, 10, 40, 180, 0, 0, "12.5");
  }
  EXPECT_TRUE(DrawLegend(p.s, p.ps, TLogFont(), 10, LegendSample::Dashed, 5, 30, 35, 180, " Peak Efficiency"));
  // At the page's bottom edge it goes up instead of out.
  EXPECT_TRUE(DrawLegend(p.s, p.ps, TLogFont(), 10, LegendSample::Solid, 5, 30, 35, 198, " Choke Line"));
  EXPECT_TRUE(readable::UnreadableTexts(p.log, p.ps.PageArea).empty());
  EXPECT_EQ(p.log.Texts.size(), 3u);
}

TEST(Legend, RowsOfSymbolLegendsNeverOverprint) {
  Page p;
  // Rows asked for closer than a text line, as in a low picture.
  for (int row = 0; row < 4; ++row)
    EXPECT_TRUE(DrawSymbolLegend(p.s, p.ps, TLogFont(), 10, 0xFFFF, 2, 20, 30, 20 + 3 * row, "Speed = 0.7"));
  EXPECT_TRUE(readable::UnreadableTexts(p.log, p.ps.PageArea).empty());
  EXPECT_EQ(p.log.Texts.size(), 4u);
}

TEST(Legend, LeftOutWhereNoHeightIsFree) {
  Page p;
  p.ps.TextBoxes = {{0, 0, 300, 200}};
  const std::size_t calls = p.s.Size();
  EXPECT_FALSE(DrawLegend(p.s, p.ps, TLogFont(), 10, LegendSample::Dashed, 5, 30, 35, 100, "isentropic specific work"));
  EXPECT_EQ(p.s.Size(), calls);  // neither the sample nor the text
}

// A legend goes where nothing drawn lies but the grid: smaller first where
// that clears it, then a line lower or higher.
TEST(Legend, KeepsOffWhatIsDrawnButTheGrid) {
  Page p;
  p.s.StartPageInk();
  {
    const InkLines grid(p.s, LineInk::Grid);
    p.s.MoveTo(0, 100);
    p.s.LineTo(300, 100);
  }
  // A curve just under the text of a legend of height 12 at y 100, clear of
  // the same legend at 10.
  p.s.MoveTo(0, 106);
  p.s.LineTo(300, 106);
  double height = 12, y = 100;
  ASSERT_TRUE(FreeLegendPlace(p.s, p.ps, TLogFont(), 12, height, 35, y, "Choke Line"));
  EXPECT_LT(height, 12);
  EXPECT_EQ(y, 100);
  // A symbol over the text at every size: a line away.
  p.s.StartPageInk();
  {
    const InkSymbol symbol(p.s);
    p.s.Rectangle(40, 90, 60, 110);
  }
  height = 12, y = 100;
  ASSERT_TRUE(FreeLegendPlace(p.s, p.ps, TLogFont(), 12, height, 35, y, "Choke Line"));
  EXPECT_EQ(height, 12);
  EXPECT_GE(y, 110);
}
