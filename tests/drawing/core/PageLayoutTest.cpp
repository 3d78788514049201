/*
 * Checks how a page rectangle is divided into plot area and margins, and which pen, font heights,
 * dash lengths and page stamp follow from its size. PageLayout writes the results into the plot
 * state, then sets up the canvas or, while recording, appends the same setup to the command list.
 * The rectangle is passed by reference because recording replaces it with the metafile page.
 */
#include "drawing/core/PageLayout.h"

#include <gtest/gtest.h>

#include "drawing/core/RecordingSurface.h"

using namespace cambrel;

namespace {
using Texts = std::vector<std::string>;
using K = RecordingSurface::Kind;
}  // namespace

// The plot area is what the margins leave: 1000 - 110 - 44 = 846 wide and 800 - 2 x 80 = 640 high,
// with the origin at the bottom left. The dash length is 0.015 of that width, 12.69, and the gap
// half of it.
TEST(PageLayout, MarginsOriginFontsAndStampOfAThousandByEightHundredPage) {
  TPlotState ps;
  ps.PageStampDate = "03.02.2001";
  RecordingSurface canvas;
  std::int32_t left = 0, top = 0, right = 1000, bottom = 800;
  PageLayout(canvas, ps, TLogFont(), 1, 0.11, left, top, right, bottom);
  // Margins: 80 above and below, 110 at the left, 44 at the right.
  EXPECT_EQ(ps.Xorigin, 110);
  EXPECT_EQ(ps.Xpixels, 846);
  EXPECT_EQ(ps.Yorigin, 720);
  EXPECT_EQ(ps.Ypixels, 640);
  EXPECT_EQ(ps.PageWidth, 1000);
  EXPECT_EQ(ps.PageHeight, 800);
  EXPECT_DOUBLE_EQ(ps.DashLength, 12.69);
  EXPECT_DOUBLE_EQ(ps.DashGap, 6.345);
  EXPECT_EQ(ps.PenScale, 1);
  // Base 22 (0.027 x 800 = 21.6).
  EXPECT_EQ((std::vector<int>{ps.FontHeightBase, ps.FontHeightLarge, ps.FontHeightNormal, ps.FontHeightSmall,
                              ps.FontHeightSmaller, ps.FontHeightSmallest}),
            (std::vector<int>{22, 26, 22, 18, 16, 14}));
  EXPECT_EQ(canvas.PenColor(), 0u);
  EXPECT_EQ(canvas.PenWidth(), 2);
  EXPECT_EQ(canvas.CurrentBrushStyle(), BrushStyle::Clear);
  // The stamp hangs below the rectangle: the date from its left corner, the
  // name up to its right corner (7 characters of 0.53 x 14).
  EXPECT_EQ(canvas.Lines({K::TextOut}), (Texts{"TextOut 0,800 \"03.02.2001\"", "TextOut 948,800 \"Cambrel\""}));
}

// With two axes the left margin is 65 for each and the fraction 0.11 is not used. The font base
// would be 0.027 x 400 = 10.8, so the lower limit applies. The caller's rectangle stays as it was
// when drawing on a canvas.
TEST(PageLayout, OffsetRectangleSeveralAxesAndSmallPages) {
  TPlotState ps;
  RecordingSurface canvas;
  std::int32_t left = 100, top = 50, right = 1100, bottom = 450;
  PageLayout(canvas, ps, TLogFont(), 2, 0.11, left, top, right, bottom);
  EXPECT_EQ(ps.Xorigin, 100 + 2 * 65);
  EXPECT_EQ(ps.Xpixels, 1000 - 130 - 44);
  EXPECT_EQ(ps.Yorigin, 410);
  EXPECT_EQ(ps.Ypixels, 320);
  EXPECT_EQ(ps.FontHeightBase, 12);  // never below 12
  EXPECT_EQ(left, 100);
}

// The rectangle passed in is ignored and overwritten. The name ends at the right edge: 7
// characters x 0.63 x 354 = 1561, and 29700 - 1561 = 28139. The pen width 60 is 2 x 30, the page
// width over 1000 rounded.
TEST(PageLayout, RecordingLaysOutTheMetafilePage) {
  TPlotState ps;
  ps.RecordPlotCommands = true;
  ps.PageStampDate = "2001-02-03";
  RecordingSurface canvas;
  std::int32_t left = 5, top = 5, right = 600, bottom = 400;
  PageLayout(canvas, ps, TLogFont(), 1, 0.11, left, top, right, bottom);
  EXPECT_EQ(ps.MetafilePageWidth, 29700);
  EXPECT_EQ(ps.MetafilePageHeight, 21000);
  EXPECT_EQ((std::vector<int>{left, top, right, bottom}), (std::vector<int>{0, 0, 29700, 21000}));
  EXPECT_EQ(ps.Xorigin, 3267);
  EXPECT_EQ(ps.Yorigin, 18900);
  EXPECT_EQ(canvas.Size(), 0u);
  EXPECT_EQ(ps.PlotCommandList,
            (Texts{"BS:bsClear", "PC:0", "PW:60", "FH:354", "BS:bsClear", "TX:0;21000;0;2001-02-03", "FH:354",
                   "BS:bsClear", "TX:28139;21000;0;Cambrel"}));
}
