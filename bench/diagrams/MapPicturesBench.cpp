// The cycle overlay of 60 points on both layers, the cycle-deviations
// picture and the work and coefficient pictures over a 60 x 60 map, each as a
// ratio to the floor of its own picture measured in the same run and as a
// share of a display frame.
#include <functional>
#include <memory>
#include <string>

#include "../FrameTiming.h"
#include "drawing/core/LabelEngine.h"
#include "diagrams/CycleDeviations.h"
#include "diagrams/CycleOverlay.h"
#include "diagrams/WorkDiagrams.h"
#include "model/GasModel.h"
#include "model/Thermodynamics.h"

using namespace cambrel;

namespace {

// Speed lines 0.4 .. 1.1 on 60 beta lines between the limit lines
// PR = 0.1 W + 0.5 and 0.16 W + 0.6, flow 20 N (1 - 0.12 beta); a cycle point
// half-way below each line, named, on the current line's scale.
struct CycleScene {
  std::unique_ptr<MapModel> m = NewMapModel();
  TPlotState ps;
  CycleScene() {
    SetDefaultGasModel(*m);
    m->NumSpeedLines = m->NumBetaLines = 60;
    m->BetaLineParabola = {0, 0.1, 0.5, 0, 0.16, 0.6};
    auto flow = [](double n, double beta) { return 20 * n * (1 - 0.12 * beta); };
    auto ratio = [](double w, double beta) { return 0.1 * w + 0.5 + beta * (0.06 * w + 0.1); };
    for (int i = 1; i <= 60; ++i) {
      const double n = 0.4 + 0.7 * i / 60;
      m->SpeedValues[i] = static_cast<float>(n);
      for (int k = 1; k <= 60; ++k) {
        const double beta = (k - 1) / 59.0;
        m->GridMassFlow[i][k] = static_cast<float>(flow(n, beta));
        m->GridPressureRatio[i][k] = static_cast<float>(ratio(flow(n, beta), beta));
        m->GridEfficiency[i][k] = static_cast<float>(0.9 - 0.1 * (beta - 0.6) * (beta - 0.6));
        m->GridSpecificWork[i][k] =
            static_cast<float>(WorkFromPressureRatio(*m, m->GridPressureRatio[i][k], m->GridEfficiency[i][k]));
        m->MeasuredMassFlow[i][k] = m->GridMassFlow[i][k];
        m->MeasuredPressureRatio[i][k] = m->GridPressureRatio[i][k];
        m->MeasuredSpecificWork[i][k] = m->GridSpecificWork[i][k];
      }
      m->PointsPerSpeedLine[i] = 60;
      const double cn = n - 0.35 / 60, cb = 0.2 + 0.6 * i / 60;
      m->CycleSpeed[i] = static_cast<float>(cn);
      m->CycleMassFlow[i] = static_cast<float>(flow(cn, cb));
      m->CyclePressureRatio[i] = static_cast<float>(ratio(flow(cn, cb), cb));
      m->CycleEfficiency[i] = 0.85f;
      m->CycleBeta[i] = static_cast<float>(cb);
      m->CyclePointNames[i] = "OP" + std::to_string(i);
    }
    m->CyclePointCount = 60;
    m->CycleDataPresent = true;
    m->CurrentSpeedLine = 30;
    // The flow at Mach 0.5 for the axial velocity of the coefficient pictures.
    m->RefMassFlow = 15, m->RefMach = 0.5;
    ps.Xorigin = 176, ps.Xpixels = 1354, ps.Yorigin = 900, ps.Ypixels = 800;
    ps.LowestX = 4, ps.ScaleX = 1354 / 24.0;
    ps.LowestY = 1, ps.ScaleY = 800 / 3.5;
  }
};

void Measure(benchmark::State& state, bool antialias, const std::function<void(DrawingSurface&, CycleScene&)>& draw) {
  CycleScene scene;
  benchframe::MeasureFrames(state, antialias, [&](DrawingSurface& s) { draw(s, scene); });
}

void BM_CycleOverlay(benchmark::State& state) {
  Measure(state, false, [](DrawingSurface& s, CycleScene& c) { DrawCycleDataPoints(s, c.ps, *c.m, {.Code = 1}); });
}
BENCHMARK(BM_CycleOverlay)->UseManualTime()->Unit(benchmark::kMillisecond);

// Work over flow of the current line: the flow at each point's stored beta.
void BM_CycleOverlayOfTheCurrentLine(benchmark::State& state) {
  Measure(state, false,
          [](DrawingSurface& s, CycleScene& c) { DrawCycleDataPoints(s, c.ps, *c.m, {.Code = 102}); });
}
BENCHMARK(BM_CycleOverlayOfTheCurrentLine)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GDICycleOverlay(benchmark::State& state) {
  Measure(state, false, [](DrawingSurface& s, CycleScene& c) {
    GDIState gs;
    GDIGraphics g{&s, c.ps, gs, *c.m};
    // (The labels are placed while the layer's state lives.)
    const PictureLabelScope labels(s);
    GDIDrawCycleDataPoints(g, *c.m, {.Code = 1});
  });
}
BENCHMARK(BM_GDICycleOverlay)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CycleDeviationsDiagram(benchmark::State& state) {
  Measure(state, false, [](DrawingSurface& s, CycleScene& c) {
    CycleDeviationsDiagram(s, c.ps, *c.m,
                           {.Right = benchframe::Width, .Bottom = benchframe::Height, .CurrentLine = 30});
  });
}
BENCHMARK(BM_CycleDeviationsDiagram)->UseManualTime()->Unit(benchmark::kMillisecond);

// A first drawing of all 60 lines, measured points and grid curves.
template <void (*Picture)(DrawingSurface&, TPlotState&, const MapModel&, const TAxisTexts&, const MapPictureArgs&,
                        const AxisRanges&)>
void WorkPicture(benchmark::State& state) {
  Measure(state, false, [](DrawingSurface& s, CycleScene& c) {
    MapPictureArgs a;
    a.Right = benchframe::Width, a.Bottom = benchframe::Height;
    a.FirstLine = 1, a.LastLine = 60;
    a.InitializePic = true;
    a.GridMode = 2;
    Picture(s, c.ps, *c.m, TAxisTexts{}, a, {});
  });
}
void BM_WorkOverFlow(benchmark::State& state) { WorkPicture<WorkOverFlowDiagram>(state); }
BENCHMARK(BM_WorkOverFlow)->UseManualTime()->Unit(benchmark::kMillisecond);
void BM_WorkOverPressureRatio(benchmark::State& state) { WorkPicture<WorkOverPressureRatioDiagram>(state); }
BENCHMARK(BM_WorkOverPressureRatio)->UseManualTime()->Unit(benchmark::kMillisecond);
void BM_PressureRiseCoefficient(benchmark::State& state) { WorkPicture<PressureRiseCoefficientDiagram>(state); }
BENCHMARK(BM_PressureRiseCoefficient)->UseManualTime()->Unit(benchmark::kMillisecond);
void BM_TorqueCoefficient(benchmark::State& state) { WorkPicture<TorqueCoefficientDiagram>(state); }
BENCHMARK(BM_TorqueCoefficient)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
