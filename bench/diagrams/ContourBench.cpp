// The contour families over a 60 x 60 grid on the interactive path, into a
// 1600 x 1000 image: the efficiency family with its labels, the work
// coefficient and exit flow on the canvas layer, and the anti-aliased
// families. Each reports its time as a ratio to a floor measured in the same
// run (clearing the image through a painter and a surface, what every frame
// pays) and as a share of a 16.7 ms display frame.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "MapBenchScene.h"
#include "diagrams/ContourLines.h"
#include "diagrams/GDIContourLines.h"

using namespace cambrel;
using namespace cambrel::bench;

namespace {

void BM_Floor(benchmark::State& state) {
  Measure(state, false, [](DrawingSurface&, Scene&) {});
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);

void BM_EfficiencyContours(benchmark::State& state) {
  Measure(state, false, [](DrawingSurface& s, Scene& c) {
    c.args.S = &c.m->GridEfficiency;
    DrawEfficiencyContours(s, c.ps, *c.m, c.args);
  });
}
BENCHMARK(BM_EfficiencyContours)->Unit(benchmark::kMillisecond);

void BM_WorkCoefficientContours(benchmark::State& state) {
  Measure(state, false, [](DrawingSurface& s, Scene& c) {
    c.args.S = &c.m->GridSpecificWork;
    DrawWorkCoefficientContours(s, c.ps, *c.m, c.args);
  });
}
BENCHMARK(BM_WorkCoefficientContours)->Unit(benchmark::kMillisecond);

void BM_ExitFlowContours(benchmark::State& state) {
  Measure(state, false, [](DrawingSurface& s, Scene& c) {
    c.args.S = &c.m->GridSpecificWork;
    DrawExitFlowContours(s, c.ps, *c.m, c.args);
  });
}
BENCHMARK(BM_ExitFlowContours)->Unit(benchmark::kMillisecond);

// The anti-aliased families with the layer's state of a screen picture.
template <ContourLevelList (*Family)(GDIGraphics&, const MapModel&, const TContourArgs&)>
void GDIFamily(benchmark::State& state, bool efficiency) {
  Measure(state, true, [&](DrawingSurface& s, Scene& c) {
    c.args.S = efficiency ? &c.m->GridEfficiency : &c.m->GridSpecificWork;
    TGDIState gs;
    GDIGraphics g{&s, c.ps, gs, *c.m};
    Family(g, *c.m, c.args);
  });
}

void BM_GDIEfficiencyContours(benchmark::State& state) { GDIFamily<GDIDrawEfficiencyContours>(state, true); }
BENCHMARK(BM_GDIEfficiencyContours)->Unit(benchmark::kMillisecond);
void BM_GDIWorkCoefficientContours(benchmark::State& state) {
  GDIFamily<GDIDrawWorkCoefficientContours>(state, false);
}
BENCHMARK(BM_GDIWorkCoefficientContours)->Unit(benchmark::kMillisecond);
void BM_GDIExitFlowContours(benchmark::State& state) { GDIFamily<GDIDrawExitFlowContours>(state, false); }
BENCHMARK(BM_GDIExitFlowContours)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);  // fonts need it
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
