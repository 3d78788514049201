#include <benchmark/benchmark.h>

#include <cmath>

#include "model/BetaGrid.h"
#include "model/GasModel.h"
#include "model/MapModel.h"

using namespace cambrel;

// A map of 60 speed lines of 20 measured points each on 60 beta lines, with
// the real-air gas model of the start: the whole grid built line by line, as
// the grid dialog does when it closes.
static void BM_GridBuild60x60(benchmark::State& state) {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  m->IdealGasMode = state.range(0) != 0;
  m->NumSpeedLines = 60;
  m->NumBetaLines = 60;
  m->BetaLineParabola = {0, 0.1, 0.6, 0, 0.35, 0.6};
  for (int k = 1; k <= 60; ++k) m->BetaValues[k] = static_cast<float>((k - 1) / 59.0);
  for (int i = 1; i <= 60; ++i) {
    const double speed = 0.3 + 0.8 * i / 60.0;
    m->SpeedValues[i] = m->GridSpeedValues[i] = static_cast<float>(speed);
    m->PointsPerSpeedLine[i] = 20;
    for (int j = 1; j <= 20; ++j) {
      const double flow = 10 * speed * (1.1 - 0.015 * j);
      const double beta = 0.05 + 0.045 * j;
      const double p0 = 0.1 * flow + 0.6, p1 = 0.35 * flow + 0.6;
      const double pr = p0 + beta * (p1 - p0);
      m->MeasuredMassFlow[i][j] = static_cast<float>(flow);
      m->MeasuredPressureRatio[i][j] = static_cast<float>(pr);
      m->MeasuredSpecificWork[i][j] = static_cast<float>(1004.5 * (std::pow(pr, 0.2857) - 1) / 0.85);
    }
  }
  for (auto _ : state) {
    for (int i = 1; i <= 60; ++i) {
      Parameter_Values betas{};
      for (int j = 1; j <= 20; ++j)
        betas[j] =
            static_cast<float>(BetaBetweenLimitParabolas(*m, m->MeasuredMassFlow[i][j], m->MeasuredPressureRatio[i][j]));
      bool failed = false;
      GridLineFromMeasuredPoints(*m, static_cast<std::uint8_t>(i), betas, failed);
    }
    benchmark::DoNotOptimize(m->GridEfficiency[30][30]);
  }
}
BENCHMARK(BM_GridBuild60x60)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
