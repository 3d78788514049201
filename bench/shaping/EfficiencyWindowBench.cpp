// The efficiency window on the interactive path, 60 lines on 60 beta lines,
// into 1600 x 1000 laid out as its pages are: a drop in line working mode
// with the redraw of page 1 (the speed-line picture and the three side
// pictures), one move's feedback, and a step of the peak-efficiency track
// bar on page 5 (the peak picture, the two lower pictures with the shift
// previewed, the line put back). Each picture is drawn into an image of its own, as
// into its paint box. Each reports its time as a ratio to a floor measured
// in the same run (a redraw: the floors of the pictures it draws; the
// feedback: the empty frame) and as a share of a 16.7 ms display frame.
#include <benchmark/benchmark.h>

#include <QImage>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "../FrameTiming.h"
#include "SixtyLines.h"
#include "drawing/core/RecordingSurface.h"
#include "model/BetaLimits.h"
#include "model/Prompts.h"
#include "model/SmoothGrid.h"
#include "shaping/core/EfficiencyDefinitionLogic.h"

using namespace cambrel;

namespace {

using benchframe::Height;
using benchframe::Width;

class NoWindows : public WindowRunner {
 public:
  int ShowModal(FormId, Placement) override { return 0; }
  bool IsShowing(FormId) const override { return false; }
};

struct Place {
  EffPicture picture;
  int width, height;
};

// The pages' pictures in the sizes the window's layout gives them.
constexpr Place PageOne[] = {{EffPicture::SpeedLine, 1120, 700},
                             {EffPicture::Side2, 1120, 300},
                             {EffPicture::Side3, 480, 500},
                             {EffPicture::Side4, 480, 500}};
constexpr Place PageFive[] = {
    {EffPicture::PeakTop, 1600, 500}, {EffPicture::PeakLeft, 800, 500}, {EffPicture::PeakRight, 800, 500}};

struct Window {
  std::unique_ptr<MapModel> map = benchmaps::SixtyLines(60);
  MapModel& m = *map;
  ScriptedPrompts prompts;
  NoWindows windows;
  TPlotState ps;
  TAxisTexts texts;
  EfficiencyDefinitionLogic logic{m, prompts, windows, ps, texts};
  std::map<EffPicture, QImage> images;
  std::map<EffPicture, LabelMemory> labels;  // each box's, as its paint box keeps them
  // Draws the pages of page 1 and of the peak page whose pictures the
  // command left due, as the window does.
  void DrawDue() {
    const std::set<int> due = logic.Pictures.TakeDue();
    const auto pictures = [&](const auto& places) {
      if (!due.count(SlotOf(places[0].picture))) return;
      for (const Place& p : places) {
        QImage& image = images[p.picture];
        if (image.isNull()) image = QImage(p.width, p.height, QImage::Format_RGB32);
        benchframe::Frame(
            image, false, [&](DrawingSurface& s) { logic.DrawPicture(p.picture, s, p.width, p.height, TLogFont{}); },
            true, &labels[p.picture]);
      }
    };
    pictures(PageOne);
    pictures(PageFive);
  }
  // A command of the logic, and what it left due drawn.
  void Run(const std::function<void()>& command) {
    command();
    logic.Pictures.DrawNow();
  }
  // The floors of a page's pictures.
  template <typename Places>
  std::vector<PictureFloor> Floors(benchmark::State& state, const Places& places) {
    std::vector<PictureFloor> floors;
    for (const Place& p : places) {
      QImage& image = images[p.picture];
      if (image.isNull()) image = QImage(p.width, p.height, QImage::Format_RGB32);
      floors.push_back(benchframe::FloorOfFrame(
          state, image, false, [&](DrawingSurface& s) { logic.DrawPicture(p.picture, s, p.width, p.height, TLogFont{}); }));
    }
    return floors;
  }
  // Draws over the speed-line picture as it stands, as the feedback does.
  void OverLine(const std::function<void(DrawingSurface&)>& draw) {
    benchframe::Frame(images[EffPicture::SpeedLine], false, draw, false);
  }
  Window() {
    logic.Pictures.DrawHook = [this] { DrawDue(); };
    m.BetaLineParabola = SetDefaultBetaLines(m, false);
    InitializeSmoothData(m, prompts);
    logic.FormCreate();
    m.CurrentSpeedLine = 30;
    m.SwitchingSmoothWindows = true;
    Run([this] { logic.FormActivate(); });
  }
};

void BM_Floor(benchmark::State& state) { benchframe::MeasureFloor(state); }
BENCHMARK(BM_Floor)->UseManualTime()->Unit(benchmark::kMillisecond);

// Point 30 of line 30 dragged 20 pixels up in line working mode and
// released: every point of the line set in efficiency, its work and torque
// following, the saved efficiencies taken again, page 1 redrawn. The line is
// put back between the drops.
void BM_LineDropAndRedraw(benchmark::State& state) {
  Window w;
  if (!w.m.SmoothDataPresent) state.SkipWithError("the grid was not built");
  w.logic.Editor.LineWorkingBtnClick();
  const std::uint8_t k = w.m.CurrentSpeedLine;
  const auto line = std::make_unique<MapModel>(w.m);
  const std::vector<PictureFloor> floors = w.Floors(state, PageOne);
  benchframe::MeasureAgainstPictureFloors(state, {&floors[0], &floors[1], &floors[2], &floors[3]}, [&] {
    const TPoint at{w.logic.Editor.Drag.ScreenX[30], w.logic.Editor.Drag.ScreenY[30]};
    PictureTool& tool = *w.logic.Pictures.Tool(1);
    RecordingSurface none;  // a press in the value draws nothing
    tool.Press({at}, none);
    w.OverLine([&](DrawingSurface& s) { tool.Drag({at.x, at.y - 20}, s); });
    w.Run([&] { tool.Release({{at.x, at.y - 20}}); });
    for (auto matrix : {&TBetaGrid::GridEfficiency, &TBetaGrid::GridSpecificWork, &TBetaGrid::GridTorque})
      (w.m.*matrix)[k] = ((*line).*matrix)[k];
  });
}
BENCHMARK(BM_LineDropAndRedraw)->UseManualTime()->Unit(benchmark::kMillisecond);

// One move of a dragged point: the old neighbour segments erased and the new
// ones drawn over the speed-line picture.
void BM_DragFeedback(benchmark::State& state) {
  Window w;
  w.logic.Editor.PointWorkingBtnClick();
  const TPoint at{w.logic.Editor.Drag.ScreenX[30], w.logic.Editor.Drag.ScreenY[30]};
  PictureTool& tool = *w.logic.Pictures.Tool(1);
  RecordingSurface none;  // a press in the value draws nothing
  tool.Press({at}, none);
  int dy = 1;
  benchframe::MeasureAgainstFrameFloor(state, [&] {
    w.OverLine([&](DrawingSurface& s) { tool.Drag({at.x, at.y - dy}, s); });
    dy = dy == 1 ? 2 : 1;
  });
}
BENCHMARK(BM_DragFeedback)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The peak-efficiency track bar moved by one step on page 5, back and forth.
void BM_PeakTrackStep(benchmark::State& state) {
  Window w;
  w.logic.ActivePage = EfficiencyDefinitionLogic::PeakPage;
  w.Run([&] { w.logic.PageControl1Change(); });
  int position = -10;
  w.Run([&] { w.logic.TrackBar1Change(position); });
  const std::vector<PictureFloor> floors = w.Floors(state, PageFive);
  benchframe::MeasureAgainstPictureFloors(state, {&floors[0], &floors[1], &floors[2]}, [&] {
    w.Run([&] { w.logic.TrackBar1Change(position); });
    position = position == -10 ? -11 : -10;
  });
}
BENCHMARK(BM_PeakTrackStep)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
