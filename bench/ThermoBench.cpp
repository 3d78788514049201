// The thermodynamic routines run for every point of a 60 x 60 map after each
// change; each benchmark iteration covers one such map.
#include <benchmark/benchmark.h>

#include "model/GasModel.h"
#include "model/Thermodynamics.h"

namespace {

using namespace cambrel;

std::unique_ptr<MapModel> BenchModel(bool ideal) {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  m->IdealGasMode = ideal;
  m->RefMach = 0.5;
  m->RefMassFlow = 10;
  return m;
}

// Pressure ratio 1.05 .. 6 along the lines, efficiency 0.6 .. 0.9 across them.
void WorkRoundTrip(benchmark::State& state, bool ideal) {
  const auto m = BenchModel(ideal);
  for (auto _ : state) {
    double sum = 0;
    for (int i = 1; i <= MaxLines; ++i) {
      const double eff = 0.6 + 0.005 * i;
      for (int j = 1; j <= MaxPoints; ++j) {
        const double work = WorkFromPressureRatio(*m, 1.05 + 0.0825 * j, eff);
        sum += PressureRatioFromWork(*m, eff, work);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * MaxLines * MaxPoints);
}

void BM_WorkRoundTripIdealGas(benchmark::State& state) { WorkRoundTrip(state, true); }
void BM_WorkRoundTripRealAir(benchmark::State& state) { WorkRoundTrip(state, false); }

// Flows from 0 to 1.2 x RefMassFlow: mostly below choking, some beyond.
void BM_MachFromCorrectedFlow(benchmark::State& state) {
  const auto m = BenchModel(false);
  for (auto _ : state) {
    double sum = 0;
    for (int i = 1; i <= MaxLines; ++i)
      for (int j = 1; j <= MaxPoints; ++j) sum += MachFromCorrectedFlow(*m, 12.0 * (i * MaxPoints + j) / 3660.0);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * MaxLines * MaxPoints);
}

}  // namespace

BENCHMARK(BM_WorkRoundTripIdealGas);
BENCHMARK(BM_WorkRoundTripRealAir);
BENCHMARK(BM_MachFromCorrectedFlow);
