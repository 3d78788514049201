// Building the beta-line grid from the measured lines, as the grid dialog does
// when it closes: every line, then the surge line's crossing with each of
// them. Measured against the thermodynamics of the grid nodes alone.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "FloorRatio.h"
#include "model/ExactMemo.h"
#include "model/BetaGrid.h"
#include "model/GasModel.h"
#include "model/MapModel.h"
#include "model/SurgeLineOnGrid.h"
#include "model/Thermodynamics.h"

using namespace cambrel;

namespace {

// `lines` speed lines of 20 measured points each on 60 beta lines, the surge
// point of each line at its last point.
std::unique_ptr<MapModel> MeasuredMap(int lines, bool idealGas) {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  m->IdealGasMode = idealGas;
  m->NumSpeedLines = static_cast<std::uint8_t>(lines);
  m->NumBetaLines = 60;
  m->BetaLineParabola = {0, 0.1, 0.6, 0, 0.35, 0.6};
  for (int k = 1; k <= 60; ++k) m->BetaValues[k] = static_cast<float>((k - 1) / 59.0);
  for (int i = 1; i <= lines; ++i) {
    const double speed = 0.3 + 0.8 * i / lines;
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
    m->SurgePointIndex[i] = 20;
    m->SurgePointFlow[i] = m->MeasuredMassFlow[i][18];
    m->SurgePointPressureRatio[i] = m->MeasuredPressureRatio[i][18];
  }
  return m;
}

void BuildGrid(MapModel& m) {
  for (int i = 1; i <= m.NumSpeedLines; ++i) {
    Parameter_Values betas{};
    for (int j = 1; j <= 20; ++j)
      betas[j] = static_cast<float>(
          BetaBetweenLimitParabolas(m, m.MeasuredMassFlow[i][j], m.MeasuredPressureRatio[i][j]));
    bool failed = false;
    GridLineFromMeasuredPoints(m, static_cast<std::uint8_t>(i), betas, failed);
  }
  IntersectSurgeLine(m);
  benchmark::DoNotOptimize(m.GridEfficiency[m.NumSpeedLines][30]);
}

// The isentropic work of every grid node: the thermodynamics a grid build
// cannot do without.
void GridThermodynamics(const MapModel& m) {
  double sum = 0;
  std::array<double, MaxPoints> works;
  for (int i = 1; i <= m.NumSpeedLines; ++i) {
    IsentropicWorks(m, &m.GridPressureRatio[i][1], m.NumBetaLines, works.data());
    for (int k = 0; k < m.NumBetaLines; ++k) sum += works[k];
  }
  benchmark::DoNotOptimize(sum);
}

// Real air (0) and the ideal gas (1); reports its time over the floor's.
void BM_GridBuild60x60(benchmark::State& state) {
  auto m = MeasuredMap(60, state.range(0) != 0);
  BuildGrid(*m);
  // A grid is built once when its window closes: both sides start from
  // nothing remembered.
  MeasureAgainstFloor(
      state, [&] { ExactMemo::ForgetAll(), BuildGrid(*m); }, [&] { ExactMemo::ForgetAll(), GridThermodynamics(*m); });
}
BENCHMARK(BM_GridBuild60x60)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_GridThermoFloor60x60(benchmark::State& state) {
  auto m = MeasuredMap(60, state.range(0) != 0);
  BuildGrid(*m);
  for (auto _ : state) ExactMemo::ForgetAll(), GridThermodynamics(*m);
}
BENCHMARK(BM_GridThermoFloor60x60)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 10, 30 and 60 lines in real air: the time per line should stay the same.
void BM_GridBuild(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  auto m = MeasuredMap(lines, false);
  for (auto _ : state) ExactMemo::ForgetAll(), BuildGrid(*m);
  state.counters["per_line"] = benchmark::Counter(static_cast<double>(lines),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_GridBuild)->Arg(10)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
