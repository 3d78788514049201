#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FixtureMaps.h"
#include "LogicFixture.h"
#include "SameModel.h"
#include "drawing/core/RubberBand.h"
#include "model/DerivedValues.h"
#include "model/MapValueGuard.h"
#include "model/SurgeLineOnGrid.h"
#include "shaping/core/SecMapDefinitionLogic.h"

namespace cambrel {
namespace {

using Texts = std::vector<std::string>;

// Six speed lines of a fan with second pressure ratio, second efficiency and
// bypass ratio on twelve beta lines.
std::unique_ptr<MapModel> Fan() {
  return shapingmaps::LoadedMap(shapingmaps::ShapingData("fan-bypass-six-lines.MEA"), true);
}

struct Window : test::LogicFixture {
  SecMapDefinitionLogic logic{m, prompts, plot, axisTexts};
  std::vector<int> pagesDrawn;
  // Draws the pages a command left due as the form does (each page by the
  // first of its boxes), then the editing picture's scaling back.
  void DrawDue() {
    const std::set<int> due = logic.Pictures.TakeDue();
    for (int page = 1; page <= SecMapDefinitionLogic::Pages; ++page) {
      if (!due.count(page == 1 ? 1 : page * 10)) continue;
      pagesDrawn.push_back(page);
      surface.Clear();
      if (page == 1) {
        logic.DrawEditingPicture(surface, 900, 600, TLogFont{});
        for (int box : {2, 3, 4}) logic.DrawPicture(box, sideSurface, 500, 300, TLogFont{});
      } else {
        logic.DrawPicture(page * 10, sideSurface, 900, 600, TLogFont{});
      }
    }
    logic.RestoreSecMapScale();
  }
  // A command, and what it left due drawn, as the form runs it.
  void Run(const std::function<void()>& command) {
    command();
    DrawDue();
  }
  RecordingSurface sideSurface;

  explicit Window(std::unique_ptr<MapModel> map = Fan()) : LogicFixture(std::move(map)) {
    SetAxisTextsForMap(axisTexts, m, false);
    logic.FormCreate();
    logic.Pictures.DrawHook = [this] { DrawDue(); };
  }
  void Open() { Run([this] { logic.FormActivate(); }); }
  PlotRange Ranges() const {
    const PictureScaleSlot &s = logic.Pictures.Slot(1);
    return {s.min_x_, s.max_x_, s.min_y_, s.max_y_};
  }
  // What the editing picture wrote.
  Texts Written() const {
    Texts t;
    for (const auto &c : surface.Calls())
      if (c.kind == RecordingSurface::Kind::TextOut) t.emplace_back(surface.TextOf(c));
    return t;
  }
  int SilverSegments() const {
    int n = 0;
    bool silver = false;
    for (const auto &c : surface.Calls()) {
      if (c.kind == RecordingSurface::Kind::PenColor) silver = c.v[0] == 0xC0C0C0;
      if (silver && c.kind == RecordingSurface::Kind::LineTo) ++n;
    }
    return n;
  }
};

// Every grid and measured matrix of the model, by name.
std::vector<std::pair<const char *, const TMapMatrix *>> Matrices(const MapModel &m) {
  return {{"GridMassFlow", &m.GridMassFlow},
          {"GridPressureRatio", &m.GridPressureRatio},
          {"GridEfficiency", &m.GridEfficiency},
          {"GridSpecificWork", &m.GridSpecificWork},
          {"GridTorque", &m.GridTorque},
          {"GridMach", &m.GridMach},
          {"GridPressureRatio2", &m.GridPressureRatio2},
          {"GridEfficiency2", &m.GridEfficiency2},
          {"GridSpecificWork2", &m.GridSpecificWork2},
          {"GridTorque2", &m.GridTorque2},
          {"GridBypassRatio", &m.GridBypassRatio},
          {"MeasuredMassFlow", &m.MeasuredMassFlow},
          {"MeasuredPressureRatio", &m.MeasuredPressureRatio},
          {"MeasuredEfficiency", &m.MeasuredEfficiency},
          {"MeasuredPressureRatio2", &m.MeasuredPressureRatio2},
          {"MeasuredEfficiency2", &m.MeasuredEfficiency2},
          {"MeasuredBypassRatio", &m.MeasuredBypassRatio}};
}

TEST(SecMapDefinitionLogic, OpensOnThePressureRatioTaskOfItsOwnLine) {
  Window w;
  w.m.CurrentSpeedLine = 4;
  w.Open();
  const SecMapDefinitionLogic &l = w.logic;
  EXPECT_EQ(l.PlotItem, 1);
  EXPECT_EQ(l.PageCaption, "Modify Press Ratio");
  EXPECT_EQ(l.Description, " Press Rat = ");
  EXPECT_EQ(l.Caption, "Working on Efficiency, Work and Torque for Speed = 0.5");
  EXPECT_EQ(l.nl, 1);
  EXPECT_EQ(w.m.CurrentSpeedLine, 4);
  EXPECT_EQ(l.Editor.Quantity, SmoothedQuantity::PressureRatio2);
  EXPECT_FALSE(l.Editor.Modifying);
  EXPECT_EQ(l.Editor.zoom, 1.0);
  EXPECT_TRUE(l.Controls.BypassTask);
  EXPECT_EQ(w.m.SymbolFillColor, 0x00FFFFu);
  EXPECT_EQ(w.pagesDrawn, std::vector<int>{1});
  EXPECT_TRUE(w.prompts.Texts().empty());
}

TEST(SecMapDefinitionLogic, TheTasks) {
  struct Case {
    int item;
    SmoothedQuantity quantity;
    const char *description, *caption, *yTitle;
    bool lossChar;
  };
  Window w;
  w.Open();
  for (const Case &c :
       {Case{1, SmoothedQuantity::PressureRatio2, " Press Rat = ", "Modify Press Ratio", "Press Ratio", false},
        Case{2, SmoothedQuantity::Efficiency2, " Eff = ", "Modify Efficiency", "Efficiency", true},
        Case{3, SmoothedQuantity::BypassRatio, " BPR = ", "Modify Bypass Ratio", "Bypass Ratio", false},
        Case{4, SmoothedQuantity::Torque2, " Trq = ", "Modify Torque", "Torque/(W*sqrt(T))", true},
        Case{5, SmoothedQuantity::SpecificWork2, " Spec. Work = ", "Modify Sp. Work", "Spec. Work [J/(kg*K)]", true}}) {
    SCOPED_TRACE(c.item);
    w.logic.ActivePage = 3;
    w.logic.Editor.AutoScaling = false;
    w.Run([&] { w.logic.TaskClick(c.item); });
    EXPECT_EQ(w.logic.PlotItem, c.item);
    EXPECT_EQ(w.logic.Editor.Quantity, c.quantity);
    EXPECT_EQ(w.logic.Description, c.description);
    EXPECT_EQ(w.logic.PageCaption, c.caption);
    EXPECT_EQ(SecMapYTitle(w.logic.Task(), w.axisTexts), c.yTitle);
    EXPECT_EQ(w.logic.ActivePage, 1);
    EXPECT_TRUE(w.logic.Editor.AutoScaling);
    EXPECT_EQ(w.logic.Controls.LossChar, c.lossChar);
    const Texts written = w.Written();
    EXPECT_NE(std::find(written.begin(), written.end(), c.yTitle), written.end());
  }
}

TEST(SecMapDefinitionLogic, WithoutBypassRatiosTheBypassTaskIsNotOffered) {
  Window w;
  w.m.BypassRatioGiven = false;
  w.Open();
  EXPECT_FALSE(w.logic.Controls.BypassTask);
  w.Run([&] { w.logic.TaskClick(3); });
  EXPECT_EQ(w.logic.PlotItem, 1);
}

// An edit of any task changes its own matrix and the dependents the task
// names, nothing else: no primary value ever.
TEST(SecMapDefinitionLogic, AnEditChangesTheTasksMatrixAndItsDependentsOnly) {
  for (const SecMapTaskInfo &task : SecMapTasks()) {
    SCOPED_TRACE(task.PageCaption);
    Window w;
    w.Open();
    w.Run([&] { w.logic.TaskClick(static_cast<int>(task.Task)); });
    w.logic.Editor.EnterWorkingMode();
    w.Run([&] { w.logic.NextBtnClick(); });
    // A bump on the line, for the polynomial to take away.
    (w.m.*task.Grid)[2][5] *= 1.05f;
    const auto before = std::make_unique<MapModel>(w.m);
    w.logic.Editor.Order = 3;
    w.Run([&] { w.logic.Editor.SmoothBtnClick(); });
    ASSERT_TRUE(w.logic.Editor.Smoothing.Undo);
    std::vector<const TMapMatrix *> changing{&(w.m.*task.Grid)};
    for (auto dependent : task.Dependents) changing.push_back(&(w.m.*dependent));
    const auto old = Matrices(*before);
    const auto now = Matrices(w.m);
    for (std::size_t k = 0; k < now.size(); ++k) {
      const bool changes = std::find(changing.begin(), changing.end(), now[k].second) != changing.end();
      EXPECT_EQ(*now[k].second != *old[k].second, changes) << now[k].first;
    }
    EXPECT_EQ(w.m.SpeedValues, before->SpeedValues);
    EXPECT_TRUE(w.prompts.Texts().empty());
  }
}

// The surge line's second pressure ratio follows an edit of the line's
// second pressure ratio at once: the one the surge line has on the grid at
// its surge beta.
TEST(SecMapDefinitionLogic, TheSurgeLinesSecondPressureRatioFollowsAnEdit) {
  Window w;
  w.Open();
  w.logic.Editor.EnterWorkingMode();
  w.Run([&] { w.logic.NextBtnClick(); });
  const int k = w.logic.nl;
  w.m.SurgeBeta[k] = 0.5f;
  w.m.GridPressureRatio2[k][6] *= 1.05f;
  w.logic.Editor.Order = 3;
  w.Run([&] { w.logic.Editor.SmoothBtnClick(); });
  ASSERT_TRUE(w.logic.Editor.Smoothing.Undo);
  EXPECT_EQ(w.m.SurgePressureRatio2[k], SurgePointAtBeta(w.m, static_cast<std::uint8_t>(k), 0.5).PressureRatio2);
  EXPECT_EQ(w.m.SurgeWork2[k],
            DerivedWork(w.m, w.m.SurgePressureRatio2[k], w.m.SurgeEfficiency2[k], 0).Work);
}

// Opening the window, changing tasks and pages and drawing every picture
// leave the map as it was: what the window shows is derived where it changes.
TEST(SecMapDefinitionLogic, OpeningAndDrawingLeaveTheMapAsItWas) {
  Window w;
  const auto before = std::make_unique<MapModel>(w.m);
  w.Open();
  for (int task = 1; task <= 5; ++task) {
    w.Run([&] { w.logic.TaskClick(task); });
    for (int page = 1; page <= SecMapDefinitionLogic::Pages; ++page) {
      w.logic.ActivePage = page;
      w.Run([&] { w.logic.TabSetClick(); });
    }
    w.logic.ActivePage = 1;
    w.Run([&] { w.logic.NextBtnClick(); });
  }
  EXPECT_TRUE(shapingmaps::SameMapValues(w.m, *before));
}

TEST(SecMapDefinitionLogic, NavigationKeepsItsLineBetweenOpenings) {
  Window w;
  w.Open();
  w.Run([&] { w.logic.PrevBtnClick(); });
  EXPECT_EQ(w.logic.nl, 1);
  EXPECT_EQ(w.logic.Editor.Neighbours().nl1, 1);
  EXPECT_EQ(w.logic.Editor.Neighbours().nl2, 3);
  for (int k = 0; k < 7; ++k) w.Run([&] { w.logic.NextBtnClick(); });
  EXPECT_EQ(w.logic.nl, 6);
  EXPECT_EQ(w.logic.Editor.Neighbours().nl1, 4);
  EXPECT_EQ(w.logic.Editor.Neighbours().nl2, 6);
  w.Run([&] { w.logic.PrevBtnClick(); });
  EXPECT_EQ(w.logic.Caption, "Working on Efficiency, Work and Torque for Speed = 1");
  w.Open();
  EXPECT_EQ(w.logic.nl, 5);
  EXPECT_EQ(w.m.CurrentSpeedLine, 0);
}

TEST(SecMapDefinitionLogic, ZoomSteps) {
  Window w;
  w.Open();
  SpeedLineEditor &e = w.logic.Editor;
  w.Run([&] { w.logic.ZoomOutBtnClick(); });
  EXPECT_DOUBLE_EQ(e.zoom, 1.3);
  w.Run([&] { w.logic.ZoomOutBtnClick(); });
  EXPECT_DOUBLE_EQ(e.zoom, 1.6);
  w.Open();
  w.Run([&] { e.ZoomInBtnClick(); });
  EXPECT_DOUBLE_EQ(e.zoom, 0.7);
  EXPECT_TRUE(e.Modifying);
  EXPECT_TRUE(w.prompts.Texts().empty());
  w.Run([&] { e.ZoomInBtnClick(); });
  EXPECT_NEAR(e.zoom, 0.4, 1e-12);
  EXPECT_FALSE(e.Modifying);
  EXPECT_EQ(w.prompts.Texts(), Texts{"to zoom in draw a rubber rectangle!"});
  w.Run([&] { w.logic.ZoomOutBtnClick(); });
  EXPECT_DOUBLE_EQ(e.zoom, 1.0);
  w.Run([&] { e.ZoomInBtnClick(); });
  w.Run([&] { w.logic.ZoomOutBtnClick(); });
  EXPECT_DOUBLE_EQ(e.zoom, 1.0);
}

// Below the zoom of a rubber band the picture shows the ranges it was last
// drawn with, whatever the task or the line.
TEST(SecMapDefinitionLogic, BelowTheBandsZoomTheRangesStay) {
  Window w;
  w.Open();
  w.Run([&] { w.logic.Editor.ZoomInBtnClick(); });
  w.Run([&] { w.logic.Editor.ZoomInBtnClick(); });
  const PlotRange kept = w.Ranges();
  w.Run([&] { w.logic.TaskClick(2); });
  w.Run([&] { w.logic.NextBtnClick(); });
  w.Run([&] { w.logic.TaskClick(5); });
  // Each drawing moves the y range inwards by 1e-5 of its span, no more.
  const PlotRange now = w.Ranges();
  const double span = kept.YMax - kept.YMin;
  EXPECT_EQ(now.XMin, kept.XMin);
  EXPECT_EQ(now.XMax, kept.XMax);
  EXPECT_NEAR(now.YMin, kept.YMin, 1e-3 * span);
  EXPECT_NEAR(now.YMax, kept.YMax, 1e-3 * span);
  w.Run([&] { w.logic.ZoomOutBtnClick(); });
  EXPECT_NE(w.Ranges().YMax, kept.YMax);
}

TEST(SecMapDefinitionLogic, AutomaticRanges) {
  Window w;
  const SecMapTaskInfo &pr = SecMapTaskOf(1);
  PlotRange r;
  EXPECT_FALSE(SecAutoRange(w.m, pr, 2, 1, 3, 0.4, r));
  // Three lines: beta at least 0..1, widened by a fifth of the span.
  ASSERT_TRUE(SecAutoRange(w.m, pr, 2, 1, 3, 1.0, r));
  EXPECT_DOUBLE_EQ(r.XMin, -0.2);
  EXPECT_DOUBLE_EQ(r.XMax, 1.2);
  // y: 1.2 times the span of the lines' measured and grid values about its
  // centre; at 0.7 of line 2 alone.
  const auto expectY = [&](int first, int last, double zoom) {
    double lo = 1e30, hi = -1e30;
    for (int s = first; s <= last; ++s) {
      for (int j = 1; j <= w.m.PointsPerSpeedLine[s]; ++j)
        lo = std::min<double>(lo, w.m.MeasuredPressureRatio2[s][j]),
        hi = std::max<double>(hi, w.m.MeasuredPressureRatio2[s][j]);
      for (int j = 1; j <= w.m.GridPointsPerLine[s]; ++j)
        lo = std::min<double>(lo, w.m.GridPressureRatio2[s][j]),
        hi = std::max<double>(hi, w.m.GridPressureRatio2[s][j]);
    }
    EXPECT_NEAR(r.YMax - r.YMin, 1.2 * zoom * (hi - lo), 1e-9);
    EXPECT_NEAR(r.YMax + r.YMin, hi + lo, 1e-9);
  };
  expectY(1, 3, 1.0);
  ASSERT_TRUE(SecAutoRange(w.m, pr, 2, 1, 3, 0.7, r));
  expectY(2, 2, 0.7);
}

TEST(SecMapDefinitionLogic, AtFullViewTheBetaAxisTakesInTheWholeGridWidth) {
  // Lines without grid points whose measured points lie between beta 0.25
  // and 0.75.
  Window w;
  for (int s = 1; s <= 3; ++s) {
    w.m.GridPointsPerLine[s] = 0;
    const int n = w.m.PointsPerSpeedLine[s];
    ASSERT_GT(n, 1);
    for (int j = 1; j <= n; ++j) w.m.MeasuredBeta[s][j] = static_cast<float>(0.25 + 0.5 * (j - 1) / (n - 1));
  }
  struct Case {
    double zoom, xMin, xMax;  // beyond the range shown, a fifth of its span each side
  };
  for (const Case& c : {Case{1.0, -0.2, 1.2}, Case{1.6, -0.2, 1.2}, Case{0.7, 0.15, 0.85}}) {
    PlotRange r;
    ASSERT_TRUE(SecAutoRange(w.m, SecMapTaskOf(1), 2, 1, 3, c.zoom, r));
    EXPECT_NEAR(r.XMin, c.xMin, 1e-7) << c.zoom;
    EXPECT_NEAR(r.XMax, c.xMax, 1e-7) << c.zoom;
  }
}

TEST(SecMapDefinitionLogic, EfficiencyRangeFromHalfAndClampedBeforeTheZoom) {
  const SecMapTaskInfo &eff = SecMapTaskOf(2);
  struct Case {
    float low, high;          // the second efficiencies put on line 1
    double rangeLo, rangeHi;  // the data range the scaling starts from
    double zoom;
  };
  for (const Case &c : {Case{0.25f, 0.875f, 0.5, 0.875, 1.0}, Case{0.625f, 1.5f, 0.625, 1.2, 1.0},
                        Case{0.625f, 1.5f, 0.625, 1.2, 1.6}}) {
    SCOPED_TRACE(c.zoom);
    Window w;
    MapModel &m = w.m;
    for (int j = 1; j <= m.PointsPerSpeedLine[1]; ++j) m.MeasuredEfficiency2[1][j] = 0.75f;
    for (int j = 1; j <= m.NumBetaLines; ++j) m.GridEfficiency2[1][j] = 0.75f;
    m.MeasuredEfficiency2[1][2] = c.low;
    m.GridEfficiency2[1][3] = c.high;
    // A point at or below a pressure ratio of 1 never counts; nor a missing
    // efficiency.
    m.MeasuredEfficiency2[1][3] = 0.125f;
    m.MeasuredPressureRatio2[1][3] = 1.0f;
    m.MeasuredEfficiency2[1][4] = MissingEfficiency;
    PlotRange r;
    ASSERT_TRUE(SecAutoRange(m, eff, 1, 1, 1, c.zoom, r));
    EXPECT_NEAR((r.YMax + r.YMin) / 2, (c.rangeLo + c.rangeHi) / 2, 1e-6);
    EXPECT_NEAR(r.YMax - r.YMin, 1.2 * c.zoom * (c.rangeHi - c.rangeLo), 1e-6);
  }
}

TEST(SecMapDefinitionLogic, ThePictureOfAnInterpolatedLineSaysSo) {
  Window w;
  // An interpolated line has one measured point, which stands at its first
  // grid point from the moment the line is one.
  ASSERT_TRUE(GuardMapValues(w.m, [&] {
    w.m.SpeedLineInterpolated[2] = true;
    w.m.PointsPerSpeedLine[2] = 1;
  }));
  EXPECT_EQ(w.m.MeasuredBeta[2][1], 0);
  EXPECT_EQ(w.m.MeasuredPressureRatio2[2][1], w.m.GridPressureRatio2[2][1]);
  const auto point = w.m.MeasuredPressureRatio2[2][1];
  w.Open();
  w.Run([&] { w.logic.NextBtnClick(); });
  const Texts written = w.Written();
  EXPECT_NE(std::find(written.begin(), written.end(), " Speed Line 0.625 is interpolated"), written.end());
  EXPECT_EQ(w.m.MeasuredPressureRatio2[2][1], point);
}

TEST(SecMapDefinitionLogic, TheComparisonLineNeedsTwoValidLines) {
  Window w;
  w.Open();
  w.Run([&] { w.logic.InterPolateBtnClick(); });
  EXPECT_TRUE(w.logic.Editor.ShowInterpolatedLine);
  EXPECT_EQ(w.SilverSegments(), w.m.NumBetaLines - 1);
  std::array<double, 61> line{};
  ASSERT_TRUE(InterpolatedSecLine(w.m, SecMapTaskOf(1), 1, line));
  // Line 1 from lines 2 and 3, extrapolated.
  const double t =
      (w.m.GridSpeedValues[1] - w.m.GridSpeedValues[2]) / (w.m.GridSpeedValues[3] - w.m.GridSpeedValues[2]);
  EXPECT_NEAR(line[4], w.m.GridPressureRatio2[2][4] + t * (w.m.GridPressureRatio2[3][4] - w.m.GridPressureRatio2[2][4]),
              1e-6);
  for (int s = 2; s <= w.m.NumSpeedLines; ++s) w.m.SpeedLineInterpolated[s] = true;
  EXPECT_FALSE(InterpolatedSecLine(w.m, SecMapTaskOf(1), 1, line));
  w.Run([&] { w.logic.TabSetClick(); });
  EXPECT_EQ(w.SilverSegments(), 0);
}

TEST(SecMapDefinitionLogic, OptionsAreTheSharedPictureSettings) {
  Window w;
  w.Open();
  w.Run([&] { w.logic.SetWorkCoefficientKind(3); });
  w.Run([&] { w.logic.SetContourKind(1); });
  EXPECT_EQ(w.plot.WorkCoefficientKind, 3);
  EXPECT_EQ(w.plot.ContourKind, 1);
  w.Run([&] { w.logic.TaskClick(2); });
  EXPECT_EQ(w.logic.PictureRequest(2).Variant, 3);
  EXPECT_EQ(w.logic.PictureRequest(4).ContourKind, 1);
  EXPECT_EQ(w.logic.PictureRequest(40).ContourKind, 2);
  EXPECT_EQ(w.logic.PictureRequest(50).ContourKind, 1);
}

TEST(SecMapDefinitionLogic, TheSidePicturesByTask) {
  Window w;
  w.Open();
  EXPECT_EQ(w.logic.PictureRequest(2).Picture, MapPicture::WorkOverFlowCoefficient);
  w.Run([&] { w.logic.TaskClick(4); });
  EXPECT_EQ(w.logic.PictureRequest(2).Picture, MapPicture::LossCharacteristic);
  w.Run([&] { w.logic.TaskClick(3); });
  const MapPictureRequest mean = w.logic.PictureRequest(2);
  EXPECT_EQ(mean.Picture, MapPicture::ContourMap);
  EXPECT_EQ(mean.Map, 3);
  EXPECT_EQ(mean.ContourKind, 1);
  EXPECT_EQ(mean.Title2, "Mean Map");
  // The loss page whatever the task, with its variant to choose.
  EXPECT_EQ(w.logic.PictureRequest(20).Picture, MapPicture::LossCharacteristic);
  w.logic.ActivePage = 2;
  w.Run([&] { w.logic.TabSetClick(); });
  EXPECT_TRUE(w.logic.Controls.Options && w.logic.Controls.LossChar);
  EXPECT_FALSE(w.logic.Controls.Contours || w.logic.Editor.ViewControls);
  w.logic.ActivePage = 4;
  w.Run([&] { w.logic.TabSetClick(); });
  EXPECT_FALSE(w.logic.Controls.Options);
  EXPECT_EQ(w.pagesDrawn.back(), 4);
}

TEST(SecMapDefinitionLogic, ASmallPaintBoxIsNotDrawn) {
  Window w;
  w.Open();
  for (auto [width, height] : {std::pair{141, 100}, std::pair{140, 101}}) {
    w.surface.Clear();
    w.logic.DrawEditingPicture(w.surface, width, height, TLogFont{});
    w.logic.DrawPicture(3, w.surface, width, height, TLogFont{});
    EXPECT_EQ(w.surface.Size(), 0u);
  }
  w.logic.DrawEditingPicture(w.surface, 141, 101, TLogFont{});
  EXPECT_GT(w.surface.Size(), 0u);
}

}  // namespace
}  // namespace cambrel

namespace cambrel {
namespace {

// The secondary contour map, its peak-efficiency line, the arrow at the
// surge point and the mean map read nothing of the primary stream's pressure
// ratio and efficiency (the flows are both streams').
TEST(SecMapDefinitionLogic, TheSecondaryPicturesShowTheSecondaryStreamOnly) {
  for (int task : {1, 3}) {
    SCOPED_TRACE(task);
    Window w;
    w.Open();
    w.Run([&] { w.logic.TaskClick(task); });
    const int box = task == 3 ? 2 : 4;
    const auto drawn = [&] {
      RecordingSurface fresh;
      w.logic.DrawPicture(box, fresh, 700, 500, TLogFont{});
      return fresh.Lines();
    };
    w.m.ShowReferencePoint = true;
    const auto before = drawn();
    ASSERT_FALSE(before.empty());
    for (int s = 1; s <= w.m.NumSpeedLines; ++s) {
      w.m.SurgePressureRatio[s] *= 1.5f;
      for (int j = 1; j <= w.m.NumBetaLines; ++j) {
        if (task != 3) w.m.GridEfficiency[s][j] = 0.5f + 0.01f * j;
        if (task != 3) w.m.GridPressureRatio[s][j] *= 1.25f;
      }
    }
    w.m.RefPressureRatio *= 0.8;
    EXPECT_EQ(drawn(), before);
    // The secondary efficiency does count.
    for (int j = 1; j <= w.m.NumBetaLines; ++j) w.m.GridEfficiency2[3][j] = 0.5f + 0.02f * j;
    EXPECT_NE(drawn(), before);
  }
}

TEST(SecMapDefinitionLogic, ADropRedrawsThePageAndAZoomBandLeavesTheEditingPictureDue) {
  Window w;
  w.Open();
  RecordingSurface over;
  w.logic.Editor.EnterWorkingMode();
  EXPECT_FALSE(w.logic.Pictures.AnyDue());
  const auto before = w.m.GridPressureRatio2;
  PictureTool& point = *w.logic.Pictures.Tool(1);
  const TPoint at{w.logic.Editor.Drag.ScreenX[3], w.logic.Editor.Drag.ScreenY[3]};
  point.Press({at}, over);
  ASSERT_TRUE(point.Dragging());
  point.Drag({at.x, at.y - 20}, over);
  w.pagesDrawn.clear();
  w.Run([&] { point.Release({{at.x, at.y - 20}}); });
  EXPECT_EQ(w.pagesDrawn, std::vector<int>{1});
  EXPECT_GT(w.m.GridPressureRatio2[w.logic.nl][3], before[w.logic.nl][3]);
  w.logic.Editor.ZoomingBtnClick();
  EXPECT_FALSE(w.logic.Pictures.AnyDue());
  PictureTool& zoom = *w.logic.Pictures.Tool(1);
  EXPECT_NE(&zoom, &point);
  zoom.Press({{100, 100}}, over);
  zoom.Drag({300, 300}, over);
  zoom.Release({{300, 300}});
  EXPECT_EQ(w.logic.Pictures.TakeDue(), (std::set<int>{1}));
  // A click changes nothing and leaves nothing due.
  zoom.Press({{100, 100}}, over);
  zoom.Release({{100, 100}});
  EXPECT_FALSE(w.logic.Pictures.AnyDue());
}

}  // namespace
}  // namespace cambrel
