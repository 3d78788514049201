/*
 * Checks the conversions between world values and device pixels, the line width unit and the
 * splitting of a colour. The ToPixel functions give offsets from the origin, which the caller adds
 * for x and subtracts for y, as device y grows downwards; the FromPixel functions take the device
 * position itself.
 */
#include "drawing/core/GDITransforms.h"

#include <gtest/gtest.h>

using namespace cambrel;

TEST(GDITransforms, FractionalOffsetsClampedBeyond128000) {
  TPlotScale s;
  s.LowestX = 2, s.ScaleX = 100, s.ExponentX = 3, s.ScaleDeltaX = 0;
  EXPECT_DOUBLE_EQ(GDIToPixelX(s, 2500), 50);  // scaled 2.5
  // 2001.25 scales to 2.00125, which is 0.00125 above LowestX; times 100 that is 0.125, not
  // rounded to a whole pixel.
  EXPECT_NEAR(GDIToPixelX(s, 2001.25), 0.125, 1e-9);
  EXPECT_DOUBLE_EQ(GDIToPixelX(s, 1e10), 128000);
  EXPECT_DOUBLE_EQ(GDIToPixelX(s, -1e10), -128000);
  s.LowestY = 0, s.ScaleY = 1000;
  EXPECT_DOUBLE_EQ(GDIToPixelY(s, 128), 128000);  // exactly at the limit stays
  EXPECT_DOUBLE_EQ(GDIToPixelY(s, 128.5), 128000);
}

TEST(GDITransforms, FromPixelTakesFractionsAndInvertsToPixel) {
  TPlotScale s;
  s.Xorigin = 100, s.LowestX = 1, s.ScaleX = 40, s.ExponentX = -3, s.ScaleDeltaX = 5;
  s.Yorigin = 500, s.LowestY = 0.5, s.ScaleY = 80, s.ExponentY = 0, s.ScaleDeltaY = 1000;
  for (double v : {5.001, 5.00137, 5.0042}) {
    double back = 0;
    GDIFromPixelX(s, s.Xorigin + GDIToPixelX(s, v), back);
    EXPECT_NEAR(back, v, 1e-12);
  }
  for (double v : {1000.5, 1001.234}) {
    double back = 0;
    GDIFromPixelY(s, s.Yorigin - GDIToPixelY(s, v), back);
    EXPECT_NEAR(back, v, 1e-9);
  }
  double x = 0;
  GDIFromPixelX(s, 100.5, x);
  // Half a pixel is 0.5 / 40 = 0.0125 above LowestX 1, so the value is 5 + 0.001 x 1.0125 =
  // 5.0010125.
  EXPECT_NEAR(x, 5 + 0.001 * (0.5 / 40 + 1), 1e-15);
}

TEST(GDITransforms, LineWidthUnitOfScreenPrinterAndMetafile) {
  GDIState gs;
  SetLineWidthUnit(gs, 1600, 0);
  EXPECT_DOUBLE_EQ(gs.LineWidthUnit, 1.0);
  gs.Printing = true;
  SetLineWidthUnit(gs, 287, 10);
  EXPECT_DOUBLE_EQ(gs.LineWidthUnit, 0.0007 * 277);
  // Printing stays set, so this shows which of the two flags is decisive.
  gs.GDIMetafileOutput = true;  // wins over the printer
  SetLineWidthUnit(gs, 29700, 0);
  EXPECT_DOUBLE_EQ(gs.LineWidthUnit, 29.7);
}

TEST(GDITransforms, SplitColorIsRedInTheLowByte) {
  std::uint8_t r = 0, g = 0, b = 0;
  SplitColor(0x123456, r, g, b);
  EXPECT_EQ(r, 0x56);
  EXPECT_EQ(g, 0x34);
  EXPECT_EQ(b, 0x12);
}
