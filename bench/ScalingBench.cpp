// The output window's map scalings on the largest map, 60 speed lines over 60
// beta lines in real air: the automatic scaling to a new pressure ratio (its
// transformation on a copy) should take at most a quarter of a 16.7 ms
// display frame, a manual scaling (a fan, pressure ratio and efficiency of
// both streams) at most an eighth. frame_share says which part of a frame
// each took. Writing the scaled map's measured-data file, which follows the
// file box, is timed apart: it is the measured-data writer's work.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "FloorRatio.h"
#include "model/GasModel.h"
#include "model/Thermodynamics.h"
#include "output/core/AutoScaling.h"
#include "output/core/ManualScaling.h"

namespace {

using namespace cambrel;

constexpr double FrameSeconds = 1.0 / 60;

// Speed lines 0.3 to 1 of the reference speed; the efficiency peak in the
// middle of each line, the reference point at the top line's peak.
std::unique_ptr<MapModel> AxialFan60() {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  m->MapTitle = "Bench axial fan";
  m->NumSpeedLines = MaxLines;
  m->NumBetaLines = MaxPoints;
  m->SecondaryDataPresent = m->BypassRatioGiven = true;
  for (int j = 1; j <= MaxPoints; ++j) m->BetaValues[j] = static_cast<float>(j - 1) / (MaxPoints - 1);
  for (int i = 1; i <= MaxLines; ++i) {
    const double N = 0.3 + 0.7 * i / MaxLines;
    m->SpeedValues[i] = m->GridSpeedValues[i] = static_cast<float>(N);
    m->GridPointsPerLine[i] = MaxPoints;
    for (int j = 1; j <= MaxPoints; ++j) {
      const double beta = m->BetaValues[j];
      m->GridMassFlow[i][j] = static_cast<float>(12 * N * (1 - 0.12 * beta));
      m->GridPressureRatio[i][j] = static_cast<float>(1 + N * N * (0.8 + 0.4 * beta));
      m->GridEfficiency[i][j] = static_cast<float>(0.88 - 0.3 * (beta - 0.5) * (beta - 0.5));
      m->GridPressureRatio2[i][j] = 1 + 0.5f * (m->GridPressureRatio[i][j] - 1);
      m->GridEfficiency2[i][j] = m->GridEfficiency[i][j] - 0.02f;
      m->GridBypassRatio[i][j] = static_cast<float>(5 - beta);
      m->GridSpecificWork[i][j] =
          static_cast<float>(WorkFromPressureRatio(*m, m->GridPressureRatio[i][j], m->GridEfficiency[i][j]));
      m->GridSpecificWork2[i][j] =
          static_cast<float>(WorkFromPressureRatio(*m, m->GridPressureRatio2[i][j], m->GridEfficiency2[i][j]));
    }
    m->SurgeFlow[i] = m->GridMassFlow[i][MaxPoints];
    m->SurgePressureRatio[i] = m->GridPressureRatio[i][MaxPoints];
    m->SurgeEfficiency[i] = m->GridEfficiency[i][MaxPoints];
    m->SurgePressureRatio2[i] = m->GridPressureRatio2[i][MaxPoints];
    m->SurgeEfficiency2[i] = m->GridEfficiency2[i][MaxPoints];
  }
  m->RefSpeed = 1;
  m->RefMassFlow = m->GridMassFlow[MaxLines][30];
  m->RefPressureRatio = m->GridPressureRatio[MaxLines][30];
  m->RefEfficiency = m->GridEfficiency[MaxLines][30];
  m->RefMach = 0.5;
  return m;
}

void ReportFrameShare(benchmark::State& state, double seconds) {
  if (state.iterations() > 0)
    state.counters["frame_share"] = seconds / static_cast<double>(state.iterations()) / FrameSeconds;
}

void BM_AutomaticScaling60x60(benchmark::State& state) {
  const auto m = AxialFan60();
  const double target = 1.5 * m->RefPressureRatio;
  const ScalingCorrelation reference = AutoScaleCorrelation(true, m->RefPressureRatio);
  const ScalingCorrelation scaled = AutoScaleCorrelation(true, target);
  double seconds = 0;
  bool ok = false;
  for (auto _ : state) {
    const double t = SecondsOf([&] {
      const AutoScaleResult r = AutoScaleMap(*m, reference, scaled, target);
      ok = r.Ok;
      benchmark::DoNotOptimize(r.Map);
    });
    state.SetIterationTime(t);
    seconds += t;
  }
  state.counters["ok"] = ok;
  ReportFrameShare(state, seconds);
}

void BM_ScaledMeasuredDataFile60x60(benchmark::State& state) {
  const auto m = AxialFan60();
  const double target = 1.5 * m->RefPressureRatio;
  const AutoScaleResult r =
      AutoScaleMap(*m, AutoScaleCorrelation(true, m->RefPressureRatio), AutoScaleCorrelation(true, target), target);
  double seconds = 0;
  std::size_t lines = 0;
  for (auto _ : state) {
    const double t = SecondsOf([&] {
      std::string error;
      const auto text = ScaledMeasuredDataText(*r.Map, r.SurgeNode, DecimalChoice::Comma, '.', error);
      lines = text.size();
      benchmark::DoNotOptimize(text);
    });
    state.SetIterationTime(t);
    seconds += t;
  }
  state.counters["lines"] = static_cast<double>(lines);
  ReportFrameShare(state, seconds);
}

void BM_ManualScaling60x60(benchmark::State& state) {
  const auto m = AxialFan60();
  MapScaling s;
  s.Speed = 1.01;
  for (auto& line : s.Lines) line = {1.02, 0.99, 1.05};
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto copy = std::make_unique<MapModel>(*m);
    state.ResumeTiming();
    const double t = SecondsOf([&] { benchmark::DoNotOptimize(ScaleMap(*copy, s)); });
    state.SetIterationTime(t);
    seconds += t;
  }
  ReportFrameShare(state, seconds);
}

}  // namespace

BENCHMARK(BM_AutomaticScaling60x60)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManualScaling60x60)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaledMeasuredDataFile60x60)->UseManualTime()->Unit(benchmark::kMillisecond);
