/*
 * Checks which analysis pictures the two efficiency lists offer for a map and what each picture
 * asks the drawing code for. A list entry leads to a code, the code to a drawing for that map, and
 * the drawing with the chosen lines, Mach switch and grid mode to a request. The map matters on
 * the way, because a code can mean another picture for a propeller than for a compressor, and
 * cycle data adds entries and overlays. The Mach switch lives in the plot state and outlasts a
 * single picture.
 */
#include <gtest/gtest.h>

#include "../../model/MapTestMaps.h"
#include "drawing/core/RecordingSurface.h"
#include "model/EfficiencyPeaks.h"
#include "shaping/core/EfficiencyPictureLists.h"

namespace cambrel {
namespace {

std::vector<int> Codes(EfficiencyList list, const MapModel& m) {
  std::vector<int> codes;
  for (const AnalysisItem* item : OfferedItems(EfficiencyItems(list), m)) codes.push_back(item->Code);
  return codes;
}

TEST(EfficiencyPictureLists, TheListsAndTheirCodes) {
  auto m = testmaps::CompressorTestMap();
  const auto first = ListTexts(EfficiencyItems(EfficiencyList::First), *m);
  ASSERT_EQ(first.size(), 17u);
  EXPECT_EQ(first[3], "Torque/[W1*sqrt(T1)]=f(W1*sqrt(T1)/P1)");
  EXPECT_EQ(first[5], "H/N\xB2 = f(Vax/N)");
  EXPECT_EQ(first[16], "Backbone");
  EXPECT_EQ(Codes(EfficiencyList::First, *m),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  // A position in this list is not its code: position 8, the last one here, holds code 7.
  EXPECT_EQ(Codes(EfficiencyList::Second, *m), (std::vector<int>{11, 12, 13, 0, 1, 2, 3, 4, 7}));
  EXPECT_EQ(ListTexts(EfficiencyItems(EfficiencyList::Second), *m)[8], "Efficiency = f(Vax/N)");
  m->CycleDataPresent = true;
  EXPECT_EQ(ListTexts(EfficiencyItems(EfficiencyList::First), *m).back(), "Cycle Data Deviations");
  // Cycle data appends an entry to this list too, at position 9 with code 17. Position 10 is past
  // the end and gives -1.
  EXPECT_EQ(ListCode(EfficiencyItems(EfficiencyList::Second), *m, 9), 17);
  EXPECT_EQ(ListCode(EfficiencyItems(EfficiencyList::Second), *m, 10), -1);

  auto propeller = testmaps::PropellerTestMap({.CyclePoints = true});
  const auto list = ListTexts(EfficiencyItems(EfficiencyList::First), *propeller);
  ASSERT_EQ(list.size(), 12u);
  EXPECT_EQ(list.back(), "Map with Eff, Advance Ratio");
  EXPECT_EQ(ListTexts(EfficiencyItems(EfficiencyList::Second), *propeller)[0], "Map with Eff, Advance Ratio");
  // Code 12 is the cycle deviations for a propeller but a contour map for a compressor, so a code
  // has to be resolved with the map it was listed for.
  EXPECT_EQ(EfficiencyCodeDrawing(12, *propeller)->Picture, MapPicture::CycleDeviations);
  EXPECT_EQ(EfficiencyCodeDrawing(11, *propeller)->Picture, MapPicture::PropellerMap);
  // Just outside 0 to 17 on both sides; -1 is also what ListCode returns past the end of a list.
  for (int code : {-1, 18}) EXPECT_FALSE(EfficiencyCodeDrawing(code, *m)) << code;
  for (int page : {1, 2, 5, 9}) EXPECT_FALSE(EfficiencyPageDrawing(page)) << page;
}

TEST(EfficiencyPictureLists, EachCodeDrawsItsPictureWithItsCyclePoints) {
  struct Case {
    int code;
    MapPicture picture;
    int overlay;
  };
  auto m = testmaps::CompressorTestMap({.CyclePoints = true});
  const std::vector<Case> cases = {
      {0, MapPicture::LossCharacteristic, 117},
      {1, MapPicture::LossCharacteristic, 118},
      {2, MapPicture::LossCharacteristic, 118},
      {3, MapPicture::LossCharacteristic, 119},
      {4, MapPicture::LossCharacteristic, 120},
      {5, MapPicture::WorkOverFlowCoefficient, 121},
      {6, MapPicture::WorkOverFlowCoefficient, 122},
      {7, MapPicture::EfficiencyOverFlow, 123},
      {8, MapPicture::WorkOverSpeedSquared, -1},
      {9, MapPicture::ConstantWorkCoefficientLines, -1},
      {10, MapPicture::WorkPerFlowCoefficient, -1},
      {11, MapPicture::ContourMap, 1},
      {12, MapPicture::ContourMap, -1},
      {13, MapPicture::ContourMap, -1},
      {14, MapPicture::ContourMap, -1},
      {15, MapPicture::PeakEfficiency, 21},
      {16, MapPicture::Backbone, -1},
      {17, MapPicture::CycleDeviations, -1},
  };
  // Indexed by code and not in rising order: code 2 asks for variant 5, code 3 for variant 3. The
  // check for codes up to 4 below keeps the index inside the array.
  const std::uint16_t variants[] = {1, 2, 5, 3, 4};
  // Three different numbers, so a request that picks the wrong one is noticed: 3 comes back as
  // FirstLine, 4 as MarkedLine.
  const AnalysisLines lines{4, 3, 5};
  const auto request = [&](const MapModel& map, int code) {
    return AnalysisRequest(*EfficiencyCodeDrawing(code, map), map, lines, false, 2, TLogFont{}, 600, 400);
  };
  for (const Case& c : cases) {
    const MapPictureRequest r = request(*m, c.code);
    EXPECT_EQ(r.Picture, c.picture) << c.code;
    EXPECT_EQ(r.OverlayCode, c.overlay) << c.code;
    if (c.code <= 4) {
      EXPECT_EQ(r.Variant, variants[c.code]);
    }
    EXPECT_EQ(r.FirstLine, c.code <= 7 || c.code == 10 ? 3 : 0) << c.code;
    // The grid mode 2 passed in reaches codes 5 to 7, 9, 10 and 16; the other codes get 1 whatever
    // was asked.
    EXPECT_EQ(r.GridMode, (c.code >= 5 && c.code <= 7) || c.code == 9 || c.code == 10 || c.code == 16 ? 2 : 1)
        << c.code;
  }
  EXPECT_TRUE(request(*m, 6).Isentropic);
  EXPECT_TRUE(request(*m, 7).OverCoefficient);
  EXPECT_EQ(request(*m, 14).ContourKind, 3);
  EXPECT_EQ(request(*m, 8).Marks.Arrow, ArrowAt::LastGridPoint);
  EXPECT_EQ(request(*m, 13).Marks.Arrow, ArrowAt::SurgePoint);
  EXPECT_EQ(request(*m, 16).MarkedLine, 0);
  EXPECT_EQ(request(*m, 17).MarkedLine, 4);
  EXPECT_EQ(AnalysisRequest(*EfficiencyPageDrawing(8), *m, lines, false, 1, TLogFont{}, 600, 400).MarkedLine, 4);
  EXPECT_EQ(AnalysisRequest(*EfficiencyPageDrawing(4), *m, lines, false, 1, TLogFont{}, 600, 400).OverlayCode, 1);
  // Without cycle points no overlay; a propeller's map has none either.
  m->CycleDataPresent = false;
  EXPECT_EQ(request(*m, 0).OverlayCode, -1);
  auto propeller = testmaps::PropellerTestMap({.CyclePoints = true});
  EXPECT_EQ(request(*propeller, 11).OverlayCode, -1);
}

TEST(EfficiencyPictureLists, TheEfficiencyMapsLeaveTheMachSwitch) {
  auto m = testmaps::CompressorTestMap();
  TPlotState ps;
  PrepareAuxiliaryPicture(ps, *EfficiencyCodeDrawing(12, *m));
  EXPECT_TRUE(ps.PlotOverMachNumber);
  const AnalysisLines lines{4, 3, 5};
  const MapPictureRequest mach =
      AnalysisRequest(*EfficiencyCodeDrawing(12, *m), *m, lines, ps.PlotOverMachNumber, 1, TLogFont{}, 600, 400);
  EXPECT_TRUE(mach.OverMach && mach.PeakEfficiencyLine);
  EXPECT_EQ(mach.XTitle, "Mach No");
  // The maps of the work coefficient and the exit flow follow the switch.
  EXPECT_TRUE(AnalysisRequest(*EfficiencyCodeDrawing(13, *m), *m, lines, true, 1, TLogFont{}, 600, 400).OverMach);
  // Drawn, the switch stays for the other pictures of the program.
  TAxisTexts texts;
  RecordingSurface canvas;
  DrawMapPicture(canvas, ps, *m, texts, mach);
  EXPECT_TRUE(ps.PlotOverMachNumber);
  // The switch is still on from code 12, so finding it off afterwards shows that preparing code 11
  // clears it.
  PrepareAuxiliaryPicture(ps, *EfficiencyCodeDrawing(11, *m));
  EXPECT_FALSE(ps.PlotOverMachNumber);
  // Other pictures leave it alone.
  ps.PlotOverMachNumber = true;
  PrepareAuxiliaryPicture(ps, *EfficiencyCodeDrawing(0, *m));
  EXPECT_TRUE(ps.PlotOverMachNumber);
}

}  // namespace
}  // namespace cambrel
