#pragma once
// A benchmark measured against its floor, the cheapest correct way of doing
// the same work, in the same run: a noisy machine slows both alike.
#include <benchmark/benchmark.h>

#include <chrono>

namespace cambrel {

// Seconds of one call of `f`.
template <typename F>
double SecondsOf(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs the work and its floor alternately; the benchmark's time is the work's
// (register it with UseManualTime), the floor's time and the ratio of the two
// are counters.
template <typename Work, typename Floor>
void MeasureAgainstFloor(benchmark::State& state, Work&& work, Floor&& floor) {
  double workSeconds = 0, floorSeconds = 0;
  for (auto _ : state) {
    const double t = SecondsOf(work);
    state.SetIterationTime(t);
    workSeconds += t;
    floorSeconds += SecondsOf(floor);
  }
  if (floorSeconds > 0) {
    state.counters["floor_us"] = 1e6 * floorSeconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = workSeconds / floorSeconds;
  }
}

}  // namespace cambrel
