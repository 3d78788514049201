#include "shaping/core/ReferenceInputLogic.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "FixtureMaps.h"
#include "LogicFixture.h"
#include "RecordedPicture.h"
#include "ShapingTestMaps.h"
#include "model/EfficiencyConversion.h"
#include "model/Thermodynamics.h"

namespace cambrel {
namespace {

using Texts = std::vector<std::string>;

struct Window : test::LogicFixture {
  ReferenceInputLogic logic{m, prompts, plot, axisTexts};

  Window() : LogicFixture(shapingmaps::ThreeLines(5)) {}  // speeds 0.5, 0.75, 1.0; no grid

  void Open() {
    logic.FormActivate();
    logic.DrawMap(surface, 1000, 700);
  }
  TPoint Pixel(double flow, double pr) const {
    return test::PixelIn(logic.ScaleSlot(ReferenceInputLogic::MapBox), flow, pr);
  }
};

TEST(ReferenceInputLogic, FirstOpeningSelectsAutomaticallyWithNeutralScales) {
  Window w;
  w.logic.MachText = "0.7";
  w.logic.FlowCoeffText = "3";
  w.Open();
  // Line 3 (speed 1.0), its best efficiency at point 3.
  EXPECT_EQ(w.m.RefSpeed, 1.0);
  EXPECT_EQ(w.m.RefMassFlow, 9.5);
  EXPECT_EQ(w.m.RefPressureRatio, 2.1875);
  EXPECT_DOUBLE_EQ(w.m.RefWork, WorkFromPressureRatio(w.m, 2.1875, 0.8125));
  EXPECT_DOUBLE_EQ(w.m.RefIsentropicWork, WorkFromPressureRatio(w.m, 2.1875, 1));
  EXPECT_EQ((Texts{w.logic.MachText, w.logic.FlowCoeffText, w.logic.WorkCoeffText, w.logic.SpeedText,
                   w.logic.PressText, w.logic.MassText, w.logic.EffText}),
            (Texts{"0.5", "1", "1", "1", "2.188", "9.5", "0.8125"}));
  EXPECT_FALSE(w.logic.EditsEnabled);
  EXPECT_TRUE(w.prompts.Texts().empty());
}

TEST(ReferenceInputLogic, PickingWithoutAGridLandsOnAMeasuredPointAndKeepsItsEfficiency) {
  Window w;
  w.Open();
  w.logic.ReadBtnClick();
  const TPoint near = w.Pixel(6.75, 1.78125);  // line 2, point 4
  w.logic.PickMove(w.surface, near.x + 3, near.y - 2);
  EXPECT_EQ(w.m.RefSpeed, 0.75);
  EXPECT_EQ(w.logic.EffText, "0.7969");
  EXPECT_EQ(w.logic.MassText, "6.75");
  w.logic.MouseUp();
  EXPECT_FALSE(w.logic.Reading);
  EXPECT_EQ(w.m.RefMassFlow, 6.75);
  EXPECT_EQ(w.m.RefEfficiency, 0.796875f);
  EXPECT_TRUE(w.logic.FormCloseQuery());
  EXPECT_EQ(w.logic.Tag, 0);
  EXPECT_EQ(w.m.RefSpeed, 0.75);
  EXPECT_TRUE(w.m.ShowReferencePoint);
  EXPECT_DOUBLE_EQ(w.m.RefWorkPerSpeed, w.m.RefWork / 0.75);
}

TEST(ReferenceInputLogic, InputErrorOkKeepsTheWindowOpenIgnoreRestoresTheReference) {
  Window w;
  w.m.RefSpeed = 0.75, w.m.RefMassFlow = 7, w.m.RefPressureRatio = 1.6875, w.m.RefMach = 0.5;
  w.m.RefLockLine1 = 2, w.m.RefLockBeta1 = 3;
  w.Open();
  const TReferencePoint before = w.m;
  w.logic.MachText = "0";
  w.logic.PressText = "9";
  w.prompts.AnswerNext(Answer::Ok);
  EXPECT_FALSE(w.logic.FormCloseQuery());
  w.prompts.AnswerNext(Answer::Ignore);
  EXPECT_TRUE(w.logic.FormCloseQuery());
  EXPECT_EQ(w.prompts.Texts(), (Texts{"Input error for Mach @ Ref", "Input error for Mach @ Ref"}));
  EXPECT_EQ(w.logic.Tag, 1);
  EXPECT_EQ(w.m.RefPressureRatio, before.RefPressureRatio);
  EXPECT_EQ(w.m.RefMach, 0.5);
  EXPECT_EQ(w.m.RefLockBeta1, 3);
}

TEST(ReferenceInputLogic, ClosingStoresTheShownSpeedAndLocksWhenFrozen) {
  Window w;
  w.Open();
  w.logic.FreezeRefPointClick(true);
  EXPECT_EQ(w.m.ReferenceMarkerColor, FrozenMarkerColor);
  w.logic.SpeedText = "0.9876";
  EXPECT_TRUE(w.logic.FormCloseQuery());
  EXPECT_EQ(w.m.RefSpeed, 0.9876);
  EXPECT_TRUE(w.m.ReferenceFrozen);
  EXPECT_EQ(w.m.RefLockLine2, 3);
}

TEST(ReferenceInputLogic, AnUnreadableFlowEndsTheUpdateWithAMessage) {
  Window w;
  w.Open();
  w.logic.MassText = "";
  w.logic.FreezeRefPointClick(true);
  EXPECT_EQ(w.prompts.Texts(), (Texts{"'' is not a valid floating point value"}));
  EXPECT_FALSE(w.logic.MarkerShown);
}

// A smooth grid of three speeds and five beta lines, the surge line at their
// ends, the reference on it.
void SeatGrid(MapModel& m) {
  const double choke[4] = {0, 5, 7.5, 10};
  for (int i = 1; i <= 3; ++i) {
    m.GridPointsPerLine[i] = 5;
    m.GridSpeedValues[i] = m.SpeedValues[i];
    for (int j = 1; j <= 5; ++j) {
      const double b = m.BetaValues[j], flow = choke[i] - b;
      m.GridMassFlow[i][j] = static_cast<float>(flow);
      m.GridPressureRatio[i][j] = static_cast<float>(0.6 + (0.1 + 0.2 * b) * flow);
      m.GridEfficiency[i][j] = 0.8125f;
    }
    m.SurgeBeta[i] = 1.0f;
  }
  m.SmoothDataPresent = true;
  m.RefSpeed = 0.75, m.RefMassFlow = 7, m.RefPressureRatio = 2, m.RefMach = 0.5;
}

TEST(ReferenceInputLogic, OnAGridTheReferenceIsSeatedAndPickedAnywhere) {
  Window w;
  SeatGrid(w.m);
  w.Open();
  EXPECT_TRUE(w.logic.EditsEnabled);
  EXPECT_EQ((Texts{w.logic.SpeedText, w.logic.BetaText, w.logic.EffText}), (Texts{"0.75", "0.5", "0.8125"}));

  w.logic.ReadBtnClick();
  const TPoint node = w.Pixel(w.m.GridMassFlow[3][2], w.m.GridPressureRatio[3][2]);  // speed 1, beta 0.25
  w.logic.PickMove(w.surface, node.x, node.y);
  EXPECT_NEAR(w.m.RefSpeed, 1.0, 0.01);
  EXPECT_NEAR(w.m.RefBeta, 0.25, 0.01);
  EXPECT_EQ(w.logic.EffText, "0.8125");
  w.logic.MouseUp();
  EXPECT_TRUE(w.logic.FormCloseQuery());
  EXPECT_NEAR(w.m.RefSpeed, 1.0, 0.01);
}

// A map given with polytropic efficiencies: the window shows the polytropic
// efficiency at the reference, and the works follow from the isentropic one
// the grid holds there.
TEST(ReferenceInputLogic, OnAPolytropicMapTheReferenceWorkIsTheGridsWork) {
  Window w;
  SeatGrid(w.m);
  w.m.PolytropicInput = true;
  w.m.RefEfficiency = 0.5;  // left from before
  RecomputeSpecificWork(w.m);
  w.Open();
  EXPECT_EQ(w.logic.EffCaption, "Polytropic Efficiency");
  EXPECT_GT(std::stod(w.logic.EffText), 0.82);
  EXPECT_TRUE(w.logic.FormCloseQuery());
  // The reference lies on node (0.75, beta 0.5).
  ASSERT_NEAR(w.m.RefBeta, 0.5, 1e-6);
  EXPECT_FLOAT_EQ(static_cast<float>(w.m.RefWork), w.m.GridSpecificWork[2][3]);
  EXPECT_FLOAT_EQ(static_cast<float>(w.m.RefEfficiency), w.m.GridEfficiency[2][3]);
  double polytropic = 0;
  ASSERT_TRUE(PolytropicEfficiencyAt(w.m, 2, w.m.RefEfficiency, polytropic));
  EXPECT_DOUBLE_EQ(w.m.RefPolytropicEfficiency, polytropic);
}

// The example map's reference, read from its file, lies on the grid at its
// speed and beta, without a Mach number or coefficient scales (0). Left
// without an edit the window keeps it exactly: a beta between the limit
// lines of its flow and pressure ratio, or numbers read back from their
// shown digits, would move it. A freeze moves it neither, and confirms the
// scales the window shows.
TEST(ReferenceInputLogic, LeftWithoutAnEditTheReferenceStaysAsItWas) {
  for (bool freeze : {false, true}) {
    SCOPED_TRACE(freeze ? "frozen" : "left as it was");
    test::LogicFixture f(shapingmaps::LoadedMap(shapingmaps::ExampleMap(), true));
    ASSERT_GT(f.m.RefSpeed, 0);
    ASSERT_EQ(f.m.RefMach, 0);
    const TReferencePoint before = f.m;
    ReferenceInputLogic logic{f.m, f.prompts, f.plot, f.axisTexts};
    for (int visit = 0; visit < 2; ++visit) {
      logic.FormActivate();
      if (freeze) logic.FreezeRefPointClick(true);
      ASSERT_TRUE(logic.FormCloseQuery());
      EXPECT_EQ(f.m.RefSpeed, before.RefSpeed);
      EXPECT_EQ(f.m.RefBeta, before.RefBeta);
      EXPECT_EQ(f.m.RefMassFlow, before.RefMassFlow);
      EXPECT_EQ(f.m.RefPressureRatio, before.RefPressureRatio);
      EXPECT_EQ(f.m.RefEfficiency, before.RefEfficiency);
      EXPECT_EQ((std::vector<double>{f.m.RefMach, f.m.RefFlowCoeff, f.m.RefWorkCoeff}),
                freeze ? (std::vector<double>{0.5, 1, 1}) : (std::vector<double>{0, 0, 0}));
      EXPECT_EQ(f.m.ReferenceFrozen, freeze);
    }
  }
}

// The contour labels of the example map and of a map of fourteen close
// lines: none is written over another, nor over a speed line's label; and
// nothing is drawn beyond the frame.
TEST(ReferenceInputLogic, NoLabelOfTheMapOverprintsAnother) {
  for (const std::string& file : {shapingmaps::ExampleMap(), shapingmaps::DenseMap()}) {
    SCOPED_TRACE(file);
    test::LogicFixture f(shapingmaps::LoadedMap(file, true));
    ReferenceInputLogic logic{f.m, f.prompts, f.plot, f.axisTexts};
    logic.FormActivate();
    logic.DrawMap(f.surface, 1000, 700);
    const auto shown = shapingmaps::ReadabilityOf(f.surface, logic.ScaleSlot(ReferenceInputLogic::MapBox));
    EXPECT_GT(shown.Labels, 8u);
    EXPECT_EQ(shown.Overlaps, 0);
    EXPECT_EQ(shown.Beyond, std::vector<std::string>{});
  }
}

// The marker is the window's alone: the contour picture under it must not
// draw a second one at the same place.
TEST(ReferenceInputLogic, OnAGridTheReferenceMarkerIsDrawnOnce) {
  Window w;
  SeatGrid(w.m);
  w.m.ShowReferencePoint = true;
  w.Open();
  ASSERT_TRUE(w.logic.MarkerShown);
  const TPoint ref = w.Pixel(w.m.RefMassFlow, w.m.RefPressureRatio);
  int markers = 0;
  for (const auto& c : w.surface.Calls()) {
    if (c.kind != RecordingSurface::Kind::Ellipse) continue;
    const int cx = (c.v[0] + c.v[2]) / 2, cy = (c.v[1] + c.v[3]) / 2;
    if (std::abs(cx - ref.x) <= 1 && std::abs(cy - ref.y) <= 1) ++markers;
  }
  EXPECT_EQ(markers, 1);
}

// Reading is the map's mode: the tool drags only while reading, under the
// hair cross; its moves mark the picked point over the map and leave nothing
// due; its release ends the reading and leaves the map due, with the marker
// at the point. A reading begun, or an edit that reads no number, draws
// nothing.
TEST(ReferenceInputLogic, OnlyWhatMovesTheReferenceLeavesTheMapDue) {
  Window w;
  w.Open();
  w.logic.Pictures.ClearDue();
  PictureTool& tool = *w.logic.Pictures.Tool(ReferenceInputLogic::MapBox);
  EXPECT_FALSE(tool.Dragging());
  EXPECT_EQ(tool.Cursor(), PictureCursor::Default);
  w.logic.PressText = "";
  w.logic.RefPressEditKeyUp();
  EXPECT_FALSE(w.logic.Pictures.AnyDue());

  w.logic.ReadBtnClick();
  EXPECT_FALSE(w.logic.Pictures.AnyDue());
  EXPECT_TRUE(tool.Dragging());
  EXPECT_EQ(tool.Cursor(), PictureCursor::HairCross);
  RecordingSurface over;
  const TPoint near = w.Pixel(6.75, 1.78125);  // line 2, point 4
  tool.Drag({near.x + 3, near.y - 2}, over);
  EXPECT_FALSE(over.Calls().empty());
  EXPECT_EQ(w.logic.MassText, "6.75");
  EXPECT_FALSE(w.logic.Pictures.AnyDue());
  tool.Release({near});
  EXPECT_FALSE(tool.Dragging());
  EXPECT_EQ(tool.Cursor(), PictureCursor::Default);
  EXPECT_EQ(w.logic.Pictures.TakeDue(), std::set<int>{ReferenceInputLogic::MapBox});
  EXPECT_EQ(w.m.RefMassFlow, 6.75);
}

}  // namespace
}  // namespace cambrel
