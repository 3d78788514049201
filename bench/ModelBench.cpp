/*
 * Times clearing the measured data of one map, again and again.
 */
#include <benchmark/benchmark.h>

#include "model/MapModel.h"

static void BM_ClearMeasuredData(benchmark::State& state) {
  // Made before the loop, so that its construction is not timed.
  auto m = cambrel::NewMapModel();
  for (auto _ : state) {
    cambrel::ClearMeasuredData(*m);
    benchmark::DoNotOptimize(m->NumSpeedLines);
  }
}
BENCHMARK(BM_ClearMeasuredData);
