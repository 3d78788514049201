/*
 * Exports drawings through GDIPictureToMetafile and reads the returned WMF bytes back. The first
 * test draws a small diagram in the callback, has Functions turn the bytes into a list of record
 * functions and counts them by kind, so it does not depend on the coordinates in the records. Both
 * tests also check that the GDIMetafileOutput flag in the caller's GDIState is down again
 * afterwards, whether the export returns or throws.
 */
#include "drawing/core/GDIMetafile.h"

#include <gtest/gtest.h>

#include "drawing/core/GDIDiagram.h"
#include "drawing/core/WmfFormat.h"
#include "model/MapModel.h"

using namespace cambrel;

namespace {

// Record functions of the metafile, in order.
std::vector<std::uint16_t> Functions(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint16_t> out;
  auto word = [&](std::size_t at) { return static_cast<std::uint32_t>(bytes[at] | (bytes[at + 1] << 8)); };
  std::size_t at = wmf::PlaceableHeaderBytes + wmf::HeaderWords * 2;
  while (at + 6 <= bytes.size()) {
    const std::uint32_t size = word(at) | (word(at + 2) << 16);
    out.push_back(static_cast<std::uint16_t>(word(at + 4)));
    // The size counts 16-bit words, the record's own three header words included, so a size of 5
    // steps 10 bytes on. Below 3 the walk would stay inside the same header, and at 0 it would
    // never end.
    if (size < 3) break;
    at += size * 2;
  }
  return out;
}

}  // namespace

TEST(GDIMetafile, DiagramExportsWithPageSizedLines) {
  TPlotState ps;
  GDIState gs;
  PictureSettings pictures;
  TMapMatrix x{}, y{};
  NumberofPoints n{};
  n[1] = 3;
  for (int k = 1; k <= 3; ++k) x[1][k] = static_cast<float>(k), y[1][k] = static_cast<float>(k * k);
  double unitWhileDrawing = 0;
  const auto bytes = GDIPictureToMetafile(ps, gs, pictures, 29700, 21000, [&](GDIGraphics& g, const RectF& page) {
    GDIDiagramArgs a;
    a.XValues = &x, a.YValues = &y, a.PointCount = n;
    a.FirstLine = a.LastLine = 1;
    a.Title1 = 'T', a.XTitle = 'x', a.YTitle = 'y';
    a.Left = page.Left, a.Top = page.Top, a.Right = page.Right, a.Bottom = page.Bottom;
    a.LineColor = 0xFF, a.SymbolKind = 1, a.LabelMode = 2, a.GridMode = 1;
    GDIDiagram(g, a);
    // Taken inside the callback, while the export is running: the width 29700 / 1000 gives 29.7.
    unitWhileDrawing = g.State.LineWidthUnit;
  });
  EXPECT_DOUBLE_EQ(unitWhileDrawing, 29.7);
  EXPECT_FALSE(gs.GDIMetafileOutput);
  ASSERT_GT(bytes.size(), 100u);
  EXPECT_EQ(bytes[0], 0xD7);
  const auto f = Functions(bytes);
  auto count = [&](std::uint16_t fn) { return std::count(f.begin(), f.end(), fn); };
  EXPECT_GT(count(wmf::TextOut), 5);   // numbers, titles, stamp
  EXPECT_EQ(count(wmf::Polyline), 1);  // the curve
  EXPECT_EQ(count(wmf::Polygon), 3);   // its markers
  EXPECT_EQ(count(wmf::IntersectClipRect), 1);
  EXPECT_EQ(f.back(), wmf::Eof);
}

TEST(GDIMetafile, FlagClearedWhenTheDrawingThrows) {
  TPlotState ps;
  GDIState gs;
  PictureSettings pictures;
  EXPECT_THROW(GDIPictureToMetafile(ps, gs, pictures, 1000, 1000,
                                    [](GDIGraphics&, const RectF&) { throw std::runtime_error("x"); }),
               std::runtime_error);
  EXPECT_FALSE(gs.GDIMetafileOutput);
}
