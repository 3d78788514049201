/*
 * Draws a one-curve diagram through GDIPictureToEnhancedMetafile and reads the returned bytes
 * back, to check page size, record types and coordinates. The drawing callback copies page, flag
 * and line unit into locals, because GDIMetafileOutput is set only while the callback runs. A
 * second test checks that the flag ends up cleared after an exception and when it was already set
 * beforehand.
 */
#include "drawing/core/GDIMetafile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "EmfFileReader.h"
#include "drawing/core/EmfWriter.h"
#include "drawing/core/GDIDiagram.h"
#include "model/MapModel.h"

using namespace cambrel;
using testemf::EmfFile;
using testemf::ReadEmf;

namespace {

// A diagram of one curve in the rectangle, as a copy command draws it.
void DrawDiagram(GDIGraphics& g, const RectF& r) {
  // Static because the arguments hold only pointers to these tables. Lines and points count from
  // 1, so the curve runs through (1,1), (2,4) and (3,9).
  static TMapMatrix x{}, y{};
  GDIDiagramArgs a;
  a.PointCount[1] = 3;
  for (int k = 1; k <= 3; ++k) x[1][k] = static_cast<float>(k), y[1][k] = static_cast<float>(k * k);
  a.XValues = &x, a.YValues = &y;
  a.FirstLine = a.LastLine = 1;
  a.Title1 = "Core Stream Efficiency", a.XTitle = "Speed", a.YTitle = "Beta";
  a.Left = r.Left, a.Top = r.Top, a.Right = r.Right, a.Bottom = r.Bottom;
  a.LineColor = 0xFF, a.SymbolKind = 1, a.GridMode = 1;
  GDIDiagram(g, a);
}

}  // namespace

TEST(GDIEnhancedMetafile, PictureInItsRectangleWithFrameSizedLines) {
  TPlotState ps;
  GDIState gs;
  PictureSettings pictures;
  // The clipboard's page: margins of 2.5 % around a picture 95 % wide.
  const RectF picture{24, 18, 946, 709};
  RectF handed{};
  double unitWhileDrawing = 0;
  bool flagWhileDrawing = false;
  const auto bytes = GDIPictureToEnhancedMetafile(ps, gs, pictures, 970, 727, [&](GDIGraphics& g, const RectF& page) {
    handed = page;
    flagWhileDrawing = g.State.GDIMetafileOutput;
    DrawDiagram(g, picture);
    // Read after the diagram is drawn, so that the value reflects the picture's rectangle: (946 -
    // 24) / 1000 = 0.922, where the page's width would give 0.97.
    unitWhileDrawing = g.State.LineWidthUnit;
  });
  EXPECT_TRUE(flagWhileDrawing);
  EXPECT_FALSE(gs.GDIMetafileOutput);
  EXPECT_DOUBLE_EQ(handed.Right, 970);
  EXPECT_DOUBLE_EQ(handed.Bottom, 727);
  EXPECT_DOUBLE_EQ(unitWhileDrawing, 0.922) << "a thousandth of the picture's width";

  const EmfFile f = ReadEmf(bytes);
  // An EMF header stores its frame in hundredths of a millimetre, so the size converted back to
  // pixels can be fractional and is rounded.
  EXPECT_EQ(std::lround(f.FrameWidthPixels()), 970);
  EXPECT_EQ(std::lround(f.FrameHeightPixels()), 727);
  EXPECT_GE(f.Of(emf::ExtTextOutW).size(), 5u);
  EXPECT_GE(f.Of(emf::Polyline).size(), 1u);
  // One marker for each of the three points.
  EXPECT_EQ(f.Of(emf::Polygon).size(), 3u) << "the markers";
  // Everything drawn lies in the picture's rectangle (bounds in pixels).
  for (std::uint32_t type : {emf::Polyline, emf::Polygon}) {
    for (const auto& r : f.Of(type)) {
      EXPECT_GE(r.I32(0), 24);
      EXPECT_GE(r.I32(4), 18);
      EXPECT_LE(r.I32(8), 946);
      EXPECT_LE(r.I32(12), 709);
    }
  }
  for (std::uint32_t type : {emf::MoveToEx, emf::LineTo, emf::ExtTextOutW}) {
    // Offsets count from behind the record's type and size. In a text record the reference point
    // follows the bounds (16 bytes), graphics mode and two scales (4 each): 28.
    const std::size_t at = type == emf::ExtTextOutW ? 28 : 0;
    for (const auto& r : f.Of(type)) {
      // Points are in subpixels, and the left limit allows one whole pixel of overhang, to 23.
      EXPECT_GE(r.I32(at), 24 * EmfWriter::Subpixels - EmfWriter::Subpixels);
      EXPECT_LE(r.I32(at), 946 * EmfWriter::Subpixels);
      EXPECT_LE(r.I32(at + 4), 709 * EmfWriter::Subpixels);
    }
  }

  const std::string svg = testemf::ConvertedToSvg(bytes);
  // The heading goes word by word.
  EXPECT_NE(svg.find("<![CDATA[Stream ]]>"), std::string::npos);
  EXPECT_NE(svg.find("<![CDATA[Speed]]>"), std::string::npos);
}

TEST(GDIEnhancedMetafile, FlagClearedOnEveryWayOut) {
  TPlotState ps;
  GDIState gs;
  PictureSettings pictures;
  EXPECT_THROW(GDIPictureToEnhancedMetafile(ps, gs, pictures, 970, 727,
                                            [](GDIGraphics&, const RectF&) { throw std::runtime_error("x"); }),
               std::runtime_error);
  EXPECT_FALSE(gs.GDIMetafileOutput);

  // A flag left set by an earlier failure elsewhere is cleared too.
  gs.GDIMetafileOutput = true;
  const auto bytes = GDIPictureToEnhancedMetafile(ps, gs, pictures, 10, 10, [](GDIGraphics&, const RectF&) {});
  EXPECT_FALSE(gs.GDIMetafileOutput);
  ReadEmf(bytes);
}
