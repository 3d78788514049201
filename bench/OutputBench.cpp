// Writing the synthesis tables of the largest map, a fan map of 60 speed lines
// and 60 beta lines with bypass ratio: what the output window does on Save,
// absolute and relativized. Far below a display frame is the aim.
#include <benchmark/benchmark.h>

#include "model/GasModel.h"
#include "model/Thermodynamics.h"
#include "output/core/TableOutput.h"

namespace {

using namespace cambrel;

std::unique_ptr<MapModel> FanMap60() {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  m->MapTitle = "Bench fan";
  m->NumSpeedLines = MaxLines;
  m->NumBetaLines = MaxPoints;
  m->SecondaryDataPresent = true;
  m->BypassRatioGiven = true;
  m->SurgeLineGiven = true;
  for (int j = 1; j <= MaxPoints; ++j) m->BetaValues[j] = static_cast<float>(j - 1) / (MaxPoints - 1);
  for (int i = 1; i <= MaxLines; ++i) {
    const float speed = 0.3f + 0.0125f * static_cast<float>(i);
    m->SpeedValues[i] = m->GridSpeedValues[i] = speed;
    m->GridPointsPerLine[i] = MaxPoints;
    for (int j = 1; j <= MaxPoints; ++j) {
      const float beta = m->BetaValues[j];
      m->GridMassFlow[i][j] = 20.0f * speed * (1.0f - 0.1f * beta);
      m->GridPressureRatio[i][j] = 1.0f + speed * speed * (0.5f + beta);
      m->GridEfficiency[i][j] = 0.8f + 0.05f * beta * (1.0f - beta);
      m->GridPressureRatio2[i][j] = 1.0f + 0.5f * (m->GridPressureRatio[i][j] - 1.0f);
      m->GridEfficiency2[i][j] = m->GridEfficiency[i][j] - 0.02f;
      m->GridBypassRatio[i][j] = 5.0f - beta;
    }
    m->SurgeFlow[i] = m->GridMassFlow[i][MaxPoints];
    m->SurgePressureRatio[i] = m->GridPressureRatio[i][MaxPoints];
    m->SurgeEfficiency[i] = m->GridEfficiency[i][MaxPoints];
    m->SurgePressureRatio2[i] = m->GridPressureRatio2[i][MaxPoints];
    m->SurgeEfficiency2[i] = m->GridEfficiency2[i][MaxPoints];
  }
  m->RefSpeed = m->SpeedValues[48];
  m->RefMassFlow = m->GridMassFlow[48][30];
  m->RefPressureRatio = m->GridPressureRatio[48][30];
  m->RefEfficiency = m->GridEfficiency[48][30];
  m->RefMach = 0.5;
  m->RefWork = WorkFromPressureRatio(*m, m->RefPressureRatio, m->RefEfficiency);
  m->RefWorkPerSpeed = m->RefWork / m->RefSpeed;
  return m;
}

void SynthesisTables(benchmark::State& state, bool relativized) {
  auto m = FanMap60();
  TableOutputOptions o;
  o.Title = m->MapTitle;
  o.Relativized = relativized;
  o.Choice = DecimalChoice::Comma;
  std::size_t lines = 0;
  for (auto _ : state) {
    auto result = BuildTableOutput(*m, o);
    lines = result.File.Lines.size();
    benchmark::DoNotOptimize(result);
  }
  state.counters["lines"] = static_cast<double>(lines);
}

void BM_SynthesisTablesFan60x60(benchmark::State& state) { SynthesisTables(state, false); }
void BM_SynthesisTablesFan60x60Relativized(benchmark::State& state) { SynthesisTables(state, true); }

}  // namespace

BENCHMARK(BM_SynthesisTablesFan60x60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SynthesisTablesFan60x60Relativized)->Unit(benchmark::kMillisecond);
