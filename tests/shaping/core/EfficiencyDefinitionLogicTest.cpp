/*
 * Drives the logic of the efficiency window without a form. The Window fixture joins a test map,
 * scripted prompts and windows and a recording surface, and stands in for the form's paint boxes:
 * a command passed to Run is followed by drawing the pictures it left due and by restoring the
 * plot scale of slot 1. Mouse work goes through the picture tools, which need a drawing first
 * because their pixels come from its scale. Tests that edit values keep a copy of the model or the
 * line and compare the grid with it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <type_traits>

#include "../../model/MapTestMaps.h"
#include "LogicFixture.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/RecordingSurface.h"
#include "model/BetaGrid.h"
#include "model/Thermodynamics.h"
#include "shaping/core/EfficiencyDefinitionLogic.h"
#include "shaping/core/EfficiencyViews.h"

namespace cambrel {
namespace {

using Texts = std::vector<std::string>;
using Row = std::array<float, 61>;

// DrawDue finds the pictures of a page through this list, so a picture left out would not be drawn
// by it, nor counted when it decides whether a whole page is due. The order here is also the
// drawing order within a page.
constexpr EffPicture AllPictures[] = {
    EffPicture::SpeedLine, EffPicture::Side2, EffPicture::Side3,   EffPicture::Side4,    EffPicture::LossChar,
    EffPicture::Page3,     EffPicture::Page4, EffPicture::PeakTop, EffPicture::PeakLeft, EffPicture::PeakRight,
    EffPicture::Page6,     EffPicture::Page7, EffPicture::Page8};

// The two references name members of the base fixture and must stand before `logic`, whose
// initialiser uses them, because members are initialised in the order of their declaration.
struct Window : test::LogicFixture {
  TPlotState& ps = plot;
  TAxisTexts& texts = axisTexts;
  EfficiencyDefinitionLogic logic{m, prompts, windows, ps, texts};
  // Holds only pages drawn as a whole, in drawing order. A picture drawn alone leaves no entry, so
  // tests clear this before a command and then see whether it caused a full redraw.
  std::vector<int> pagesDrawn;
  // The current line's efficiencies as the peak page's lower left picture
  // shows them.
  std::vector<Row> previewed;
  // Draws what a command left due as the form's paint boxes do: a page
  // whose pictures are all due as the page, other pictures alone; then the
  // plot state back at the speed-line picture's scaling.
  void DrawDue() {
    const std::set<int> due = logic.Pictures.TakeDue();
    for (int page = 1; page <= EfficiencyDefinitionLogic::Pages; ++page) {
      std::size_t onPage = 0, dueOnPage = 0;
      for (EffPicture p : AllPictures)
        if (PageOf(p) == page) ++onPage, dueOnPage += due.count(SlotOf(p));
      // On a page of three pictures with one due, 1 is not 3: no page is logged, the surface is
      // not cleared, and the one picture is added to the calls already recorded. Only when the
      // counts agree does the drawing start from an empty surface.
      if (dueOnPage > 0 && dueOnPage == onPage) {
        pagesDrawn.push_back(page);
        surface.Clear();
      }
      for (EffPicture p : AllPictures)
        if (PageOf(p) == page && due.count(SlotOf(p))) DrawPicture(p);
    }
  }
  // A command, and what it left due drawn, as the form runs it.
  template <class Command>
  auto Run(Command command) {
    // A void result cannot be kept in a variable while the drawing runs, hence the two branches.
    // Apart from the result they take the same steps, and a change to one belongs in the other.
    if constexpr (std::is_void_v<decltype(command())>) {
      command();
      DrawDue();
      logic.RestorePlotScale(1);
    } else {
      auto result = command();
      DrawDue();
      logic.RestorePlotScale(1);
      return result;
    }
  }

  explicit Window(const testmaps::MapSwitches& s = {}) : Window(testmaps::CompressorTestMap(s)) {}
  explicit Window(std::unique_ptr<MapModel> model) : LogicFixture(std::move(model)) {
    logic.FormCreate();
    // Pictures that the logic needs in the middle of a command are drawn at once through this
    // hook, instead of after the command in Run. It captures `this`, so a Window has to stay where
    // it was built.
    logic.Pictures.DrawHook = [this] { DrawDue(); };
    // Activation with this flag off leaves the Exit control disabled, as the `closed` window in
    // the first test shows, so the other tests start with it on.
    m.SwitchingSmoothWindows = true;
  }
  // A band on a picture from `from` released at `to`.
  void Band(EffPicture p, TPoint from, TPoint to, MouseButton button) {
    // The press draws on a surface of its own, which keeps its marks out of the calls that tests
    // search. The release goes through Run because it changes ranges and leaves pictures due. The
    // picture needs a tool, since the pointer is used unchecked.
    RecordingSurface over;
    PictureTool& tool = (*logic.Pictures.Tool(SlotOf(p)));
    tool.Press({from, button}, over);
    Run([&] { tool.Release({to, button}); });
  }
  void DrawPicture(EffPicture p) {
    // The preview is taken before the drawing, so each drawing of this picture adds exactly one
    // row, even when the drawing itself is of no interest to the test.
    if (p == EffPicture::PeakLeft) previewed.push_back(logic.PeakPreview().Map().GridEfficiency[m.CurrentSpeedLine]);
    logic.DrawPicture(p, surface, p == EffPicture::SpeedLine ? 900 : 600, p == EffPicture::SpeedLine ? 600 : 400,
                      TLogFont{});
  }
  bool Open() { return Run([this] { return logic.FormActivate(); }); }
  void ToPage(int page) {
    // The page is set before the change handler runs, as with a real page control, whose change
    // event comes after the switch.
    logic.ActivePage = page;
    Run([this] { logic.PageControl1Change(); });
  }
  Row Efficiencies(int line) const { return m.GridEfficiency[line]; }
};

bool Drew(const RecordingSurface& s, const std::string& text) {
  // The quotes around the text make this a match of the whole written string: searching for "Peak"
  // does not find "Peak Efficiency".
  for (const auto& line : s.Lines({RecordingSurface::Kind::TextOut}))
    if (line.find("\"" + text + "\"") != std::string::npos) return true;
  return false;
}

TEST(EfficiencyDefinitionLogic, ActivationResetsTheListsAndTakesTheLineAndTheCyclePoints) {
  for (bool cycle : {false, true}) {
    Window w(testmaps::MapSwitches{.CyclePoints = cycle});
    // Both entries are spoiled on purpose, so that the checks below can tell values computed anew
    // by activation from values that were merely left alone.
    w.m.SurgeFlow[4] = -1;
    w.m.CycleBeta[2] = 0;
    w.m.CurrentSpeedLine = 3;
    EXPECT_TRUE(w.Open());
    EXPECT_EQ(w.logic.SideIndex, (std::array<int, 5>{0, 0, 0, 1, 3}));
    EXPECT_EQ(w.logic.LossIndex, 0);
    // With cycle points the left list starts at entry 9. The text check below ties that number to
    // "Cycle Data Deviations", so inserting an entry before it shows up here.
    EXPECT_EQ(w.logic.PeakLeftIndex, cycle ? 9 : 0);
    EXPECT_EQ(w.logic.PeakRightIndex, cycle ? 0 : 3);
    if (cycle) {
      EXPECT_EQ(ListTexts(EfficiencyItems(EfficiencyList::Second), w.m)[9], "Cycle Data Deviations");
    }
    EXPECT_NE(w.m.SurgeFlow[4], -1);
    EXPECT_EQ(w.logic.SavedEfficiencies, LineEfficiencies(w.m, 3));
    if (cycle) {
      EXPECT_FLOAT_EQ(w.m.CycleBeta[2],
                      BetaBetweenLimitParabolas(w.m, w.m.CycleMassFlow[2], w.m.CyclePressureRatio[2]));
    }
    EXPECT_EQ(w.logic.plot_type, 0);
    EXPECT_EQ(w.logic.Caption, "Working on Efficiency, Work and Torque for Speed = 0.7");
    EXPECT_TRUE(w.logic.Controls.Exit);
    EXPECT_TRUE(w.m.ShowReferencePoint);
    // Only the first activation maximizes and starts from automatic ranges.
    w.logic.Pictures.Request(5, {1, 2, 3, 4});
    EXPECT_FALSE(w.Open());
    EXPECT_FALSE(w.logic.Pictures.Automatic(5));
    ClearMeasuredData(w.m);
    EXPECT_TRUE(w.m.EffDefFirstActivation);
  }
  Window closed;
  closed.m.SwitchingSmoothWindows = false;
  closed.Open();
  EXPECT_FALSE(closed.logic.Controls.Exit);
}

TEST(EfficiencyDefinitionLogic, CaptionsNameTheLineWithFiveDigits) {
  auto m = testmaps::CompressorTestMap();
  // Five significant digits are kept, so 0.6123456 is written as 0.61235. The flags set below add
  // up: a propeller map drops work and torque from the caption, and advance ratio lines then only
  // change the name of the speed value.
  m->SpeedValues[2] = 0.6123456f;
  EXPECT_EQ(EfficiencyCaption(*m, 2), "Working on Efficiency, Work and Torque for Speed = 0.61235");
  m->PropellerMap = true;
  EXPECT_EQ(EfficiencyCaption(*m, 2), "Working on Efficiency for Pitch = 0.61235");
  m->AdvanceRatioLines = true;
  EXPECT_EQ(EfficiencyCaption(*m, 2), "Working on Efficiency for Advance Ratio = 0.61235");
}

TEST(EfficiencyDefinitionLogic, ViewButtonsAndAPropellerWithAdvanceRatioLines) {
  const char* buttons[] = {"Eff=f(W)", "Eff=f(P/P)", "H=f(W)", "H=f(P/P)", "Trq=f(W)", "Trq=f(P/P)"};
  const char* descriptions[] = {" Eff = ", " Eff = ", " Sp. work = ", " Sp. work = ", " Trq = ", " Trq = "};
  for (int v = 0; v < ViewCount; ++v) {
    EXPECT_STREQ(ViewOf(v).Button, buttons[v]);
    EXPECT_STREQ(ViewOf(v).Description, descriptions[v]);
  }
  EXPECT_THROW(ViewOf(6), std::out_of_range);
  Window w(testmaps::PropellerTestMap());
  w.Open();
  EXPECT_EQ(w.logic.plot_type, 1);
  // As long as the lines are advance ratio lines, each of the six buttons leaves view 1,
  // efficiency over pressure ratio, in place. Once that flag is cleared below, the same map
  // accepts view 4.
  for (int v = 0; v < ViewCount; ++v) {
    w.Run([&] { w.logic.SpeedBtnClick(v); });
    EXPECT_EQ(w.logic.plot_type, 1) << v;
    EXPECT_EQ(w.logic.Editor.Quantity, SmoothedQuantity::Efficiency);
  }
  EXPECT_EQ(w.logic.Caption, "Working on Efficiency for Advance Ratio = 0.5");
  w.m.AdvanceRatioLines = false;
  w.Run([&] { w.logic.SpeedBtnClick(4); });
  EXPECT_EQ(w.logic.plot_type, 4);
}

TEST(EfficiencyDefinitionLogic, SmoothingChangesTheViewsQuantityAndItsDependentsOnly) {
  for (int v = 0; v < ViewCount; ++v) {
    Window w;
    w.Open();
    w.Run([&] { w.logic.NextBtnClick(); });
    const std::uint8_t k = 2;
    const EfficiencyView& view = ViewOf(v);
    (w.m.*view.Grid)[k][5] *= 1.01f;
    w.Run([&] { w.logic.SpeedBtnClick(v); });
    w.logic.Editor.EnterWorkingMode();
    const auto before = std::make_unique<MapModel>(w.m);
    w.Run([&] { w.logic.Editor.SmoothBtnClick(); });
    EXPECT_TRUE(w.prompts.Texts().empty()) << v;
    EXPECT_NE((w.m.*view.Grid)[k], ((*before).*view.Grid)[k]) << v;
    EXPECT_EQ(w.m.GridMassFlow, before->GridMassFlow) << v;
    EXPECT_EQ(w.m.GridPressureRatio, before->GridPressureRatio) << v;
    for (auto matrix : {&TBetaGrid::GridEfficiency, &TBetaGrid::GridSpecificWork, &TBetaGrid::GridTorque}) {
      // Each view names the grid it edits and up to two grids computed from it. A grid that is
      // neither must stay exactly equal, which catches a smoothing that recomputes too much.
      const bool mayChange = matrix == view.Grid || matrix == view.Dependents[0] || matrix == view.Dependents[1];
      if (!mayChange) {
        EXPECT_EQ(w.m.*matrix, (*before).*matrix) << v;
      }
    }
    // The shift starts from the smoothed line.
    EXPECT_EQ(w.logic.SavedEfficiencies, LineEfficiencies(w.m, k)) << v;
    if (view.Shows == ViewQuantity::Torque) {
      for (int j = 1; j <= w.m.NumBetaLines; ++j)
        EXPECT_FLOAT_EQ(w.m.GridSpecificWork[k][j], w.m.GridTorque[k][j] * w.m.SpeedValues[k]) << j;
    }
    w.Run([&] { w.logic.Editor.UndoBtnClick(); });
    EXPECT_EQ(w.logic.SavedEfficiencies, LineEfficiencies(w.m, k)) << v;
  }
}

TEST(EfficiencyDefinitionLogic, NavigationStaysOnTheLinesAndShowsItsNeighbours) {
  Window w;
  w.Open();
  w.Run([&] { w.logic.PrevBtnClick(); });
  EXPECT_EQ(w.m.CurrentSpeedLine, 1);
  EXPECT_EQ(w.logic.Editor.Neighbours().nl1, 1);
  EXPECT_EQ(w.logic.Editor.Neighbours().nl2, 3);
  for (int i = 0; i < 8; ++i) w.Run([&] { w.logic.NextBtnClick(); });
  EXPECT_EQ(w.m.CurrentSpeedLine, 7);
  EXPECT_EQ(w.logic.Editor.Neighbours().nl1, 5);
  EXPECT_EQ(w.logic.Editor.Neighbours().nl2, 7);
  EXPECT_EQ(w.logic.SavedEfficiencies, LineEfficiencies(w.m, 7));
}

TEST(EfficiencyDefinitionLogic, TheTrackBarsTopPreviewsTheShiftAndLeavesTheGrid) {
  Window w;
  w.Open();
  w.Run([&] { w.logic.NextBtnClick(); });
  const auto before = std::make_unique<MapModel>(w.m);
  w.ToPage(5);
  // Entering the page has already drawn the picture and stored a preview. Without this clear the
  // count of one below would not belong to the track bar step.
  w.previewed.clear();
  // Up is negative on the track bar. The top gives a shift of 0.05 and -40 gives 0.02 in a later
  // test, which makes 0.0005 per step.
  w.Run([&] { w.logic.TrackBar1Change(-PeakTrackMax); });
  EXPECT_DOUBLE_EQ(w.logic.PeakEffShift, 0.05);
  ASSERT_EQ(w.previewed.size(), 1u);
  for (int j = 1; j <= w.m.NumBetaLines; ++j)
    EXPECT_EQ(w.previewed[0][j], static_cast<float>(before->GridEfficiency[2][j] + 0.05)) << j;
  EXPECT_TRUE(Drew(w.surface, "Peak Efficiency"));
  // The grid is as it was, before and after the page is left.
  EXPECT_EQ(w.m.GridEfficiency, before->GridEfficiency);
  w.ToPage(1);
  EXPECT_EQ(w.logic.PeakEffShift, 0);
  EXPECT_EQ(w.logic.TrackPosition, 0);
  for (auto matrix : {&TBetaGrid::GridEfficiency, &TBetaGrid::GridSpecificWork, &TBetaGrid::GridTorque})
    EXPECT_EQ(w.m.*matrix, (*before).*matrix);
  // A drawing that fails on its way leaves the grid as it was too.
  w.ToPage(5);
  // Called without Run, so the shift is pending while nothing has been drawn yet. The surface
  // below then throws at its first MoveTo, which ends the drawing halfway through the preview.
  w.logic.TrackBar1Change(-PeakTrackMax);
  struct Failing : RecordingSurface {
    void DoMoveTo(int, int) override { throw std::runtime_error("drawing"); }
  } failing;
  EXPECT_THROW(w.logic.DrawPicture(EffPicture::PeakLeft, failing, 600, 400, TLogFont{}), std::runtime_error);
  EXPECT_EQ(w.m.GridEfficiency, before->GridEfficiency);
}

// The track bar stops at its last step that keeps every efficiency possible
// and says why, as the shift refused on Apply would; moved back within, or
// with the shift dropped, it says nothing.
TEST(EfficiencyDefinitionLogic, TheTrackBarStopsAtItsLastPossibleStepAndSaysWhy) {
  Window w;
  w.Open();
  w.Run([&] { w.logic.NextBtnClick(); });
  w.m.GridEfficiency[2][4] = 0.96875f;  // 1 at a shift of 0.03125, between the steps -62 and -63
  w.ToPage(5);
  w.Run([&] { w.logic.TrackBar1Change(-PeakTrackMax); });
  // Step -62 shifts by 0.031 and gives 0.99975, step -63 shifts by 0.0315 and gives 1.00025. The
  // bar therefore stops at -62, and the message quotes the first impossible step, not the top that
  // was asked for, which would be 1.01875.
  EXPECT_EQ(w.logic.TrackPosition, -62);
  EXPECT_DOUBLE_EQ(w.logic.PeakEffShift, PeakShiftForTrack(-62));
  const std::string why =
      "The efficiency cannot be shifted that far.\rSpeed line 0.6, beta line 4: the efficiency would be 1.00025 "
      "instead of 0.96875";
  EXPECT_EQ(w.logic.PeakStop, why);
  EXPECT_TRUE(w.prompts.Texts().empty());  // said in the window, not in a box
  // Pushed on from where it stopped: the same.
  w.Run([&] { w.logic.TrackBar1Change(-80); });
  EXPECT_EQ(w.logic.TrackPosition, -62);
  EXPECT_EQ(w.logic.PeakStop, why);
  // Back within, and down: nothing to say.
  w.Run([&] { w.logic.TrackBar1Change(-20); });
  EXPECT_EQ(w.logic.TrackPosition, -20);
  EXPECT_EQ(w.logic.PeakStop, "");
  w.Run([&] { w.logic.TrackBar1Change(PeakTrackMax); });
  EXPECT_EQ(w.logic.TrackPosition, PeakTrackMax);
  EXPECT_EQ(w.logic.PeakStop, "");
  // A step to another line drops the shift and what was said of it.
  w.Run([&] { w.logic.TrackBar1Change(-PeakTrackMax); });
  EXPECT_EQ(w.logic.PeakStop, why);
  // Leaving a line with a shift pending asks whether to apply it, so the answer has to be queued
  // before the step.
  w.prompts.AnswerNext(Answer::No);
  w.Run([&] { w.logic.PrevBtnClick(); });
  EXPECT_EQ(w.logic.TrackPosition, 0);
  EXPECT_EQ(w.logic.PeakStop, "");
}

TEST(EfficiencyDefinitionLogic, AppliedShiftStaysOnTheLine) {
  Window w;
  w.Open();
  w.Run([&] { w.logic.NextBtnClick(); });
  const Row saved = w.Efficiencies(2);
  w.ToPage(5);
  w.Run([&] { w.logic.TrackBar1Change(-PeakTrackMax); });
  w.Run([&] { w.logic.ApplyBtnClick(); });
  EXPECT_EQ(w.logic.PeakEffShift, 0);
  EXPECT_EQ(w.logic.TrackPosition, 0);
  // Applying has set the shift back to 0, so leaving the line must not ask again. The empty prompt
  // log below proves it.
  w.Run([&] { w.logic.PrevBtnClick(); });
  EXPECT_TRUE(w.prompts.Texts().empty());
  const double n = w.m.SpeedValues[2];
  // The expected values follow the order of the computation: the shift is added in double and
  // rounded to float, the work comes from the pressure ratio and the new efficiency, and the
  // torque is that work divided by the speed.
  for (int j = 1; j <= w.m.NumBetaLines; ++j) {
    EXPECT_EQ(w.m.GridEfficiency[2][j], static_cast<float>(saved[j] + 0.05)) << j;
    EXPECT_FLOAT_EQ(w.m.GridSpecificWork[2][j],
                    WorkFromPressureRatio(w.m, w.m.GridPressureRatio[2][j], w.m.GridEfficiency[2][j]));
    // The torque follows the committed work.
    EXPECT_FLOAT_EQ(w.m.GridTorque[2][j], w.m.GridSpecificWork[2][j] / n) << j;
  }
}

TEST(EfficiencyDefinitionLogic, APendingShiftIsOfferedBeforeTheLineIsLeft) {
  struct Case {
    const char* action;
    Answer answer;
  };
  for (const Case& c : {Case{"next", Answer::Yes}, Case{"next", Answer::No}, Case{"close", Answer::Yes},
                        Case{"close", Answer::No}, Case{"mass flow", Answer::Yes}, Case{"mass flow", Answer::No}}) {
    Window w;
    w.Open();
    w.Run([&] { w.logic.NextBtnClick(); });
    const Row saved = w.Efficiencies(2);
    w.ToPage(5);
    w.Run([&] { w.logic.TrackBar1Change(-40); });
    w.prompts.ClearLog();
    w.prompts.AnswerNext(c.answer);
    const std::string action = c.action;
    if (action == "next") w.Run([&] { w.logic.NextBtnClick(); });
    // Closing takes two calls here, the button and then the query that a real form would raise
    // while closing. The question must still be logged once only, not once for each call.
    if (action == "close") {
      w.Run([&] { w.logic.CloseBtnClick(); });
      w.logic.FormCloseQuery();
    }
    if (action == "mass flow") {
      w.Run([&] { w.logic.MassFlowBtnClick(); });
      EXPECT_FALSE(w.logic.Close.Requested);
    }
    EXPECT_EQ(w.prompts.Texts(), Texts{"Apply the efficiency change ?"}) << c.action;
    const float shifted = static_cast<float>(saved[4] + 0.02);
    // Yes writes the shift of 0.02 into the grid and No leaves the saved value. In both cases the
    // pending shift is gone afterwards, so it cannot reach the next line.
    EXPECT_EQ(w.m.GridEfficiency[2][4], c.answer == Answer::Yes ? shifted : saved[4]) << c.action;
    EXPECT_EQ(w.logic.PeakEffShift, 0) << c.action;
  }
}

TEST(EfficiencyDefinitionLogic, ALineStepFromTheLossPageThenAPageChangeLeavesBothLines) {
  Window w;
  w.Open();
  w.ToPage(2);
  const auto before = std::make_unique<MapModel>(w.m);
  w.pagesDrawn.clear();
  w.Run([&] { w.logic.NextBtnClick(); });
  EXPECT_EQ(w.pagesDrawn, std::vector<int>{2});
  // Page 5 is entered and left without touching the track bar. Leaving it with a shift of 0 must
  // not write to either line, the one left before or the current one.
  w.ToPage(5);
  w.ToPage(1);
  w.ToPage(3);
  for (int line : {1, 2}) EXPECT_EQ(w.Efficiencies(line), before->GridEfficiency[line]) << line;
  EXPECT_EQ(w.m.GridSpecificWork, before->GridSpecificWork);
}

TEST(EfficiencyDefinitionLogic, ZoomStepsByPointThree) {
  Window w;
  w.Open();
  // The first step goes from 1.0 to 0.7. A second one would reach 0.4, and there the user is told
  // to draw a band instead and modifying ends.
  w.Run([&] { w.logic.Editor.ZoomInBtnClick(); });
  EXPECT_NEAR(w.logic.Editor.zoom, 0.7, 1e-12);
  EXPECT_TRUE(w.logic.Editor.Modifying && w.logic.Editor.Smoothing.SmoothButton);
  w.Run([&] { w.logic.Editor.ZoomInBtnClick(); });
  EXPECT_EQ(w.prompts.Texts(), Texts{"to zoom in draw a rubber rectangle!"});
  EXPECT_FALSE(w.logic.Editor.Modifying);
  w.logic.Editor.ZoomOutBtnClick();
  EXPECT_EQ(w.logic.Editor.zoom, 1.0);
}

TEST(EfficiencyDefinitionLogic, TheOtherPagesTakeTheViewAndFitControls) {
  Window w;
  w.Open();
  w.logic.Editor.EnterWorkingMode();
  w.Run([&] { w.logic.Editor.SmoothBtnClick(); });
  // Undo must be available before the pages change, otherwise its absence on the other pages would
  // prove nothing.
  EXPECT_TRUE(w.logic.Editor.Smoothing.Undo);
  for (int page = 2; page <= 8; ++page) {
    w.ToPage(page);
    EXPECT_FALSE(w.logic.Editor.ViewControls || w.logic.Editor.Smoothing.SmoothButton || w.logic.Editor.Smoothing.Undo)
        << page;
    EXPECT_TRUE(w.logic.Controls.ResetScale) << page;
  }
  w.ToPage(1);
  EXPECT_TRUE(w.logic.Editor.ViewControls && w.logic.Editor.Smoothing.SmoothButton);
  EXPECT_FALSE(w.logic.Controls.ResetScale);
}

TEST(EfficiencyDefinitionLogic, ReturnToMassFlowOpensItOrClosesBackToIt) {
  Window w;
  w.Open();
  // Starts as true, the opposite of what is expected, so the check also fails if the scripted
  // window never opens.
  bool switchingAtOpening = true;
  w.windows.Script(FormId::MassFlowDef, 0, [&] { switchingAtOpening = w.m.SwitchingSmoothWindows; });
  w.logic.Pictures.Request(1, {1, 2, 3, 4});
  w.Run([&] { w.logic.MassFlowBtnClick(); });
  EXPECT_FALSE(w.logic.Close.Requested);
  EXPECT_FALSE(switchingAtOpening);
  EXPECT_TRUE(w.m.SwitchingSmoothWindows);
  ASSERT_EQ(w.windows.Log().size(), 1u);
  EXPECT_EQ(w.windows.Log()[0].placement, Placement::OverMainWindow);
  // The speed-line picture was drawn anew from automatic ranges.
  EXPECT_EQ(w.pagesDrawn.back(), 1);

  // Opened from the mass-flow window: it only asks to close.
  bool closes = false;
  w.windows.ClearLog();
  // The command now runs from inside the open mass-flow window. It must ask for its own close
  // rather than open a second one, so the log keeps the single entry made by the ShowModal call
  // below.
  w.windows.Script(FormId::MassFlowDef, 0, [&] {
    w.Run([&] { w.logic.MassFlowBtnClick(); });
    closes = w.logic.Close.Requested;
  });
  w.windows.ShowModal(FormId::MassFlowDef, Placement::HideMainWindow);
  EXPECT_TRUE(closes);
  EXPECT_EQ(w.windows.Log().size(), 1u);

  w.m.InitializeSpeedMod = false;
  w.logic.FormCloseQuery();
  EXPECT_TRUE(w.m.InitializeSpeedMod);
}

TEST(EfficiencyDefinitionLogic, TheMassFlowWindowsRequestForAutomaticRangesIsTaken) {
  Window w;
  w.Open();
  w.logic.Editor.AutoScaling = false;
  // The flag in the model is a request for one activation: opening copies it into the editor's
  // AutoScaling and clears it, so a later activation does not take it again.
  w.m.EffDefAutoScaling = true;
  w.Open();
  EXPECT_TRUE(w.logic.Editor.AutoScaling);
  EXPECT_FALSE(w.m.EffDefAutoScaling);
}

TEST(EfficiencyDefinitionLogic, ABandZoomsTheSidePicturesAndAnotherButtonResetsThem) {
  Window w;
  w.Open();
  const int slot = SlotOf(EffPicture::Side2);
  TPlotScale s;
  LoadScaleSlot(w.logic.ScaleSlot(slot), s);
  // The corners are measured from the origin of the picture's last drawing. Screen y grows
  // downwards, so subtracting from Yorigin moves up into the plot: `from` is the lower left corner
  // and `to` the upper right, 100 pixels across and 80 up. XMin therefore comes from `from` and
  // YMax from `to`.
  const TPoint from{s.Xorigin + 10, s.Yorigin - 10}, to{s.Xorigin + 110, s.Yorigin - 90};
  w.Band(EffPicture::Side2, from, to, MouseButton::Left);
  EXPECT_FALSE(w.logic.Pictures.Automatic(slot));
  const PlotRange zoomed = w.logic.Pictures.Requested(slot);
  double x0 = 0, y0 = 0;
  FromPixelX(s, from.x, x0);
  FromPixelY(s, to.y, y0);
  // Drawn in the band's ranges, which the diagram moves in by 1e-5 of the span.
  EXPECT_NEAR(zoomed.XMin, x0, 1e-9 * std::abs(x0) + 1e-12);
  EXPECT_NEAR(zoomed.YMax, y0, 1e-4 * (zoomed.YMax - zoomed.YMin));
  // The next line keeps the zoom; a right release, the list or its reset
  // button, or another button returns to automatic ranges.
  w.Run([&] { w.logic.NextBtnClick(); });
  EXPECT_FALSE(w.logic.Pictures.Automatic(slot));
  w.Band(EffPicture::Side2, from, to, MouseButton::Right);
  EXPECT_TRUE(w.logic.Pictures.Automatic(slot));
  w.Band(EffPicture::Side2, from, to, MouseButton::Left);
  w.Run([&] { w.logic.SideComboChange(2, 4); });
  EXPECT_TRUE(w.logic.Pictures.Automatic(slot));
  EXPECT_EQ(w.logic.SideIndex[2], 4);
  w.Band(EffPicture::Side2, from, to, MouseButton::Left);
  // A zoom other than 1.0 makes a reset visible. Here the middle button returns the picture to
  // automatic ranges and keeps the line zoom, the reverse of what it does on pages three to eight.
  w.logic.Editor.zoom = 1.6;
  w.Band(EffPicture::Side2, from, to, MouseButton::Middle);
  EXPECT_TRUE(w.logic.Pictures.Automatic(slot));
  EXPECT_EQ(w.logic.Editor.zoom, 1.6);
}

TEST(EfficiencyDefinitionLogic, AMiddleReleaseOnPagesThreeToEightResetsTheLineZoom) {
  struct Case {
    EffPicture picture;
    bool resets;
  };
  for (auto [picture, resets] : {Case{EffPicture::LossChar, false}, Case{EffPicture::Page3, true},
                                 Case{EffPicture::PeakLeft, true}, Case{EffPicture::Page8, true}}) {
    Window w;
    w.Open();
    w.ToPage(PageOf(picture));
    const int slot = SlotOf(picture);
    const PlotRange automatic = w.logic.Pictures.Requested(slot);
    w.Band(picture, {100, 100}, {300, 300}, MouseButton::Left);
    const PlotRange zoomed = w.logic.Pictures.Requested(slot);
    EXPECT_NE(zoomed.XMin, automatic.XMin);
    w.logic.Editor.zoom = 1.6;
    w.Band(picture, {100, 100}, {300, 300}, MouseButton::Middle);
    // On the loss page the middle button leaves the line zoom at 1.6, on the later pages it sets
    // it to 1.0. The band drawn with it does not zoom the picture: the ranges from the left band
    // stay, within a small tolerance.
    EXPECT_EQ(w.logic.Editor.zoom == 1.0, resets) << PageOf(picture);
    // The picture keeps its ranges.
    EXPECT_NEAR(w.logic.Pictures.Requested(slot).XMin, zoomed.XMin, 1e-4 * (zoomed.XMax - zoomed.XMin));
  }
}

TEST(EfficiencyDefinitionLogic, TheBackbonePageAndThePeakPagesLowerLeftPictureKeepTheirOwnRanges) {
  Window w;
  w.Open();
  w.ToPage(5);
  const PlotRange left = w.logic.Pictures.Requested(SlotOf(EffPicture::PeakLeft));
  w.ToPage(8);
  // Zooming the backbone page must not reach the lower left peak picture. If the two shared a
  // slot, going back to page 5 would show the band's ranges there.
  w.Band(EffPicture::Page8, {100, 100}, {300, 300}, MouseButton::Left);
  w.ToPage(5);
  const PlotRange after = w.logic.Pictures.Requested(SlotOf(EffPicture::PeakLeft));
  EXPECT_EQ(after.XMin, left.XMin);
  EXPECT_NEAR(after.YMax, left.YMax, 1e-4 * (left.YMax - left.YMin));
  EXPECT_NE(SlotOf(EffPicture::Page8), SlotOf(EffPicture::PeakLeft));
}

TEST(EfficiencyDefinitionLogic, ResetScaleStartsTheActivePagesPicturesFromAutomaticRanges) {
  Window w;
  w.Open();
  for (int page : {2, 3, 4, 5, 6, 7, 8}) {
    w.ToPage(page);
    for (EffPicture p : AllPictures)
      if (PageOf(p) == page) w.logic.Pictures.Request(SlotOf(p), {1, 2, 3, 4});
    std::map<int, PlotRange> drawn;
    // Run would take the due pictures and draw them itself, so the command is called directly. The
    // test can then compare the number of due pictures with the number on the page.
    w.logic.ResetScaleBtnClick();
    const std::set<int> due = w.logic.Pictures.TakeDue();
    std::size_t onPage = 0;
    for (EffPicture p : AllPictures)
      if (PageOf(p) == page) {
        ++onPage;
        if (!due.count(SlotOf(p))) continue;
        w.DrawPicture(p);
        drawn[SlotOf(p)] = w.logic.Pictures.Requested(SlotOf(p));
      }
    EXPECT_EQ(drawn.size(), onPage) << page;
    for (const auto& [slot, r] : drawn) EXPECT_NE(r.XMin, 1) << page << " " << slot;
  }
}

}  // namespace
}  // namespace cambrel

namespace cambrel {
namespace {

// The speed-line picture's pixel of a world point, in its last drawing.
TPoint LinePixel(const Window& w, double x, double y) {
  // The scale is the one stored by the last drawing, so the picture must have been drawn in the
  // wanted view and ranges before. Y is subtracted because pixel rows count downwards from the
  // top.
  TPlotScale s;
  LoadScaleSlot(w.logic.ScaleSlot(SlotOf(EffPicture::SpeedLine)), s);
  return {s.Xorigin + RoundPosition(ToPixelX(s, x)), s.Yorigin - RoundPosition(ToPixelY(s, y))};
}

// A work or torque of 0 would give the point an efficiency no compressor
// has: such a drop is refused with its message and changes nothing.
TEST(EfficiencyDefinitionLogic, ADropSetsThePointInTheViewsQuantity) {
  struct Case {
    int view;
    double to;  // the new value, or 0 for exactly zero
  };
  for (auto [view, to] : {Case{0, 0.8125}, Case{2, 0.0}, Case{3, 0.0}, Case{4, 0.0}}) {
    Window w;
    w.Open();
    w.Run([&] { w.logic.SpeedBtnClick(view); });
    w.logic.Editor.PointWorkingBtnClick();
    const std::uint8_t k = 1;
    const int j = 6;
    const double x = GridX(w.m, view)[k][j];
    if (to == 0) {
      // Ranges around zero, so that the pixel of 0 is exactly 0.
      w.logic.Editor.AutoScaling = false;
      // A range from minus to plus twice the value puts zero at mid height. It holds only because
      // AutoScaling was switched off just before, as the redraw would otherwise choose its own
      // ranges.
      const double top = 2 * GridY(w.m, view)[k][j];
      w.logic.Pictures.Request(1, {GridX(w.m, view)[k][11] * 0.9, GridX(w.m, view)[k][1] * 1.1, -top, top});
      w.Run([&] { w.logic.PageControl1Change(); });
    }
    const TMapMatrix flow = w.m.GridMassFlow, pressureRatio = w.m.GridPressureRatio;
    const auto before = std::make_unique<MapModel>(w.m);
    const TPoint at = LinePixel(w, x, GridY(w.m, view)[k][j]);
    TPoint drop = LinePixel(w, x, to);
    double y = 0;
    TPlotScale s;
    LoadScaleSlot(w.logic.ScaleSlot(1), s);
    // The drop lands on a whole pixel, so the value reached is the one that pixel stands for and
    // not exactly 0.8125. The expected efficiency is therefore this y, read back through the same
    // scale.
    FromPixelY(s, drop.y, y);
    if (to == 0) {
      ASSERT_EQ(y, 0.0) << view;
    }
    PictureTool& tool = (*w.logic.Pictures.Tool(1));
    tool.Press({at}, w.surface);
    ASSERT_TRUE(tool.Dragging());
    EXPECT_EQ(w.logic.Editor.Drag.nb, j);
    tool.Drag(drop, w.surface);
    EXPECT_EQ(w.logic.Editor.Drag.Status[0].rfind(ViewOf(view).Description, 0), 0u) << view;
    w.pagesDrawn.clear();
    w.Run([&] { tool.Release({drop}); });
    // The page is redrawn as a whole after a refused drop as well, since the picture showed the
    // dragged position.
    EXPECT_EQ(w.pagesDrawn, std::vector<int>{1});
    EXPECT_EQ(w.m.GridMassFlow, flow);
    EXPECT_EQ(w.m.GridPressureRatio, pressureRatio);
    const double n = w.m.SpeedValues[k];
    if (ViewOf(view).Shows == ViewQuantity::Efficiency) {
      EXPECT_EQ(w.m.GridEfficiency[k][j], static_cast<float>(y));
      EXPECT_FLOAT_EQ(w.m.GridTorque[k][j], static_cast<float>(w.m.GridSpecificWork[k][j] / n));
      EXPECT_TRUE(w.prompts.Texts().empty());
    } else {
      ASSERT_EQ(w.prompts.Texts().size(), 1u) << view;
      // Only the beginning is compared, because the impossible efficiency at the end of the
      // message differs between the views.
      EXPECT_EQ(w.prompts.Texts()[0].rfind("The point cannot be moved there.\rSpeed line 0.5, beta line 6: the "
                                           "efficiency would be ",
                                           0),
                0u)
          << w.prompts.Texts()[0];
      EXPECT_EQ(w.m.GridEfficiency, before->GridEfficiency);
      EXPECT_EQ(w.m.GridSpecificWork, before->GridSpecificWork);
      EXPECT_EQ(w.m.GridTorque, before->GridTorque);
    }
    // The shift starts from the dropped line.
    EXPECT_EQ(w.logic.SavedEfficiencies, LineEfficiencies(w.m, k)) << view;
  }
}

}  // namespace
}  // namespace cambrel

namespace cambrel {
namespace {

// A press and a release on the same pixel of the speed-line picture, in
// point and in line working, leave every value as it was.
TEST(EfficiencyDefinitionLogic, AClickWithoutAMoveChangesNothing) {
  for (bool lineWorking : {false, true}) {
    Window w;
    w.Open();
    if (lineWorking) w.logic.Editor.LineWorkingBtnClick();
    else w.logic.Editor.PointWorkingBtnClick();
    w.Run([&] { w.logic.PageControl1Change(); });
    const auto before = std::make_unique<MapModel>(w.m);
    // A pixel stands for a small span of values, so turning it back into a value would move the
    // point slightly. A click must therefore write nothing at all, which the exact comparisons
    // below demand.
    const TPoint at = w.logic.Editor.Drag.Screen(6);
    PictureTool& tool = (*w.logic.Pictures.Tool(1));
    tool.Press({at}, w.surface);
    ASSERT_TRUE(tool.Dragging());
    w.Run([&] { tool.Release({at}); });
    EXPECT_EQ(w.m.GridEfficiency, before->GridEfficiency) << lineWorking;
    EXPECT_EQ(w.m.GridSpecificWork, before->GridSpecificWork) << lineWorking;
  }
}

}  // namespace
}  // namespace cambrel
