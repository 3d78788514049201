// The cycle overlay of 60 points on both layers and the cycle-deviations
// picture, over the 60 x 60 map.
#include "MapBenchScene.h"
#include "diagrams/CycleDeviations.h"
#include "diagrams/CycleOverlay.h"

using namespace cambrel;
using namespace cambrel::bench;

namespace {

void BM_CycleOverlay(benchmark::State& state) {
  Measure(state, false, [](DrawingSurface& s, Scene& c) { DrawCycleDataPoints(s, c.ps, *c.m, {.Code = 1}); });
}
BENCHMARK(BM_CycleOverlay)->Unit(benchmark::kMillisecond);

// Along the current line's speed window, at the points' stored betas.
void BM_CycleOverlayOfTheCurrentLine(benchmark::State& state) {
  Measure(state, false, [](DrawingSurface& s, Scene& c) { DrawCycleDataPoints(s, c.ps, *c.m, {.Code = 102}); });
}
BENCHMARK(BM_CycleOverlayOfTheCurrentLine)->Unit(benchmark::kMillisecond);

void BM_GDICycleOverlay(benchmark::State& state) {
  Measure(state, true, [](DrawingSurface& s, Scene& c) {
    TGDIState gs;
    GDIGraphics g{&s, c.ps, gs, *c.m};
    GDIDrawCycleDataPoints(g, *c.m, {.Code = 1});
  });
}
BENCHMARK(BM_GDICycleOverlay)->Unit(benchmark::kMillisecond);

void BM_CycleDeviationsDiagram(benchmark::State& state) {
  Measure(state, false, [](DrawingSurface& s, Scene& c) {
    CycleDeviationsDiagram(s, c.ps, *c.m, {.Left = 0, .Top = 0, .Right = Width, .Bottom = Height, .CurrentLine = 30});
  });
}
BENCHMARK(BM_CycleDeviationsDiagram)->Unit(benchmark::kMillisecond);

}  // namespace
