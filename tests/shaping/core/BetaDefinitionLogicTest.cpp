#include "shaping/core/BetaDefinitionLogic.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "FixtureMaps.h"
#include "LogicFixture.h"
#include "RecordedPicture.h"
#include "ShapingTestMaps.h"
#include "drawing/core/Lines.h"
#include "model/BetaGrid.h"
#include "model/BetaLimits.h"

namespace cambrel {
namespace {

using Texts = std::vector<std::string>;

bool SameAxes(const PictureScaleSlot& a, const PictureScaleSlot& b) {
  return a.ScaleDeltaX_ == b.ScaleDeltaX_ && a.Xorigin_ == b.Xorigin_ && a.Xpixels_ == b.Xpixels_ &&
         a.ScaleX_ == b.ScaleX_ && a.LowestX_ == b.LowestX_ && a.ExponentX_ == b.ExponentX_ &&
         a.ScaleDeltaY_ == b.ScaleDeltaY_ && a.Yorigin_ == b.Yorigin_ && a.Ypixels_ == b.Ypixels_ &&
         a.ScaleY_ == b.ScaleY_ && a.LowestY_ == b.LowestY_ && a.ExponentY_ == b.ExponentY_;
}

struct Window : test::LogicFixture {
  BetaDefinitionLogic logic{m, prompts, plot, axisTexts, plotSettings};

  Window() : LogicFixture(shapingmaps::ThreeLines(10)) { m.NumBetaLines = 0; }
  void Open() {
    logic.FormActivate();
    Redraw();
    logic.Redrawn();
  }
  void Redraw() {
    surface.Clear();
    logic.DrawMap(surface, 1000, 700);
    logic.DrawWorkCoefficient(surface, 1000, 250);
  }
  TPoint Pixel(double x, double y) const { return test::PixelIn(logic.ScaleSlot(BetaDefinitionLogic::MapBox), x, y); }
  void WithSmoothData() {
    ASSERT_TRUE(logic.FormCloseQuery());
    ASSERT_TRUE(m.SmoothDataPresent);
    prompts.ClearLog();
  }
};

TEST(BetaDefinitionLogic, OpeningWithoutSmoothDataStartsFromTheDefaultLines) {
  Window w;
  w.m.BetaLineParabola = {1, 2, 3, 4, 5, 6};
  w.Open();
  const BetaParabolas want = FitDefaultBetaParabolas(w.m);
  EXPECT_EQ(w.m.BetaLineParabola.a1, want.a1);
  EXPECT_EQ(w.m.BetaLineParabola.c0, want.c0);
  EXPECT_EQ(w.logic.SpinValue, 20);
  EXPECT_EQ(w.axisTexts.FlowAxisText, "Corrected Mass Flow");
  EXPECT_FALSE(w.logic.WorkPictureShown());
  // The handles sit on the limit lines.
  const BetaLineCoefficients upper = BetaLineAt(w.m.BetaLineParabola, 1);
  for (int k = 0; k < 3; ++k) {
    const auto x = w.logic.X1[static_cast<std::size_t>(k)];
    const TPoint p = w.Pixel(x, upper.PressureRatio(x));
    EXPECT_EQ(w.logic.Handles[static_cast<std::size_t>(k + 3)].x, p.x);
    EXPECT_EQ(w.logic.Handles[static_cast<std::size_t>(k + 3)].y, p.y);
  }
  EXPECT_THROW(w.logic.ScaleSlot(3), std::out_of_range);
}

// A command that comes before the window's first drawing (a grid button or
// "Show" clicked as the window appears) draws the limit lines where they
// are, with the handles on them, instead of reading handles never drawn.
TEST(BetaDefinitionLogic, ACommandBeforeTheFirstDrawingKeepsTheLimitLines) {
  Window w;
  w.logic.FormActivate();
  const BetaParabolas lines = w.m.BetaLineParabola;
  w.logic.Redrawn();  // the command's reading of the widgets
  w.logic.SetShown(BetaLinesShown::All);
  w.Redraw();
  w.logic.Redrawn();
  w.logic.SetShown(BetaLinesShown::Two);
  w.Redraw();
  EXPECT_EQ(std::memcmp(&w.m.BetaLineParabola, &lines, sizeof lines), 0);
  const BetaLineCoefficients upper = BetaLineAt(w.m.BetaLineParabola, 1);
  for (int k = 0; k < 3; ++k) {
    const auto x = w.logic.X1[static_cast<std::size_t>(k)];
    EXPECT_NEAR(w.logic.Y1[static_cast<std::size_t>(k)], upper.PressureRatio(x), 0.02 * upper.PressureRatio(x));
  }
}

// Maps whose limit lines end beyond the axis numbers the measured lines give:
// past the right edge and above the top. The range takes in the limit lines
// and their handles; the beta lines beyond them are clipped; nothing is drawn
// beyond the frame, also after a handle was moved.
TEST(BetaDefinitionLogic, AtTheDefaultLimitsEveryLineStaysInsideItsFrame) {
  for (const char* file : {"grid-lines-past-the-right-edge.MEA", "grid-lines-over-the-title.MEA"}) {
    for (BetaLinesShown shown : {BetaLinesShown::Two, BetaLinesShown::Five, BetaLinesShown::All}) {
      SCOPED_TRACE(std::string(file) + " " + std::to_string(static_cast<int>(shown)));
      test::LogicFixture f(shapingmaps::LoadedMap(shapingmaps::ShapingData(file), false));
      BetaDefinitionLogic logic{f.m, f.prompts, f.plot, f.axisTexts, f.plotSettings};
      logic.FormActivate();
      logic.SetShown(shown);
      for (bool moved : {false, true}) {
        RecordingSurface surface;
        logic.DrawMap(surface, 1000, 700);
        TPlotScale s;
        LoadScaleSlot(logic.ScaleSlot(BetaDefinitionLogic::MapBox), s);
        const shapingmaps::PlotRect plot = shapingmaps::PlotRectOf(s);
        EXPECT_EQ(shapingmaps::FiguresBeyondPlotArea(surface, plot), std::vector<std::string>{}) << moved;
        for (const TPoint& h : logic.Handles) EXPECT_TRUE(InPlotArea(s, h.x, h.y)) << h.x << "," << h.y;
        // The top handle of the upper line dropped a little up and right.
        ASSERT_TRUE(logic.MouseDown(logic.Handles[5].x, logic.Handles[5].y));
        logic.MouseUp(logic.Handles[5].x + 20, logic.Handles[5].y - 20, 1000, 700);
      }
    }
  }
}

// The example map and a map of fourteen close lines, with their smooth lines
// and the work coefficient's lines over them, the measured lines labelled as
// the data editor leaves them: no label written over another.
TEST(BetaDefinitionLogic, NoLabelOfTheMapOverprintsAnother) {
  for (const std::string& file : {shapingmaps::ExampleMap(), shapingmaps::DenseMap()}) {
    SCOPED_TRACE(file);
    test::LogicFixture f(shapingmaps::LoadedMap(file, true));
    f.plotSettings.DiagramLabelMode = LabelsFirst;
    BetaDefinitionLogic logic{f.m, f.prompts, f.plot, f.axisTexts, f.plotSettings};
    logic.FormActivate();
    logic.SetShown(BetaLinesShown::All);
    logic.DrawMap(f.surface, 1000, 700);
    ASSERT_TRUE(logic.WorkPictureShown());
    const auto shown = shapingmaps::ReadabilityOf(f.surface, logic.ScaleSlot(BetaDefinitionLogic::MapBox));
    EXPECT_GT(shown.Labels, 5u);
    EXPECT_EQ(shown.Overlaps, 0);
    EXPECT_EQ(shown.Beyond, std::vector<std::string>{});
  }
}

TEST(BetaDefinitionLogic, DraggingAHandleRefitsItsLine) {
  for (bool linear : {false, true}) {
    Window w;
    w.logic.LinearBeta = linear;
    w.Open();
    const TPoint right = w.logic.Handles[5];
    EXPECT_FALSE(w.logic.MouseDown(right.x + 5, right.y));  // more than 4 pixels off
    ASSERT_TRUE(w.logic.MouseDown(right.x + 3, right.y - 4));
    EXPECT_EQ(w.logic.nr, 6);
    w.logic.MouseMoveFeedback(w.surface, right.x, right.y - 40);
    w.logic.MouseUp(right.x, right.y - 40, 1000, 700);
    w.Redraw();
    // The upper line now runs through the moved handle and the others.
    TPlotScale s;
    LoadScaleSlot(w.logic.ScaleSlot(BetaDefinitionLogic::MapBox), s);
    const BetaLineCoefficients upper = BetaLineAt(w.m.BetaLineParabola, 1);
    for (std::size_t k : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) {
      if (linear && k == 4) continue;
      EXPECT_NEAR(upper.PressureRatio(w.logic.X1[k - 3]), w.logic.Y1[k - 3], 0.02) << linear << k;
    }
    if (linear) {
      EXPECT_EQ(w.m.BetaLineParabola.a1, 0);
      // The middle handle of a straight line cannot be picked.
      const TPoint mid = w.logic.Handles[4];
      EXPECT_TRUE(!w.logic.MouseDown(mid.x, mid.y) || w.logic.nr != 5);
    }
  }
}

// A handle dropped inside the frame leaves the axes, and so every other
// handle, where they were: the next press where the handle was dropped picks
// it. A handle dropped above the frame widens the range to take it in.
TEST(BetaDefinitionLogic, TheRangeGrowsForAHandleAndNeverShrinks) {
  struct Case {
    int handle, dx, dy;
    bool inside;
  };
  for (auto [handle, dx, dy, inside] :
       {Case{5, 0, 40, true}, Case{5, -30, 20, true}, Case{2, 10, -15, true}, Case{0, 25, 10, true},
        Case{4, -20, 15, true}, Case{5, 0, -1000, false}}) {
    for (bool linear : {false, true}) {
      // A straight line has no middle handle.
      if (linear && handle == 4) continue;
      SCOPED_TRACE(std::to_string(handle) + " " + std::to_string(dy) + (linear ? " linear" : ""));
      Window w;
      w.logic.LinearBeta = linear;
      w.Open();
      const PictureScaleSlot before = w.logic.ScaleSlot(BetaDefinitionLogic::MapBox);
      const auto handles = w.logic.Handles;
      const TPoint from = handles[static_cast<std::size_t>(handle)];
      const TPoint to{from.x + dx, std::max(from.y + dy, 0)};
      ASSERT_TRUE(w.logic.MouseDown(from.x, from.y));
      w.logic.MouseUp(to.x, to.y, 1000, 700);
      w.Redraw();
      const PictureScaleSlot& after = w.logic.ScaleSlot(BetaDefinitionLogic::MapBox);
      TPlotScale s;
      LoadScaleSlot(after, s);
      if (inside) {
        EXPECT_TRUE(SameAxes(after, before));
        for (std::size_t k = 0; k < handles.size(); ++k) {
          if (linear && (k == 1 || k == 4)) continue;
          const TPoint want = k == static_cast<std::size_t>(handle) ? to : handles[k];
          EXPECT_NEAR(w.logic.Handles[k].x, want.x, 1) << k;
          EXPECT_NEAR(w.logic.Handles[k].y, want.y, 1) << k;
        }
        ASSERT_TRUE(w.logic.MouseDown(to.x, to.y));
        EXPECT_EQ(w.logic.nr, handle + 1);
      } else {
        // Grown, with the y range moved inwards by the diagram's 1e-5 of
        // its span.
        EXPECT_GT(after.max_y_, before.max_y_ + 0.1);
        EXPECT_LE(after.min_y_, before.min_y_ + 1e-4 * (after.max_y_ - after.min_y_));
        EXPECT_LE(after.min_x_, before.min_x_);
        EXPECT_GE(after.max_x_, before.max_x_);
        for (std::size_t k = 0; k < handles.size(); ++k) {
          if (linear && (k == 1 || k == 4)) continue;
          EXPECT_TRUE(InPlotArea(s, w.logic.Handles[k].x, w.logic.Handles[k].y)) << k;
        }
      }
    }
  }
}

TEST(BetaDefinitionLogic, ReleaseOutsideThePaintBoxPutsTheHandleOnItsBorder) {
  Window w;
  w.Open();
  ASSERT_TRUE(w.logic.MouseDown(w.logic.Handles[3].x, w.logic.Handles[3].y));
  w.logic.MouseUp(-50, 900, 1000, 700);
  EXPECT_EQ(w.logic.Handles[3].x, 0);
  EXPECT_EQ(w.logic.Handles[3].y, 700);
  EXPECT_FALSE(w.logic.Drawing);
}

TEST(BetaDefinitionLogic, CoefficientsApplyOnlyWhenAllSixRead) {
  Window w;
  w.Open();
  const BetaParabolas before = w.m.BetaLineParabola;
  EXPECT_FALSE(w.logic.OKBtnClick({"0", "0.1", "0.6", "x", "0.3", "0.6"}));
  EXPECT_EQ(w.prompts.Texts(), Texts{"Format error"});
  EXPECT_EQ(w.m.BetaLineParabola.a0, before.a0);
  EXPECT_EQ(w.m.BetaLineParabola.b0, before.b0);
  EXPECT_TRUE(w.logic.OKBtnClick({"0", "0,1", "0.6", "0", "0.3", "0.6"}));
  EXPECT_EQ(w.m.BetaLineParabola.b0, 0.1);
  EXPECT_EQ(w.m.BetaLineParabola.b1, 0.3);
  EXPECT_TRUE(w.logic.InitializeWindow);
  EXPECT_EQ(w.logic.CoefficientTexts()[1], "0.1");
}

TEST(BetaDefinitionLogic, CrossedLimitLinesAreReportedAndDrawingGoesOn) {
  Window w;
  w.Open();
  w.logic.SetShown(BetaLinesShown::Five);
  ASSERT_TRUE(w.logic.OKBtnClick({"0", "0.3", "0.6", "0", "0.1", "0.6"}));
  w.plot.DrawingErrors.clear();
  w.Redraw();
  EXPECT_EQ(w.plot.DrawingErrors, Texts{CrossedLimitLines});
  EXPECT_EQ(w.surface.Lines({RecordingSurface::Kind::Polyline}).size(), 2u + 5u);  // limit and beta lines
}

TEST(BetaDefinitionLogic, ErasingSmoothDataAsksFirst) {
  Window w;
  w.Open();
  w.WithSmoothData();
  w.Open();
  w.m.CycleDataPresent = true;
  w.m.CyclePointCount = 2;

  char32_t key = U'x';
  w.prompts.AnswerNext(Answer::No);
  w.logic.CoefficientKey(key);
  EXPECT_EQ(key, 0u);  // still filtered
  EXPECT_TRUE(w.m.SmoothDataPresent);

  key = U'5';
  w.prompts.AnswerNext(Answer::Yes);
  w.logic.CoefficientKey(key);
  EXPECT_EQ(key, U'5');
  EXPECT_EQ(w.prompts.Texts(), (Texts{"This will erase all of your smooth data. Continue?", "This will erase all of your smooth data. Continue?",
                                      "Please read your cycle data again"}));
  EXPECT_FALSE(w.m.SmoothDataPresent);
  EXPECT_FALSE(w.m.CycleDataPresent);
  EXPECT_FALSE(w.logic.Close.Requested);
}

TEST(BetaDefinitionLogic, InterpolatedLinesMustBeReadAgain) {
  Window w;
  w.Open();
  w.WithSmoothData();
  w.Open();
  w.m.SpeedLineInterpolated[2] = true;
  w.prompts.AnswerNext(Answer::Yes);
  w.logic.StraightLinesCheckBoxClick(true);
  EXPECT_EQ(w.prompts.Texts(), (Texts{"This will erase all of your smooth data. Continue?", "Please read measured data again"}));
  EXPECT_TRUE(w.logic.Close.Requested);
  EXPECT_TRUE(w.logic.LinearBeta);
  EXPECT_EQ(w.m.BetaLineParabola.a0, 0);
}

TEST(BetaDefinitionLogic, MoreThanThirtyBetaLinesAsk) {
  for (auto [lines, answer, closes] :
       {std::tuple{30, Answer::No, true}, std::tuple{31, Answer::No, false}, std::tuple{31, Answer::Yes, true}}) {
    Window w;
    w.Open();
    w.logic.SpinValue = lines;
    w.prompts.AnswerNext(answer);
    EXPECT_EQ(w.logic.FormCloseQuery(), closes) << lines;
    if (lines > 30)
      EXPECT_EQ(w.prompts.Texts(), Texts{"Some versions of Cyclan allow only 30 beta lines.\rIgnore?"});
    else
      EXPECT_TRUE(w.prompts.Texts().empty());
    EXPECT_EQ(w.m.SmoothDataPresent, closes);
    if (closes) {
      EXPECT_FLOAT_EQ(w.m.BetaValues[2], 1.0f / (lines - 1));
    }
  }
}

TEST(BetaDefinitionLogic, ClosingWithSmoothDataRebuildsFromThemAndKeepsTheMeasuredData) {
  Window w;
  w.Open();
  w.logic.SpinValue = 12;
  w.WithSmoothData();
  const auto before = std::make_unique<MapModel>(w.m);
  w.Open();
  w.logic.SpinValue = 15;
  ASSERT_TRUE(w.logic.OKBtnClick({"0", "0.12", "0.5", "0", "0.32", "0.5"}));
  ASSERT_TRUE(w.logic.FormCloseQuery());
  EXPECT_EQ(w.m.MeasuredMassFlow, before->MeasuredMassFlow);
  EXPECT_EQ(w.m.MeasuredPressureRatio, before->MeasuredPressureRatio);
  EXPECT_EQ(w.m.MeasuredEfficiency, before->MeasuredEfficiency);
  EXPECT_EQ(w.m.MeasuredSpecificWork, before->MeasuredSpecificWork);
  EXPECT_EQ(w.m.MeasuredBeta, before->MeasuredBeta);
  EXPECT_EQ(w.m.PointsPerSpeedLine, before->PointsPerSpeedLine);
  EXPECT_EQ(w.m.NumBetaLines, 15);
  for (int s = 1; s <= 3; ++s) {
    ASSERT_EQ(w.m.GridPointsPerLine[s], 15);
    for (int j = 1; j <= 15; ++j) {
      const double t = (j - 1) / 14.0;
      EXPECT_NEAR(w.m.GridPressureRatio[s][j], 0.5 + (0.12 + 0.2 * t) * w.m.GridMassFlow[s][j], 1e-5);
    }
  }
  EXPECT_TRUE(w.m.GridChanged);
}

// The number of beta lines goes from 10 to 60; below 10 only to the number
// the grid was read with, the numbers between passed over in the step's
// direction.
TEST(BetaDefinitionLogic, BelowTenOnlyTheNumberTheGridWasReadWith) {
  struct Step {
    int to, shown;
  };
  struct Case {
    const char* map;
    bool withSmoothLines;
    int minimum, opened;
    std::vector<Step> steps;
  };
  const std::string fan = CAMBREL_TEST_DATA "/output/demofan.MEA";
  for (const Case& c : {Case{"fan of 5 beta lines", true, 5, 5, {{6, 10}, {11, 11}, {10, 10}, {9, 5}, {4, 5}}},
                        Case{"fan, a new grid", false, 10, 5, {{9, 10}, {6, 10}, {61, 60}}},
                        Case{"example", true, 10, 15, {{9, 10}, {8, 10}, {12, 12}}}}) {
    SCOPED_TRACE(c.map);
    const std::string file = std::string(c.map).starts_with("fan") ? fan : shapingmaps::ExampleMap();
    test::LogicFixture f(shapingmaps::LoadedMap(file, c.withSmoothLines));
    BetaDefinitionLogic logic{f.m, f.prompts, f.plot, f.axisTexts, f.plotSettings};
    logic.FormActivate();
    EXPECT_EQ(logic.SpinMinimum, c.minimum);
    if (c.withSmoothLines) {
      EXPECT_EQ(logic.SpinValue, c.opened);
    }
    for (const Step& s : c.steps) {
      logic.SetBetaLineCount(s.to);
      EXPECT_EQ(logic.SpinValue, s.shown) << "to " << s.to;
    }
  }
}

// Opened on a map read with its smooth lines and left without an edit, the
// grid stays as it was, bit for bit, also one of fewer beta lines than a new
// grid may have (the fan's five); built again from its own smooth lines it
// would move in the last digits. Another number of beta lines, or moved
// limit lines, build it again.
TEST(BetaDefinitionLogic, LeftWithoutAnEditTheGridStaysAsItWas) {
  struct Case {
    const char* edit;
    int moreBetaLines;
    double upperLimitRise;
  };
  for (const std::string& file : {shapingmaps::ExampleMap(), std::string(CAMBREL_TEST_DATA "/output/demofan.MEA")}) {
    for (const Case& c : {Case{"none", 0, 0}, Case{"one beta line more", 1, 0}, Case{"upper limit raised", 0, 0.01}}) {
      SCOPED_TRACE(file + ", edit: " + c.edit);
      test::LogicFixture f(shapingmaps::LoadedMap(file, true));
      BetaDefinitionLogic logic{f.m, f.prompts, f.plot, f.axisTexts, f.plotSettings};
      const auto before = std::make_unique<MapModel>(f.m);
      const int nb = before->NumBetaLines;
      logic.FormActivate();
      EXPECT_EQ(logic.SpinValue, nb);
      EXPECT_EQ(logic.SpinMinimum, std::min(nb, 10));
      logic.SpinValue += c.moreBetaLines;
      f.m.BetaLineParabola.c1 += c.upperLimitRise;
      ASSERT_TRUE(logic.FormCloseQuery());
      EXPECT_TRUE(f.prompts.Texts().empty());
      ASSERT_TRUE(f.m.SmoothDataPresent);
      EXPECT_EQ(f.m.NumBetaLines, nb + c.moreBetaLines);
      const bool kept = c.moreBetaLines == 0 && c.upperLimitRise == 0;
      EXPECT_EQ(f.m.GridMassFlow == before->GridMassFlow, kept);
      EXPECT_EQ(f.m.GridPressureRatio == before->GridPressureRatio, kept);
      if (kept) {
        EXPECT_EQ(f.m.GridEfficiency, before->GridEfficiency);
        EXPECT_EQ(f.m.GridSpecificWork, before->GridSpecificWork);
        EXPECT_EQ(f.m.GridPressureRatio2, before->GridPressureRatio2);
        EXPECT_EQ(f.m.GridEfficiency2, before->GridEfficiency2);
        EXPECT_EQ(f.m.BetaValues, before->BetaValues);
      }
    }
  }
}

// A grid refused or not built leaves the map as the window found it (its
// grid, or none) and the window open with all the user set: the limit lines,
// their kind, the number of beta lines; the message says why. Lines moved to
// where a grid can be built build it; closing again on the same lines leaves
// the window with the map as it was found.
TEST(BetaDefinitionLogic, AGridRefusedOrNotBuiltKeepsTheWindowOpenWithTheLinesSet) {
  struct Case {
    const char* name;
    bool foundGrid;
    bool straight;
    std::array<std::string, 6> cells;  // a0 b0 c0 a1 b1 c1
    const char* message;               // the start of the message
  };
  const Case cases[] = {
      {"lower line far below the data, no grid yet", false, false, {"0", "0", "-5", "0", "0.3", "0.6"}, GridRefusal},
      {"lower line far below the data, a grid found", true, true, {"0", "0", "-5", "0", "0.3", "0.6"}, GridRefusal},
      {"limit lines that meet, no grid yet", false, false, {"0", "0.2", "0.6", "0", "0.2", "0.6"},
       "There are not enough measured data available"},
      {"limit lines that meet, a grid found", true, false, {"0", "0.2", "0.6", "0", "0.2", "0.6"},
       "There are not enough measured data available"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window w;
    w.Open();
    if (c.foundGrid) {
      w.logic.SpinValue = 12;
      w.WithSmoothData();
      w.Open();
    }
    const auto found = std::make_unique<MapModel>(w.m);
    if (c.straight) w.logic.LineTypeClick(true);
    w.logic.SpinValue = 17;
    ASSERT_TRUE(w.logic.OKBtnClick(c.cells));
    const BetaParabolas chosen = w.m.BetaLineParabola;
    w.prompts.ClearLog();

    EXPECT_FALSE(w.logic.FormCloseQuery());
    ASSERT_EQ(w.prompts.Texts().size(), 1u);
    EXPECT_EQ(w.prompts.Texts()[0].rfind(c.message, 0), 0u) << w.prompts.Texts()[0];
    // The map as the window found it.
    EXPECT_EQ(w.m.SmoothDataPresent, c.foundGrid);
    EXPECT_EQ(w.m.NumBetaLines, found->NumBetaLines);
    EXPECT_EQ(w.m.GridMassFlow, found->GridMassFlow);
    EXPECT_EQ(w.m.GridPressureRatio, found->GridPressureRatio);
    EXPECT_EQ(w.m.GridEfficiency, found->GridEfficiency);
    EXPECT_EQ(w.m.GridPointsPerLine, found->GridPointsPerLine);
    EXPECT_EQ(w.m.MeasuredBeta, found->MeasuredBeta);
    EXPECT_EQ(w.m.GridChanged, found->GridChanged);
    // The window as the user left it.
    EXPECT_TRUE(w.m.BetaLineParabola == chosen);
    EXPECT_EQ(w.logic.SpinValue, 17);
    EXPECT_EQ(w.logic.LinearBeta, c.straight);
    EXPECT_EQ(w.logic.CoefficientTexts(), c.cells);
    // Drawn again, the window shows the lines set and leaves the map alone.
    w.Redraw();
    EXPECT_TRUE(w.m.BetaLineParabola == chosen);
    EXPECT_EQ(w.m.NumBetaLines, found->NumBetaLines);

    // Closed again on the same lines: left without a grid of them.
    w.prompts.ClearLog();
    EXPECT_TRUE(w.logic.FormCloseQuery());
    EXPECT_TRUE(w.prompts.Texts().empty());
    EXPECT_EQ(w.m.SmoothDataPresent, c.foundGrid);
    EXPECT_EQ(w.m.GridMassFlow, found->GridMassFlow);
    if (c.foundGrid) {
      EXPECT_TRUE(w.m.BetaLineParabola == found->BetaLineParabola);
    }
  }
}

// After a refusal the user moves the lines back among the data: the grid of
// those lines is built, on the number of beta lines set.
TEST(BetaDefinitionLogic, LinesMovedAfterARefusalBuildTheirGrid) {
  Window w;
  w.Open();
  w.logic.SpinValue = 13;
  ASSERT_TRUE(w.logic.OKBtnClick({"0", "0", "-5", "0", "0.3", "0.6"}));
  EXPECT_FALSE(w.logic.FormCloseQuery());
  ASSERT_TRUE(w.logic.OKBtnClick({"0", "0.1", "0.6", "0", "0.3", "0.6"}));
  w.prompts.ClearLog();
  EXPECT_TRUE(w.logic.FormCloseQuery());
  EXPECT_TRUE(w.prompts.Texts().empty());
  EXPECT_TRUE(w.m.SmoothDataPresent);
  EXPECT_EQ(w.m.NumBetaLines, 13);
  EXPECT_EQ(w.m.GridPointsPerLine[2], 13);
}

TEST(BetaDefinitionLogic, WorkCoefficientPictureWithSmoothData) {
  Window w;
  w.Open();
  w.WithSmoothData();
  w.Open();
  EXPECT_TRUE(w.logic.WorkPictureShown());
  EXPECT_LT(w.logic.PsiRanges.min_yPsi, w.logic.PsiRanges.max_yPsi);
  EXPECT_FLOAT_EQ(w.logic.PsiRanges.min_xPsi, 0.5);
  EXPECT_FLOAT_EQ(w.logic.PsiRanges.max_xPsi, 1.0);
}

// What a command leaves due: nothing where it changes nothing the pictures
// show, the whole window (the map and the work coefficient above it) where it
// changes the map.
TEST(BetaDefinitionLogic, ACommandThatChangesNothingDrawsNothing) {
  struct Case {
    const char* command;
    std::function<void(BetaDefinitionLogic&)> run;
    bool due;
  };
  const Case cases[] = {
      {"coefficients shown", [](BetaDefinitionLogic& l) { l.CoeffBtnClick(); }, false},
      {"an unreadable coefficient", [](BetaDefinitionLogic& l) { l.OKBtnClick({"0", "0.1", "0.6", "x", "0.3", "0.6"}); },
       false},
      {"coefficients applied", [](BetaDefinitionLogic& l) { l.OKBtnClick({"0", "0.1", "0.6", "0", "0.3", "0.6"}); },
       true},
      {"two lines shown again", [](BetaDefinitionLogic& l) { l.SetShown(BetaLinesShown::Two); }, false},
      {"five lines shown", [](BetaDefinitionLogic& l) { l.SetShown(BetaLinesShown::Five); }, true},
      {"the coarse grid again", [](BetaDefinitionLogic& l) { l.SetGridStyle(1); }, false},
      {"the fine grid", [](BetaDefinitionLogic& l) { l.SetGridStyle(2); }, true},
      {"a count of beta lines not shown", [](BetaDefinitionLogic& l) { l.SetBetaLineCount(25); }, false},
      {"a count of beta lines shown",
       [](BetaDefinitionLogic& l) {
         l.SetShown(BetaLinesShown::All);
         l.Pictures.ClearDue();
         l.SetBetaLineCount(25);
       },
       true},
      {"the line type it has", [](BetaDefinitionLogic& l) { l.StraightLinesCheckBoxClick(false); }, false},
      {"straight lines", [](BetaDefinitionLogic& l) { l.StraightLinesCheckBoxClick(true); }, true},
      {"no H/u2 lines again", [](BetaDefinitionLogic& l) { l.SetShowHLines(false); }, false},
      {"the scale dialog left", [](BetaDefinitionLogic& l) { l.ZoomDone(); }, true},
      {"reset", [](BetaDefinitionLogic& l) { l.ResetBtnClick(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Window w;
    w.Open();
    w.logic.Pictures.ClearDue();
    c.run(w.logic);
    EXPECT_EQ(w.logic.Pictures.AnyDue(), c.due);
    EXPECT_EQ(w.logic.Pictures.AllDue(), c.due);
  }
}

// The map's tool: a press beside every handle drags nothing and its release
// draws nothing; a handle pressed is shown picked, and dropped beyond the map
// it lands on the border of the map as last drawn, the window due.
TEST(BetaDefinitionLogic, TheMapToolDropsAHandleInsideTheMapAndDrawsTheWindow) {
  Window w;
  w.Open();
  w.logic.Pictures.ClearDue();
  PictureTool& tool = *w.logic.Pictures.Tool(BetaDefinitionLogic::MapBox);
  RecordingSurface over;
  tool.Press({{5, 5}}, over);
  EXPECT_FALSE(tool.Dragging());
  EXPECT_TRUE(over.Calls().empty());
  tool.Release({{5, 5}});
  EXPECT_FALSE(w.logic.Pictures.AnyDue());

  const TPoint h = w.logic.Handles[3];
  tool.Press({h}, over);
  ASSERT_TRUE(tool.Dragging());
  EXPECT_FALSE(over.Calls().empty());
  tool.Drag({h.x - 20, h.y + 400}, over);
  EXPECT_FALSE(w.logic.Pictures.AnyDue());
  tool.Release({{-50, 900}});
  EXPECT_FALSE(tool.Dragging());
  EXPECT_EQ(w.logic.Handles[3].x, 0);
  EXPECT_EQ(w.logic.Handles[3].y, 700);
  EXPECT_TRUE(w.logic.Pictures.AllDue());
}

}  // namespace
}  // namespace cambrel
