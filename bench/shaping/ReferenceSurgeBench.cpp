// The reference-point and surge-line windows on the interactive path, on the
// 60 x 60 grid built from the benchmark map, into a 1600 x 1000 image: a pick
// move (the point located in the grid, its speed and the readout), the
// release with the redraw of the compressor map, and a surge point dropped
// with the repaint of grid and measured lines. Each reports its time as a
// ratio to a floor measured in the same run (a redraw: the floor of its
// picture; the pick move: the empty frame) and as a share of a display
// frame.
#include <benchmark/benchmark.h>

#include <QImage>

#include "../FrameTiming.h"
#include "SixtyLines.h"
#include "model/BetaLimits.h"
#include "model/Prompts.h"
#include "model/SmoothGrid.h"
#include "model/SurgeLineOnGrid.h"
#include "shaping/core/ReferenceInputLogic.h"
#include "shaping/core/SurgeLineFormLogic.h"

using namespace cambrel;

namespace {

using benchframe::Height;
using benchframe::Width;

struct Reference {
  std::unique_ptr<MapModel> m = benchmaps::SixtyLinesOnAGrid();
  ScriptedPrompts prompts;
  TPlotState ps;
  TAxisTexts texts;
  ReferenceInputLogic logic{*m, prompts, ps, texts};
  QImage image{Width, Height, QImage::Format_RGB32};
  LabelMemory labels;  // as the map's paint box keeps them
  Reference() {
    logic.FormActivate();
    Draw();
  }
  void DrawMap(DrawingSurface& s) { logic.DrawMap(s, Width, Height); }
  void Draw() {
    benchframe::Frame(image, false, [&](DrawingSurface& s) { DrawMap(s); }, true, &labels);
  }
  // A device point inside the map: the middle node of the middle line.
  TPoint Middle() const { return {logic.GridOnScreen().X[30][30], logic.GridOnScreen().Y[30][30]}; }
};

void BM_EmptyFrame(benchmark::State& state) { benchframe::MeasureFloor(state); }
BENCHMARK(BM_EmptyFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PickMove(benchmark::State& state) {
  Reference r;
  r.logic.ReadBtnClick();
  const TPoint at = r.Middle();
  int dx = 3;
  benchframe::MeasureAgainstFrameFloor(state, [&] {
    dx = -dx;
    benchframe::Frame(r.image, false, [&](DrawingSurface& s) { r.logic.PickMove(s, at.x + dx, at.y - 2); }, false);
  });
}
BENCHMARK(BM_PickMove)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ReferenceRelease(benchmark::State& state) {
  Reference r;
  const TPoint at = r.Middle();
  const PictureFloor floor = benchframe::FloorOfFrame(state, r.image, false, [&](DrawingSurface& s) { r.DrawMap(s); });
  benchframe::MeasureAgainstPictureFloor(state, floor, [&] {
    r.logic.ReadBtnClick();
    benchframe::Frame(r.image, false, [&](DrawingSurface& s) { r.logic.PickMove(s, at.x, at.y); }, false);
    r.logic.MouseUp();
    r.Draw();
  });
}
BENCHMARK(BM_ReferenceRelease)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SurgeDrop(benchmark::State& state) {
  auto m = benchmaps::SixtyLinesOnAGrid();
  TPlotState ps;
  TAxisTexts texts;
  EditorPlotSettings settings;
  InitEditorPlotSettings(settings, ps);
  ScriptedPrompts prompts;
  SurgeLineFormLogic logic(*m, prompts, ps, texts, settings);
  logic.FormActivate();
  QImage image(Width, Height, QImage::Format_RGB32);
  const auto draw = [&](DrawingSurface& s) { logic.PaintSurgeLinePlot(s, Width, Height); };
  LabelMemory labels;
  const auto paint = [&] { benchframe::Frame(image, false, draw, true, &labels); };
  const PictureFloor floor = benchframe::FloorOfFrame(state, image, false, draw);
  int dy = 6;
  benchframe::MeasureAgainstPictureFloor(state, floor, [&] {
    const TPoint p = logic.p[30];
    logic.MouseDown(p.x, p.y);
    dy = -dy;
    logic.MouseUp(p.x, p.y + dy, true);
    paint();
  });
}
BENCHMARK(BM_SurgeDrop)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
