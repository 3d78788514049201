/*
 * Checks the backbone diagram as drawn and the curve values behind it. The drawing tests build a
 * fresh map and recorded page for each case, size the arguments to that page, draw, and only then
 * search the recorded commands for labels or the arrow. The value test needs no page: it computes
 * the curves directly and compares them with the min-loss functions of the same map.
 */
#include "diagrams/BackboneDiagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "diagrams/LossCharacteristic.h"
#include "drawing/core/PlotScale.h"
#include "tests/diagrams/RecordedPage.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

using recordedpage::RecordedPage;

TEST(BackboneDiagram, CurvesByVariantAndSecondaryData) {
  struct Case {
    bool fan, lossAndLoading;
    std::vector<std::string> labels, absent;
  };
  // \xB2 is the superscript two as one Latin-1 byte. A hex escape takes in every hex digit that
  // follows, so a blank or the closing quote has to come next.
  const std::string loss = "  Min Loss: (H-His)/N\xB2", loading = "  H/N\xB2 @ Min Loss";
  const std::string secLoss = "  Sec Min Loss: (H-His)/N\xB2", secLoading = "  Sec H/N\xB2 @ Min Loss";
  for (const Case& c : {Case{false, true, {loss, loading}, {secLoss, secLoading}},
                        Case{true, true, {loss, loading, secLoss, secLoading}, {}},
                        Case{false, false, {}, {"Primary Stream", "Secondary Stream"}},
                        Case{true, false, {"  Primary Stream", "  Secondary Stream"}, {}}}) {
    auto m = c.fan ? testmaps::FanTestMap(false) : testmaps::CompressorTestMap();
    RecordedPage r;
    BackboneArgs a;
    a.Right = r.ps.MetafilePageWidth, a.Bottom = r.ps.MetafilePageHeight;
    a.Variant = c.lossAndLoading ? 1 : 0;
    // Both ends start at 0, so the check that xMin lies below xMax holds only if the call has
    // written to them.
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    BackboneDiagram(r.canvas, r.ps, *m, r.texts, a, {xMin, xMax, yMin, yMax});
    for (const std::string& label : c.labels) EXPECT_EQ(r.Count(";" + label), 1) << label;
    for (const std::string& label : c.absent) EXPECT_EQ(r.Count(label), 0) << label;
    EXPECT_LT(xMin, xMax);  // the ranges used are handed back
    // Without secondary data the flow curve is not labelled with a speed.
    if (!c.fan && !c.lossAndLoading) {
      // Counts the text commands whose text is a single blank: rfind at position 0 tests the start
      // of the entry, and "; " is its end.
      EXPECT_EQ(std::count_if(r.ps.PlotCommandList.begin(), r.ps.PlotCommandList.end(),
                              [](const std::string& l) { return l.rfind("TX:", 0) == 0 && l.ends_with("; "); }),
                1);
    }
  }
}

TEST(BackboneDiagram, ValuesAreTheRawMinLossQuantities) {
  auto m = testmaps::FanTestMap(false);
  BackboneCurves c;
  ComputeBackboneCurves(*m, c);
  for (int s = 1; s <= m->NumSpeedLines; ++s) {
    const MinLossValues p = MinLossPoint(*m, s), q = SecondaryMinLossPoint(*m, s);
    EXPECT_EQ(c.X[1][s], m->SpeedValues[s]);
    EXPECT_EQ(c.Y[1][s], p.MinLoss);
    EXPECT_EQ(c.Y[2][s], p.WorkCoeff);
    EXPECT_EQ(c.Y[11][s], p.FlowCoeff);
    EXPECT_EQ(c.Y[4][s], q.WorkCoeff);
    EXPECT_EQ(c.Y[12][s], q.FlowCoeff);
  }
  // A line without a min-loss point is left out.
  for (int j = 1; j <= m->NumBetaLines; ++j) m->GridPressureRatio[3][j] = 1.0f;
  ComputeBackboneCurves(*m, c);
  EXPECT_EQ(c.Count[1], m->NumSpeedLines - 1);
  EXPECT_EQ(c.X[1][3], m->SpeedValues[4]);
}

TEST(BackboneDiagram, ArrowFiveUnitsAboveTheMarkedLinesLoadingOnly) {
  for (const bool lossAndLoading : {true, false}) {
    auto m = testmaps::CompressorTestMap();
    RecordedPage r;
    BackboneArgs a;
    a.Right = r.ps.MetafilePageWidth, a.Bottom = r.ps.MetafilePageHeight;
    a.Variant = lossAndLoading ? 1 : 0;
    a.MarkedLine = 4;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    BackboneDiagram(r.canvas, r.ps, *m, r.texts, a, {xMin, xMax, yMin, yMax});
    const MinLossValues p = MinLossPoint(*m, 4);
    // Scale and origin are read as the drawing left them. Device y grows downwards, so a tip at
    // 300;400 needs "MT:300;400" followed at once by "LT:305;388".
    const int x = RoundPosition(r.ps.Xorigin + ToPixelX(r.ps, m->SpeedValues[4]));
    const int y = RoundPosition(r.ps.Yorigin - ToPixelY(r.ps, p.WorkCoeff) - 5);
    const auto& list = r.ps.PlotCommandList;
    const std::string tip = "MT:" + std::to_string(x) + ";" + std::to_string(y);
    const std::string head = "LT:" + std::to_string(x + 5) + ";" + std::to_string(y - 12);
    bool found = false;
    // Comparing k + 1 with the size also copes with an empty list, where size() - 1 would wrap
    // round.
    for (std::size_t k = 0; k + 1 < list.size(); ++k) found = found || (list[k] == tip && list[k + 1] == head);
    EXPECT_EQ(found, lossAndLoading);
  }
}

}  // namespace
}  // namespace cambrel
