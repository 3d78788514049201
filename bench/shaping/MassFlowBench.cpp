// The mass-flow window on the interactive path, 60 lines on 60 beta lines,
// into a 1600 x 1000 image: a smoothing click (fit, apply, the deviations
// refreshed, the map page redrawn), a step of the speed track bar (the
// shift previewed, the flow over speed redrawn, the speed value restored),
// and the mouse on the map: a drop in line working mode with the redraw of
// the map's page (the map and the three side pictures in the window's
// proportions of the image), and one move's feedback over the map.
// Each reports its time as a ratio to a floor measured in the same run (a
// redraw: the floor of the pictures it draws; the feedback: the empty frame)
// and as a share of a 16.7 ms display frame.
#include <benchmark/benchmark.h>

#include <QImage>
#include <functional>
#include <memory>
#include <set>

#include "../FrameTiming.h"
#include "SixtyLines.h"
#include "model/BetaLimits.h"
#include "model/Prompts.h"
#include "shaping/core/MassFlowDefLogic.h"
#include "shaping/core/PolynomialSmoothing.h"

using namespace cambrel;

namespace {

using benchframe::Height;
using benchframe::Width;

class NoWindows : public WindowRunner {
 public:
  int ShowModal(FormId, Placement) override { return 0; }
  bool IsShowing(FormId) const override { return false; }
};

struct Window {
  std::unique_ptr<MapModel> map = benchmaps::SixtyLines(MaxFitBetaLines);
  MapModel& m = *map;
  ScriptedPrompts prompts;
  NoWindows windows;
  TPlotState ps;
  TAxisTexts texts;
  MassFlowDefLogic logic{m, prompts, windows, ps, texts};
  QImage image{Width, Height, QImage::Format_RGB32};
  std::map<int, LabelMemory> labels;  // each box's, as its paint box keeps them
  // Draws the map or the flow over speed where the command left them due.
  void DrawDue() {
    const std::set<int> due = logic.Pictures.TakeDue();
    for (int box : {1, MassFlowDefLogic::FlowBox})
      if (due.count(box))
        benchframe::Frame(
            image, false,
            [&](DrawingSurface& s) {
              if (box == 1) logic.DrawMapPicture(s, Width, Height, TLogFont{});
              else logic.DrawFlowPicture(s, Width, Height, TLogFont{});
            },
            true, &labels[box]);
  }
  // A command of the logic, and what it left due drawn.
  void Run(const std::function<void()>& command) {
    command();
    logic.Pictures.DrawNow();
  }
  Window() {
    logic.Pictures.DrawHook = [this] { DrawDue(); };
    m.BetaLineParabola = SetDefaultBetaLines(m, false);
    logic.FormCreate();
    m.CurrentSpeedLine = 30;
    m.SwitchingSmoothWindows = true;
    Run([this] { logic.FormActivate(); });
  }
};

void BM_EmptyFrame(benchmark::State& state) { benchframe::MeasureFloor(state); }
BENCHMARK(BM_EmptyFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Polynom of Order" with the deviations table shown; the line is put back
// (without a redraw) before the next click.
void BM_SmoothClick(benchmark::State& state) {
  Window w;
  if (w.logic.Tag != 0) state.SkipWithError("the grid was not built");
  w.logic.Editor.EnterWorkingMode();
  w.Run([&] { w.logic.Editor.DeviationsBtnClick(); });
  const PictureFloor floor = benchframe::FloorOfFrame(
      state, w.image, false, [&](DrawingSurface& s) { w.logic.DrawMapPicture(s, Width, Height, TLogFont{}); });
  benchframe::MeasureAgainstPictureFloor(state, floor, [&] {
    w.Run([&] { w.logic.Editor.SmoothBtnClick(); });
    UndoSmoothing(w.m, w.m.CurrentSpeedLine, SmoothedQuantity::Flow);
  });
  if (!w.prompts.Texts().empty()) state.SkipWithError(w.prompts.Texts().front().c_str());
}
BENCHMARK(BM_SmoothClick)->UseManualTime()->Unit(benchmark::kMillisecond);

// The speed track bar moved by one step on page 2, back and forth.
void BM_SpeedTrackStep(benchmark::State& state) {
  Window w;
  w.logic.ActivePage = 2;
  w.Run([&] { w.logic.TabSetClick(); });
  int position = 10;
  const PictureFloor floor = benchframe::FloorOfFrame(
      state, w.image, false, [&](DrawingSurface& s) { w.logic.DrawFlowPicture(s, Width, Height, TLogFont{}); });
  benchframe::MeasureAgainstPictureFloor(state, floor, [&] {
    w.Run([&] { w.logic.SpeedTrackBarChange(position); });
    position = position == 10 ? 11 : 10;
  });
}
BENCHMARK(BM_SpeedTrackStep)->UseManualTime()->Unit(benchmark::kMillisecond);

// The zero-speed line's track bar moved by one step on the map's page, back
// and forth: the line shaped under the guard, the map redrawn.
void BM_Speed0TrackStep(benchmark::State& state) {
  Window w;
  if (w.logic.Tag != 0) state.SkipWithError("the grid was not built");
  int position = 40;
  w.Run([&] { w.logic.Speed0TrackBarChange(position); });
  const PictureFloor floor = benchframe::FloorOfFrame(
      state, w.image, false, [&](DrawingSurface& s) { w.logic.DrawMapPicture(s, Width, Height, TLogFont{}); });
  benchframe::MeasureAgainstPictureFloor(state, floor, [&] {
    position = position == 40 ? 41 : 40;
    w.Run([&] { w.logic.Speed0TrackBarChange(position); });
  });
  if (!w.prompts.Texts().empty()) state.SkipWithError(w.prompts.Texts().front().c_str());
}
BENCHMARK(BM_Speed0TrackStep)->UseManualTime()->Unit(benchmark::kMillisecond);

// The map's page as the window lays it out in 1600 x 1000: the map 0.7 wide
// and 0.7 high, a side picture below it, two on its right.
struct MapPage : Window {
  static constexpr int MapWidth = 1120, MapHeight = 700;
  QImage map{MapWidth, MapHeight, QImage::Format_RGB32};
  QImage below{MapWidth, Height - MapHeight, QImage::Format_RGB32};
  QImage right[2] = {{Width - MapWidth, Height / 2, QImage::Format_RGB32},
                     {Width - MapWidth, Height / 2, QImage::Format_RGB32}};
  LabelMemory mapLabels, sideLabels[3];
  void DrawMapPage() {
    if (!logic.Pictures.TakeDue().count(1)) return;
    benchframe::Frame(
        map, false, [&](DrawingSurface& s) { logic.DrawMapPicture(s, MapWidth, MapHeight, TLogFont{}); }, true,
        &mapLabels);
    QImage* sides[3] = {&below, &right[0], &right[1]};
    for (int n = 0; n < 3; ++n)
      benchframe::Frame(
          *sides[n], false,
          [&](DrawingSurface& s) { logic.DrawSidePicture(s, n, sides[n]->width(), sides[n]->height(), TLogFont{}); },
          true, &sideLabels[n]);
    logic.RestorePlotScale(1);
  }
  MapPage() {
    logic.Pictures.DrawHook = [this] { DrawMapPage(); };
    logic.PageDue(1);
    logic.Pictures.DrawNow();
    logic.LineWorkingBtnClick();
  }
  // The floors of the page's four pictures.
  std::vector<PictureFloor> Floors(benchmark::State& state) {
    std::vector<PictureFloor> floors;
    floors.push_back(benchframe::FloorOfFrame(
        state, map, false, [&](DrawingSurface& s) { logic.DrawMapPicture(s, MapWidth, MapHeight, TLogFont{}); }));
    QImage* sides[3] = {&below, &right[0], &right[1]};
    for (int n = 0; n < 3; ++n)
      floors.push_back(benchframe::FloorOfFrame(state, *sides[n], false, [&](DrawingSurface& s) {
        logic.DrawSidePicture(s, n, sides[n]->width(), sides[n]->height(), TLogFont{});
      }));
    logic.RestorePlotScale(1);
    return floors;
  }
  TPoint Point(int j) const { return {logic.Editor.Drag.ScreenX[j], logic.Editor.Drag.ScreenY[j]}; }
  // Draws over the map as it stands, as the feedback does.
  void OverMap(const std::function<void(DrawingSurface&)>& draw) { benchframe::Frame(map, false, draw, false); }
};

// Point 30 of line 30 dragged 12 units to the right and 8 up in line working
// mode, and released: 58 points moved on their beta lines, the page redrawn.
// The grid is put back between the drops.
void BM_LineDropAndRedraw(benchmark::State& state) {
  MapPage w;
  if (w.logic.Tag != 0) state.SkipWithError("the grid was not built");
  const auto grid = std::make_unique<MapModel>(w.m);
  const auto putBack = [&] {
    for (auto matrix : {&TBetaGrid::GridMassFlow, &TBetaGrid::GridMach, &TBetaGrid::GridPressureRatio,
                        &TBetaGrid::GridEfficiency, &TBetaGrid::GridSpecificWork, &TBetaGrid::GridTorque})
      (w.m.*matrix)[30] = ((*grid).*matrix)[30];
  };
  const std::vector<PictureFloor> floors = w.Floors(state);
  benchframe::MeasureAgainstPictureFloors(state, {&floors[0], &floors[1], &floors[2], &floors[3]}, [&] {
    const TPoint at = w.Point(30);
    PictureTool& tool = *w.logic.Pictures.Tool(1);
    w.OverMap([&](DrawingSurface& s) { tool.Press({at}, s); });
    w.OverMap([&](DrawingSurface& s) { tool.Drag({at.x + 12, at.y - 8}, s); });
    w.Run([&] { tool.Release({{at.x + 12, at.y - 8}}); });
    putBack();
  });
}
BENCHMARK(BM_LineDropAndRedraw)->UseManualTime()->Unit(benchmark::kMillisecond);

// One move of a dragged point: the old neighbour segments erased and the new
// ones drawn over the map.
void BM_DragFeedback(benchmark::State& state) {
  MapPage w;
  const TPoint at = w.Point(30);
  PictureTool& tool = *w.logic.Pictures.Tool(1);
  w.OverMap([&](DrawingSurface& s) { tool.Press({at}, s); });
  int dx = 1;
  benchframe::MeasureAgainstFrameFloor(state, [&] {
    w.OverMap([&](DrawingSurface& s) { tool.Drag({at.x + dx, at.y - dx}, s); });
    dx = dx == 1 ? 2 : 1;
  });
}
BENCHMARK(BM_DragFeedback)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
