// The anti-aliased diagram on the interactive path: 60 lines of 60 points as
// cardinal-spline curves with labels, axes and a coarse grid, into a
// 1600 x 1000 image; and the same with a marker at every point on the fine
// grid. Each reports its time as a ratio to the floor of its own picture. The
// layer's fractional calls draw anti-aliased on the surface every paint box
// and picture file uses (QtSurface without the flag). A display frame lasts
// 16.7 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "../FrameTiming.h"
#include "BenchDiagrams.h"
#include "drawing/core/RecordingSurface.h"

using namespace cambrel;

namespace {

using benchdiagrams::DrawGDIDiagram;
using benchdiagrams::GDIMap;
using benchframe::Height;
using benchframe::Width;

void BM_GDIDiagramIntoImage(benchmark::State& state) {
  const GDIMap m;
  const auto symbolKind = static_cast<std::uint16_t>(state.range(0));
  const auto gridMode = static_cast<std::uint16_t>(state.range(1));
  benchframe::MeasureFrames(state, false, [&](DrawingSurface& s) { DrawGDIDiagram(s, m, symbolKind, gridMode); });
}
// Curves and labels on a coarse grid; the same with a marker at every point
// on the fine grid.
BENCHMARK(BM_GDIDiagramIntoImage)->Args({0, 1})->Args({101, 2})->UseManualTime()->Unit(benchmark::kMillisecond);

// The same drawn again after each step of an edit that moves a point in
// the middle of a curve up and down (about 5 pixels at most), its labels
// staying where they still may stand.
void BM_GDIDiagramStepByStep(benchmark::State& state) {
  GDIMap m;
  const auto symbolKind = static_cast<std::uint16_t>(state.range(0));
  const auto gridMode = static_cast<std::uint16_t>(state.range(1));
  float& moved = m.y[30][30];
  const float start = moved;
  benchframe::MeasureStepFrames(
      state, false, [&](int step) { moved = start + 0.02F * static_cast<float>(benchframe::StepOffset(step)); },
      [&](DrawingSurface& s, LabelMemory& memory) { DrawGDIDiagram(s, m, symbolKind, gridMode, &memory); });
}
BENCHMARK(BM_GDIDiagramStepByStep)->Args({0, 1})->Args({101, 2})->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor alone, with the painter calls it makes.
void BM_AntialiasedFloor(benchmark::State& state) {
  const GDIMap m;
  const auto symbolKind = static_cast<std::uint16_t>(state.range(0));
  const auto gridMode = static_cast<std::uint16_t>(state.range(1));
  QImage image(Width, Height, QImage::Format_RGB32);
  const PictureFloor floor =
      FloorOf(Width, Height, false, [&](DrawingSurface& s) { DrawGDIDiagram(s, m, symbolKind, gridMode); });
  for (auto _ : state) benchframe::FloorFrame(image, floor);
  state.counters["steps"] = static_cast<double>(floor.StepCount());
}
BENCHMARK(BM_AntialiasedFloor)->Args({0, 1})->Args({101, 2})->Unit(benchmark::kMillisecond);

void BM_GDIDiagramOntoRecordingSurface(benchmark::State& state) {
  const GDIMap m;
  RecordingSurface surface;
  for (auto _ : state) {
    surface.Clear();
    DrawGDIDiagram(surface, m, 0, 1);
    benchmark::DoNotOptimize(surface.Size());
  }
}
BENCHMARK(BM_GDIDiagramOntoRecordingSurface)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);  // fonts need it
  // CAMBREL_BENCH_PNG=dir: the pictures as PNG files, to compare builds.
  if (const QString dir = qEnvironmentVariable("CAMBREL_BENCH_PNG"); !dir.isEmpty()) {
    const GDIMap m;
    RenderImage(Width, Height, [&](DrawingSurface& s) { DrawGDIDiagram(s, m, 0, 1); })
        .save(dir + "/gdi-curves.png");
    RenderImage(Width, Height, [&](DrawingSurface& s) { DrawGDIDiagram(s, m, 101, 2); })
        .save(dir + "/gdi-markers-fine-grid.png");
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
