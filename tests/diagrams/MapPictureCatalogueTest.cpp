/*
 * Checks that a map picture drawn from a catalogue request matches the one its drawing routine
 * gives with arguments filled in by hand. The central test runs a table of cases: DrawMapPicture
 * handles the request on one recording, a lambda calls the routine on a second, and then surface
 * calls, plot commands, state and reports are compared. The two sides have separate maps, plot
 * states and canvases, because drawing changes the plot state. Other tests cover the name table,
 * the short life of the Mach setting and the pictures a drawing layer declines.
 */
#include "diagrams/MapPictureCatalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "diagrams/CoefficientScales.h"
#include "drawing/core/LabelEngine.h"
#include "model/Thermodynamics.h"
#include "diagrams/ConstantWorkCoefficientLines.h"
#include "diagrams/ContourMapDiagram.h"
#include "diagrams/CycleDeviations.h"
#include "diagrams/CycleOverlay.h"
#include "diagrams/GDIContourMap.h"
#include "diagrams/LossCharacteristic.h"
#include "diagrams/MapCharacteristica.h"
#include "diagrams/PictureFormulas.h"
#include "diagrams/ReferenceMarker.h"
#include "diagrams/SpeedTrendDiagrams.h"
#include "diagrams/WorkFlowCoefficientDiagrams.h"
#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/Lines.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"
#include "tests/diagrams/PictureRecording.h"
#include "tests/drawing/core/GDITestContext.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

using P = MapPicture;

// The compressor test map with its cycle points and reference marker, drawn
// on a recording surface with the display list on.
struct Recording {
  std::unique_ptr<MapModel> m;
  TAxisTexts texts;
  TPlotState ps = testpictures::WindowState();
  RecordingSurface canvas;
  Recording() : m(testmaps::CompressorTestMap({.CyclePoints = true})) {
    // Without this the comparison of plot commands would have nothing to compare; the main test
    // also demands more than 50 of them.
    ps.RecordPlotCommands = true;
    m->ShowReferencePoint = true;
    m->ReferenceMarkerColor = 0x123456;
    m->RefFlowCoeff = 0.5, m->RefWorkCoeff = 0.4;
    SetAxisTextsForMap(texts, *m, false);
  }
};

// Gives a request for a new picture on a page of 1200 x 800 and leaves the other fields at their
// defaults. A case then sets just what it is about, so the comparison also covers how the
// catalogue turns defaults into arguments.
MapPictureRequest RequestFor(MapPicture picture) {
  MapPictureRequest r;
  r.Picture = picture;
  r.Page = {0, 0, 1200, 800};
  r.InitializePic = true;
  return r;
}

// The hand-filled counterpart of RequestFor. It spells out what an otherwise untouched request has
// to arrive at: all test lines, labels first, grid mode 1 and the surge line. If a default of the
// request changes, this has to follow.
MapPictureArgs PageArgs() {
  MapPictureArgs a;
  a.Right = 1200, a.Bottom = 800;
  a.FirstLine = 1, a.LastLine = testmaps::TestLines;
  a.LabelMode = LabelsFirst;
  a.GridMode = 1;
  a.InitializePic = true;
  a.DrawSurgeLine = true;
  return a;
}

// Checks the table in both directions: a name finds its row, and the row of a picture carries that
// name. Renaming or adding a picture needs a change to this list too.
TEST(MapPictureCatalogue, EveryPictureHasOneRowUnderTheNameTheToolsUse) {
  struct Case {
    const char* name;
    MapPicture picture;
  };
  const std::vector<Case> cases = {
      {"speedlines", P::MeasuredSpeedLines},
      {"contours", P::SpeedLineContours},
      {"contour-map", P::ContourMap},
      {"propeller-map", P::PropellerMap},
      {"trend-flow", P::FlowOverSpeed},
      {"trend-mach", P::MachOverSpeed},
      {"trend-work", P::WorkOverSpeedSquared},
      {"trend-pressure-rise", P::PressureRiseOverSpeedSquared},
      {"loss", P::LossCharacteristic},
      {"psi-phi", P::WorkOverFlowCoefficient},
      {"psi-per-phi", P::WorkPerFlowCoefficient},
      {"psi-inverse-phi", P::WorkOverInverseFlowCoefficient},
      {"psi-lines", P::ConstantWorkCoefficientLines},
      {"characteristica", P::MapCharacteristica},
      {"bypass-ratio", P::BypassRatio},
      {"backbone", P::Backbone},
      {"exit-flow", P::ExitFlowOverFlow},
      {"exit-flow-pr", P::ExitFlowOverPressureRatio},
      {"eff-flow", P::EfficiencyOverFlow},
      {"eff-work", P::EfficiencyOverWork},
      {"eff-pr", P::EfficiencyOverPressureRatio},
      {"work-flow", P::WorkOverFlow},
      {"work-pr", P::WorkOverPressureRatio},
      {"pressure-rise-coeff", P::PressureRiseCoefficient},
      {"torque-coeff", P::TorqueCoefficient},
      {"cycle-deviations", P::CycleDeviations},
      {"beta-line-map", P::BetaLineMap},
      {"peak-efficiency", P::PeakEfficiency},
  };
  ASSERT_EQ(MapPictures().size(), cases.size());
  // A row's position must equal the number of its enum value, so the rows have to stay in the
  // order of the enum.
  for (std::size_t i = 0; i < MapPictures().size(); ++i)
    EXPECT_EQ(MapPictures()[i].Picture, static_cast<MapPicture>(i)) << i;
  for (const Case& c : cases) {
    const MapPictureInfo* row = FindMapPicture(c.name);
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->Picture, c.picture) << c.name;
    EXPECT_STREQ(MapPictureInfoOf(c.picture).Name, c.name);
  }
  // plotdump's own pictures are none of the catalogue's.
  for (const char* own : {"demo", "beta-grid", "reference-map", "surge-line", "flow-map", "flow-over-speed"})
    EXPECT_EQ(FindMapPicture(own), nullptr) << own;
}

TEST(MapPictureCatalogue, ARequestDrawsWhatTheRoutineDrawsWithTheArgumentsFilledByHand) {
  using Direct = std::function<void(Recording&, MapPictureReport&)>;
  // One picture asked for in two ways. The lambda gets its own recording and writes into the
  // report what the request is expected to return; what it leaves alone is compared at its
  // default.
  struct Case {
    const char* what;
    MapPictureRequest request;
    Direct direct;
  };
  std::vector<Case> cases;
  {
    MapPictureRequest r = RequestFor(P::ContourMap);
    r.OverMach = r.PeakEfficiencyLine = r.ChokeLine = true;
    r.GridMode = 2;
    cases.push_back({"the efficiency map over Mach number with its peak and choke lines", r,
                     [](Recording& w, MapPictureReport& expected) {
                       ContourMapArgs a;
                       a.ContourKind = 1;
                       SetContourMapGrid(a, *w.m);
                       a.Right = 1200, a.Bottom = 800;
                       a.RepositionInfoBox = a.OverMachNumber = true;
                       a.ShowPeakEfficiencyLine = a.ShowChokeLine = true;
                       a.GridMode = 2;
                       a.Title1 = w.m->MapTitle;
                       a.XTitle = "Mach Number";
                       a.YTitle = w.texts.PressureRatioAxisText;
                       // Set for the drawing and cleared right after it, as the request must do
                       // itself; the loop below compares the flag that is left behind.
                       w.ps.PlotOverMachNumber = true;
                       const ContourLevelList levels = ContourMapDiagram(w.canvas, w.ps, *w.m, expected.InfoBox, a);
                       w.ps.PlotOverMachNumber = false;
                       // The ranges end up in the arguments, and a request has to hand them on to
                       // the plot state, so they are copied here before min_x and max_y are
                       // compared.
                       w.ps.min_x = a.XMin, w.ps.max_x = a.XMax, w.ps.min_y = a.YMin, w.ps.max_y = a.YMax;
                       // Levels count from 1 and slot 0 is skipped: with Count 3, Value[1] to
                       // Value[3] are copied into a list that starts at 0.
                       expected.Levels.assign(levels.Value.begin() + 1, levels.Value.begin() + 1 + levels.Count);
                     }});
  }
  {
    MapPictureRequest r = RequestFor(P::LossCharacteristic);
    r.Variant = 3;
    r.Relativized = true;
    r.FirstLine = 2, r.LastLine = 6, r.MarkedLine = 4;
    r.LabelMode = LabelsLast;
    cases.push_back({"the third loss characteristic, relative, around line 4", r,
                     [](Recording& w, MapPictureReport& expected) {
                       MapPictureArgs a = PageArgs();
                       a.Variant = 3;
                       a.Relativize = true;
                       a.FirstLine = 2, a.LastLine = 6, a.MarkedLine = 4;
                       a.LabelMode = LabelsLast;
                       LossCharacteristicDiagram(w.canvas, w.ps, *w.m, w.texts, a, RequestedRanges(w.ps),
                                                 expected.InfoBox);
                     }});
  }
  {
    MapPictureRequest r = RequestFor(P::MapCharacteristica);
    r.RefCircleFactor = 1.5;
    cases.push_back({"the characteristica of a fresh picture: relative values up to 1.2", r,
                     [](Recording& w, MapPictureReport& expected) {
                       CharacteristicaArgs a;
                       // The cast assigns just the MapPictureArgs part of the larger argument
                       // type. It comes first, because it would overwrite whatever had been set in
                       // that part before.
                       static_cast<MapPictureArgs&>(a) = PageArgs();
                       a.SurgeFlowLine = &w.m->SurgeFlow;
                       a.SurgePressureRatioLine = &w.m->SurgePressureRatio;
                       a.RefCircleFactor = 1.5;
                       a.Ranges = {0, 1.2, 0, 1.2};
                       TMapCharacteristics values;
                       MapCharacteristicaDiagram(w.canvas, w.ps, *w.m, w.texts, a, expected.InfoBox, values);
                       expected.Characteristics = values;
                     }});
  }
  {
    MapPictureRequest r = RequestFor(P::PressureRiseOverSpeedSquared);
    r.MarkedLine = 4;
    r.Marks.Arrow = ArrowAt::LastGridPoint;
    cases.push_back({"P/P - 1 over N² with the arrow 5 above line 4 at the last beta line", r,
                     [](Recording& w, MapPictureReport&) {
                       MapPictureArgs a = PageArgs();
                       a.MarkedLine = 4;
                       // Has to run before the arrow is placed, because ToPixelX and ToPixelY work
                       // from the scale the diagram leaves in the plot state.
                       PressureRiseOverSpeedSquaredDiagram(w.canvas, w.ps, *w.m, w.texts, a, RequestedRanges(w.ps));
                       const MapModel& m = *w.m;
                       const double n = m.SpeedValues[4], rise = m.GridPressureRatio[4][m.NumBetaLines] - 1.0;
                       // Pixel rows grow downwards, so the height is subtracted from the origin,
                       // and another 5 puts the arrow above the point.
                       DrawPlotArrow(w.canvas, w.ps, w.ps.Xorigin + RoundPosition(ToPixelX(w.ps, n * n)),
                                     w.ps.Yorigin - RoundPosition(ToPixelY(w.ps, rise)) - 5, 1.0);
                     }});
  }
  {
    MapPictureRequest r = RequestFor(P::ConstantWorkCoefficientLines);
    r.MarkedLine = 4;
    r.PenColour = testpictures::Blue;
    r.Marks.Arrow = ArrowAt::FirstGridPoint;
    r.Marks.ArrowColour = 0x000000;
    cases.push_back({"the constant-work lines begun in blue, a black arrow over line 4 at its Vax/N", r,
                     [](Recording& w, MapPictureReport& expected) {
                       WorkCoefficientLinesArgs a;
                       static_cast<MapPictureArgs&>(a) = PageArgs();
                       a.MarkedLine = 4;
                       a.W = &w.m->GridMassFlow;
                       a.PR = &w.m->GridPressureRatio;
                       a.H = &w.m->GridSpecificWork;
                       a.Speed = &w.m->SpeedValues;
                       a.AutoRange = true;
                       // The line colour goes out before the diagram and the arrow's black after
                       // it. The command lists are compared in order, so moving either would break
                       // the match.
                       PlotPenColor(w.canvas, w.ps, testpictures::Blue);
                       const ContourLevelList levels =
                           ConstantWorkCoefficientLinesDiagram(w.canvas, w.ps, *w.m, w.texts, a, RequestedRanges(w.ps))
                               .Levels;
                       expected.Levels.assign(levels.Value.begin() + 1, levels.Value.begin() + 1 + levels.Count);
                       PlotPenColor(w.canvas, w.ps, 0x000000);
                       const double n = w.m->SpeedValues[4];
                       const double phi =
                           AxialVelocityFromFlow(*w.m, w.m->GridMassFlow[4][1]) / n * CoefficientScales(*w.m).Flow;
                       DrawPlotArrow(w.canvas, w.ps, w.ps.Xorigin + RoundPosition(ToPixelX(w.ps, n)),
                                     w.ps.Yorigin - RoundPosition(ToPixelY(w.ps, phi)) - 5, 1.0);
                     }});
  }
  {
    MapPictureRequest r = RequestFor(P::WorkOverFlowCoefficient);
    r.Isentropic = true;
    r.OverlayCode = 12;
    r.Marks.ReferenceMarker = 10;
    cases.push_back({"psi_is over phi with the cycle points placed by its formula and the marker", r,
                     [](Recording& w, MapPictureReport&) {
                       MapPictureArgs a = PageArgs();
                       a.Isentropic = true;
                       WorkFlowCoefficientDiagram(w.canvas, w.ps, *w.m, w.texts, a, {});
                       // Must name the same coefficient picture and isentropic choice as the
                       // diagram above, so that the cycle points fit its axes. The overlay
                       // arguments point to it, so it has to live until the points are drawn.
                       const CoefficientPictureFormula formula(*w.m, CoefficientPicture::WorkOverFlow, true);
                       CycleOverlayArgs cycle;
                       cycle.Code = 12;
                       cycle.Formula = &formula;
                       // Guards against a match in which neither side drew a cycle point.
                       EXPECT_GT(DrawCycleDataPoints(w.canvas, w.ps, *w.m, cycle), 0);
                       DrawReferencePoint(w.canvas, w.ps, *w.m, 10);
                     }});
  }
  {
    MapPictureRequest r = RequestFor(P::CycleDeviations);
    r.Variant = 2;
    r.MarkedLine = 6;
    cases.push_back({"the speed deviations with line 6 marked", r, [](Recording& w, MapPictureReport&) {
                       // This picture has an argument type of its own: the request's Variant
                       // becomes Kind and its MarkedLine becomes CurrentLine.
                       CycleDeviationsArgs a;
                       a.Right = 1200, a.Bottom = 800;
                       a.Kind = 2;
                       a.CurrentLine = 6;
                       a.GridMode = 1;
                       CycleDeviationsDiagram(w.canvas, w.ps, *w.m, a);
                     }});
  }

  for (const Case& c : cases) {
    Recording byRequest, byHand;
    MapPictureReport report;
    {
      // The labels of each picture placed when it is drawn, as a window's
      // paint box does.
      const PictureLabelScope labels(byRequest.canvas);
      report = DrawMapPicture(byRequest.canvas, byRequest.ps, *byRequest.m, byRequest.texts, c.request);
    }
    MapPictureReport expected;
    {
      const PictureLabelScope labels(byHand.canvas);
      c.direct(byHand, expected);
    }
    EXPECT_TRUE(report.Drawn) << c.what;
    // Two empty lists would be equal as well, so the hand-filled side has to have drawn a real
    // picture.
    EXPECT_GT(byHand.ps.PlotCommandList.size(), 50u) << c.what;
    EXPECT_EQ(byRequest.canvas.Lines(), byHand.canvas.Lines()) << c.what;
    EXPECT_EQ(byRequest.ps.PlotCommandList, byHand.ps.PlotCommandList) << c.what;
    EXPECT_EQ(byRequest.ps.PlotOverMachNumber, byHand.ps.PlotOverMachNumber) << c.what;
    EXPECT_EQ(byRequest.ps.min_x, byHand.ps.min_x) << c.what;
    EXPECT_EQ(byRequest.ps.max_y, byHand.ps.max_y) << c.what;
    EXPECT_EQ(report.Levels, expected.Levels) << c.what;
    EXPECT_EQ(report.InfoBox.InfoBoxShown, expected.InfoBox.InfoBoxShown) << c.what;
    // Fatal, because the block below reads both optionals after testing just one.
    ASSERT_EQ(report.Characteristics.has_value(), expected.Characteristics.has_value()) << c.what;
    if (report.Characteristics) {
      EXPECT_EQ(report.Characteristics->RelPressureRiseAt50W, expected.Characteristics->RelPressureRiseAt50W);
      EXPECT_EQ(report.Characteristics->RefCircleFactor, 1.5);
    }
  }
}

// Two over-Mach contour maps that differ only in the overlay code must give equal commands, so the
// code has no effect there. The last part sets the flag beforehand and draws a picture over speed,
// which must leave it set.
TEST(MapPictureCatalogue, OverMachLastsOneDrawingAndKeepsTheCyclePointsOff) {
  Recording withPoints, without;
  MapPictureRequest r = RequestFor(P::ContourMap);
  r.OverMach = true;
  DrawMapPicture(without.canvas, without.ps, *without.m, without.texts, r);
  r.OverlayCode = 1;
  DrawMapPicture(withPoints.canvas, withPoints.ps, *withPoints.m, withPoints.texts, r);
  EXPECT_EQ(withPoints.ps.PlotCommandList, without.ps.PlotCommandList);
  EXPECT_FALSE(withPoints.ps.PlotOverMachNumber);

  // A picture without a Mach form leaves another window's setting alone.
  Recording trend;
  trend.ps.PlotOverMachNumber = true;
  DrawMapPicture(trend.canvas, trend.ps, *trend.m, trend.texts, RequestFor(P::FlowOverSpeed));
  EXPECT_TRUE(trend.ps.PlotOverMachNumber);
}

// A picture that a layer lacks must report Drawn as false and make no surface call at all, not
// even to clear the page. The plain canvas has no beta line map, the anti-aliased layer no loss
// characteristic.
TEST(MapPictureCatalogue, EachLayerDrawsOnlyThePicturesItHas) {
  Recording canvas;
  EXPECT_FALSE(DrawMapPicture(canvas.canvas, canvas.ps, *canvas.m, canvas.texts, RequestFor(P::BetaLineMap)).Drawn);
  EXPECT_TRUE(canvas.canvas.Calls().empty());

  const auto m = testmaps::CompressorTestMap();
  TAxisTexts texts;
  SetAxisTextsForMap(texts, *m, false);
  test::GDITestContext none;
  EXPECT_FALSE(DrawMapPicture(none.g, *m, texts, RequestFor(P::LossCharacteristic)).Drawn);
  EXPECT_TRUE(none.surface.Calls().empty());

  // The work-coefficient map with its caption, as the picture collection
  // draws it on the anti-aliased layer.
  test::GDITestContext byRequest, byHand;
  MapPictureRequest r = RequestFor(P::ContourMap);
  r.ContourKind = 2;
  MapPictureReport report;
  {
    const PictureLabelScope labels(byRequest.surface);
    report = DrawMapPicture(byRequest.g, *m, texts, r);
  }
  // The request asks for a new picture, so the hand-filled side clears the page itself before
  // drawing.
  GDIClearPicture(byHand.g);
  byHand.ps.ContourKind = 2;
  GDIContourMapArgs a;
  SetGDIContourMapGrid(a, *m, 2);
  a.Right = 1200, a.Bottom = 800;
  a.GridMode = 1;
  a.Title1 = m->MapTitle;
  // The escape is a single byte, the superscript two of Latin-1. It ends the literal, so no
  // following hex digit can be taken into it.
  a.Title2 = "Lines of Constant H/N\xB2";
  a.XTitle = texts.FlowAxisText;
  a.YTitle = texts.PressureRatioAxisText;
  ContourLevelList levels;
  {
    const PictureLabelScope labels(byHand.surface);
    levels = GDIContourMap(byHand.g, *m, a);
  }
  EXPECT_TRUE(report.Drawn);
  EXPECT_EQ(byRequest.surface.Lines(), byHand.surface.Lines());
  EXPECT_EQ(report.Levels.size(), static_cast<std::size_t>(levels.Count));
  EXPECT_EQ(byRequest.ps.ContourKind, 2);
}

}  // namespace
}  // namespace cambrel
