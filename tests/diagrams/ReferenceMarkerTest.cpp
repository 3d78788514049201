/*
 * Checks where the reference marker is drawn, on the plain canvas and on the anti-aliased layer.
 * The tests give two plot states the same scale, draw the marker or symbol on one and a plain
 * symbol at a pixel position worked out by hand on the other, and compare the recorded calls. The
 * kind picks which two reference values serve as coordinates, and an unknown kind draws nothing.
 */
#include "diagrams/ReferenceMarker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drawing/core/GDISymbols.h"
#include "drawing/core/GDITransforms.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/RecordingSurface.h"
#include "drawing/core/Symbols.h"
#include "tests/drawing/core/GDITestContext.h"

namespace cambrel {
namespace {

constexpr TColor Frozen = 0x00C0FF;

// The reference values all differ, so a marker that takes the wrong one lands elsewhere.
std::unique_ptr<MapModel> ReferenceModel() {
  auto m = NewMapModel();
  m->RefMassFlow = 12.5, m->RefPressureRatio = 2.25, m->RefEfficiency = 0.8125;
  m->RefWork = 95.5, m->RefWorkPerSpeed = 106.25;
  m->ReferenceMarkerColor = Frozen;
  return m;
}

void Scale(TPlotState& ps) {
  ps.Xorigin = 100, ps.Xpixels = 1000, ps.ScaleX = 40.3, ps.LowestX = 0;
  ps.Yorigin = 900, ps.Ypixels = 800, ps.ScaleY = 7.1, ps.LowestY = 0;
  ps.SymbolSize = 4;
}

TEST(ReferenceMarker, EachKindDrawsTheCircleOfTheFrozenColourAtItsPoint) {
  auto m = ReferenceModel();
  struct Case { std::uint8_t kind; double x, y; };
  // Even kinds take the flow as x and odd ones the pressure ratio. y is the efficiency for 0 and
  // 1, the work for 2 and 3, the work per speed for 4 and 5, and the pressure ratio for 10.
  for (auto [kind, x, y] : {Case{0, 12.5, 0.8125}, Case{1, 2.25, 0.8125}, Case{2, 12.5, 95.5}, Case{3, 2.25, 95.5},
                            Case{4, 12.5, 106.25}, Case{5, 2.25, 106.25}, Case{10, 12.5, 2.25}}) {
    SCOPED_TRACE(int(kind));
    TPlotState ps, expectedPs;
    Scale(ps), Scale(expectedPs);
    RecordingSurface drawn, expected;
    DrawReferencePoint(drawn, ps, *m, kind);
    DrawSymbol(expected, expectedPs, Frozen, 5, 5.2, 100 + RoundPosition(40.3 * x), 900 - RoundPosition(7.1 * y));
    EXPECT_EQ(drawn.Lines(), expected.Lines());
    // Two empty recordings would match too.
    EXPECT_FALSE(drawn.Lines().empty());

    test::GDITestContext aa, aaExpected;
    Scale(aa.ps), Scale(aaExpected.ps);
    GDIDrawReferencePoint(aa.g, *m, kind);
    // This layer takes fractions of a pixel: kind 10, at flow 12.5 and ratio 2.25, stands at
    // 603.75 and 884.025, while the plain canvas above gets rounded distances from the origin.
    GDIDrawSymbol(aaExpected.g, Frozen, 5, 5.2, 100 + 40.3 * x, 900 - 7.1 * y);
    EXPECT_EQ(aa.surface.Lines(), aaExpected.surface.Lines());
  }
  for (std::uint8_t kind : {6, 7, 8, 9, 11, 255}) {
    TPlotState ps;
    Scale(ps);
    RecordingSurface drawn;
    DrawReferencePoint(drawn, ps, *m, kind);
    test::GDITestContext aa;
    Scale(aa.ps);
    GDIDrawReferencePoint(aa.g, *m, kind);
    EXPECT_TRUE(drawn.Lines().empty()) << int(kind);
    EXPECT_TRUE(aa.surface.Lines().empty()) << int(kind);
  }
}

TEST(ReferenceMarker, RelativeValuesPutTheSmoothMarkerAtOneOneAndLeaveTheCanvasMarkerAbsolute) {
  auto m = ReferenceModel();
  m->RelativizedOutput = true;
  test::GDITestContext aa, aaExpected;
  Scale(aa.ps), Scale(aaExpected.ps);
  GDIDrawReferencePoint(aa.g, *m, 10);
  // A reference value relative to itself is 1, so the marker stands one unit from the origin on
  // both axes, at 140.3 and 892.9.
  GDIDrawSymbol(aaExpected.g, Frozen, 5, 5.2, 100 + 40.3, 900 - 7.1);
  EXPECT_EQ(aa.surface.Lines(), aaExpected.surface.Lines());

  TPlotState ps, expectedPs;
  Scale(ps), Scale(expectedPs);
  RecordingSurface drawn, expected;
  DrawReferencePoint(drawn, ps, *m, 10);
  DrawSymbol(expected, expectedPs, Frozen, 5, 5.2, 100 + RoundPosition(40.3 * 12.5), 900 - RoundPosition(7.1 * 2.25));
  EXPECT_EQ(drawn.Lines(), expected.Lines());
}

TEST(ReferenceMarker, SymbolAtAWorldPointOfAShiftedScale) {
  test::GDITestContext aa, expected;
  for (TPlotState* ps : {&aa.ps, &expected.ps}) {
    Scale(*ps);
    ps->LowestX = 1, ps->ScaleDeltaX = 10, ps->ExponentX = 0;
  }
  GDIDrawSymbolAt(aa.g, 0xFF, 3, 2.5, 14.5, 3.0);
  GDIDrawSymbol(expected.g, 0xFF, 3, 2.5, 100 + GDIToPixelX(expected.ps, 14.5), 900 - 7.1 * 3.0);
  EXPECT_EQ(aa.surface.Lines(), expected.surface.Lines());
  // 14.5 is 4.5 scaled units from the delta, 3.5 beyond the lowest tick.
  EXPECT_DOUBLE_EQ(GDIToPixelX(expected.ps, 14.5), 3.5 * 40.3);
}

}  // namespace
}  // namespace cambrel
