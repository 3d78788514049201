#include "drawing/core/Legend.h"

#include <gtest/gtest.h>

#include <vector>

#include "drawing/core/ReadablePicture.h"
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
  DrawLegend(p.s, p.ps, TLogFont(), 10, LegendSample::Dashed, 5, 30, 35, 180, " Peak Efficiency");
  // At the page's bottom edge it goes up instead of out.
  DrawLegend(p.s, p.ps, TLogFont(), 10, LegendSample::Solid, 5, 30, 35, 198, " Choke Line");
  EXPECT_TRUE(readable::UnreadableTexts(p.log, p.ps.PageArea).empty());
  EXPECT_EQ(p.log.Texts.size(), 3u);
}

TEST(Legend, RowsOfSymbolLegendsNeverOverprint) {
  Page p;
  // Rows asked for closer than a text line, as in a low picture.
  for (int row = 0; row < 4; ++row)
    DrawSymbolLegend(p.s, p.ps, TLogFont(), 10, 0xFFFF, 2, 20, 30, 20 + 3 * row, "Speed = 0.7");
  EXPECT_TRUE(readable::UnreadableTexts(p.log, p.ps.PageArea).empty());
  EXPECT_EQ(p.log.Texts.size(), 4u);
}

TEST(Legend, LeftOutWhereNoHeightIsFreeAndTheInkLogSaysSo) {
  Page p;
  p.ps.TextBoxes = {{0, 0, 300, 200}};
  const std::size_t calls = p.s.Size();
  DrawLegend(p.s, p.ps, TLogFont(), 10, LegendSample::Dashed, 5, 30, 35, 100, "isentropic specific work");
  EXPECT_EQ(p.s.Size(), calls);  // neither the sample nor the text
  ASSERT_EQ(p.log.LeftOut.size(), 1u);
  EXPECT_EQ(p.log.LeftOut[0].Text, "isentropic specific work");
  EXPECT_EQ(p.log.LeftOut[0].Reason, "every place near it is taken");
}

// A legend goes where nothing drawn lies but the grid: at its height over
// the grid, a line away from a curve or a symbol, at the size asked for.
TEST(Legend, KeepsOffWhatIsDrawnButTheGrid) {
  struct Case {
    const char* what;
    bool curve, symbol;
    bool moved;
  };
  for (const Case& c : {Case{"over the grid", false, false, false}, Case{"over a curve", true, false, true},
                        Case{"over a symbol", false, true, true}}) {
    Page p;
    p.s.StartPageInk();
    {
      const InkLines grid(p.s, LineInk::Grid);
      p.s.MoveTo(0, 100);
      p.s.LineTo(300, 100);
    }
    if (c.curve) {
      p.s.MoveTo(0, 102);
      p.s.LineTo(300, 102);
    }
    if (c.symbol) {
      const InkSymbol symbol(p.s);
      p.s.Rectangle(40, 90, 60, 110);
    }
    DrawLegend(p.s, p.ps, TLogFont(), 12, LegendSample::Solid, 5, 30, 35, 100, "Choke Line");
    const LoggedText* legend = nullptr;
    for (const LoggedText& t : p.log.Texts)
      if (t.Kind == TextInk::Legend) legend = &t;
    ASSERT_NE(legend, nullptr) << c.what;
    EXPECT_EQ(legend->Box.Top > 100 || legend->Box.Bottom < 100, c.moved) << c.what;
    EXPECT_GT(legend->Box.Bottom - legend->Box.Top, 10) << c.what;
    EXPECT_TRUE(readable::UnreadableTexts(p.log, p.ps.PageArea).empty()) << c.what;
  }
}
