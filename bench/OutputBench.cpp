// Writing the synthesis tables of the largest map, a fan map of 60 speed lines
// and 60 beta lines with bypass ratio: what the output window does on Save,
// absolute and relativized; its relativized smooth lines and its mean map; the
// FORTRAN tables of the largest grid they take (30 x 21). Far below a display
// frame is the aim. The floor, formatting the three main matrices of the map
// as text, is the least any of these writers does: read the others against it.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>

#include "BenchGridMap.h"
#include "FloorRatio.h"
#include "NumberTextFloor.h"
#include "model/GasModel.h"
#include "model/Thermodynamics.h"
#include "output/core/SmoothLineOutput.h"
#include "output/core/TableOutput.h"

namespace {

using namespace cambrel;

std::unique_ptr<MapModel> FanMap60() {
  auto m = BenchGridMap(MaxLines, true);
  m->RefSpeed = m->SpeedValues[48];
  m->RefMassFlow = m->GridMassFlow[48][30];
  m->RefPressureRatio = m->GridPressureRatio[48][30];
  m->RefEfficiency = m->GridEfficiency[48][30];
  m->RefMach = 0.5;
  m->RefWork = WorkFromPressureRatio(*m, m->RefPressureRatio, m->RefEfficiency);
  m->RefWorkPerSpeed = m->RefWork / m->RefSpeed;
  return m;
}

// With decimal commas where the system has points. The floor: the file's
// numbers formatted with commas into one buffer.
void SynthesisTables(benchmark::State& state, bool relativized) {
  auto m = FanMap60();
  TableOutputOptions o;
  o.Title = m->MapTitle;
  o.Relativized = relativized;
  const std::vector<float> numbers = NumbersOf(BuildTableOutput(*m, o).File.Lines);
  o.Choice = DecimalChoice::Comma;
  std::size_t lines = 0;
  std::string buffer;
  MeasureAgainstFloor(
      state,
      [&] {
        auto result = BuildTableOutput(*m, o);
        lines = result.File.Lines.size();
        benchmark::DoNotOptimize(result);
      },
      [&] { FormatFloor(numbers, buffer, ','); });
  state.counters["lines"] = static_cast<double>(lines);
}

void BM_SynthesisTablesFan60x60(benchmark::State& state) { SynthesisTables(state, false); }
void BM_SynthesisTablesFan60x60Relativized(benchmark::State& state) { SynthesisTables(state, true); }

void BM_OutputFloorFormat60x60(benchmark::State& state) {
  auto m = FanMap60();
  for (auto _ : state) {
    std::string text;
    char buffer[32];
    for (const TMapMatrix* matrix : {&m->GridMassFlow, &m->GridPressureRatio, &m->GridEfficiency})
      for (int i = 1; i <= MaxLines; ++i)
        for (int j = 1; j <= MaxPoints; ++j) {
          const auto r = std::to_chars(buffer, buffer + sizeof buffer, (*matrix)[i][j], std::chars_format::fixed, 9);
          text.append(buffer, r.ptr);
          text += ' ';
        }
    benchmark::DoNotOptimize(text);
  }
}

void BM_SmoothLinesFan60x60Relativized(benchmark::State& state) {
  auto m = FanMap60();
  SmoothLinesOptions o;
  o.Relativized = true;
  o.Choice = DecimalChoice::Comma;
  std::string error;
  for (auto _ : state) {
    auto lines = SmoothLinesText(*m, o, error);
    benchmark::DoNotOptimize(lines);
  }
  state.counters["ok"] = error.empty();
}

void BM_MeanMapFan60x60(benchmark::State& state) {
  auto m = FanMap60();
  for (auto _ : state) {
    std::string error;
    auto lines = MeanMapText(*m, "Mean", DecimalChoice::Comma, '.', error);
    benchmark::DoNotOptimize(lines);
  }
}

void BM_FortranTables30x21(benchmark::State& state) {
  auto m = FanMap60();
  m->NumSpeedLines = 30;
  m->NumBetaLines = 21;
  m->BetaLineParabola = {0, 0.5, 0.5, 0, 0.25, 1.0};
  m->BetaIntersectionFlow = 2;
  m->BetaIntersectionPressureRatio = 1.5;
  TableOutputOptions o;
  o.Kind = TableOutputKind::FortranTables;
  bool ok = false;
  for (auto _ : state) {
    auto result = BuildTableOutput(*m, o);
    ok = result.Ok;
    benchmark::DoNotOptimize(result);
  }
  state.counters["ok"] = ok;
}

}  // namespace

BENCHMARK(BM_OutputFloorFormat60x60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmoothLinesFan60x60Relativized)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeanMapFan60x60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FortranTables30x21)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SynthesisTablesFan60x60)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SynthesisTablesFan60x60Relativized)->UseManualTime()->Unit(benchmark::kMillisecond);
