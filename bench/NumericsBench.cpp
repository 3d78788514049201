#include <benchmark/benchmark.h>

#include <cmath>

#include "model/Numerics.h"

using namespace cambrel;

// A curve of 60 points through the spline, evaluated at 600 parameters, as a
// diagram draws one speed line.
static void BM_SplineCurve(benchmark::State& state) {
  DoubleArray61 X{}, Y{}, T{}, KX{}, KY{};
  const int N = 59;
  for (int i = 0; i <= N; ++i) {
    X[i] = 10 + i * 0.3;
    Y[i] = 1.5 + std::sin(i * 0.1);
  }
  for (auto _ : state) {
    bool failed = false;
    SplineChordLengths(N, X, Y, T);
    SplineCoefficients(N, T, X, KX, failed);
    SplineCoefficients(N, T, Y, KY, failed);
    double sum = 0;
    for (int k = 0; k < 600; ++k) {
      double s = T[N] * k / 599.0;
      sum += SplineValue(N + 1, T, X, KX, s) + SplineValue(N + 1, T, Y, KY, s);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_SplineCurve);

// A degree-5 minimax fit of one speed line of 60 points.
static void BM_MinimaxFit(benchmark::State& state) {
  DoubleArray61 X{}, Y{}, c{};
  for (int i = 1; i <= 60; ++i) {
    X[i] = (i - 1) / 59.0;
    Y[i] = std::exp(X[i]) + 0.01 * std::sin(37.0 * i);
  }
  for (auto _ : state) {
    std::int32_t status = 0;
    MinimaxPolyFit(X, Y, 60, static_cast<std::uint8_t>(state.range(0)), c, status);
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_MinimaxFit)->Arg(3)->Arg(9);
