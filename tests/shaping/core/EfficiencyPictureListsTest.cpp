#include "shaping/core/EfficiencyPictureLists.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "../../model/MapTestMaps.h"
#include "drawing/core/RecordingSurface.h"
#include "model/EfficiencyPeaks.h"

namespace cambrel {
namespace {

std::vector<int> Codes(const std::vector<PictureListEntry>& list) {
  std::vector<int> codes;
  for (const auto& e : list) codes.push_back(e.Code);
  return codes;
}

TEST(EfficiencyPictureLists, TheListsAndTheirCodes) {
  auto m = testmaps::CompressorTestMap();
  const auto first = FirstPictureList(*m);
  ASSERT_EQ(first.size(), 17u);
  EXPECT_EQ(first[3].Name, "Torque/[W1*sqrt(T1)]=f(W1*sqrt(T1)/P1)");
  EXPECT_EQ(first[5].Name, "H/N\xB2 = f(Vax/N)");
  EXPECT_EQ(first[16].Name, "Backbone");
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].Code, static_cast<int>(i));
  EXPECT_EQ(FirstPictureList(*m, true).size(), 8u);
  EXPECT_EQ(Codes(SecondPictureList(*m)), (std::vector<int>{11, 12, 13, 0, 1, 2, 3, 4, 7}));
  EXPECT_EQ(SecondPictureList(*m)[8].Name, "Efficiency = f(Vax/N)");
  m->CycleDataPresent = true;
  EXPECT_EQ(FirstPictureList(*m).back().Name, "Cycle Data Deviations");
  EXPECT_EQ(SecondPictureList(*m).back().Code, 17);
  EXPECT_EQ(PictureCode(SecondPictureList(*m), 9), 17);
  EXPECT_EQ(PictureCode(SecondPictureList(*m), -1), 11);

  auto propeller = testmaps::PropellerTestMap();
  const auto list = FirstPictureList(*propeller);
  ASSERT_EQ(list.size(), 12u);
  EXPECT_EQ(list.back().Name, "Map with Eff, Advance Ratio");
  EXPECT_EQ(SecondPictureList(*propeller)[0].Name, "Map with Eff, Advance Ratio");
  EXPECT_EQ(AuxiliaryPictureOf(*propeller, 12).Picture, MapPicture::CycleDeviations);
  EXPECT_EQ(AuxiliaryPictureOf(*propeller, 11).Picture, MapPicture::PropellerMap);
  EXPECT_THROW(AuxiliaryPictureOf(*m, 18), std::out_of_range);
}

TEST(EfficiencyPictureLists, EachCodeDrawsItsPictureWithItsCyclePoints) {
  struct Case {
    int code;
    MapPicture picture;
    int overlay;
  };
  auto m = testmaps::CompressorTestMap({.CyclePoints = true});
  const std::vector<Case> cases = {
      {0, MapPicture::LossCharacteristic, 117},     {1, MapPicture::LossCharacteristic, 118},
      {2, MapPicture::LossCharacteristic, 118},     {3, MapPicture::LossCharacteristic, 119},
      {4, MapPicture::LossCharacteristic, 120},     {5, MapPicture::WorkOverFlowCoefficient, 121},
      {6, MapPicture::WorkOverFlowCoefficient, 122}, {7, MapPicture::EfficiencyOverFlow, 123},
      {8, MapPicture::WorkOverSpeedSquared, -1},    {9, MapPicture::ConstantWorkCoefficientLines, -1},
      {10, MapPicture::WorkPerFlowCoefficient, -1}, {11, MapPicture::ContourMap, 1},
      {12, MapPicture::ContourMap, -1},             {13, MapPicture::ContourMap, -1},
      {14, MapPicture::ContourMap, -1},             {15, MapPicture::PeakEfficiency, 21},
      {16, MapPicture::Backbone, -1},               {17, MapPicture::CycleDeviations, -1},
  };
  const std::uint16_t variants[] = {1, 2, 5, 3, 4};
  TPlotState ps;
  AuxiliaryPlace place;
  place.Width = 600, place.Height = 400, place.Line = 4, place.First = 3, place.Last = 5;
  for (const Case& c : cases) {
    const MapPictureRequest r = AuxiliaryRequest(*m, ps, AuxiliaryPictureOf(*m, c.code), place);
    EXPECT_EQ(r.Picture, c.picture) << c.code;
    EXPECT_EQ(r.Marks.OverlayCode, c.overlay) << c.code;
    if (c.code <= 4) EXPECT_EQ(r.Variant, variants[c.code]);
    if (c.code <= 7 || c.code == 10) EXPECT_EQ(r.FirstLine, 3) << c.code;
  }
  EXPECT_TRUE(AuxiliaryRequest(*m, ps, AuxiliaryPictureOf(*m, 6), place).Isentropic);
  EXPECT_TRUE(AuxiliaryRequest(*m, ps, AuxiliaryPictureOf(*m, 7), place).OverCoefficient);
  EXPECT_EQ(AuxiliaryRequest(*m, ps, AuxiliaryPictureOf(*m, 14), place).ContourKind, 3);
  EXPECT_EQ(AuxiliaryRequest(*m, ps, AuxiliaryPictureOf(*m, 16), place).MarkedLine, 0);
  EXPECT_EQ(AuxiliaryRequest(*m, ps, PagePicture(8), place).MarkedLine, 4);
  // Without cycle points no overlay; a propeller's map has none either.
  m->CycleDataPresent = false;
  EXPECT_EQ(AuxiliaryRequest(*m, ps, AuxiliaryPictureOf(*m, 0), place).Marks.OverlayCode, -1);
  auto propeller = testmaps::PropellerTestMap({.CyclePoints = true});
  EXPECT_EQ(AuxiliaryRequest(*propeller, ps, AuxiliaryPictureOf(*propeller, 11), place).Marks.OverlayCode, -1);
}

TEST(EfficiencyPictureLists, TheEfficiencyMapsFindThePeakLineAndLeaveTheMachSwitch) {
  auto m = testmaps::CompressorTestMap();
  TPlotState ps;
  m->MapLineArrayA = {};
  PrepareAuxiliaryPicture(*m, ps, AuxiliaryPictureOf(*m, 12));
  EXPECT_TRUE(ps.PlotOverMachNumber);
  const LinePeakValues peaks = LinePeaks(*m, m->GridMassFlow, m->GridEfficiency, m->GridPressureRatio, false);
  EXPECT_FLOAT_EQ(m->MapLineArrayA[3], MachFromCorrectedFlow(*m, peaks.Flow[3]));
  EXPECT_EQ(m->MapLineArrayB[3], peaks.PressureRatio[3]);
  AuxiliaryPlace place;
  place.Width = 600, place.Height = 400, place.Line = 4;
  const MapPictureRequest mach = AuxiliaryRequest(*m, ps, AuxiliaryPictureOf(*m, 12), place);
  EXPECT_TRUE(mach.OverMach && mach.PeakEfficiencyLine);
  EXPECT_EQ(mach.XTitle, "Mach No");
  // The maps of the work coefficient and the exit flow follow the switch.
  EXPECT_TRUE(AuxiliaryRequest(*m, ps, AuxiliaryPictureOf(*m, 13), place).OverMach);
  // Drawn, the switch stays for the other pictures of the program.
  TAxisTexts texts;
  RecordingSurface canvas;
  DrawMapPicture(canvas, ps, *m, texts, mach);
  EXPECT_TRUE(ps.PlotOverMachNumber);
  PrepareAuxiliaryPicture(*m, ps, AuxiliaryPictureOf(*m, 11));
  EXPECT_FALSE(ps.PlotOverMachNumber);
  EXPECT_EQ(m->MapLineArrayA[3], peaks.Flow[3]);
  EXPECT_FALSE(AuxiliaryRequest(*m, ps, AuxiliaryPictureOf(*m, 13), place).OverMach);
  // Other pictures leave both alone.
  ps.PlotOverMachNumber = true;
  m->MapLineArrayA[3] = -1;
  PrepareAuxiliaryPicture(*m, ps, AuxiliaryPictureOf(*m, 0));
  EXPECT_TRUE(ps.PlotOverMachNumber);
  EXPECT_EQ(m->MapLineArrayA[3], -1);
}

}  // namespace
}  // namespace cambrel
