// The grid window on the interactive path, into a 1600 x 1000 image: a handle
// dropped on a 60-line map showing all 60 beta lines (the line refitted and
// the whole map redrawn), the drag feedback drawn over the picture, and the
// grid build of 60 x 60 nodes. Each reports its time as a ratio to a floor
// measured in the same run (the drop: the floor of the map's picture; the
// others: the empty frame, clearing the image through a painter and a
// surface) and as a share of a 16.7 ms display frame.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

#include "../FrameTiming.h"
#include "SixtyLines.h"
#include "model/GasModel.h"
#include "model/Prompts.h"
#include "model/SmoothGrid.h"
#include "model/Thermodynamics.h"
#include "shaping/core/BetaDefinitionLogic.h"

using namespace cambrel;

namespace {

using benchframe::Height;
using benchframe::Width;

struct Window {
  std::unique_ptr<MapModel> m = benchmaps::SixtyLines();
  ScriptedPrompts prompts;
  TPlotState ps;
  TAxisTexts texts;
  EditorPlotSettings settings;
  BetaDefinitionLogic logic{*m, prompts, ps, texts, settings};
  Window() {
    InitEditorPlotSettings(settings, ps);
    logic.FormActivate();
    logic.SetShown(BetaLinesShown::All);
    logic.SpinValue = 60;
  }
};

void BM_EmptyFrame(benchmark::State& state) { benchframe::MeasureFloor(state); }
BENCHMARK(BM_EmptyFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// Press on the upper right handle, release 20 pixels off (up and down in
// turn), refit and redraw the whole map.
void BM_HandleDrop(benchmark::State& state) {
  Window w;
  QImage image(Width, Height, QImage::Format_RGB32);
  const auto draw = [&](DrawingSurface& s) { w.logic.DrawMap(s, Width, Height); };
  const PictureFloor floor = benchframe::FloorOfFrame(state, image, false, draw);
  w.logic.Redrawn();
  LabelMemory labels;  // as the map's paint box keeps them
  int step = 20;
  benchframe::MeasureAgainstPictureFloor(state, floor, [&] {
    const TPoint h = w.logic.Handles[5];
    w.logic.MouseDown(h.x, h.y);
    w.logic.MouseUp(h.x, h.y - step, Width, Height);
    step = -step;
    benchframe::Frame(image, false, draw, true, &labels);
  });
}
BENCHMARK(BM_HandleDrop)->UseManualTime()->Unit(benchmark::kMillisecond);

// One mouse move of a drag: the handle's rectangle erased and drawn anew in
// the not-XOR mode over the picture as it stands.
void BM_DragFeedback(benchmark::State& state) {
  Window w;
  QImage image(Width, Height, QImage::Format_RGB32);
  benchframe::Frame(image, false, [&](DrawingSurface& s) { w.logic.DrawMap(s, Width, Height); });
  const TPoint h = w.logic.Handles[5];
  w.logic.MouseDown(h.x, h.y);
  int y = h.y;
  benchframe::MeasureAgainstFrameFloor(state, [&] {
    y = y == h.y ? h.y - 1 : h.y;
    benchframe::Frame(image, false, [&](DrawingSurface& s) { w.logic.MouseMoveFeedback(s, h.x, y); }, false);
  });
}
BENCHMARK(BM_DragFeedback)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The grid of 60 lines on 60 beta lines built from the measured points; with
// true air properties, and with the ideal gas (without the iteration of the
// isentropic work at every node).
void BM_InitializeSmoothData(benchmark::State& state) {
  Window w;
  w.m->IdealGasMode = state.range(0) == 1;
  benchframe::MeasureAgainstFrameFloor(state, [&] {
    w.m->SmoothDataPresent = false;
    benchmark::DoNotOptimize(InitializeSmoothData(*w.m, w.prompts).Built);
  });
}
BENCHMARK(BM_InitializeSmoothData)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
