/*
 * Checks where the page frame lies on a printed sheet. StartPrinterPage draws on a
 * RecordingSurface, so the tests read both the PrinterFrame it returns and the drawing calls it
 * made; GDIPrinterPage is judged by its result alone. Both take a twentieth of the width as the
 * side border and keep the sheet's proportion for the other.
 */
#include "drawing/core/PrinterPage.h"

#include <gtest/gtest.h>

#include "drawing/core/RecordingSurface.h"

using namespace cambrel;

TEST(PrinterPage, CanvasPageIsFramedInsideItsBorders) {
  RecordingSurface canvas;
  const PrinterFrame f = StartPrinterPage(canvas, 3000, 2000, 300);
  EXPECT_EQ(f.XBorder, 150);
  EXPECT_EQ(f.YBorder, 100);
  EXPECT_EQ(f.Left, 150);
  // Top and bottom go in by two YBorders, the sides by one XBorder: 2 x 100 = 200 and 2000 - 200 =
  // 1800.
  EXPECT_EQ(f.Top, 200);
  EXPECT_EQ(f.Right, 2850);
  EXPECT_EQ(f.Bottom, 1800);
  const auto lines = canvas.Lines({RecordingSurface::Kind::PenWidth, RecordingSurface::Kind::Rectangle,
                                   RecordingSurface::Kind::Font});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "PenWidth 2");
  EXPECT_EQ(lines[1], "Rectangle 150,200,2850,1800");
  // 12 points at 300 pixels per inch.
  EXPECT_EQ(lines[2].rfind("Font Courier New 50 ", 0), 0u) << lines[2];
  EXPECT_EQ(canvas.CurrentBrushStyle(), BrushStyle::Clear);
}

TEST(PrinterPage, BordersFollowTheWidthAndKeepTheProportion) {
  struct Case {
    int width, height, xBorder, yBorder;
  };
  // 0.05 x 4961 = 248.05; 248 / 4961 x 3508 = 175.4. Halves go to the even
  // neighbour: 0.05 x 2450 = 122.5.
  for (auto [width, height, xBorder, yBorder] : {Case{4961, 3508, 248, 175}, Case{2450, 1000, 122, 50}}) {
    RecordingSurface canvas;
    const PrinterFrame f = StartPrinterPage(canvas, width, height, 600);
    EXPECT_EQ(f.XBorder, xBorder) << width;
    EXPECT_EQ(f.YBorder, yBorder) << width;
    EXPECT_EQ(f.Bottom, height - 2 * yBorder);
  }
}

TEST(PrinterPage, AntiAliasedPageHasMarginsLeftAndTopOnly) {
  const RectF page = GDIPrinterPage(RectF{0, 0, 297, 210});
  EXPECT_EQ(page.Left, 15);  // 14.85
  EXPECT_EQ(page.Top, 10);   // 10.5, to even
  EXPECT_EQ(page.Right, 297);
  EXPECT_EQ(page.Bottom, 210);
  // The margin is rounded before the origin is added: 2.5 goes to 2 and 3 + 2 = 5, where rounding
  // 5.5 to even would give 6.
  const RectF moved = GDIPrinterPage(RectF{2, 3, 102, 53});
  EXPECT_EQ(moved.Left, 7);
  EXPECT_EQ(moved.Top, 5);  // 3 + 2.5, to even
  EXPECT_EQ(moved.Right, 102);
  EXPECT_EQ(moved.Bottom, 53);
}
