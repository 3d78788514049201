/*
 * Draws the picture types of the collection on test maps, checks the recorded calls and the
 * returned data, and then the calculations behind the pictures. Collection::Draw turns a chosen
 * type into settings and the Mach number flag, takes a new surface and calls DrawPicture with the
 * map, plot state and texts it holds. Drawing may show relative, polytropic or mean values but
 * must leave the map's grids as they were, so some tests compare them bit by bit. Speed and beta
 * lines are counted from 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "diagrams/MeanMap.h"
#include "drawing/core/GDITransforms.h"
#include "drawing/core/RecordingSurface.h"
#include "model/BetaGrid.h"
#include "model/EfficiencyConversion.h"
#include "model/Rounding.h"
#include "output/core/PlotFormCatalogue.h"
#include "output/core/PlotFormLogic.h"
#include "output/core/PlotFormPictures.h"
#include "tests/model/MapTestMaps.h"
#include "ui/core/ScriptedWindowContext.h"

namespace cambrel {
namespace {

// A map drawn by the collection on a recording surface of 1000 x 700.
struct Collection {
  ScriptedWindowContext<> w;
  PlotFormSettings settings;
  std::unique_ptr<RecordingSurface> surface;
  // Valid only once Draw has made a surface; before that the pointer is null.
  const RecordingSurface& Canvas() const { return *surface; }
  explicit Collection(std::unique_ptr<MapModel> map) : w(std::move(map)) {
    SetAxisTextsForMap(w.axisTexts, w.m, false);
    w.plot.PageStampDate = "2001-02-03";
    settings.ToLine = w.m.NumSpeedLines;
  }
  // The type goes through ChoosePicture first: 34 becomes picture 4 with the Mach number flag on,
  // 0 becomes picture 0 with it off. The flag is written at each call, so one collection can draw
  // several types in turn.
  PictureDrawn Draw(int chosenType) {
    const PictureChoice c = ChoosePicture(chosenType);
    settings.CurrentPicture = c.CurrentPicture;
    w.plot.PlotOverMachNumber = c.PlotOverMachNumber;
    settings.initializePic = true;
    surface = std::make_unique<RecordingSurface>();
    return DrawPicture(*surface, CollectionTarget{w.m, w.plot, w.gdi, w.axisTexts}, settings, RectF{0, 0, 1000, 700});
  }
};

// The parameters are references, so sizeof a covers the whole matrix. Comparing bytes is stricter
// than comparing numbers: 0.0 and -0.0 count as different.
bool SameBits(const TMapMatrix& a, const TMapMatrix& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

using MapMaker = std::function<std::unique_ptr<MapModel>()>;

TEST(PlotFormPictures, EveryTypeDrawsOnEveryTestMap) {
  const std::pair<const char*, MapMaker> maps[] = {
      {"compressor", [] { return testmaps::CompressorTestMap({.CyclePoints = true}); }},
      {"fan with bypass ratio", [] { return testmaps::FanTestMap(true); }},
      {"fan without bypass ratio", [] { return testmaps::FanTestMap(false); }},
      {"propeller", [] { return testmaps::PropellerTestMap(); }},
  };
  for (const auto& [name, make] : maps)
    for (int plotType : {1, 2, 3})
      for (int type = 0; type <= 36; ++type) {
        // Type 32 has no row in the table of pictures.
        if (type == 32) continue;
        // A new map and plot state for each drawing, so errors or leftovers of one type cannot
        // show up at the next.
        Collection c(make());
        c.settings.plot_type = static_cast<std::uint8_t>(plotType);
        c.settings.CycleData = c.w.m.CycleDataPresent;
        PictureDrawn drawn;
        EXPECT_NO_THROW(drawn = c.Draw(type)) << name << " type " << type;
        EXPECT_TRUE(c.w.plot.DrawingErrors.empty()) << name << " type " << type;
        // Print and Save know the picture's layer before it is drawn.
        EXPECT_EQ(PictureIsAntiAliased(c.w.m, c.settings), drawn.GDIPlot) << name << " type " << type;
        // These three types draw nothing for a propeller with advance ratio lines. In each other
        // combination an empty surface is a failure.
        const bool none = c.w.m.AdvanceRatioLines && (type == 21 || type == 26 || type == 27);
        EXPECT_EQ(c.Canvas().Calls().empty(), none) << name << " type " << type;
      }
}

TEST(PlotFormPictures, AdvanceRatioPropellersHaveNoTypes21_26_27) {
  for (int type : {21, 26, 27}) {
    Collection c(testmaps::PropellerTestMap());
    EXPECT_FALSE(c.Draw(type).Drawn) << type;
    EXPECT_TRUE(c.Canvas().Calls().empty()) << type;
    c.w.m.AdvanceRatioLines = false;
    EXPECT_TRUE(c.Draw(type).Drawn) << type;
  }
}

TEST(PlotFormPictures, ReadoutLabelsFollowTheMapKind) {
  auto compressor = testmaps::CompressorTestMap();
  auto pitch = testmaps::PropellerTestMap();
  pitch->AdvanceRatioLines = false;
  auto advance = testmaps::PropellerTestMap();
  TAxisTexts texts;
  // The one set of texts is the compressor's; the propeller cases below expect fixed words
  // instead.
  SetAxisTextsForMap(texts, *compressor, false);
  struct Case {
    int type;
    bool y;
    // Not owned: the three maps above outlive the cases.
    const MapModel* m;
    bool overMach;
    std::string text;
  };
  // The same type can read differently by map: the x axis of type 7 is "Work/Pitch\xB2" with pitch
  // lines and "Work/AdvRat\xB2" with advance ratio lines. The Mach number flag changes the x axis
  // of type 0 but the y axis of type 4.
  const Case cases[] = {
      {0, false, compressor.get(), false, texts.FlowAxisText},
      {0, false, compressor.get(), true, "Mach No"},
      {0, true, compressor.get(), false, texts.PressureRatioAxisText},
      {4, true, compressor.get(), true, "Mach No"},
      {6, true, compressor.get(), false, "P/P - 1"},
      {7, false, pitch.get(), false, "Work/Pitch\xB2"},
      {23, false, advance.get(), false, "Work/AdvRat"},
      {7, false, advance.get(), false, "Work/AdvRat\xB2"},
      {12, true, compressor.get(), false, "Isentr.Work/Speed\xB2"},
      {21, false, pitch.get(), false, "Pitch/AdvRatio"},
      {22, true, advance.get(), false, "Trq/(P*AdvRat\xB2)"},
      {26, true, compressor.get(), false, "is.Work/(Speed*Flow)"},
      {28, false, compressor.get(), false, ""},
      {30, false, compressor.get(), false, "rel Flow"},
  };
  for (const Case& c : cases) {
    const CollectionPicture* row = CollectionPictureOf(c.type, *c.m);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(ReadoutText(c.y ? row->Y : row->X, *c.m, texts, c.overMach), c.text) << c.type;
  }
  auto fan = testmaps::FanTestMap(true);
  EXPECT_EQ(ReadoutText(CollectionPictureOf(31, *fan)->Y, *fan, texts, false), "Work,sec/Work,prim");
  EXPECT_EQ(ReadoutText(ContourLabelOf(1), *compressor, texts, false), "Work/Speed\xB2");
  EXPECT_EQ(ReadoutText(ContourLabelOf(2), *compressor, texts, false), texts.ExitFlowAxisText);
  EXPECT_EQ(CollectionPictureOf(32, *compressor), nullptr);
  // A row's index must equal its type, so that the table can be read by type.
  for (int type = 0; type < CollectionTypes; ++type) EXPECT_EQ(CollectionPictures()[type].Type, type);
}

TEST(PlotFormPictures, ATypeIsDrawnInItsFormWithTheCyclePointsOverThePrimaryStreamOnly) {
  Collection c(testmaps::FanTestMap(true));
  // Builds the request for a drawing without drawing it, after setting the flag and the settings
  // the request is made from.
  const auto request = [&](int chosenType, bool cycleData, int plotType) {
    const PictureChoice choice = ChoosePicture(chosenType);
    c.settings.CycleData = cycleData;
    c.settings.plot_type = static_cast<std::uint8_t>(plotType);
    c.w.plot.PlotOverMachNumber = choice.PlotOverMachNumber;
    const CollectionTarget target{c.w.m, c.w.plot, c.w.gdi, c.w.axisTexts};
    return CollectionRequest(target, c.settings, *CollectionPictureOf(choice.CurrentPicture, c.w.m), {0, 0, 800, 600});
  };
  for (int type = 0; type < CollectionTypes; ++type) {
    // Copies just the form part of the row, so changing the overlay below leaves the table alone.
    MapPictureForm form = *CollectionPictureOf(type, c.w.m);
    EXPECT_EQ(static_cast<const MapPictureForm&>(request(type, true, 1)), form) << type;
    // -1 stands for no cycle points. With cycle data off, the rest of the form must stay the same.
    form.OverlayCode = -1;
    EXPECT_EQ(static_cast<const MapPictureForm&>(request(type, false, 1)), form) << type;
  }
  struct Case {
    int chosenType;
    bool cycleData;
    int plotType;
    int overlay;
  };
  for (const Case& k : {
           Case{5, true, 1, 5},
           Case{5, true, 2, -1},  // the secondary stream's work
           Case{5, false, 1, -1},
           Case{7, true, 2, -1},
           Case{4, true, 1, 4},
           Case{34, true, 1, -1},  // the flow over speed over Mach number
           Case{36, true, 1, 19},  // the work over Mach number keeps its points
           Case{15, true, 1, -1},
       })
    EXPECT_EQ(request(k.chosenType, k.cycleData, k.plotType).OverlayCode, k.overlay)
        << k.chosenType << " " << k.cycleData << " " << k.plotType;
}

TEST(PlotFormPictures, ViewingAFanRelativeAndPolytropicLeavesTheGridBitIdentical) {
  Collection c(testmaps::FanTestMap(true));
  MapModel& m = c.w.m;
  // Copied before the two switches are set, so the grids are compared with those of the map as it
  // was made.
  auto before = std::make_unique<MapModel>(m);
  m.PolytropicInput = true;
  m.RelativizedOutput = true;
  // Called once the switches are set; it provides the reference that the efficiency is measured
  // against when relative values are shown.
  SetReferenceEfficiency(m);
  for (int plotType : {1, 2, 3}) {
    c.settings.plot_type = static_cast<std::uint8_t>(plotType);
    const PictureDrawn d = c.Draw(0);
    EXPECT_TRUE(d.PolytropicButtonVisible);
    EXPECT_TRUE(c.w.plot.DrawingErrors.empty());
  }
  c.Draw(17);
  // Pointers to members let one loop compare all six matrices with the copy.
  for (auto matrix : {&MapModel::GridEfficiency, &MapModel::GridEfficiency2, &MapModel::GridPressureRatio,
                      &MapModel::GridPressureRatio2, &MapModel::GridMassFlow, &MapModel::GridSpecificWork})
    EXPECT_TRUE(SameBits(m.*matrix, before.get()->*matrix));
  EXPECT_EQ(std::memcmp(&m.SpeedValues, &before->SpeedValues, sizeof m.SpeedValues), 0);
  // The expected text is worked out from the untouched copy, so a title left at relative flow
  // would be noticed.
  EXPECT_EQ(c.w.axisTexts.FlowAxisText, [&] {
    TAxisTexts t;
    SetAxisTextsForMap(t, *before, false);
    return t.FlowAxisText;
  }());
}

TEST(PlotFormPictures, RelativePolytropicEfficiencyIsOneAtTheReference) {
  // The reference of a fan lies on a grid node: line 5, beta 0.5.
  Collection c(testmaps::FanTestMap(true));
  MapModel& m = c.w.m;
  m.PolytropicInput = true;
  m.RelativizedOutput = true;
  SetReferenceEfficiency(m);
  double expected = 0;
  // The expected value is worked out separately: the grid's efficiency at the reference speed and
  // beta 0.5, converted at the reference pressure ratio.
  ASSERT_TRUE(
      PolytropicEfficiencyAt(m, m.RefPressureRatio, InterpolateInGrid(m, m.GridEfficiency, m.RefSpeed, 0.5), expected));
  EXPECT_DOUBLE_EQ(m.RefPolytropicEfficiency, expected);
  const PictureDrawn d = c.Draw(0);
  // The pick grid holds the efficiency shown: relative polytropic.
  EXPECT_NEAR(d.Pick.Values[5][6], 1.0, 1e-5);
}

TEST(PlotFormPictures, AReferenceThatCannotServeIsReportedAndTheMapStaysAbsolute) {
  Collection c(testmaps::CompressorTestMap());
  MapModel& m = c.w.m;
  // A flow cannot be divided by a reference of 0, so this one value is enough to refuse relative
  // output as a whole.
  m.RefMassFlow = 0;
  m.RelativizedOutput = true;
  auto before = std::make_unique<MapModel>(m);
  for (int type : {0, 15}) {
    // Emptied for each type, so the single message counted below belongs to this drawing.
    c.w.plot.DrawingErrors.clear();
    c.Draw(type);
    ASSERT_EQ(c.w.plot.DrawingErrors.size(), 1u) << type;
    EXPECT_EQ(c.w.plot.DrawingErrors[0],
              "Relative values cannot be shown: the reference mass flow is 0.\rThe picture shows absolute values.");
    // The refusal must come before either grid is converted, or the map would be left half
    // relative.
    EXPECT_TRUE(SameBits(m.GridMassFlow, before->GridMassFlow));
    EXPECT_TRUE(SameBits(m.GridEfficiency, before->GridEfficiency));
  }
}

TEST(PlotFormPictures, MeanSurgePressureRatioHalfwayBetweenTwoBetaLines) {
  auto m = testmaps::FanTestMap(true);
  // Beta lines 0.5 and 0.6 are lines 6 and 7.
  m->SurgeBeta[3] = 0.55f;
  // Beta 0.55 lies in the middle between the two lines, so linear interpolation gives their plain
  // average.
  const auto mean = MeanMapOf(*m);
  EXPECT_NEAR(mean->SurgePressureRatio[3], (mean->PressureRatio[3][6] + mean->PressureRatio[3][7]) / 2.0, 1e-6);
  // The primary stream has weight 1 and the secondary weight B: with B = 3 the primary counts for
  // a quarter and the secondary for three quarters.
  const double b = m->GridBypassRatio[3][6];
  EXPECT_NEAR(mean->PressureRatio[3][6], (m->GridPressureRatio[3][6] + b * m->GridPressureRatio2[3][6]) / (1 + b),
              1e-6);
  EXPECT_NEAR(mean->Efficiency[3][6], (m->GridEfficiency[3][6] + b * m->GridEfficiency2[3][6]) / (1 + b), 1e-6);
  // On a beta line exactly, and beyond the last one.
  m->SurgeBeta[3] = 0.5f;
  EXPECT_FLOAT_EQ(static_cast<float>(ValueAtSurgeBeta(*m, mean->PressureRatio, 3)), mean->PressureRatio[3][6]);
  m->SurgeBeta[3] = 1.0f;
  EXPECT_NEAR(ValueAtSurgeBeta(*m, mean->PressureRatio, 3), mean->PressureRatio[3][11], 1e-5);
  // A node whose 1 + B is 0 has no weighted mean: it takes the primary values.
  m->GridBypassRatio[3][6] = -1;
  // A division by 1 + B would give infinity or no number here. The exact comparison shows that the
  // primary values are taken over as they are.
  const auto degenerate = MeanMapOf(*m);
  EXPECT_EQ(degenerate->PressureRatio[3][6], m->GridPressureRatio[3][6]);
  EXPECT_EQ(degenerate->Efficiency[3][6], m->GridEfficiency[3][6]);
}

TEST(PlotFormPictures, ThePickGridHoldsEachNodesPlaceAndTheContourQuantity) {
  for (int type : {0, 1, 2}) {
    Collection c(testmaps::CompressorTestMap());
    MapModel& m = c.w.m;
    const PictureDrawn d = c.Draw(type);
    EXPECT_TRUE(d.WithContours);
    EXPECT_TRUE(d.GDIPlot);
    // Holds the scale of the drawing just made, so the expected pixels below belong to that
    // picture.
    const TPlotState& ps = c.w.plot;
    for (int i = 1; i <= m.NumSpeedLines; ++i)
      for (int j = 1; j <= m.NumBetaLines; ++j) {
        const double w = m.GridMassFlow[i][j], pr = m.GridPressureRatio[i][j], h = m.GridSpecificWork[i][j];
        // x counts to the right from the origin, while y is subtracted because pixel rows grow
        // downwards.
        ASSERT_EQ(d.Pick.Screen.X[i][j], ps.Xorigin + Round(GDIToPixelX(ps, w)));
        ASSERT_EQ(d.Pick.Screen.Y[i][j], ps.Yorigin - Round(GDIToPixelY(ps, pr)));
        const double n = m.SpeedValues[i];
        // Type 0 contours the efficiency, type 1 the work over speed squared and type 2 the exit
        // flow, which is the flow times the root of h / GasCp + 1, divided by the pressure ratio.
        const double expected = type == 0   ? m.GridEfficiency[i][j]
                                : type == 1 ? h / (n * n)
                                            : w * std::sqrt(std::fabs(h / m.GasCp + 1)) / pr;
        ASSERT_NEAR(d.Pick.Values[i][j], expected, 1e-6 * std::fabs(expected)) << type;
      }
  }
}

TEST(PlotFormPictures, TheLineRangeIsSwappedAndKeptWithinTheMap) {
  auto m = testmaps::CompressorTestMap();
  int first = 0, last = 0;
  // Limits given the wrong way round are exchanged: 6 and 2 become 2 and 6.
  ReadSpeedLineRange(*m, 6, 2, first, last);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(last, 6);
  // Limits beyond the map are pulled to its first and last speed line: 0 becomes 1 and 99 becomes
  // 7.
  ReadSpeedLineRange(*m, 0, 99, first, last);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 7);
}

}  // namespace
}  // namespace cambrel
