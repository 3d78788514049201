/*
 * Draws single symbols with GDIDrawSymbol on a recording surface and compares the recorded figure,
 * brush and pen. Kind, size and centre give the figure, and the tens of the kind decide the fill.
 * The line width and its unit come from the context's state, and there marker mode 5000 overrides
 * both shape and fill. Recorded calls pile up, so a test takes a new context for each case or
 * clears the surface in between.
 */
#include "drawing/core/GDISymbols.h"

#include <gtest/gtest.h>

#include "GDITestContext.h"

using namespace cambrel;
using K = RecordingSurface::Kind;
using Texts = std::vector<std::string>;

TEST(GDISymbols, ShapesAreFractionalAroundTheCentre) {
  struct Case {
    int kind;
    const char* figure;
  };
  for (auto [kind, figure] : {
           Case{1, "PolygonF 5,15 15,15 15,25 5,25"},
           Case{3, "PolygonF 10,14 16,20 10,26 4,20"},
           Case{4, "PolygonF 4,24 16,24 10,14"},
           Case{5, "EllipseF 4,14,16,26"},
           Case{10, "PolygonF 2,17 18,17 10,26"},
           Case{13, "PolygonF 10,14 16,20 10,26 4,20"},
       }) {
    test::GDITestContext t;
    GDIDrawSymbol(t.g, 0x00FFFF, static_cast<std::uint8_t>(kind), 1, 10, 20);
    EXPECT_EQ(t.Lines({K::PolygonF, K::EllipseF}), Texts{figure}) << kind;
  }
  // No lower limit on the size, and the centre keeps its fractions.
  test::GDITestContext t;
  // The circle's radius is 6 times the size, here 6 x 0.05 = 0.3, so its left edge is 10.25 - 0.3
  // = 9.95.
  GDIDrawSymbol(t.g, 0, 5, 0.05, 10.25, 20.5);
  EXPECT_EQ(t.Lines({K::EllipseF}), Texts{"EllipseF 9.95,20.2,10.55,20.8"});
}

TEST(GDISymbols, KindsAboveTenFillByDecade) {
  struct Case {
    int kind;
    TColor fill;
  };
  // Kinds 3 and 53 take the colour passed in; 13, 23, 33 and 43 have fixed fills, whatever colour
  // is passed.
  for (auto [kind, fill] : {Case{3, 0x123456}, Case{13, 0x00FF00}, Case{23, 0x008000}, Case{33, 0x000080},
                            Case{43, 0x000000}, Case{53, 0x123456}}) {
    test::GDITestContext t;
    GDIDrawSymbol(t.g, 0x123456, static_cast<std::uint8_t>(kind), 1, 10, 20);
    EXPECT_EQ(t.surface.BrushColor(), fill) << kind;
    // Every kind ending in 3 is the diamond.
    EXPECT_EQ(t.Lines({K::PolygonF}), Texts{"PolygonF 10,14 16,20 10,26 4,20"}) << kind;
    EXPECT_EQ(t.surface.PenColor(), 0u);
  }
}

TEST(GDISymbols, OutlineWidthFollowsTheLineWidthUnit) {
  test::GDITestContext t;
  t.gs.LineWidthUnit = 0.25;
  t.ps.LineWidth = 2;
  GDIDrawSymbol(t.g, 0, 1, 1, 0, 0);
  EXPECT_DOUBLE_EQ(t.surface.PenWidthF(), 0.5);
}

TEST(GDISymbols, MarkerMode5000DrawsCirclesInTheSymbolFillColour) {
  test::GDITestContext t;
  t.gs.GDIMarkerMode = 5000;
  t.pictures.SymbolFillColor = 0xABCDEF;
  // Square, diamonds and kind 9 alike become a circle of radius 6 x 2 = 12, and the colour passed
  // in is ignored.
  for (int kind : {1, 3, 23, 9}) {
    t.surface.Clear();
    GDIDrawSymbol(t.g, 0x000080, static_cast<std::uint8_t>(kind), 2, 0, 0);
    EXPECT_EQ(t.Lines({K::PolygonF, K::EllipseF}), Texts{"EllipseF -12,-12,12,12"}) << kind;
    EXPECT_EQ(t.surface.BrushColor(), 0xABCDEFu);
  }
  t.surface.Clear();
  GDIDrawSymbol(t.g, 0, 0, 2, 0, 0);  // kind 0 stays nothing
  EXPECT_EQ(t.surface.Size(), 0u);
}
