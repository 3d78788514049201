/*
 * Checks how exit flow is worked out, titled and drawn, for a whole compressor and for a map with
 * primary and secondary streams. Two model flags, secondary data present and bypass ratio given,
 * together with the map number decide each case. The point and title tests need just a bare model
 * with these flags, while the picture tests draw full test maps on a RecordedPage and count what
 * was written.
 */
#include "diagrams/ExitFlowDiagrams.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/diagrams/RecordedPage.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

using recordedpage::RecordedPage;

// cp 1000: a work of 210 gives the temperature-ratio root 1.1.
std::unique_ptr<MapModel> Gas(bool secondary, bool bypass) {
  auto m = NewMapModel();
  m->GasCp = 1000;
  m->SecondaryDataPresent = secondary;
  m->BypassRatioGiven = bypass;
  return m;
}

TEST(ExitFlowPoints, WholeCompressorAndStreamShares) {
  // W 10, PR 2, r 1.1 in both streams; bypass ratio 3.
  const ExitFlowPointData p{10, 2, 210, 2, 210, 3};
  struct Case {
    bool secondary, bypass;
    std::uint16_t map;
    double exitFlow, overFlowX, overPressureRatioX;
  };
  // Secondary data alone does not split the flow; that takes the bypass ratio as well. In the
  // split secondary map, x is no longer the flow 10 but the primary exit flow 1.375.
  for (const Case c : {Case{false, false, 1, 5.5, 10, 2}, Case{false, false, 2, 5.5, 10, 2},
                       Case{true, false, 2, 5.5, 10, 2}, Case{true, true, 1, 1.375, 10, 2},
                       Case{true, true, 2, 4.125, 1.375, 2}}) {
    auto m = Gas(c.secondary, c.bypass);
    EXPECT_NEAR(ExitFlowOfPoint(*m, c.map, p), c.exitFlow, 1e-12) << c.secondary << c.bypass << c.map;
    const TRealPoint overFlow = ExitFlowOverFlowPoint(*m, c.map, p);
    EXPECT_NEAR(overFlow.x, c.overFlowX, 1e-12) << c.secondary << c.bypass << c.map;
    EXPECT_NEAR(overFlow.y, c.exitFlow, 1e-12);
    EXPECT_EQ(ExitFlowOverPressureRatioPoint(*m, c.map, p).x, c.overPressureRatioX);
  }
  // A work below -cp: the root of the absolute value, as at every point.
  auto m = Gas(false, false);
  // 1 - 2210 / 1000 is -1.21, and the root of its absolute value is again 1.1, hence the same 5.5.
  EXPECT_NEAR(ExitFlowOfPoint(*m, 1, {10, 2, -2210, 0, 0, 0}), 5.5, 1e-12);
}

TEST(ExitFlowTitles, EachCaseWithItsPrefixes) {
  TAxisTexts t;
  // One-letter axis texts leave the added prefixes plain to see in the expected titles.
  t.FlowAxisText = 'W', t.PressureRatioAxisText = 'P', t.ExitFlowAxisText = 'X';
  struct Case {
    bool secondary, bypass;
    std::uint16_t map;
    const char *flowX, *flowY, *prX, *prY;
  };
  // The titles must split in the same cases as the points. In the last row the x title is the
  // primary exit flow, just as the x value is there.
  for (const Case c : {Case{false, false, 1, "W", "X", "P", "X"},
                       Case{true, false, 1, "Total W", "Total X", "Prim P", "Total X"},
                       Case{true, true, 1, "Total W", "Prim X", "Prim P", "Prim X"},
                       Case{true, false, 2, "Total W", "Total X", "Sec P", "Total X"},
                       Case{true, true, 2, "Prim X", "Sec X", "Sec P", "Sec X"}}) {
    auto m = Gas(c.secondary, c.bypass);
    const ExitFlowTitles overFlow = ExitFlowOverFlowTitles(*m, c.map, t);
    const ExitFlowTitles overPR = ExitFlowOverPressureRatioTitles(*m, c.map, t);
    EXPECT_EQ(overFlow.X, c.flowX);
    EXPECT_EQ(overFlow.Y, c.flowY);
    EXPECT_EQ(overPR.X, c.prX);
    EXPECT_EQ(overPR.Y, c.prY);
  }
}

TEST(ExitFlowOverFlowDiagram, StreamTitlesAndTheReferenceMarkerOnlyWithoutSecondaryData) {
  struct Case {
    bool fan, bypass, relative;
    std::uint16_t map;
    const char* streamTitle;
    long markers;
  };
  // Of the four cases only the compressor with absolute values gets the marker, although
  // ShowReferencePoint is on in all of them.
  for (const Case c : {Case{false, false, false, 1, nullptr, 1}, Case{false, false, true, 1, nullptr, 0},
                       Case{true, false, false, 1, "Primary Map", 0}, Case{true, true, false, 2, "Secondary Map", 0}}) {
    testmaps::MapSwitches s;
    s.RelativeValues = c.relative;
    auto m = c.fan ? testmaps::FanTestMap(c.bypass, s) : testmaps::CompressorTestMap(s);
    m->ShowReferencePoint = true;
    m->ReferenceMarkerColor = recordedpage::MarkerColour;
    RecordedPage r;
    ExitFlowArgs a;
    r.Page(a);
    a.FirstLine = 1, a.LastLine = 7;
    a.Map = c.map;
    ExitFlowOverFlowDiagram(r.canvas, r.ps, *m, r.texts, a);
    EXPECT_EQ(r.Markers(), c.markers) << c.fan << c.relative;
    // The compressor rows name no stream title, so nothing is checked about one there.
    if (c.streamTitle) {
      EXPECT_EQ(r.Count(c.streamTitle), 1) << c.streamTitle;
    }
    // The split secondary map plots one stream's exit flow against the other's, so each prefix
    // appears once, on its own axis.
    if (c.bypass) {
      EXPECT_EQ(r.Count(";Prim Exit"), 1);
      EXPECT_EQ(r.Count(";Sec Exit"), 1);
    }
  }
}

TEST(ExitFlowDiagrams, SurgeLineUnlessTheFlowIsSplitOrOneLineIsDrawn) {
  struct Case {
    bool fan, bypass;
    std::uint8_t first, last;
    bool surgeLine;
  };
  for (const Case c : {Case{false, false, 1, 7, true}, Case{true, false, 2, 5, true}, Case{true, true, 1, 7, false},
                       Case{false, false, 4, 4, false}}) {
    // Both pictures take the same arguments, so one loop holds them to the same rule.
    for (auto picture : {ExitFlowOverFlowDiagram, ExitFlowOverPressureRatioDiagram}) {
      auto m = c.fan ? testmaps::FanTestMap(c.bypass) : testmaps::CompressorTestMap();
      RecordedPage r;
      ExitFlowArgs a;
      r.Page(a);
      a.FirstLine = c.first, a.LastLine = c.last;
      picture(r.canvas, r.ps, *m, r.texts, a);
      EXPECT_EQ(r.Count("PC:255") > 0, c.surgeLine) << c.fan << c.bypass << int(c.first) << int(c.last);
    }
  }
}

}  // namespace
}  // namespace cambrel
