#include "output/core/SpecialPlotFormLogic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "drawing/core/RecordingSurface.h"
#include "tests/model/MapTestMaps.h"
#include "ui/core/ScriptedWindowContext.h"

namespace cambrel {
namespace {

// The window's logic over the test compressor map, activated, painting on a
// recording surface of 1000 x 700.
struct Window {
  ScriptedWindowContext<> w;
  SpecialPlotFormLogic logic;
  std::unique_ptr<RecordingSurface> canvas = std::make_unique<RecordingSurface>();
  explicit Window(std::unique_ptr<MapModel> map = testmaps::CompressorTestMap())
      : w(std::move(map)), logic(w.Context()) {
    logic.FormActivate();
    Paint();
  }
  void Paint() {
    canvas = std::make_unique<RecordingSurface>();
    logic.PaintPlot(*canvas, 1000, 700);
    logic.Pictures.ClearDue();
  }
  void Ok(const char* x, const char* y) {
    logic.xEdit = x, logic.yEdit = y;
    logic.DrawBtnClick();
    Paint();
  }
  void Drag(int x, int y, int dx, int dy, bool left = true) {
    const MouseButton button = left ? MouseButton::Left : MouseButton::Right;
    RecordingSurface feedback;
    logic.Pictures.Tool(SpecialPlotFormLogic::PlotBox)->Press({{x, y}, button}, feedback);
    logic.Pictures.Tool(SpecialPlotFormLogic::PlotBox)->Drag({x + dx, y + dy}, feedback);
    logic.Pictures.Tool(SpecialPlotFormLogic::PlotBox)->Release({{x + dx, y + dy}, button});
    EXPECT_TRUE(logic.Pictures.Due(SpecialPlotFormLogic::PlotBox));
    Paint();
  }
  PlotRange Drawn() const {
    const PictureScaleSlot& s = logic.DrawnScale();
    return {s.min_x_, s.max_x_, s.min_y_, s.max_y_};
  }
};

// The same axes: a range drawn again as given loses 1e-5 of its span.
bool Same(const PlotRange& a, const PlotRange& b) {
  auto near = [](double u, double v, double span) { return std::fabs(u - v) <= 1e-4 * span; };
  const double x = std::fabs(a.XMax - a.XMin), y = std::fabs(a.YMax - a.YMin);
  return near(a.XMin, b.XMin, x) && near(a.XMax, b.XMax, x) && near(a.YMin, b.YMin, y) && near(a.YMax, b.YMax, y);
}

// The texts of a drawing without the line labels (" 0.8 "), which go where
// the device leaves them room.
std::vector<std::string> Texts(const RecordingSurface& s) {
  std::vector<std::string> texts;
  for (const auto& c : s.Calls()) {
    const std::string_view t = s.TextOf(c);
    if (c.kind == RecordingSurface::Kind::TextOut && !(t.size() > 1 && t.front() == ' ')) texts.emplace_back(t);
  }
  return texts;
}

TEST(SpecialPlotFormLogic, FirstOpeningShowsThePanelAndOkDrawsPressureRatioOverFlow) {
  Window win;
  EXPECT_TRUE(win.logic.DefinitionPanelVisible);
  EXPECT_TRUE(win.canvas->Calls().empty());
  EXPECT_EQ(win.logic.xEdit, "w");
  EXPECT_EQ(win.logic.yEdit, "pqp");
  EXPECT_EQ(win.logic.Variables.size(), 9u);
  EXPECT_EQ(win.logic.SpinEdit1, 1);
  EXPECT_EQ(win.logic.SpinEdit2, testmaps::TestLines);
  // No plot yet: the line range changes nothing shown.
  win.logic.SpinEdit1Change(2, 3);
  EXPECT_FALSE(win.logic.Pictures.AnyDue());
  win.logic.SpinEdit1Change(1, testmaps::TestLines);

  win.Ok("w", "pqp");
  EXPECT_FALSE(win.logic.DefinitionPanelVisible);
  EXPECT_TRUE(win.w.prompts.Texts().empty());
  EXPECT_EQ(win.w.m.FormulaTexts[0], "w");
  EXPECT_EQ(win.w.m.FormulaTexts[1], "pqp");
  for (int i = 1; i <= testmaps::TestLines; ++i)
    for (int k = 1; k <= testmaps::TestBetaLines; ++k) {
      EXPECT_EQ(win.logic.Series.GridX[i][k], win.w.m.GridMassFlow[i][k]);
      EXPECT_EQ(win.logic.Series.GridY[i][k], win.w.m.GridPressureRatio[i][k]);
      EXPECT_EQ(win.logic.Series.MeasuredY[i][k], win.w.m.MeasuredPressureRatio[i][k]);
    }
  EXPECT_GT(win.canvas->Size(), 100u);

  // "Edit Formulae" blanks the plot until the next OK.
  win.logic.EditBtnClick();
  win.Paint();
  EXPECT_TRUE(win.canvas->Calls().empty());
}

TEST(SpecialPlotFormLogic, ARejectedPairIsReportedAxisByAxisAndKeepsThePanel) {
  struct Case {
    const char *x, *y, *message;
  };
  for (auto [x, y, message] : {Case{"ef", "2(w)", "Formula for x-axis incorrect"},
                               Case{"w", "(w)(2)", "Formula for y-axis incorrect"},
                               Case{"", "pqp", "Formula for x-axis incorrect"},
                               Case{"w", "", "Formula for y-axis incorrect"},
                               Case{"w", ")w(", "Formula for y-axis incorrect"}}) {
    Window win;
    win.Ok(x, y);
    EXPECT_EQ(win.w.prompts.Texts(), std::vector<std::string>{message}) << x << " " << y;
    EXPECT_TRUE(win.logic.DefinitionPanelVisible);
    EXPECT_TRUE(win.canvas->Calls().empty());
    // The edits keep what was typed.
    EXPECT_EQ(win.logic.xEdit, x);
    EXPECT_EQ(win.logic.yEdit, y);
  }
  // Both empty: nothing happens.
  Window win;
  win.Ok("", "");
  EXPECT_TRUE(win.w.prompts.Texts().empty());
  EXPECT_TRUE(win.logic.DefinitionPanelVisible);
}

TEST(SpecialPlotFormLogic, ZoomGridAndLineRange) {
  Window win;
  win.Ok("w", "pqp");
  const PlotRange automatic = win.Drawn();
  // 21 by 5 pixels zooms.
  win.Drag(400, 300, 21, 5);
  const PlotRange zoomed = win.Drawn();
  EXPECT_FALSE(Same(zoomed, automatic));
  EXPECT_FALSE(win.logic.Pictures.Automatic(SpecialPlotFormLogic::PlotBox));
  // A grid button keeps the axes.
  win.logic.FineGridBtnClick();
  win.Paint();
  EXPECT_EQ(win.w.plot.GridLineStyle, 2);
  EXPECT_TRUE(Same(win.Drawn(), zoomed));
  // A change of the line range returns to automatic ranges.
  win.logic.SpinEdit1Change(2, 5);
  EXPECT_TRUE(win.logic.Pictures.Due(SpecialPlotFormLogic::PlotBox));
  win.Paint();
  const PlotRange lines2to5 = win.Drawn();
  EXPECT_FALSE(Same(lines2to5, zoomed));
  win.logic.SpinEdit1Change(1, testmaps::TestLines);
  win.Paint();
  EXPECT_TRUE(Same(win.Drawn(), automatic));

  // 20 by 20 pixels and a right release return to automatic ranges.
  for (auto [dx, dy, left] : {std::tuple{20, 20, true}, std::tuple{200, 100, false}}) {
    win.Drag(400, 300, 21, 5);
    EXPECT_FALSE(Same(win.Drawn(), automatic));
    win.Drag(400, 300, dx, dy, left);
    EXPECT_TRUE(Same(win.Drawn(), automatic)) << dx << " " << left;
  }
}

TEST(SpecialPlotFormLogic, TheWindowKeepsItsRangesWhateverAnotherWindowDraws) {
  Window win;
  win.Ok("w", "pqp");
  win.Drag(400, 300, 60, 40);
  const PlotRange zoomed = win.Drawn();
  win.w.plot.min_x = win.w.plot.max_x = win.w.plot.min_y = win.w.plot.max_y = 0;
  win.logic.CoarseGridBtnClick();
  win.Paint();
  EXPECT_TRUE(Same(win.Drawn(), zoomed));
}

TEST(SpecialPlotFormLogic, RearrangeTwiceReturnsTheLabels) {
  Window win;
  win.Ok("w", "pqp");
  const auto first = win.canvas->Lines();
  win.logic.PosBtnClick();
  win.Paint();
  EXPECT_NE(win.canvas->Lines(), first);
  win.logic.PosBtnClick();
  win.Paint();
  EXPECT_EQ(win.canvas->Lines(), first);
}

TEST(SpecialPlotFormLogic, ScalesOfFourZerosMeanAutomaticRanges) {
  Window win;
  win.Ok("w", "pqp");
  const PlotRange automatic = win.Drawn();
  win.w.plot.min_x = 10, win.w.plot.max_x = 14, win.w.plot.min_y = 1, win.w.plot.max_y = 3;
  win.logic.ScalesDone();
  win.Paint();
  EXPECT_EQ(win.Drawn().XMin, 10);
  EXPECT_EQ(win.Drawn().XMax, 14);
  win.w.plot.min_x = win.w.plot.max_x = win.w.plot.min_y = win.w.plot.max_y = 0;
  win.logic.ScalesDone();
  // Every redraw from then on starts from automatic ranges, not from the
  // ranges the last one drew (which move inwards a little each time).
  for (int redraw = 1; redraw <= 3; ++redraw) {
    win.Paint();
    const PlotRange drawn = win.Drawn();
    EXPECT_EQ(drawn.XMin, automatic.XMin) << redraw;
    EXPECT_EQ(drawn.XMax, automatic.XMax) << redraw;
    EXPECT_EQ(drawn.YMin, automatic.YMin) << redraw;
    EXPECT_EQ(drawn.YMax, automatic.YMax) << redraw;
  }
}

TEST(SpecialPlotFormLogic, CancelRestoresTheTextsOfTheOpenedPanel) {
  Window win;
  win.Ok("w", "pqp");
  win.logic.EditBtnClick();
  // Only y changed: both go back, and the window closes.
  win.logic.yEdit = "eff";
  win.logic.CancelBtnClick();
  EXPECT_TRUE(win.logic.Close.Requested);
  EXPECT_FALSE(win.logic.Close.Accepted);
  EXPECT_EQ(win.logic.xEdit, "w");
  EXPECT_EQ(win.logic.yEdit, "pqp");
  // On a first opening with the default formulas they stay.
  Window fresh;
  fresh.logic.xEdit = "h";
  fresh.logic.CancelBtnClick();
  EXPECT_FALSE(fresh.logic.Pictures.AnyDue());
  EXPECT_EQ(fresh.logic.xEdit, "w");
  EXPECT_EQ(fresh.logic.yEdit, "pqp");
}

TEST(SpecialPlotFormLogic, PrintedPlotTakesTheScreensAxesInBlack) {
  Window win;
  win.Ok("w", "pqp");
  win.Drag(400, 300, 60, 40);
  const std::vector<std::string> screen = Texts(*win.canvas);
  // Another window's drawing leaves other axes in the shared plot state.
  win.w.plot.LowestX = -5, win.w.plot.HighestX = 50, win.w.plot.ScaleX = 1;
  RecordingSurface printer;
  win.logic.Picture(true).Draw(printer, RectF{150, 200, 2850, 1800});
  // The axis numbers of the zoomed plot on the screen.
  EXPECT_EQ(Texts(printer), screen);
  const auto colours = printer.Lines({RecordingSurface::Kind::PenColor});
  EXPECT_EQ(std::find(colours.begin(), colours.end(), "PenColor 8421504"), colours.end());
  EXPECT_FALSE(win.logic.Picture(true).AntiAliased);
}

}  // namespace
}  // namespace cambrel
