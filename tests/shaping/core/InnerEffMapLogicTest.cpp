#include "shaping/core/InnerEffMapLogic.h"
#include "shaping/core/PeakEfficiencyShift.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../../model/MapTestMaps.h"
#include "SameModel.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/RecordingSurface.h"
#include "model/Prompts.h"
#include "shaping/core/InnerEffMapPictures.h"

namespace cambrel {
namespace {

constexpr int Width = 800, Height = 600;

bool operator==(TPoint a, TPoint b) { return a.x == b.x && a.y == b.y; }

using Pages = std::vector<int>;

struct Window {
  std::unique_ptr<MapModel> map = testmaps::CompressorTestMap();  // 7 lines, 11 beta lines
  MapModel& m = *map;
  ScriptedPrompts prompts;
  TPlotState ps;
  TAxisTexts texts;
  EditorPlotSettings settings;
  InnerEffMapLogic logic{m, prompts, ps, texts, settings};
  RecordingSurface surface;
  PictureTool& tool = *logic.Pictures.Tool(InnerEffMapLogic::ContoursPage);
  void Draw(int page) {
    surface.Clear();
    if (page == InnerEffMapLogic::ContoursPage) logic.DrawContourPage(surface, Width, Height, TLogFont{});
    if (page == InnerEffMapLogic::PeakPage) logic.DrawPeakPage(surface, Width, Height, TLogFont{});
  }
  // What the window does after each command: the pages it left due, drawn.
  Pages DrawDue() {
    Pages pages;
    for (int page : logic.Pictures.TakeDue()) {
      pages.push_back(page);
      Draw(page);
    }
    return pages;
  }

  // firstActivation false: the map was read with its core efficiency (type
  // 33) after the window was created.
  explicit Window(bool firstActivation = true) {
    logic.FormCreate();
    if (!firstActivation) {
      m.CoreEffFirstActivation = false;
      Spoil();
    }
    logic.FormActivate();
    DrawDue();
  }
  // The device x of a speed and y of a beta in the Contours picture's scale.
  TPoint At(double speed, double beta) {
    Draw(InnerEffMapLogic::ContoursPage);
    return HandlePoint(ps, speed, beta);
  }
  // A handle pressed at `from` and dropped at `to`; the drop redraws the
  // Contours page.
  void Drag(TPoint from, TPoint to) {
    RecordingSurface over;
    tool.Press({from}, over);
    ASSERT_TRUE(tool.Dragging());
    tool.Release({to});
    ASSERT_EQ(DrawDue(), Pages{InnerEffMapLogic::ContoursPage});
  }
  // Every line's apex at `apex`, the core efficiency computed from it.
  void Apexes(float apex) {
    for (int i = 1; i <= 7; ++i) m.CorePeakEfficiency[i] = apex;
    ComputeCoreEfficiency(m, logic.Shape);
  }
  // A mark in the core grid that only a recomputation removes.
  void Spoil() { m.GridEfficiency2[1][1] = -5; }
  bool Spoilt() const { return m.GridEfficiency2[1][1] == -5; }
};

TEST(InnerEffMapLogic, FirstActivationModifiesLaterOnesAreLockedAndResetModifiesAgain) {
  Window w;
  EXPECT_TRUE(w.logic.ModifyMap);
  EXPECT_TRUE(w.logic.BarsEnabled);
  EXPECT_EQ(w.logic.ModifyCaption, "Modify");
  EXPECT_FALSE(w.m.CoreEffFirstActivation);
  // Right after the initialisation the first handle stands at line 7 div 2 + 1.
  EXPECT_EQ(w.logic.HandleLine, 4);
  EXPECT_TRUE(w.logic.p01 == w.At(w.m.SpeedValues[4], w.logic.Shape.BetaBackbone[4]));
  EXPECT_TRUE(w.logic.p02 == w.At(w.m.SpeedValues[7], w.logic.Shape.BetaBackbone[7]));

  w.logic.FormActivate();
  w.DrawDue();
  EXPECT_FALSE(w.logic.ModifyMap);
  EXPECT_FALSE(w.logic.BarsEnabled);
  EXPECT_EQ(w.logic.ModifyCaption, "Reset");

  w.Spoil();
  w.logic.ModifyBtnClick();  // "Reset": a fresh core efficiency
  w.DrawDue();
  EXPECT_TRUE(w.logic.ModifyMap);
  EXPECT_EQ(w.logic.ModifyCaption, "Modify");
  EXPECT_FALSE(w.Spoilt());
  w.Spoil();
  w.logic.ModifyBtnClick();  // locked again, the core map kept
  w.DrawDue();
  EXPECT_FALSE(w.logic.ModifyMap);
  EXPECT_EQ(w.logic.ModifyCaption, "Reset");
  EXPECT_TRUE(w.Spoilt());
}

TEST(InnerEffMapLogic, ACoreMapReadFromAFileOpensLockedWithTheHandlesWhereAnInitialisationPutsThem) {
  Window w(false);
  EXPECT_FALSE(w.logic.ModifyMap);
  EXPECT_EQ(w.logic.ModifyCaption, "Reset");
  EXPECT_TRUE(w.Spoilt());  // the core map as read
  EXPECT_TRUE(w.logic.p01 == w.At(w.m.SpeedValues[4], 0));
  EXPECT_TRUE(w.logic.p02 == w.At(w.m.SpeedValues[7], 0));
}

TEST(InnerEffMapLogic, TheFirstHandleSnapsToTheNearestOfLinesTwoToNsMinusOne) {
  struct Case { double speed; int line; };
  for (const Case c : {Case{0.0, 2}, Case{0.84, 4}, Case{0.86, 5}, Case{2.0, 6}}) {
    SCOPED_TRACE(c.speed);
    Window w;
    const TPoint to = w.At(c.speed, 0.25);
    w.Drag(w.logic.p01, to);
    EXPECT_EQ(w.logic.HandleLine, c.line);
    // Dropped off the plot the handle's place is clamped to the picture; its
    // beta is where it is drawn.
    EXPECT_EQ(w.logic.p01.x, w.At(w.m.SpeedValues[c.line], 0).x);
    for (int i = 1; i <= c.line; ++i) EXPECT_FLOAT_EQ(w.logic.Shape.BetaBackbone[i], static_cast<float>(w.logic.y01));
    EXPECT_NEAR(w.logic.y01, 0.25, 0.01);
    EXPECT_FLOAT_EQ(w.logic.Shape.BetaBackbone[7], static_cast<float>(w.logic.y02));
    // The next drawing puts the handles back on the backbone where they were.
    const TPoint p01 = w.logic.p01;
    w.Draw(InnerEffMapLogic::ContoursPage);
    EXPECT_TRUE(w.logic.p01 == p01);
  }
}

TEST(InnerEffMapLogic, TheSecondHandleStaysOnTheTopLineAndNeverBelowTheFirst) {
  Window w;
  w.Drag(w.logic.p01, w.At(w.m.SpeedValues[4], 0.25));
  // Dragged up and to the left: it stays on line 7 and the backbone rises.
  w.Drag(w.logic.p02, w.At(w.m.SpeedValues[3], 0.75));
  EXPECT_EQ(w.logic.p02.x, w.At(w.m.SpeedValues[7], 0).x);
  EXPECT_NEAR(w.logic.Shape.BetaBackbone[7], 0.75, 0.01);
  EXPECT_GT(w.logic.DeltaBetaBackbone, 0);
  // Dropped below the first handle it lands level with it: a flat backbone.
  w.Drag(w.logic.p02, TPoint{w.logic.p02.x, Height - 1});
  for (int i = 2; i <= 7; ++i) EXPECT_EQ(w.logic.Shape.BetaBackbone[i], w.logic.Shape.BetaBackbone[1]);
  EXPECT_EQ(w.logic.DeltaBetaBackbone, 0);
}

// The second press of a double click picks no handle either, also on it.
TEST(InnerEffMapLogic, APressBesideTheHandleStartsNoDragButItsReleaseRecomputes) {
  struct Case { int dx, dy; bool doubleClick, picks; };
  for (const Case c : {Case{5, 5, false, true}, Case{-5, 0, false, true}, Case{6, 0, false, false},
                       Case{0, -6, false, false}, Case{0, 0, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy << " " << c.doubleClick);
    Window w;
    const TPoint p01 = w.logic.p01;
    RecordingSurface over;
    w.tool.Press({{p01.x + c.dx, p01.y + c.dy}, MouseButton::Left, c.doubleClick}, over);
    EXPECT_EQ(w.logic.Drawing, c.picks);
    EXPECT_EQ(w.tool.Dragging(), c.picks);
    // The picked handle is marked over the picture; the press redraws nothing.
    EXPECT_EQ(over.Calls().empty(), !c.picks);
    EXPECT_FALSE(w.logic.Pictures.AnyDue());
    if (c.picks) continue;
    w.Spoil();
    w.tool.Release({{p01.x + 40, p01.y + 40}});
    EXPECT_FALSE(w.Spoilt());
    EXPECT_EQ(w.DrawDue(), Pages{InnerEffMapLogic::ContoursPage});
    EXPECT_TRUE(w.logic.p01 == p01);  // nothing moved
  }
}

TEST(InnerEffMapLogic, LockedMouseAndBarsDoNothing) {
  Window w;
  w.logic.FormActivate();  // a later activation: locked
  w.DrawDue();
  const Parameter_Values backbone = w.logic.Shape.BetaBackbone;
  w.Spoil();
  RecordingSurface over;
  w.tool.Press({w.logic.p01}, over);
  EXPECT_FALSE(w.tool.Dragging());
  w.tool.Release({{w.logic.p01.x, 10}});
  w.logic.CurvatureBarChange(0, 200);
  EXPECT_TRUE(w.Spoilt());
  EXPECT_FALSE(w.logic.Pictures.AnyDue());
  EXPECT_EQ(w.logic.Shape.BetaBackbone, backbone);
  EXPECT_EQ(w.logic.UpperBar, CurvatureBarMiddle);
}

TEST(InnerEffMapLogic, CurvatureBarsSetTheSlopesAndRedrawTheContours) {
  Window w;
  w.logic.CurvatureBarChange(50, 150);
  EXPECT_DOUBLE_EQ(w.logic.Shape.UpperSlope, 0.25);
  EXPECT_DOUBLE_EQ(w.logic.Shape.LowerSlope, 0.25);
  EXPECT_EQ(w.DrawDue(), Pages{InnerEffMapLogic::ContoursPage});
  // Closing puts the bars back in the middle, disabled, and ends the mode.
  EXPECT_TRUE(w.logic.FormCloseQuery());
  EXPECT_EQ(w.logic.UpperBar, CurvatureBarMiddle);
  EXPECT_EQ(w.logic.LowerBar, CurvatureBarMiddle);
  EXPECT_FALSE(w.logic.BarsEnabled);
  EXPECT_FALSE(w.logic.ModifyMap);
}

TEST(InnerEffMapLogic, ExitMakesTheMapCarryItsCoreTableClosingDoesNot) {
  Window w;
  w.logic.FormCloseQuery();
  EXPECT_FALSE(w.m.CoreEffTablePresent);
  EXPECT_FALSE(w.logic.Close.Requested);
  w.logic.ExitClick();
  EXPECT_TRUE(w.m.CoreEffTablePresent);
  EXPECT_TRUE(w.logic.Close.Requested);
  EXPECT_TRUE(w.logic.Close.Accepted);
}

// Each command leaves due the page it changed and no other; the window shows
// the Map page, whose grid style and efficiency redraw the page shown.
TEST(InnerEffMapLogic, EachCommandLeavesDueThePageItChanges) {
  using L = InnerEffMapLogic;
  struct Case {
    const char* command;
    std::function<void(L&)> run;
    Pages due;
  };
  const Case cases[] = {
      {"activation", [](L& l) { l.FormActivate(); }, {L::ContoursPage}},
      {"Modify", [](L& l) { l.ModifyBtnClick(); }, {L::ContoursPage}},
      {"bars", [](L& l) { l.CurvatureBarChange(90, 110); }, {L::ContoursPage}},
      {"peak shift", [](L& l) { l.PeakEffTrackBarChange(-20); }, {L::PeakPage}},
      {"Apply", [](L& l) { l.ApplyPeakEffBtnClick(); }, {L::PeakPage}},
      {"next line", [](L& l) { l.NextBtnClick(); }, {L::PeakPage}},
      {"grid style", [](L& l) { l.SetGridStyle(2); }, {L::MapPage}},
      {"overall contours", [](L& l) { l.SetCoreContours(false); }, {L::MapPage}},
      {"Exit", [](L& l) { l.ExitClick(); }, {}},
      {"closing", [](L& l) { l.FormCloseQuery(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Window w;
    w.logic.ActivePage = L::MapPage;
    c.run(w.logic);
    EXPECT_EQ(w.DrawDue(), c.due);
  }
}

TEST(InnerEffMapLogic, ThePeakShiftChangesOnlyTheCurrentLineAndOnlyOnApply) {
  Window w;
  w.logic.FormActivate();  // locked: the core map as it stands
  w.DrawDue();
  w.m.CurrentSpeedLine = 7;
  w.logic.ActivePage = InnerEffMapLogic::PeakPage;
  const float unshifted = w.m.CorePeakEfficiency[7];
  w.logic.PeakEffTrackBarChange(-100);
  w.DrawDue();
  EXPECT_DOUBLE_EQ(w.logic.deltaPeakEff, 0.05);
  EXPECT_TRUE(w.logic.ApexChange().Pending());
  // Previewed, not applied.
  EXPECT_EQ(w.m.CorePeakEfficiency[7], unshifted);
  // Stepping drops the shift; at the top line "Increase Speed" keeps the line.
  w.logic.NextBtnClick();
  w.DrawDue();
  EXPECT_EQ(w.m.CurrentSpeedLine, 7);
  EXPECT_EQ(w.logic.deltaPeakEff, 0);
  EXPECT_EQ(w.logic.PeakTrack, 0);

  const TMapMatrix before = w.m.GridEfficiency2;
  const float apex = w.m.CorePeakEfficiency[7];
  w.logic.PeakEffTrackBarChange(100);
  w.DrawDue();
  w.logic.ApplyPeakEffBtnClick();
  w.DrawDue();
  EXPECT_FLOAT_EQ(w.m.CorePeakEfficiency[7], apex - 0.05f);
  for (int j = 1; j <= 11; ++j) {
    EXPECT_FLOAT_EQ(w.m.GridEfficiency2[7][j], before[7][j] - 0.05f);
    EXPECT_EQ(w.m.GridEfficiency2[6][j], before[6][j]);
  }
  EXPECT_FALSE(w.logic.ApexChange().Pending());
  EXPECT_EQ(w.logic.PeakTrack, 0);
}

// A core efficiency derived from a possible efficiency stays possible: with
// every apex at 0.75 and the lower curvature 4 (its bar at 0), a backbone at
// beta 1 would put beta line 1 at 0.75 - 1. The drop is refused with the
// node named; the backbone, its handles and the map stay as they were.
TEST(InnerEffMapLogic, ABackboneThatWouldMakeACoreEfficiencyImpossibleIsRefused) {
  Window w;
  w.Apexes(0.75f);
  ASSERT_TRUE(w.logic.DropBackboneHandles(0.8, 0.5, 0.5));
  w.logic.CurvatureBarChange(CurvatureBarMiddle, 0);
  ASSERT_EQ(w.logic.LowerBar, 0);
  w.Draw(InnerEffMapLogic::ContoursPage);
  const auto before = std::make_unique<MapModel>(w.m);
  const Parameter_Values backbone = w.logic.Shape.BetaBackbone;
  const int handleLine = w.logic.HandleLine;
  const TPoint p01 = w.logic.p01, p02 = w.logic.p02;

  EXPECT_FALSE(w.logic.DropBackboneHandles(0.8, 1, 1));
  EXPECT_EQ(w.prompts.Texts(), std::vector<std::string>{"The backbone cannot be moved there.\rSpeed line 0.5, "
                                                        "beta line 1: the core efficiency would be -0.25 instead of 0.5"});
  EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(w.m, *before));
  EXPECT_EQ(w.logic.Shape.BetaBackbone, backbone);
  EXPECT_EQ(w.logic.HandleLine, handleLine);

  // Dragged there with the mouse: the same refusal, the handles back.
  w.prompts.ClearLog();
  w.Drag(p01, w.At(0.8, 1));
  ASSERT_EQ(w.prompts.Texts().size(), 1u);
  EXPECT_EQ(w.prompts.Texts()[0].rfind("The backbone cannot be moved there.\rSpeed line 0.5, beta line 1: ", 0), 0u);
  EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(w.m, *before));
  EXPECT_EQ(w.logic.Shape.BetaBackbone, backbone);
  EXPECT_TRUE(w.logic.p01 == p01);
  EXPECT_TRUE(w.logic.p02 == p02);
}

// The bars move in steps and stop at the last one that keeps every core
// efficiency possible. Every apex at 0.75: with the backbone at beta 0 beta
// line 11 lies 0.25 (p / 100)^2 below it, so the upper bar stops at 173 (174
// would give 0.75 - 0.7569); with the backbone at 1 beta line 1 lies 0.25
// ((200 - p) / 100)^2 below it, so the lower bar stops at 27. A backbone in
// the middle lets both bars go to their ends.
TEST(InnerEffMapLogic, TheCurvatureBarsStopAtTheirLastStepThatKeepsTheCoreEfficiencyPossible) {
  struct Case {
    double backbone;
    int upper, lower, upperReached, lowerReached;
    std::string why;
  };
  for (const Case& c : {Case{0, 200, 100, 173, 100,
                             "The contours cannot be modified that far.\rSpeed line 0.5, beta line 11: the core "
                             "efficiency would be -0.0069 instead of 0.001775"},
                        Case{1, 100, 0, 100, 27,
                             "The contours cannot be modified that far.\rSpeed line 0.5, beta line 1: the core "
                             "efficiency would be -0.0069 instead of 0.001775"},
                        Case{0.5, 200, 0, 200, 0, ""}, Case{0, 0, 100, 0, 100, ""}}) {
    SCOPED_TRACE(c.backbone);
    Window w;
    w.Apexes(0.75f);
    ASSERT_TRUE(w.logic.DropBackboneHandles(0.8, c.backbone, c.backbone));
    w.DrawDue();
    w.logic.CurvatureBarChange(c.upper, c.lower);
    EXPECT_EQ(w.logic.UpperBar, c.upperReached);
    EXPECT_EQ(w.logic.LowerBar, c.lowerReached);
    EXPECT_EQ(w.logic.Shape.UpperSlope, UpperSlopeOfBar(c.upperReached));
    EXPECT_EQ(w.logic.Shape.LowerSlope, LowerSlopeOfBar(c.lowerReached));
    EXPECT_EQ(w.DrawDue(), Pages{InnerEffMapLogic::ContoursPage});
    EXPECT_TRUE(w.prompts.Texts().empty());
    const auto shown = w.m.GridEfficiency2;
    ComputeCoreEfficiency(w.m, w.logic.Shape);
    EXPECT_EQ(w.m.GridEfficiency2, shown);
    for (int i = 1; i <= 7; ++i)
      for (int j = 1; j <= 11; ++j) EXPECT_TRUE(PossibleValue(MapQuantity::CoreEfficiency, shown[i][j], {w.m.GridPressureRatio[i][j]})) << i << " " << j;
    if (c.upperReached != c.upper) {
      EXPECT_LE(0.75 - 0.25 * UpperSlopeOfBar(c.upperReached + 1), 0);
    }
    if (c.lowerReached != c.lower) {
      EXPECT_LE(0.75 - 0.25 * LowerSlopeOfBar(c.lowerReached - 1), 0);
    }
    // A bar that stopped short says why, in the window.
    EXPECT_EQ(w.logic.CurvatureStop, c.why);
    // Back towards the middle the bars move freely, and nothing is said.
    w.logic.CurvatureBarChange(CurvatureBarMiddle, CurvatureBarMiddle);
    EXPECT_EQ(w.logic.UpperBar, CurvatureBarMiddle);
    EXPECT_EQ(w.logic.LowerBar, CurvatureBarMiddle);
    EXPECT_EQ(w.logic.CurvatureStop, "");
  }
}

// A shift that would lift nodes above 1 is refused with the first named
// (beta 0.2 lies 0.0225 below the apex of 1.03); the map stays and the shift
// stays pending.
// The bar stops at the last step that keeps every core efficiency possible;
// a shift beyond it (set otherwise) is refused on Apply and stays pending.
TEST(InnerEffMapLogic, APeakShiftBeyondOneStopsTheBarAndIsRefused) {
  Window w;
  w.Apexes(0.98f);
  ASSERT_TRUE(w.logic.DropBackboneHandles(0.8, 0.5, 0.5));
  w.m.CurrentSpeedLine = 7;
  w.logic.ActivePage = InnerEffMapLogic::PeakPage;
  w.logic.PeakEffTrackBarChange(-100);
  w.DrawDue();
  // Apex 0.98 + 0.02 reaches 1 on the backbone, one step more would not,
  // as the window says.
  EXPECT_EQ(w.logic.PeakTrack, -40);
  const std::string why =
      "The peak efficiency cannot be shifted that far.\rSpeed line 1.1, beta line 6: the core efficiency would be "
      "1.0005 instead of 0.98";
  EXPECT_EQ(w.logic.PeakStop, why);
  w.logic.PeakEffTrackBarChange(-60);
  EXPECT_EQ(w.logic.PeakTrack, -40);
  EXPECT_EQ(w.logic.PeakStop, why);
  EXPECT_TRUE(w.prompts.Texts().empty());
  w.logic.PeakEffTrackBarChange(-100);
  w.logic.deltaPeakEff = PeakShiftForTrack(-100);
  const auto before = std::make_unique<MapModel>(w.m);
  w.logic.ApplyPeakEffBtnClick();
  w.DrawDue();
  EXPECT_EQ(w.prompts.Texts(),
            std::vector<std::string>{"The peak efficiency cannot be shifted that far.\r"
                                     "Speed line 1.1, beta line 3: the core efficiency would be 1.0075 instead of "
                                     "0.9575"});
  EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(w.m, *before));
  EXPECT_TRUE(w.logic.ApexChange().Pending());
  // A step to another line drops the shift and what was said of it.
  w.logic.PrevBtnClick();
  EXPECT_EQ(w.logic.PeakTrack, 0);
  EXPECT_EQ(w.logic.PeakStop, "");
}

}  // namespace
}  // namespace cambrel
