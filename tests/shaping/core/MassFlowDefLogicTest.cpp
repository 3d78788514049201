/*
 * Runs the logic of the pressure ratio and mass flow window without a window. The fixture sends it
 * commands and then draws the pictures those commands left due, as the form would, while the
 * model, prompts, opened windows and drawing calls are recorded for checking. Almost every test
 * opens the window first, because activation prepares the grid, the snapshot, the lists and the
 * scales that the later commands use. Commands sent through Run have their due pictures taken and
 * drawn; a test that checks the due set itself must call the command directly.
 */
#include "shaping/core/MassFlowDefLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <type_traits>

#include "FixtureMaps.h"
#include "LogicFixture.h"
#include "RecordedPicture.h"
#include "SameModel.h"
#include "ShapingTestMaps.h"
#include "drawing/core/DiagramRanges.h"
#include "model/MapValueGuard.h"
#include "model/Thermodynamics.h"
#include "shaping/core/MassFlowPictures.h"

namespace cambrel {
namespace {

using Texts = std::vector<std::string>;

// The base holds the model, prompts, windows and plot settings handed to logic, and is constructed
// before it and destroyed after it. The draw hook captures this, so a Window must stay where it
// was constructed.
struct Window : test::LogicFixture {
  MassFlowDefLogic logic{m, prompts, windows, plot, axisTexts};
  std::vector<int> pagesDrawn;
  std::vector<float> speedsDrawn;  // of the current line, as each page showed it
  std::vector<int> sidesDrawn;     // the side pictures drawn alone
  std::vector<std::set<int>> due;  // what each drawing found due
  // Each page is logged, but only pages 1 and 2 are really drawn; for the others the surface is
  // just left empty. As it is cleared every time, the surface holds the last page only.
  void DrawPage(int page) {
    pagesDrawn.push_back(page);
    // Page 2's pictures show the pending shift's preview.
    const std::optional<SpeedShiftPreview> preview = page == 2 ? logic.ShiftPreview() : std::nullopt;
    speedsDrawn.push_back((preview ? preview->Map() : m).SpeedValues[m.CurrentSpeedLine]);
    surface.Clear();
    if (page == 1) logic.DrawMapPicture(surface, 900, 600, TLogFont{});
    if (page == 2) logic.DrawFlowPicture(surface, 900, 400, TLogFont{});
  }
  // What a command left due, drawn as the form draws it: a page whose first
  // box is due (the map of page 1, the flow over speed of page 2), a side
  // picture due without its page alone.
  void DrawDue() {
    // TakeDue empties the logic's set, so a second call without a new command finds nothing. The
    // local set hides the member of the same name, hence this-> in the next line.
    const std::set<int> due = logic.Pictures.TakeDue();
    if (!due.empty()) this->due.push_back(due);
    for (int page = 1; page <= MassFlowDefLogic::Pages; ++page) {
      // A page counts as due through its first box alone: 1 for the map, the flow box for page 2,
      // and the page's own box from 3 on. Boxes 11 and 12 due by themselves are logged in due but
      // draw nothing here.
      const int first = page == 1 ? 1 : page == 2 ? MassFlowDefLogic::FlowBox : MassFlowDefLogic::PageBox(page);
      if (due.count(first)) DrawPage(page);
    }
    // Side picture n is box SideBox + n. It is skipped when box 1 is due, because the whole page
    // has then been drawn already.
    for (int n = 0; n < 3; ++n)
      if (!due.count(1) && due.count(MassFlowDefLogic::SideBox + n)) {
        sidesDrawn.push_back(n);
        logic.DrawSidePicture(surface, n, 300, 200, TLogFont{});
      }
  }
  // A command, and what it left due drawn, as the form runs it.
  template <class Command>
  auto Run(Command command) {
    // A void result cannot be kept in a variable, so the two kinds of command need separate
    // branches. The result is taken before the drawing and returned after it.
    if constexpr (std::is_void_v<decltype(command())>) {
      command();
      DrawDue();
    } else {
      auto result = command();
      DrawDue();
      return result;
    }
  }

  Window() : LogicFixture(shapingmaps::ThreeLines(10)) {
    logic.FormCreate();
    // Lets the logic have due pictures drawn in the middle of a command. The reset of a side
    // picture relies on it, and so is drawn even when called outside Run.
    logic.Pictures.DrawHook = [this] { DrawDue(); };
    // Tests start as if coming from the other smoothing window; the two about the first build
    // clear the flag before opening.
    m.SwitchingSmoothWindows = true;
  }
  // Passes on the activation's answer, which is true when the window is to be maximized.
  bool Open() { return Run([this] { return logic.FormActivate(); }); }
  void ToPage(int page) {
    // The page must be set before the click, which works on ActivePage.
    logic.ActivePage = page;
    Run([this] { logic.TabSetClick(); });
  }
};

// The first activation builds the grid as the grid window does: a grid that
// cannot be built or is refused leaves the map as it was, the message shown,
// and the window with only its way out.
TEST(MassFlowDefLogic, AFailingBuildLeavesOnlyTheWayOut) {
  struct Case {
    const char* name;
    std::function<void(MapModel&)> edit;
    const char* message;  // its start
  };
  for (const Case& c :
       {Case{"a line without points", [](MapModel& m) { m.PointsPerSpeedLine[1] = 0; },
             "There are not enough measured data available"},
        Case{"the lower limit line far below the data", [](MapModel& m) { m.BetaLineParabola = {0, 0, -5, 0, 0.3, 0.6}; },
             "The grid cannot be built on these beta lines.\r"}}) {
    SCOPED_TRACE(c.name);
    Window w;
    c.edit(w.m);
    w.m.SwitchingSmoothWindows = false;
    // Copied after the edit, so the comparisons below show what the failed build changed, not what
    // the case itself changed.
    const auto before = std::make_unique<MapModel>(w.m);
    w.Open();
    // 99 marks a failed activation; a successful one leaves 0.
    EXPECT_EQ(w.logic.Tag, 99);
    ASSERT_EQ(w.prompts.Texts().size(), 1u);
    // rfind with position 0 finds the text only at the very start, so the rest of the message is
    // free to vary.
    EXPECT_EQ(w.prompts.Texts()[0].rfind(c.message, 0), 0u) << w.prompts.Texts()[0];
    EXPECT_FALSE(w.m.SmoothDataPresent);
    EXPECT_EQ(w.m.GridMassFlow, before->GridMassFlow);
    EXPECT_EQ(w.m.GridPressureRatio, before->GridPressureRatio);
    EXPECT_EQ(w.m.GridPointsPerLine, before->GridPointsPerLine);
    const MassFlowControls& controls = w.logic.Controls;
    EXPECT_TRUE(controls.Exit);
    EXPECT_FALSE(controls.Navigation || controls.Efficiency || controls.Pages || w.logic.Editor.ViewControls ||
                 controls.ConstFlow);
    const SmoothingAvailability& smoothing = w.logic.Editor.Smoothing;
    EXPECT_FALSE(smoothing.SmoothButton || smoothing.OrderBox || smoothing.Undo);
  }
}

TEST(MassFlowDefLogic, ActivationBuildsTheGridAndNamesTheLine) {
  Window w;
  w.m.SwitchingSmoothWindows = false;
  EXPECT_TRUE(w.Open());
  EXPECT_EQ(w.logic.Tag, 0);
  EXPECT_TRUE(w.m.SmoothDataPresent);
  EXPECT_FALSE(w.logic.Controls.Exit);
  EXPECT_TRUE(w.m.MassFlowDefActive);
  EXPECT_EQ(w.logic.Caption, "Working on Pressure Ratio - Mass Flow for Speed = 0.5");
  EXPECT_EQ(w.logic.Editor.OrderMax, 6);
  // Activation copies the grid into the snapshot, so the two agree until the first edit.
  EXPECT_EQ(w.m.SnapshotFlow[2][4], w.m.GridMassFlow[2][4]);
  // The first activation maximizes and resets every picture; the next does not.
  EXPECT_FALSE(w.m.TakeFlowSnapshot);
  EXPECT_FALSE(w.Open());
  // Clearing the measured data asks for a new snapshot, which makes the next activation count as a
  // first one again.
  ClearMeasuredData(w.m);
  EXPECT_TRUE(w.m.TakeFlowSnapshot);
  for (int n = 1; n <= 20; ++n) w.logic.Pictures.Request(n, {});
  w.m.SmoothDataPresent = true;
  EXPECT_TRUE(w.Open());
  for (int n = 2; n <= 12; ++n) EXPECT_TRUE(w.logic.Pictures.Automatic(n)) << n;

  w.m.PropellerMap = true;
  w.m.SpeedValues[3] = 1;
  EXPECT_EQ(MassFlowCaption(w.m, 3), "Working on Pressure Ratio - Advance Ratio for Pitch = 1");
  w.m.AdvanceRatioLines = true;
  EXPECT_EQ(MassFlowCaption(w.m, 3), "Working on Pressure Ratio - Advance Ratio for Advance Ratio = 1");
  // The caption rounds: 1.234567 becomes 1.2346, while a speed of 1 is written without decimals.
  w.m.SpeedValues[3] = 1.234567f;
  EXPECT_EQ(MassFlowCaption(w.m, 3), "Working on Pressure Ratio - Advance Ratio for Advance Ratio = 1.2346");
}

TEST(MassFlowDefLogic, NavigationStaysOnTheLinesAndShowsItsNeighbours) {
  Window w;
  w.Open();
  w.Run([&] { w.logic.PrevBtnClick(); });
  EXPECT_EQ(w.m.CurrentSpeedLine, 1);
  EXPECT_EQ(w.logic.Editor.Neighbours().nl1, 1);
  EXPECT_EQ(w.logic.Editor.Neighbours().nl2, 3);
  w.Run([&] { w.logic.NextBtnClick(); });
  w.Run([&] { w.logic.NextBtnClick(); });
  w.Run([&] { w.logic.NextBtnClick(); });
  EXPECT_EQ(w.m.CurrentSpeedLine, 3);
  EXPECT_EQ(w.logic.Editor.Neighbours().nl1, 1);
  EXPECT_EQ(w.logic.Editor.Neighbours().nl2, 3);
  EXPECT_EQ(w.logic.Caption, "Working on Pressure Ratio - Mass Flow for Speed = 1");
}

TEST(MassFlowDefLogic, TheShiftIsPreviewedOnPageTwoAndTheMapKeepsItsSpeed) {
  Window w;
  w.Open();
  w.Run([&] { w.logic.NextBtnClick(); });
  w.ToPage(2);
  // Drops what the opening and the page change drew, so that exactly one redraw can be counted for
  // the track bar.
  w.speedsDrawn.clear();
  // Position 50 stands for a shift of 0.025 here: 0.75 is shown as 0.775. Only the preview's copy
  // of the map carries the new speed; the real map changes when the shift is applied.
  w.Run([&] { w.logic.SpeedTrackBarChange(50); });
  EXPECT_EQ(w.logic.SpeedLbl, "Old Speed=0.75   New Speed =0.775");
  ASSERT_EQ(w.speedsDrawn.size(), 1u);
  EXPECT_FLOAT_EQ(w.speedsDrawn[0], 0.775f);
  EXPECT_EQ(w.m.SpeedValues[2], 0.75f);
  // Page 6 keeps the pending shift, page 3 drops it.
  w.ToPage(6);
  w.ToPage(2);
  EXPECT_FLOAT_EQ(w.speedsDrawn.back(), 0.775f);
  w.ToPage(3);
  EXPECT_EQ(w.logic.SpeedShift, 0);
  EXPECT_FALSE(w.logic.ShiftPreview());
  EXPECT_EQ(w.m.SpeedValues[2], 0.75f);
}

TEST(MassFlowDefLogic, APendingShiftIsOfferedBeforeLeavingTheLine) {
  struct Case {
    const char* action;
    Answer answer;
    float speed;
  };
  for (const Case& c : {Case{"next", Answer::Yes, 0.775f}, Case{"next", Answer::No, 0.75f},
                        Case{"close", Answer::Yes, 0.775f}, Case{"close", Answer::No, 0.75f},
                        Case{"efficiency", Answer::Yes, 0.775f}, Case{"efficiency", Answer::No, 0.75f}}) {
    Window w;
    w.Open();
    w.Run([&] { w.logic.NextBtnClick(); });
    w.ToPage(2);
    w.Run([&] { w.logic.SpeedTrackBarChange(50); });
    // The log is emptied and one answer queued, so the text check below also proves that the
    // question comes exactly once, even when closing goes through both the button and the close
    // query.
    w.prompts.ClearLog();
    w.prompts.AnswerNext(c.answer);
    const std::string action = c.action;
    if (action == "next") w.Run([&] { w.logic.NextBtnClick(); });
    if (action == "close") {
      w.Run([&] { w.logic.CloseBtnClick(); });
      w.logic.FormCloseQuery();
    }
    if (action == "efficiency") w.Run([&] { return w.logic.EfficiencyBtnClick(); });
    EXPECT_EQ(w.prompts.Texts(), Texts{"Apply the speed change ?"}) << c.action;
    EXPECT_FLOAT_EQ(w.m.SpeedValues[2], c.speed) << c.action;
    // An accepted shift is written to the file speeds as well; after a No they keep their initial
    // 0.
    EXPECT_EQ(w.m.FileSpeedValues[2], c.answer == Answer::Yes ? 0.775f : 0.0f) << c.action;
    EXPECT_EQ(w.logic.SpeedShift, 0) << c.action;
  }
}

// The zoom goes from 1 to 0.7 to 0.4. At 0.7 editing is still possible; at 0.4 the user is told to
// draw a rectangle, and the working mode ends together with its buttons. The values are compared
// with a tolerance because 0.3 has no exact binary form.
TEST(MassFlowDefLogic, ZoomStepsByPointThree) {
  Window w;
  w.Open();
  w.Run([&] { w.logic.Editor.ZoomInBtnClick(); });
  EXPECT_NEAR(w.logic.Editor.zoom, 0.7, 1e-12);
  EXPECT_TRUE(w.logic.Editor.Modifying);
  EXPECT_TRUE(w.logic.Editor.Smoothing.SmoothButton && w.logic.Controls.ConstFlow);
  EXPECT_TRUE(w.prompts.Texts().empty());
  w.Run([&] { w.logic.Editor.ZoomInBtnClick(); });
  EXPECT_EQ(w.prompts.Texts(), Texts{"to zoom in draw a rubber rectangle!"});
  EXPECT_NEAR(w.logic.Editor.zoom, 0.4, 1e-12);
  EXPECT_FALSE(w.logic.Editor.Modifying);
  EXPECT_FALSE(w.logic.Editor.Smoothing.SmoothButton || w.logic.Controls.ConstFlow);
  // Zooming out goes straight back to 1, not up one step to 0.7.
  w.logic.Editor.ZoomOutBtnClick();
  EXPECT_EQ(w.logic.Editor.zoom, 1.0);
}

TEST(MassFlowDefLogic, SpeedZeroWidensTheMapToTheZeroSpeedLine) {
  struct Case {
    PlotRange shown, widened;
  };
  // Only the lower ends move, flow to 0 and pressure ratio to 0.9, and only when they lie above
  // that. The second range already reaches lower and must not be narrowed.
  for (const Case& c : {Case{{2, 10, 1.5, 4}, {0, 10, 0.9, 4}}, Case{{-1, 10, 0.5, 4}, {-1, 10, 0.5, 4}}}) {
    Window w;
    w.Open();
    w.logic.PointWorkingBtnClick();
    EXPECT_TRUE(w.logic.Controls.SpeedZero);
    w.logic.Pictures.Request(1, c.shown);
    w.logic.SpeedZeroSpdBtnClick();
    const PlotRange r = w.logic.Pictures.Requested(1);
    EXPECT_EQ(r.XMin, c.widened.XMin);
    EXPECT_EQ(r.XMax, c.widened.XMax);
    EXPECT_EQ(r.YMin, c.widened.YMin);
    EXPECT_EQ(r.YMax, c.widened.YMax);
    // With automatic scaling left on, the widened range would not be kept. The button was clicked
    // outside Run, so the due set is still there to be read: the map and its three side pictures.
    EXPECT_FALSE(w.logic.Editor.AutoScaling);
    EXPECT_EQ(w.logic.Pictures.TakeDue(), (std::set<int>{1, 2, 3, 4}));
  }
}

// The controls that act on the map alone ("Vertical Line Downwards",
// "Speed=0 ", the zero-speed line's track bar) are enabled on the map's page
// only, in every mode; "Reset Scale" on the other pages outside the working
// modes.
TEST(MassFlowDefLogic, TheMapsOwnControlsOnlyOnTheMapsPage) {
  for (int page = 1; page <= MassFlowDefLogic::Pages; ++page)
    for (bool working : {false, true}) {
      Window w;
      w.Open();
      if (working) w.logic.PointWorkingBtnClick();
      w.logic.ActivePage = page;
      w.Run([&] { w.logic.TabSetClick(); });
      const MassFlowControls& c = w.logic.Controls;
      const std::string at = "page " + std::to_string(page) + (working ? ", working" : ", zoom");
      EXPECT_EQ(c.ConstFlow, working && page == 1) << at;
      EXPECT_EQ(c.SpeedZero, working && page == 1) << at;
      EXPECT_EQ(c.ZeroLineShape, page == 1) << at;
      EXPECT_EQ(c.ResetScale, !working && page != 1) << at;
    }
}

TEST(MassFlowDefLogic, TheModesSetTheConstantFlowButtonAndTheCursor) {
  Window w;
  w.Open();
  EXPECT_FALSE(w.logic.Controls.ConstFlow || w.logic.Controls.SpeedZero);
  // Outside the working modes pressing the button has no effect; it stays up.
  w.logic.ConstFlowBtnClick(true);
  EXPECT_FALSE(w.logic.Controls.ConstFlowDown);
  w.logic.LineWorkingBtnClick();
  EXPECT_TRUE(w.logic.Controls.ConstFlow && !w.logic.Controls.ConstFlowDown);
  // Down in line working: the constant-flow part is a point working gesture.
  w.logic.ConstFlowBtnClick(true);
  EXPECT_TRUE(w.logic.Controls.ConstFlowDown);
  EXPECT_EQ(w.logic.Editor.Mode(), EditingMode::PointWorking);
  // The cursor is checked after the page is clicked again, whereas for the zoom mode below it is
  // checked directly after the button.
  w.Run([&] { w.logic.TabSetClick(); });
  EXPECT_EQ(w.logic.Editor.Cursor, EditorCursor::SizeNorthSouth);
  w.logic.LineWorkingBtnClick();
  EXPECT_FALSE(w.logic.Controls.ConstFlowDown);
  w.Run([&] { w.logic.TabSetClick(); });
  EXPECT_EQ(w.logic.Editor.Cursor, EditorCursor::Modify);
  w.logic.ConstFlowClick();
  EXPECT_TRUE(w.logic.Controls.ConstFlowDown);
  w.logic.Editor.ZoomingBtnClick();
  EXPECT_FALSE(w.logic.Controls.ConstFlow || w.logic.Controls.ConstFlowDown);
  EXPECT_EQ(w.logic.Editor.Cursor, EditorCursor::Default);
}

TEST(MassFlowDefLogic, AutomaticPressureRatioRangeGrowsWithZoom) {
  Window w;
  w.Open();
  MapRanges at1, at13;
  ASSERT_TRUE(MapPictureRanges(w.m, 1, 1, 3, 1.0, at1));
  ASSERT_TRUE(MapPictureRanges(w.m, 1, 1, 3, 1.3, at13));
  // The span of the three lines' measured and grid points.
  double x0, x1, y0, y1;
  // The first call, with true, starts the extremes from the measured points; the second, with
  // false, widens them by the grid points. Swapping them would read variables that were never set.
  LinesMinMax(true, w.m.MeasuredMassFlow, w.m.MeasuredPressureRatio, w.m.PointsPerSpeedLine, 1, 3, x0, x1, y0, y1);
  LinesMinMax(false, w.m.GridMassFlow, w.m.GridPressureRatio, w.m.GridPointsPerLine, 1, 3, x0, x1, y0, y1);
  const double span = y1 - y0, mean = (y0 + y1) / 2;
  // The range reaches 0.7 of the span to each side of the middle, times the zoom: 0.7 * 1.3 =
  // 0.91. With a span of 2 around 2 it runs from 0.6 to 3.4 at zoom 1.
  EXPECT_NEAR(at1.YMax - mean, 0.7 * span, 1e-9);
  EXPECT_NEAR(mean - at1.YMin, 0.7 * span, 1e-9);
  EXPECT_NEAR(at13.YMax - mean, 0.91 * span, 1e-9);
  EXPECT_NEAR(mean - at13.YMin, 0.91 * span, 1e-9);
  MapRanges none;
  // Zoom 0.4 has no automatic range, which is the step at which the user is asked to draw a
  // rectangle instead.
  EXPECT_FALSE(MapPictureRanges(w.m, 1, 1, 3, 0.4, none));
}

TEST(MassFlowDefLogic, AnInterpolatedLineIsNamed) {
  Window w;
  w.Open();
  w.m.SpeedLineInterpolated[2] = true;
  w.Run([&] { w.logic.NextBtnClick(); });
  bool named = false;
  for (const auto& line : w.surface.Lines({RecordingSurface::Kind::TextOut}))
    named = named || line.find(" The line 0.75 is interpolated") != std::string::npos;
  EXPECT_TRUE(named);
  // Drawing the map also stores the screen positions of the line's points; a first position other
  // than 0 shows that this took place.
  EXPECT_EQ(w.logic.MapPicture.ScreenX[1] != 0, true);
}

TEST(MassFlowDefLogic, TheMapIsDrawnOnlyWhenLargeEnough) {
  struct Case {
    int width, height;
    bool drawn;
  };
  // Both limits are exclusive: the width must exceed 140 and the height 100, and one dimension too
  // small is enough to leave the surface untouched.
  for (auto [width, height, drawn] : {Case{141, 101, true}, Case{140, 600, false}, Case{900, 100, false}}) {
    Window w;
    w.Open();
    w.surface.Clear();
    w.logic.DrawMapPicture(w.surface, width, height, TLogFont{});
    EXPECT_EQ(w.surface.Size() > 0, drawn) << width << " x " << height;
  }
}

TEST(MassFlowDefLogic, PressureRatioOneIsMarkedWhenInRange) {
  // The ranges of the three lines start above 1; a range from 0.5 shows the line.
  for (bool below : {false, true}) {
    Window w;
    w.Open();
    w.logic.Editor.AutoScaling = false;
    // Sets a fixed range by hand and stores it in slot 1, with automatic scaling off so that the
    // drawing does not replace it. Starting at 1.2 the range excludes pressure ratio 1, starting
    // at 0.5 it includes it.
    w.plot.min_x = 2, w.plot.max_x = 12, w.plot.min_y = below ? 0.5 : 1.2, w.plot.max_y = 3;
    w.logic.Pictures.Request(1, {});
    w.logic.StorePlotScale(1);
    w.surface.Clear();
    w.logic.DrawMapPicture(w.surface, 900, 600, TLogFont{});
    TPlotScale s;
    LoadScaleSlot(w.logic.ScaleSlot(1), s);
    const int left = s.Xorigin, right = s.Xorigin + s.Xpixels, y = s.Yorigin - RoundPosition(ToPixelY(s, 1.0));
    bool marked = false;
    const auto& calls = w.surface.Calls();
    // Looks for a line across the full width of the frame at the height of pressure ratio 1. It
    // starts at 1 because each LineTo is compared with the call just before it, which must be the
    // matching MoveTo.
    for (std::size_t i = 1; i < calls.size(); ++i)
      marked = marked || (calls[i].kind == RecordingSurface::Kind::LineTo && calls[i - 1].kind == RecordingSurface::Kind::MoveTo &&
                          calls[i - 1].v[0] == left && calls[i].v[0] == right && calls[i - 1].v[1] == y && calls[i].v[1] == y);
    EXPECT_EQ(marked, below);
  }
}

TEST(MassFlowDefLogic, TheMapShowsTheReferencePointAndTheCyclePoints) {
  Window w;
  w.Open();
  w.m.RefSpeed = 0.75, w.m.RefMassFlow = 7, w.m.RefPressureRatio = 1.6875;
  w.m.CycleDataPresent = true;
  // The cycle points are numbered from 1, so a count of 1 means that index 1 is in use.
  w.m.CyclePointCount = 1;
  w.m.CycleMassFlow[1] = 4.5f, w.m.CyclePressureRatio[1] = 1.375f, w.m.CycleSpeed[1] = 0.5f;
  w.m.CyclePointNames[1] = "Cruise";
  for (bool shown : {true, false}) {
    w.m.ShowReferencePoint = shown;
    w.surface.Clear();
    w.logic.DrawMapPicture(w.surface, 900, 600, TLogFont{});
    // The marker's circle (a label's leader ends in a dot of four units).
    int markers = 0;
    for (const auto& c : w.surface.Calls())
      if (c.kind == RecordingSurface::Kind::Ellipse && c.v[2] - c.v[0] > 4) ++markers;
    EXPECT_EQ(markers == 0, !shown);
    bool named = false;
    for (const auto& line : w.surface.Lines({RecordingSurface::Kind::TextOut}))
      named = named || line.find("Cruise") != std::string::npos;
    // The cycle point's label must appear in both rounds: hiding the reference point must not hide
    // the cycle points.
    EXPECT_TRUE(named);
  }
}

TEST(MassFlowDefLogic, ClosingCommitsSpeedsAndKeepsFlowsAwayFromZero) {
  for (bool checked : {false, true}) {
    Window w;
    w.Open();
    // The speed is changed in the working values only; closing has to carry it over to the grid's
    // speeds.
    w.m.SpeedValues[2] = 0.8f;
    w.m.GridMassFlow[3][4] = 0;
    w.m.GridMach[3][4] = 0.5f;
    w.m.SurgeLineChecked = checked;
    w.m.SurgeFlow[1] = -7;
    w.logic.FormCloseQuery();
    EXPECT_EQ(w.m.GridSpeedValues[2], 0.8f);
    // A flow of exactly 0 becomes 1e-20, small enough to act as no flow but usable as a divisor.
    // The Mach number is recomputed with it, so the 0.5 set above does not survive.
    EXPECT_EQ(w.m.GridMassFlow[3][4], 1e-20f);
    EXPECT_EQ(w.m.GridMach[3][4], 0.0f);
    EXPECT_FALSE(w.m.MassFlowDefActive);
    // The flow of -7 is a marker: a surge line already checked keeps it, otherwise closing
    // replaces it.
    EXPECT_EQ(w.m.SurgeFlow[1] == -7, checked);
  }
}

TEST(MassFlowDefLogic, WorkOnEfficiencyHandsOverAndComesBack) {
  Window w;
  w.Open();
  // Both start as true, so finding them false proves that the script ran and that the flags were
  // cleared before the other window opened.
  bool switchingAtOpening = true, activeAtOpening = true;
  w.windows.Script(FormId::EfficiencyDefinition, 0, [&] {
    switchingAtOpening = w.m.SwitchingSmoothWindows;
    activeAtOpening = w.m.MassFlowDefActive;
    // Changed while the other window is open; the snapshot taken on return must contain it.
    w.m.GridMassFlow[2][3] = 6.5f;  // the efficiency window's own work
  });
  w.m.EffDefAutoScaling = false;
  w.Run([&] { w.logic.EfficiencyBtnClick(); });
  EXPECT_FALSE(w.logic.Close.Requested);
  EXPECT_FALSE(switchingAtOpening);
  EXPECT_FALSE(activeAtOpening);
  EXPECT_TRUE(w.m.MassFlowDefActive);
  EXPECT_TRUE(w.m.EffDefAutoScaling);
  // Back from the efficiency window, the way out is open again as it was
  // when this window came from the main window.
  w.Open();
  EXPECT_TRUE(w.logic.Controls.Exit);
  EXPECT_EQ(w.m.SnapshotFlow[2][3], 6.5f);
  ASSERT_EQ(w.windows.Log().size(), 1u);
  EXPECT_EQ(w.windows.Log()[0].placement, Placement::OverMainWindow);

  // Opened from the efficiency window: it only asks to close.
  bool closes = false;
  w.windows.ClearLog();
  w.windows.Script(FormId::EfficiencyDefinition, 0, [&] {
    w.Run([&] { w.logic.EfficiencyBtnClick(); });
    closes = w.logic.Close.Requested;
  });
  w.windows.ShowModal(FormId::EfficiencyDefinition, Placement::HideMainWindow);
  EXPECT_TRUE(closes);
  EXPECT_EQ(w.windows.Log().size(), 1u);
}

TEST(MassFlowDefLogic, TheReferenceWindowOpensWithThisWindowHidden) {
  Window w;
  w.Open();
  std::vector<std::string> events;
  // Scripts for one window are used up in order: the first opening succeeds and the second throws.
  w.windows.Script(FormId::ReferenceInput, 0, [&] { events.push_back("reference"); });
  w.windows.Script(FormId::ReferenceInput, 0, [&] { throw std::runtime_error("failed"); });
  const auto hide = [&] { events.push_back("hide"); };
  const auto show = [&] { events.push_back("show"); };
  w.Run([&] { w.logic.ReferenceBtnClick(hide, show); });
  EXPECT_EQ(events, (Texts{"hide", "reference", "show"}));
  EXPECT_EQ(w.windows.Log()[0].placement, Placement::OverMainWindow);
  events.clear();
  // The exception reaches the caller, but show has run before that, so a failure cannot leave this
  // window hidden.
  EXPECT_THROW(w.Run([&] { w.logic.ReferenceBtnClick(hide, show); }), std::runtime_error);
  EXPECT_EQ(events, (Texts{"hide", "show"}));
}

TEST(MassFlowDefLogic, SmoothingCommandsFollowTheirResults) {
  Window w;
  w.Open();
  // Smoothing is offered only in a working mode, which the window does not have when it opens.
  w.logic.Editor.EnterWorkingMode();
  const auto flow = w.m.GridMassFlow;
  w.Run([&] { w.logic.Editor.SmoothBtnClick(); });
  EXPECT_TRUE(w.prompts.Texts().empty());
  // After smoothing, the button is off until the result is undone or the order changed, so one
  // smoothing is not applied on top of another.
  EXPECT_FALSE(w.logic.Editor.Smoothing.SmoothButton);
  EXPECT_TRUE(w.logic.Editor.Smoothing.Undo);
  w.Run([&] { w.logic.Editor.SpinEdit1Change(5); });  // undoes first
  EXPECT_EQ(w.m.GridMassFlow, flow);
  EXPECT_TRUE(w.logic.Editor.Smoothing.SmoothButton);
  EXPECT_FALSE(w.logic.Editor.Smoothing.Undo);
  EXPECT_EQ(w.logic.Editor.Order, 5);

  // Too few beta lines for the order: the message, nothing changed.
  w.m.NumBetaLines = 5;
  w.logic.Editor.Order = 6;
  w.Run([&] { w.logic.Editor.SmoothBtnClick(); });
  EXPECT_EQ(w.prompts.Texts(),
            Texts{"Sorry, no polynominal of order 6 could be found.\rTry with a different polynominal order."});
  EXPECT_EQ(w.m.GridMassFlow, flow);
  EXPECT_TRUE(w.logic.Editor.Smoothing.SmoothButton);
  EXPECT_TRUE(w.logic.Editor.Smoothing.Undo);
}

TEST(MassFlowDefLogic, UndoAndEveryOrderTriedStartFromTheLineAsItWas) {
  // The pressure ratios lie on their beta lines only within the digits a
  // smooth-line file keeps.
  auto open = [](Window& w) {
    w.Open();
    w.logic.Editor.EnterWorkingMode();
    // Rounding to four decimals moves each pressure ratio slightly off its beta line. An undo that
    // recomputed them from the beta lines would not give these values back, so the comparisons
    // below hold only if the stored values themselves are restored.
    ASSERT_TRUE(GuardMapValues(w.m, [&] {
      for (int j = 1; j <= w.m.NumBetaLines; ++j)
        w.m.GridPressureRatio[w.m.CurrentSpeedLine][j] =
            static_cast<float>(std::round(w.m.GridPressureRatio[w.m.CurrentSpeedLine][j] * 1e4) / 1e4);
    }));
  };
  // The first window tries order 5 and then 6, the second only 6. Equal results at the end show
  // that the trial with order 5 left nothing behind.
  Window w, once;
  open(w);
  open(once);
  const auto before = std::make_unique<MapModel>(w.m);
  w.Run([&] { w.logic.Editor.SmoothBtnClick(); });
  w.Run([&] { w.logic.Editor.UndoBtnClick(); });
  EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(w.m, *before));

  w.Run([&] { w.logic.Editor.SpinEdit1Change(5); });
  w.Run([&] { w.logic.Editor.SmoothBtnClick(); });
  w.Run([&] { w.logic.Editor.SpinEdit1Change(6); });  // undoes first
  EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(w.m, *before));
  w.Run([&] { w.logic.Editor.SmoothBtnClick(); });
  once.Run([&] { once.logic.Editor.SpinEdit1Change(6); });
  once.Run([&] { once.logic.Editor.SmoothBtnClick(); });
  EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(w.m, once.m));
}

TEST(MassFlowDefLogic, DeviationsFollowTheThreshold) {
  Window w;
  w.Open();
  // Changed after the opening, so the grid does not follow and the point stays 1.5 % off. The
  // initial threshold lists it; a threshold of 4 % leaves the table empty but the panel open.
  w.m.MeasuredMassFlow[2][3] *= 1.015f;  // 1.5 % off the grid
  w.Run([&] { w.logic.Editor.DeviationsBtnClick(); });
  EXPECT_TRUE(w.logic.Editor.Deviations->Shown);
  EXPECT_EQ(w.logic.Editor.Deviations->Table.Rows.size(), 1u);
  w.Run([&] { w.logic.Editor.SetThreshold(4); });
  EXPECT_TRUE(w.logic.Editor.Deviations->Table.Rows.empty());
  EXPECT_TRUE(w.logic.Editor.Deviations->Shown);
  // A negative threshold counts as 0.
  EXPECT_EQ(ThresholdPercent(-1), 0.0);
  w.Run([&] { w.logic.Editor.HidePanelBtnClick(); });
  EXPECT_FALSE(w.logic.Editor.Deviations->Shown);
}

// The calls of a recording drawn with pens of colour `grey` or with other
// pens.
Texts ByPen(const RecordingSurface& surface, bool grey) {
  Texts picked;
  // Remembers the pen across calls, since a line does not carry its own colour. Lines drawn before
  // the first colour call count as not grey.
  bool greyPen = false;
  for (const std::string& line : surface.Lines()) {
    // 8421504 is 0x808080, equal parts of red, green and blue. A colour call only switches the
    // state and is never picked itself.
    if (line.rfind("PenColor ", 0) == 0) greyPen = line == "PenColor 8421504";
    else if (greyPen == grey && (line.rfind("LineTo", 0) == 0 || line.rfind("Polyline", 0) == 0)) picked.push_back(line);
  }
  return picked;
}

TEST(MassFlowDefLogic, TheSpeedTrackBarMovesOnlyTheBlueCurveAndItsTick) {
  Window w;
  w.Open();
  w.Run([&] { w.logic.NextBtnClick(); });
  w.ToPage(2);
  // A copy, because the next drawing of the page clears the fixture's surface.
  const RecordingSurface before = w.surface;
  w.Run([&] { w.logic.SpeedTrackBarChange(50); });
  EXPECT_EQ(ByPen(w.surface, true), ByPen(before, true));
  EXPECT_NE(ByPen(w.surface, false), ByPen(before, false));
  // The tick of the line at its previewed speed.
  TPlotScale ps;
  LoadScaleSlot(w.logic.ScaleSlot(MassFlowDefLogic::FlowBox), ps);
  // Uses the scale stored by the drawing just made. The tick belongs at 0.775, although the map
  // itself still says 0.75.
  const int x = ps.Xorigin + RoundPosition(ToPixelX(ps, 0.75 + w.logic.SpeedShift));
  const std::string tick = "MoveTo " + std::to_string(x) + "," + std::to_string(ps.Yorigin);
  const Texts moves = w.surface.Lines({RecordingSurface::Kind::MoveTo});
  EXPECT_NE(std::find(moves.begin(), moves.end(), tick), moves.end());
}

TEST(MassFlowDefLogic, EachSpeedHasATickOfAFiftiethOfThePictureHeight) {
  Window w;
  w.Open();
  w.ToPage(2);
  TPlotState ps;
  LoadScaleSlot(w.logic.ScaleSlot(MassFlowDefLogic::FlowBox), ps);
  // More than 100 pixels make the fiftieth at least two, so the tick has a length to be checked.
  ASSERT_GT(ps.Ypixels, 100);
  // A picture 300 pixels high has ticks of 6 pixels, going up from the axis.
  const int top = ps.Yorigin - RoundPosition(0.02 * ps.Ypixels);
  const Texts calls = w.surface.Lines();
  for (double speed : {0.5, 0.75, 1.0}) {
    // The first and last ticks stand on the frame, which has lines there too.
    const int x = ps.Xorigin + RoundPosition(ToPixelX(ps, speed));
    // The two calls must follow each other directly, which std::search checks; finding them apart
    // would not prove a tick.
    const Texts tick = {"MoveTo " + std::to_string(x) + "," + std::to_string(ps.Yorigin),
                        "LineTo " + std::to_string(x) + "," + std::to_string(top)};
    EXPECT_NE(std::search(calls.begin(), calls.end(), tick.begin(), tick.end()), calls.end()) << speed;
  }
}

// What is saved must not depend on which picture was drawn last: every page
// and every code of the lists reads the map and leaves it as it was, with a
// missing efficiency on the map too.
TEST(MassFlowDefLogic, ThePicturesLeaveTheMapAsTheyFoundIt) {
  struct Case {
    bool page;  // a page of its own, else a code of the lists
    int number;
  };
  for (bool missing : {false, true})
    for (const Case& c : {Case{false, 0}, Case{false, 1}, Case{false, 2}, Case{false, 3}, Case{false, 4},
                          Case{false, 6}, Case{false, 7}, Case{true, 3}, Case{true, 4}, Case{true, 5},
                          Case{true, 6}, Case{true, 7}}) {
      SCOPED_TRACE(testing::Message() << (c.page ? "page " : "code ") << c.number << (missing ? " missing" : ""));
      Window w;
      w.Open();
      if (missing) {
        ASSERT_TRUE(GuardMapValues(w.m, [&] { w.m.GridEfficiency[2][3] = MissingEfficiency; }));
      }
      // Taken after the opening and after the missing efficiency is set, as both change the map
      // themselves; what is compared is the drawing alone.
      const auto before = std::make_unique<MapModel>(w.m);
      RecordingSurface surface;
      if (c.page)
        w.logic.DrawAnalysisPage(surface, c.number, 600, 400, TLogFont{});
      else
        w.logic.DrawAuxiliaryPlot(surface, MassFlowDefLogic::SideBox, c.number, 600, 400, TLogFont{});
      EXPECT_TRUE(shapingmaps::SameMapValues(w.m, *before));
    }
}

TEST(MassFlowDefLogic, AZoomOfTheFlowPictureLastsUntilThePageIsDrawnAgain) {
  Window w;
  w.Open();
  w.ToPage(2);
  // Fetches the slot anew at each call, because every drawing of the picture writes its scale
  // there.
  const auto shown = [&] { return w.logic.ScaleSlot(MassFlowDefLogic::FlowBox); };
  w.logic.Pictures.Request(MassFlowDefLogic::FlowBox, {0.4, 1.2, 1, 12});
  w.logic.DrawFlowPicture(w.surface, 900, 400, TLogFont{});
  EXPECT_NEAR(shown().min_x_, 0.4, 1e-6);
  EXPECT_NEAR(shown().max_y_, 12, 1e-3);
  // The second drawing has no new request and must still show the zoomed range.
  w.logic.DrawFlowPicture(w.surface, 900, 400, TLogFont{});
  EXPECT_NEAR(shown().min_x_, 0.4, 1e-6);
  // The map's scaling is the current one between the drawings.
  EXPECT_EQ(w.plot.Xorigin, w.logic.ScaleSlot(1).Xorigin_);
  w.Run([&] { w.logic.TabSetClick(); });
  EXPECT_FALSE(std::abs(shown().min_x_ - 0.4) < 1e-6 && std::abs(shown().max_y_ - 12) < 1e-3);
}

TEST(MassFlowDefLogic, TheAnalysisListsAndTheirResets) {
  Window w;
  w.m.CycleDataPresent = true;
  w.Open();
  // Positions in the side list, which equal the codes on this map: pressure ratio over speed
  // squared, the efficiency map and flow over speed.
  EXPECT_EQ(w.logic.SideIndex, (std::array<int, 3>{6, 8, 4}));
  EXPECT_EQ(w.logic.ShiftPageIndex, (std::array<int, 2>{7, 6}));
  EXPECT_EQ(w.logic.SideListTexts.size(), 11u);
  w.m.CycleDataPresent = false;
  // Choices as a user might have left them; the activation must put the defaults back and refill
  // the lists, now one entry shorter without the deviations.
  w.logic.SideIndex = {0, 0, 0};
  w.Open();
  EXPECT_EQ(w.logic.SideIndex, (std::array<int, 3>{6, 8, 4}));
  EXPECT_EQ(w.logic.ShiftPageIndex, (std::array<int, 2>{4, 5}));
  EXPECT_EQ(w.logic.SideListTexts.size(), 10u);
  // A choice in a list starts its picture from automatic ranges.
  for (int box = 1; box <= 12; ++box) w.logic.Pictures.Request(box, {1, 2, 3, 4});
  w.pagesDrawn.clear();
  w.sidesDrawn.clear();
  // The first number is the side picture, counted from 0, and the second the entry chosen; picture
  // 1 is box 3.
  w.Run([&] { w.logic.ComboBox2Change(1, 3); });
  EXPECT_EQ(w.logic.SideIndex[1], 3);
  // Drawn alone, in the ranges it chose; the others stay as they are.
  EXPECT_EQ(w.sidesDrawn, std::vector<int>{1});
  EXPECT_TRUE(w.pagesDrawn.empty());
  EXPECT_NE(w.logic.ScaleSlot(3).min_x_, 1.0);
  EXPECT_FALSE(w.logic.Pictures.Automatic(2) || w.logic.Pictures.Automatic(4));
  w.Run([&] { w.logic.ComboBox20Change(1, 2); });
  EXPECT_TRUE(w.logic.Pictures.Automatic(12));
  EXPECT_FALSE(w.logic.Pictures.Automatic(11));
  // A side picture's reset draws it from automatic ranges, and the next
  // redraw of the page does so again.
  w.sidesDrawn.clear();
  // Called outside Run, so the drawing can only come through the draw hook. The box must be
  // automatic again afterwards although it has just been drawn.
  w.logic.ResetScale2BtnClick(2);
  EXPECT_EQ(w.sidesDrawn, std::vector<int>{2});
  EXPECT_TRUE(w.logic.Pictures.Automatic(4));
  EXPECT_FALSE(w.logic.Pictures.AnyDue());
  // "Reset Scale": the boxes of the active page.
  struct Case {
    int page;
    std::vector<int> boxes;
  };
  // Page 2 owns three boxes, the flow picture and the two with lists; each page from 3 to 7 owns
  // the box numbered three higher.
  for (const Case& c : {Case{2, {5, 11, 12}}, Case{3, {6}}, Case{4, {7}}, Case{5, {8}}, Case{6, {9}}, Case{7, {10}}}) {
    for (int box = 1; box <= 12; ++box) w.logic.Pictures.Request(box, {1, 2, 3, 4});
    w.logic.ActivePage = c.page;
    w.logic.ResetScaleBtnClick();
    for (int box = 1; box <= 12; ++box)
      EXPECT_EQ(w.logic.Pictures.Automatic(box), std::find(c.boxes.begin(), c.boxes.end(), box) != c.boxes.end())
          << c.page << " " << box;
  }
}

TEST(MassFlowDefLogic, TheAnalysisPicturesAreDrawnInTheirBoxes) {
  Window w;
  w.Open();
  w.Run([&] { w.logic.NextBtnClick(); });
  for (int n = 0; n < 3; ++n) {
    w.surface.Clear();
    w.logic.DrawSidePicture(w.surface, n, 300, 200, TLogFont{});
    EXPECT_GT(w.surface.Size(), 10u) << n;
    EXPECT_NE(w.logic.ScaleSlot(2 + n).Xpixels_, 1) << n;
  }
  // A side picture too small is not drawn.
  w.surface.Clear();
  // A width of 140 is just too small, the same limit as for the map.
  w.logic.DrawSidePicture(w.surface, 0, 140, 200, TLogFont{});
  EXPECT_EQ(w.surface.Size(), 0u);
  for (int page = 3; page <= 7; ++page) {
    w.surface.Clear();
    w.logic.DrawAnalysisPage(w.surface, page, 600, 400, TLogFont{});
    EXPECT_GT(w.surface.Size(), 10u) << page;
    EXPECT_NE(w.logic.ScaleSlot(MassFlowDefLogic::PageBox(page)).Xpixels_, 1) << page;
  }
  // Between the drawings the scaling is the map's.
  PictureScaleSlot now;
  StoreScaleSlot(w.plot, now);
  EXPECT_EQ(now.Xorigin_, w.logic.ScaleSlot(1).Xorigin_);
  EXPECT_EQ(now.ScaleX_, w.logic.ScaleSlot(1).ScaleX_);
  // A code outside the lists draws nothing.
  w.surface.Clear();
  w.logic.DrawAuxiliaryPlot(w.surface, 2, 11, 300, 200, TLogFont{});
  EXPECT_EQ(w.surface.Size(), 0u);
}


// The example map and a map of fourteen close lines, on the lowest, a middle
// and the top line: no label written over another, nothing beyond the frame.
TEST(MassFlowDefLogic, PicturesOverprintNoLabelAndStayInTheirFrames) {
  for (const std::string& file : {shapingmaps::ExampleMap(), shapingmaps::DenseMap()}) {
    const auto loaded = shapingmaps::LoadedMap(file, true);
    // The cast gives the three entries one type, without which the list could not be deduced.
    for (int line : {1, loaded->NumSpeedLines / 2, int(loaded->NumSpeedLines)}) {
      SCOPED_TRACE(file + " line " + std::to_string(line));
      Window w;
      // Copies into the existing model, so logic keeps working on the same object. The copy also
      // overwrites the flags set by the constructor, and the current line must be chosen after it.
      w.m = *loaded;
      w.m.CurrentSpeedLine = static_cast<std::uint8_t>(line);
      w.Open();
      struct Page {
        int slot;
        std::function<void(DrawingSurface&)> draw;
      };
      for (const Page& page : {Page{1, [&](DrawingSurface& c) { w.logic.DrawMapPicture(c, 900, 600, TLogFont{}); }},
                               Page{5, [&](DrawingSurface& c) { w.logic.DrawFlowPicture(c, 900, 400, TLogFont{}); }}}) {
        RecordingSurface surface;
        page.draw(surface);
        // The slot is read after the drawing, which stores there the frame that the labels and
        // lines are measured against.
        const auto shown = shapingmaps::ReadabilityOf(surface, w.logic.ScaleSlot(page.slot));
        EXPECT_EQ(shown.Overlaps, 0) << page.slot;
        EXPECT_EQ(shown.Beyond, std::vector<std::string>{}) << page.slot;
      }
    }
  }
}

TEST(MassFlowDefLogic, TheModesChangeTheMapsToolAndRedrawNothingWhileTheToolsLeaveThePageDue) {
  Window w;
  w.Open();
  const std::set<int> page1{1, 2, 3, 4};
  struct Mode {
    std::function<void()> enter;
    PictureCursor hover;
  };
  // Collects the tools by address: four entries at the end mean that each mode has a tool of its
  // own.
  std::set<const PictureTool*> tools;
  for (const Mode& mode : {Mode{[&] { w.logic.Editor.ZoomingBtnClick(); }, PictureCursor::Drag},
                           Mode{[&] { w.logic.PointWorkingBtnClick(); }, PictureCursor::Modify},
                           Mode{[&] { w.logic.ConstFlowBtnClick(true); }, PictureCursor::SizeNorthSouth},
                           Mode{[&] { w.logic.LineWorkingBtnClick(); }, PictureCursor::Modify}}) {
    mode.enter();
    EXPECT_FALSE(w.logic.Pictures.AnyDue());
    // Fetched again after each change of mode, since a tool obtained earlier belongs to the mode
    // before.
    PictureTool& tool = (*w.logic.Pictures.Tool(1));
    tools.insert(&tool);
    tool.Hover({10, 10});
    EXPECT_EQ(tool.Cursor(), mode.hover);
  }
  EXPECT_EQ(tools.size(), 4u);
  // A band in zoom mode leaves the map due, a drop in point working the
  // map's page.
  w.logic.Editor.ZoomingBtnClick();
  RecordingSurface over;
  (*w.logic.Pictures.Tool(1)).Press({{100, 100}}, over);
  (*w.logic.Pictures.Tool(1)).Drag({300, 300}, over);
  (*w.logic.Pictures.Tool(1)).Release({{300, 300}});
  EXPECT_EQ(w.logic.Pictures.TakeDue(), std::set<int>{1});
  w.logic.PointWorkingBtnClick();
  // Takes the position of point 5 stored by the last drawing, so the press hits the point whatever
  // the scale is.
  const TPoint at{w.logic.Editor.Drag.ScreenX[5], w.logic.Editor.Drag.ScreenY[5]};
  PictureTool& point = (*w.logic.Pictures.Tool(1));
  point.Press({at}, over);
  // Without a hold on the point the drag and release would do nothing, and the due set would say
  // nothing about a drop.
  ASSERT_TRUE(point.Dragging());
  point.Drag({at.x, at.y - 10}, over);
  point.Release({{at.x, at.y - 10}});
  // A drop changes the grid, which the side pictures show too, so the whole page is due and not
  // just the map.
  EXPECT_EQ(w.logic.Pictures.TakeDue(), page1);
}

// What is left due, and what is drawn at once: a side picture's reset; only
// the picture the band was drawn on.
TEST(MassFlowDefLogic, ABandOnAnAnalysisPictureLeavesThatPictureDue) {
  struct Case {
    int page, box;
    MouseButton button;
    std::set<int> due;
    std::vector<int> sidesDrawn;
    std::vector<std::set<int>> drawnAtOnce;
  };
  // The right button on a side picture resets it and draws it at once through the hook, leaving
  // nothing due. On boxes 12 and 7 the same button leaves the picture due, like the left one.
  for (const Case& c : {Case{1, 2, MouseButton::Left, {2}, {}, {}}, Case{1, 3, MouseButton::Middle, {3}, {}, {}},
                        Case{1, 3, MouseButton::Right, {}, {1}, {{3}}}, Case{2, 11, MouseButton::Left, {11}, {}, {}},
                        Case{2, 12, MouseButton::Right, {12}, {}, {}}, Case{3, 6, MouseButton::Left, {6}, {}, {}},
                        Case{4, 7, MouseButton::Right, {7}, {}, {}}}) {
    SCOPED_TRACE(testing::Message() << "box " << c.box << " button " << int(c.button));
    Window w;
    w.Open();
    w.ToPage(c.page);
    // The opening and the page change have drawn already; their entries are dropped so that only
    // the band's effects are compared.
    w.sidesDrawn.clear();
    w.pagesDrawn.clear();
    w.due.clear();
    PictureTool& band = (*w.logic.Pictures.Tool(c.box));
    RecordingSurface over;
    band.Press({{100, 100}, c.button}, over);
    band.Drag({300, 300}, over);
    band.Release({{300, 300}, c.button});
    EXPECT_FALSE(band.Dragging());
    EXPECT_EQ(w.logic.Pictures.TakeDue(), c.due);
    EXPECT_EQ(w.sidesDrawn, c.sidesDrawn);
    EXPECT_EQ(w.due, c.drawnAtOnce);
    EXPECT_TRUE(w.pagesDrawn.empty());
  }
}

TEST(MassFlowDefLogic, ScaleSlotsAreNumberedOneToTwenty) {
  // No activation is needed: the slots exist as soon as the logic is constructed, and numbers
  // outside 1 to 20 throw instead of reaching a neighbour.
  Window w;
  EXPECT_NO_THROW(w.logic.ScaleSlot(20));
  EXPECT_THROW(w.logic.ScaleSlot(0), std::out_of_range);
  EXPECT_THROW(w.logic.ScaleSlot(21), std::out_of_range);
}

}  // namespace
}  // namespace cambrel
