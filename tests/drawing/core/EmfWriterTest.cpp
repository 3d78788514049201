/*
 * Draws small pictures with the metafile writer, reads the finished bytes back with the test
 * reader and compares the fields of single records. The reader checks the structure of the file
 * each time: record sizes, counts, handles and the end record. Field offsets in these tests count
 * from after a record's type and size, 8 bytes less than offsets from the record's start.
 * Coordinates are mostly compared in logical units, a fixed number to the pixel. The last test
 * also sends a file through an external converter and looks for the shapes and texts in its SVG.
 */
#include "drawing/core/EmfWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "EmfFileReader.h"
#include "drawing/core/EmfFormat.h"

using namespace cambrel;
using testemf::EmfFile;
using testemf::EmfRecord;
using testemf::ReadEmf;

namespace {

// Pixels times this factor give the numbers in the file: at 16 to the pixel, 10.5 is stored as
// 168.
constexpr std::int32_t Sub = EmfWriter::Subpixels;

// Reads a record's data as 32-bit values from the given byte on. A rest shorter than four bytes is
// left out, so a comparison of the result does not see it.
std::vector<std::int32_t> Ints(const EmfRecord& r, std::size_t from = 0) {
  std::vector<std::int32_t> out;
  for (std::size_t at = from; at + 4 <= r.data.size(); at += 4) out.push_back(r.I32(at));
  return out;
}

// A polyline's or polygon's points, after its bounds and count.
std::vector<std::int32_t> PolyPoints(const EmfRecord& r) { return Ints(r, 20); }

}  // namespace

TEST(EmfWriter, HeaderFrameAndMapping) {
  EmfWriter w(970, 727);
  const auto bytes = w.Finish();
  const EmfFile f = ReadEmf(bytes);
  ASSERT_GE(f.records.size(), 2u);
  // The reader keeps the data without type and size, so 8 is added to get the length of the
  // record.
  EXPECT_EQ(f.records.front().data.size() + 8, emf::HeaderBytes);
  EXPECT_EQ((std::vector<std::int32_t>(f.bounds, f.bounds + 4)), (std::vector<std::int32_t>{0, 0, 970, 727}));
  // 970 x 727 pixels at 96 per inch in 0.01 mm.
  EXPECT_EQ((std::vector<std::int32_t>(f.frame, f.frame + 4)), (std::vector<std::int32_t>{0, 0, 25665, 19235}));
  // The frame is rounded to 0.01 mm, so the width comes back as about 970.02 pixels and matches
  // only after rounding.
  EXPECT_EQ(std::lround(f.FrameWidthPixels()), 970);
  EXPECT_EQ(std::lround(f.FrameHeightPixels()), 727);
  EXPECT_DOUBLE_EQ(f.device[0] * 25.4 / f.millimetres[0], 96.0);
  EXPECT_DOUBLE_EQ(f.device[1] * 25.4 / f.millimetres[1], 96.0);
  const EmfRecord& h = f.records.front();
  EXPECT_EQ(h.U32(92), static_cast<std::uint32_t>(f.millimetres[0] * 1000)) << "micrometres";
  EXPECT_GE(f.handles, 1);

  // Logical units are sixteenths of a pixel.
  ASSERT_EQ(f.Of(emf::SetMapMode).size(), 1u);
  EXPECT_EQ(f.Of(emf::SetMapMode)[0].U32(0), emf::MapModeAnisotropic);
  // The window is 16 times the viewport, and this ratio alone turns logical units back into
  // pixels.
  EXPECT_EQ(Ints(f.Of(emf::SetWindowExtEx).at(0)), (std::vector<std::int32_t>{970 * Sub, 727 * Sub}));
  EXPECT_EQ(Ints(f.Of(emf::SetViewportExtEx).at(0)), (std::vector<std::int32_t>{970, 727}));
  // The end record's fields: no palette, then its own size.
  EXPECT_EQ(Ints(f.records.back()), (std::vector<std::int32_t>{0, 16, 20}));
}

TEST(EmfWriter, LinesKeepFractionsAndContinue) {
  EmfWriter w(1000, 1000);
  w.SetPenColor(0x0000FF);
  w.SetPenWidth(2);
  w.MoveTo(100, 200);
  w.LineTo(300, 400);
  w.LineTo(500, 400);  // continues from where the last line ended
  w.SetPenWidthF(0.75);
  w.LineF(10.5, 20.25, 30, 40.125);
  // Its start equals the end of the line before, so no move is written: four lines need just two
  // moves. A writer that moved every time would still draw the same picture but fail the count
  // below.
  w.LineF(30, 40.125, 50, 60);  // continues too
  const EmfFile f = ReadEmf(w.Finish());

  const auto moves = f.Of(emf::MoveToEx), lines = f.Of(emf::LineTo);
  ASSERT_EQ(moves.size(), 2u);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(Ints(moves[0]), (std::vector<std::int32_t>{100 * Sub, 200 * Sub}));
  EXPECT_EQ(Ints(lines[1]), (std::vector<std::int32_t>{500 * Sub, 400 * Sub}));
  // 10.5 and 20.25 times 16 give 168 and 324, so quarter pixels survive exactly.
  EXPECT_EQ(Ints(moves[1]), (std::vector<std::int32_t>{168, 324}));
  EXPECT_EQ(Ints(lines[2]), (std::vector<std::int32_t>{480, 642}));

  const auto pens = f.Of(emf::CreatePen);
  ASSERT_EQ(pens.size(), 2u);
  // Index, style, width (x, y), colour $BBGGRR.
  EXPECT_EQ(Ints(pens[0]).size(), 5u);
  // The first four bytes are the object index, which the comparison skips. Style 0 is a solid pen,
  // and the width's y part is unused and 0.
  EXPECT_EQ(Ints(pens[0], 4), (std::vector<std::int32_t>{0, 2 * Sub, 0, 0x0000FF}));
  EXPECT_EQ(pens[1].I32(8), 12) << "three quarters of a pixel";
  // The replaced pen is deleted, and the index is used again.
  ASSERT_EQ(f.Of(emf::DeleteObject).size(), 1u);
  EXPECT_EQ(f.Of(emf::DeleteObject)[0].U32(0), pens[0].U32(0));
  // Index 0 belongs to the metafile, so a count of 3 leaves only indices 1 and 2 for the pens.
  EXPECT_LE(f.handles, 3);
}

// Pens made by CreatePen show dashes only up to a width of one device pixel, so a dashed pen 3
// pixels wide needs the extended geometric kind.
TEST(EmfWriter, DashedPensAreGeometric) {
  EmfWriter w(1000, 1000);
  w.SetPenWidth(3);
  w.SetPenColor(0x008000);
  for (PenStyle style : {PenStyle::Dash, PenStyle::Dot}) {
    w.SetPenStyle(style);
    w.LineF(0, 0, 100, 0);
  }
  const EmfFile f = ReadEmf(w.Finish());
  const auto pens = f.Of(emf::ExtCreatePen);
  ASSERT_EQ(pens.size(), 2u);
  // The 52 bytes are the fixed part without any dash lengths of its own: the pattern is named by
  // the style alone.
  EXPECT_EQ(pens[0].data.size() + 8, 52u);
  EXPECT_EQ(pens[0].U32(20), emf::PenGeometric | emf::PenEndCapFlat | emf::PenDash);
  // The low byte holds the line pattern; the end cap and the geometric flag lie in higher bits.
  EXPECT_EQ(pens[1].U32(20) & 0xFF, emf::PenDot);
  EXPECT_EQ(pens[0].I32(24), 3 * Sub);
  EXPECT_EQ(pens[0].U32(28), emf::BrushSolid);
  EXPECT_EQ(pens[0].U32(32), 0x008000u);
}

TEST(EmfWriter, FarLinesAreCutAndFiguresClamped) {
  EmfWriter w(1000, 1000);
  w.LineF(100, 100, 1e9, 100);
  // A line with a coordinate that is not a number writes no record, so it does not count among the
  // three lines expected below.
  w.LineF(0, 0, std::numeric_limits<double>::quiet_NaN(), 5);  // nothing
  const TRealPoint far[] = {{0, 0}, {1e9, 1e9}, {0, 10}};
  // Two segments, each cut by itself and written as a move and a line. That is why no Polyline
  // record is expected.
  w.PolylineF(far);  // cut piece by piece
  // A filled figure must keep its corners to stay closed, so the far corner is moved to the limit
  // on each axis and no edge is cut.
  w.PolygonF(far);   // clamped
  const EmfFile f = ReadEmf(w.Finish());
  const auto lines = f.Of(emf::LineTo);
  ASSERT_EQ(lines.size(), 3u);
  // In logical units, which is 4194304 pixels either way at 16 to the pixel.
  const std::int32_t limit = 1 << 26;
  EXPECT_EQ(Ints(lines[0]), (std::vector<std::int32_t>{limit, 100 * Sub}));
  // The diagonal keeps its direction: cut where it leaves the box.
  EXPECT_EQ(Ints(lines[1]), (std::vector<std::int32_t>{limit, limit}));
  // The way back starts where it enters the box.
  const auto back = Ints(f.Of(emf::MoveToEx).at(2));
  EXPECT_EQ(back.at(1), limit);
  // The way back runs to (0, 10), so near the limit x is about 10 pixels, or 160 units, less than
  // y. The tolerance of 1 takes up the slightly different slope.
  EXPECT_NEAR(back.at(0), limit - 160, 1);
  EXPECT_EQ(Ints(lines[2]), (std::vector<std::int32_t>{0, 10 * Sub}));
  EXPECT_TRUE(f.Of(emf::Polyline).empty());
  const auto polygons = f.Of(emf::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(PolyPoints(polygons[0]), (std::vector<std::int32_t>{0, 0, limit, limit, 0, 10 * Sub}));
}

TEST(EmfWriter, FiguresWithBoundsAndBrushes) {
  EmfWriter w(1000, 1000);
  w.SetBrushStyle(BrushStyle::Solid);
  w.SetBrushColor(0x00FFFF);
  w.Rectangle(10, 20, 30, 40);
  w.Ellipse(1, 2, 3, 4);
  w.EllipseF(1.5, 2.5, 3.5, 4.5);
  const TPoint tri[] = {{0, 0}, {10, 0}, {5, 8}};
  w.Polygon(tri);
  const TRealPoint line[] = {{1.25, 2}, {10.5, 3}};
  w.PolylineF(line);
  w.Pie(0, 0, 100, 100, 100, 50, 50, 0);
  w.RoundRect(0, 0, 100, 50, 10, 8);
  w.SetBrushStyle(BrushStyle::Clear);
  w.Rectangle(0, 0, 1, 1);
  const EmfFile f = ReadEmf(w.Finish());

  EXPECT_EQ(Ints(f.Of(emf::Rectangle)[0]), (std::vector<std::int32_t>{160, 320, 480, 640}));
  EXPECT_EQ(Ints(f.Of(emf::Ellipse)[0]), (std::vector<std::int32_t>{16, 32, 48, 64}));
  EXPECT_EQ(Ints(f.Of(emf::Ellipse)[1]), (std::vector<std::int32_t>{24, 40, 56, 72}));
  // Polygon: bounds in pixels, the count, the points.
  EXPECT_EQ(Ints(f.Of(emf::Polygon)[0]), (std::vector<std::int32_t>{0, 0, 10, 8, 3, 0, 0, 160, 0, 80, 128}));
  // The bounds are whole pixels that enclose the points: 1.25 goes down to 1 and 10.5 goes up to
  // 11, while the points keep 20 and 168.
  EXPECT_EQ(Ints(f.Of(emf::Polyline)[0]), (std::vector<std::int32_t>{1, 2, 11, 3, 2, 20, 32, 168, 48}));
  EXPECT_EQ(Ints(f.Of(emf::Pie)[0]), (std::vector<std::int32_t>{0, 0, 1600, 1600, 1600, 800, 800, 0}));
  EXPECT_EQ(Ints(f.Of(emf::RoundRect)[0]), (std::vector<std::int32_t>{0, 0, 1600, 800, 160, 128}));
  const auto brushes = f.Of(emf::CreateBrushIndirect);
  // One brush serves all the figures drawn with the first settings; the second is made for the
  // rectangle drawn after the style was cleared.
  ASSERT_EQ(brushes.size(), 2u);
  EXPECT_EQ(Ints(brushes[0], 4), (std::vector<std::int32_t>{static_cast<std::int32_t>(emf::BrushSolid), 0x00FFFF, 0}));
  EXPECT_EQ(brushes[1].U32(4), emf::BrushNull);
}

TEST(EmfWriter, TextWithFontsAndAdvances) {
  const FixedAdvanceMeasurer half(0.5);
  EmfWriter w(1000, 1000, half);
  TLogFont font;
  font.Height = 20;
  font.Weight = 700;
  font.Italic = true;
  w.SetFont(font);
  w.SetTextColor(0xFF0000);
  w.SetBackgroundMode(BackgroundMode::Opaque);
  w.TextOut(100, 200, "Ratio");
  // Position, angle in degrees, height and text. The height of 12.5 pixels becomes 200 units and
  // the 90 degrees become 900 tenths, as the font record wants them.
  w.TextOutF(10.5, 20, 90, 12.5, "ab");  // a font of its own, turned
  font.FaceName = "Symbol";
  w.SetFont(font);
  w.TextOut(0, 0, "Yc");
  const EmfFile f = ReadEmf(w.Finish());

  const auto fonts = f.Of(emf::ExtCreateFontIndirectW);
  ASSERT_EQ(fonts.size(), 3u);
  for (const auto& r : fonts) EXPECT_EQ(r.data.size() + 8, 332u) << "the font record holds a LogFontPanose";
  // A negative height asks for the em height; a positive one would mean the whole cell, with the
  // space above the letters included.
  EXPECT_EQ(Ints(fonts[0], 4).at(0), -20 * Sub) << "em height";
  EXPECT_EQ(fonts[0].I32(20), 700);
  EXPECT_EQ(fonts[0].data[24], 1) << "italic";
  EXPECT_EQ(fonts[0].Text(32, 32), "Arial");
  EXPECT_EQ(fonts[1].I32(4), -200);
  EXPECT_EQ(fonts[1].I32(12), 900) << "escapement";
  EXPECT_EQ(fonts[1].I32(16), 900) << "orientation";
  EXPECT_EQ(fonts[2].Text(32, 32), "Arial") << "Symbol codes are written as letters";

  const auto texts = f.Of(emf::ExtTextOutW);
  ASSERT_EQ(texts.size(), 3u);
  const EmfRecord& t = texts[0];
  EXPECT_EQ(t.U32(16), emf::GraphicsModeCompatible);
  // Hundredths of a millimetre per logical unit: 2540 to the inch, divided by 96 pixels of 16
  // units.
  EXPECT_NEAR(t.F32(20), 2540.0 / (96 * 16), 1e-5);
  EXPECT_EQ(t.I32(28), 100 * Sub);
  EXPECT_EQ(t.I32(32), 200 * Sub);
  ASSERT_EQ(t.U32(36), 5u);
  EXPECT_EQ(t.U32(40), 76u) << "the string follows the fixed part";
  EXPECT_EQ(t.Text(76 - 8, 5), "Ratio");
  const std::uint32_t dxAt = t.U32(64);
  // The five letters take 10 bytes from 76 on and end at 86, so two bytes of padding are needed
  // before the advances can start on a multiple of 4.
  EXPECT_EQ(dxAt % 4, 0u);
  ASSERT_EQ(t.data.size() + 8, dxAt + 5 * 4);
  // Half of the height of 20 gives 10 pixels for each letter.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(t.I32(dxAt - 8 + 4 * i), 10 * Sub);
  EXPECT_EQ(texts[1].I32(28), 168);
  // The text is UTF-16 with the low byte first, put together by hand because the reader's Text
  // gives '?' for anything beyond ASCII.
  const std::uint32_t psi = texts[2].data[76 - 8] | (texts[2].data[76 - 7] << 8);
  EXPECT_EQ(psi, 0x03A8u) << "Y is Psi";

  EXPECT_EQ(f.Of(emf::SetTextColor).at(0).U32(0), 0xFF0000u);
  EXPECT_EQ(f.Of(emf::SetBkMode).back().U32(0), emf::BkOpaque);
}

TEST(EmfWriter, ClipIsSavedAndRestored) {
  EmfWriter w(1000, 1000);
  w.SetPenColor(0xFF);
  w.LineF(0, 0, 1, 1);
  w.SetClipRectF(10.5, 20, 300, 400);
  w.SetPenColor(0xFF00);
  w.LineF(0, 0, 500, 500);
  // The clip still in force is ended by a restore before this one saves again. The pairs follow
  // each other and never nest, so the intersecting of clip rectangles cannot add up.
  w.SetClipRect(0, 0, 50, 50);  // the last clip goes before the next
  w.ResetClip();
  w.LineF(0, 0, 600, 500);
  const EmfFile f = ReadEmf(w.Finish());
  EXPECT_EQ(f.Of(emf::SaveDc).size(), 2u);
  ASSERT_EQ(f.Of(emf::RestoreDc).size(), 2u);
  // -1 means the state saved last, whatever the number of saves before it.
  EXPECT_EQ(f.Of(emf::RestoreDc)[0].I32(0), -1);
  EXPECT_EQ(Ints(f.Of(emf::IntersectClipRect)[0]), (std::vector<std::int32_t>{168, 320, 4800, 6400}));

  // The red pen selected at the save is not deleted before the restore
  // selects it again; the green one made inside is deleted at the restore.
  std::vector<std::uint32_t> sequence;
  for (const auto& r : f.records)
    if (r.type == emf::SaveDc || r.type == emf::RestoreDc || r.type == emf::DeleteObject ||
        r.type == emf::CreatePen)
      sequence.push_back(r.type);
  // After the first restore the red pen is selected again and the green one is gone, though green
  // is still the colour asked for. The last line therefore creates green a second time, and only
  // then is red deleted.
  EXPECT_EQ(sequence, (std::vector<std::uint32_t>{emf::CreatePen, emf::SaveDc, emf::CreatePen, emf::RestoreDc,
                                                  emf::DeleteObject, emf::SaveDc, emf::RestoreDc, emf::CreatePen,
                                                  emf::DeleteObject}));
}

TEST(EmfWriter, TransformMovesAndScales) {
  EmfWriter w(1000, 1000);
  // A point is scaled first and then moved: (1, 1) becomes 2 * 1 + 10 = 12 and 2 * 1 + 20 = 22.
  // Pen width and font height take the scale only.
  w.SetTransform(SurfaceTransform::ScaleAndMove(2, 2, 10, 20));
  w.SetPenWidth(1);
  w.LineF(1, 1, 2, 2);
  TLogFont font;
  font.Height = 10;
  w.SetFont(font);
  w.TextOut(0, 0, "x");
  const EmfFile f = ReadEmf(w.Finish());
  EXPECT_EQ(Ints(f.Of(emf::MoveToEx).at(0)), (std::vector<std::int32_t>{12 * Sub, 22 * Sub}));
  EXPECT_EQ(f.Of(emf::CreatePen).at(0).I32(8), 2 * Sub);
  EXPECT_EQ(f.Of(emf::ExtCreateFontIndirectW).at(0).I32(4), -20 * Sub);
}

TEST(EmfWriter, ClearFillsThePage) {
  EmfWriter w(200, 100);
  w.Clear(0xFFF8F0);
  const EmfFile f = ReadEmf(w.Finish());
  EXPECT_EQ(f.Of(emf::CreatePen).at(0).U32(4), emf::PenNull);
  EXPECT_EQ(f.Of(emf::CreateBrushIndirect).at(0).U32(8), 0xFFF8F0u);
  // With a null pen a rectangle is filled one pixel short at the right and bottom, so it is drawn
  // as 201 by 101 to cover 200 by 100.
  EXPECT_EQ(Ints(f.Of(emf::Rectangle).at(0)), (std::vector<std::int32_t>{0, 0, 201 * Sub, 101 * Sub}));
}

// Needs emf2svg-conv to be installed; without it the conversion reports a failure and this test
// cannot pass.
TEST(EmfWriter, ConvertedByOtherPrograms) {
  EmfWriter w(970, 727);
  w.Clear(0xFFFFFF);
  w.SetPenColor(0x0000FF);
  w.SetPenWidth(2);
  w.MoveTo(100, 100);
  w.LineTo(300, 200);
  w.SetBrushColor(0x00FFFF);
  const TRealPoint triangle[] = {{10, 10}, {50, 60.5}, {90, 10}};
  w.PolygonF(triangle);
  w.SetClipRect(0, 0, 400, 400);
  // Reaches over the corner of the clip rectangle at (400, 400), so the clip has something to cut.
  w.Ellipse(380, 380, 420, 420);
  w.ResetClip();
  TLogFont font;
  font.Height = 20;
  w.SetFont(font);
  w.SetTextColor(0xFF0000);
  w.TextOut(200, 400, "Pressure Ratio");
  w.TextOutF(500, 300, 90, 14, "Beta");
  font.FaceName = "Symbol";
  w.SetFont(font);
  w.TextOut(400, 400, "Y");
  const auto bytes = w.Finish();
  ReadEmf(bytes);

  const std::string svg = testemf::ConvertedToSvg(bytes);
  ASSERT_FALSE(svg.empty());

  // Positions come back in pixels of the frame.
  EXPECT_NE(svg.find("width=\"970.0000\" height=\"727.0000\""), std::string::npos);
  // Colours are given as $BBGGRR, so 0x0000FF is red and comes out as #FF0000.
  EXPECT_NE(svg.find("M 100.0000,100.0000 L 300.0000,200.0000 \" stroke=\"#FF0000\""), std::string::npos);
  EXPECT_NE(svg.find("M 10.0000,10.0000 L 50.0000,60.5000 L 90.0000,10.0000 Z\""), std::string::npos);
  EXPECT_NE(svg.find("fill=\"#FFFF00\""), std::string::npos);
  EXPECT_NE(svg.find("clip-path="), std::string::npos);
  EXPECT_NE(svg.find("font-family=\"Arial\" fill=\"#0000FF\""), std::string::npos);
  // Text top-left at (200, 400): the converter writes the baseline 0.9 em lower.
  EXPECT_NE(svg.find("x=\"200.0000\" y=\"418.0000\" font-size=\"20.0000\" ><![CDATA[Pressure Ratio]]>"),
            std::string::npos);
  // SVG turns clockwise for positive angles, so text running up the page at 90 degrees comes back
  // as -90.
  EXPECT_NE(svg.find("rotate(-90, 500.0000"), std::string::npos);
  EXPECT_NE(svg.find("<![CDATA[Beta]]>"), std::string::npos);
  EXPECT_NE(svg.find("<![CDATA[\xCE\xA8]]>"), std::string::npos) << "Psi in UTF-8";
}
