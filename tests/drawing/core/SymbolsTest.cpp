/*
 * Draws the plot's point symbols and its arrow, and compares the calls or commands they produce.
 * With RecordPlotCommands set the drawing goes to PlotCommandList as text and the surface stays
 * untouched; otherwise it goes to the surface. The tests cover the shapes, the pen and brush left
 * behind, and both outputs.
 */
#include "drawing/core/Symbols.h"

#include <gtest/gtest.h>

#include "drawing/core/RecordingSurface.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;
using K = RecordingSurface::Kind;

// Filtering by kind leaves out the pen and brush calls that surround the figure. A kind that draws
// no figure gives an empty string.
std::string FigureOf(std::uint8_t kind, double size, int x = 100, int y = 200) {
  TPlotState ps;
  RecordingSurface canvas;
  DrawSymbol(canvas, ps, 0x00FFFF, kind, size, x, y);
  const Texts figures = canvas.Lines({K::Rectangle, K::Ellipse, K::Polygon});
  return figures.empty() ? std::string() : figures.front();
}

}  // namespace

TEST(Symbols, TheTenShapes) {
  // Size 1: r3 = 3, r5 = 5, r6 = 6 around (100, 200).
  const char* expected[11] = {
      "",
      "Rectangle 95,195,105,205",
      "Polygon 94,197 106,197 100,205 94,197",
      "Polygon 100,194 106,200 100,206 94,200 100,194",
      "Polygon 94,203 106,203 100,195 94,203",
      "Ellipse 94,194,106,206",
      "Polygon 103,194 95,200 103,206 103,194",
      "Polygon 97,194 105,200 97,206 97,194",
      "Polygon 97,203 106,203 97,194",
      "Polygon 103,203 94,203 103,194",
      "Polygon 95,195 105,195 95,205 105,205",
  };
  for (int kind = 0; kind <= 10; ++kind) EXPECT_EQ(FigureOf(kind, 1), expected[kind]) << kind;
  // 13 draws the shape of 3 and 255 that of 5, while 10 above keeps a shape of its own.
  EXPECT_EQ(FigureOf(13, 1), expected[3]);
  EXPECT_EQ(FigureOf(255, 1), expected[5]);
  // Size 0.1 counts as 0.5: r3 = 2, r5 = 2, r6 = 3.
  EXPECT_EQ(FigureOf(2, 0.1), "Polygon 97,198 103,198 100,202 97,198");
  EXPECT_EQ(FigureOf(1, 0.1), "Rectangle 98,198,102,202");
}

TEST(Symbols, RecordedSquare) {
  TPlotState ps;
  ps.RecordPlotCommands = true;
  RecordingSurface canvas;
  DrawSymbol(canvas, ps, 0x00FFFF, 1, 1, 100, 200);
  // Colours are written in decimal: 0x00FFFF is 65535.
  EXPECT_EQ(ps.PlotCommandList, (Texts{"BS:bsSolid", "BC:65535", "PS:psSolid", "PW:1", "PC:0", "RT:95;195;105;205",
                                       "BS:bsClear", "PW:2"}));
  EXPECT_EQ(canvas.Size(), 0u);

  // Commands are appended, so the list is emptied before the second symbol.
  ps.PlotCommandList.clear();
  ps.PenScale = 3;
  DrawSymbol(canvas, ps, 255, 3, 1, 0, 0);
  // PenScale multiplies both widths: the outline's 1 becomes 3 and the closing 2 becomes 6. The
  // corners keep their size.
  EXPECT_EQ(ps.PlotCommandList, (Texts{"BS:bsSolid", "BC:255", "PS:psSolid", "PW:3", "PC:0",
                                       "PG:0;-6;6;0;0;6;-6;0;0;-6", "BS:bsClear", "PW:6"}));
}

TEST(Symbols, PenAndBrushAroundASymbol) {
  TPlotState ps;
  ps.LineWidth = 1, ps.PenScale = 2;
  RecordingSurface canvas;
  canvas.SetPenWidth(7);
  canvas.SetPenColor(0xFF0000);
  canvas.SetPenStyle(PenStyle::Dash);
  // Drops the three calls above from the recording but leaves their attributes in force, as the
  // width of 7 put back below shows.
  canvas.Clear();
  DrawSymbol(canvas, ps, 0x123456, 0, 1, 10, 10);  // kind 0: the state only
  // Only the width is put back. The pen stays solid and black and the brush clear, so a caller
  // that needs its old colour or style must set them again. The outline's width 2 follows from
  // PenScale.
  EXPECT_EQ(canvas.Lines(), (Texts{"BrushColor 1193046", "PenStyle Solid", "PenColor 0", "PenWidth 2",
                                   "BrushStyle Clear", "PenWidth 7"}));
  EXPECT_EQ(canvas.PenColor(), 0u);
  EXPECT_EQ(canvas.CurrentBrushStyle(), BrushStyle::Clear);
}

TEST(Symbols, ArrowIsSevenStrokes) {
  TPlotState ps;
  ps.RecordPlotCommands = true;
  RecordingSurface canvas;
  DrawArrow(canvas, ps, 100, 200, 2);
  // The tip is the given point and the shaft rises from it to y 150, since y grows downwards. Each
  // stroke has its own move, even where it starts at the last end. The right side is drawn first,
  // then the left from the tip again, and the last stroke closes the top.
  EXPECT_EQ(ps.PlotCommandList, (Texts{"MT:100;200", "LT:110;176", "MT:110;176", "LT:103;180", "MT:103;180",
                                       "LT:103;150", "MT:100;200", "LT:90;176", "MT:90;176", "LT:97;180",
                                       "MT:97;180", "LT:97;150", "MT:97;150", "LT:103;150"}));
}
