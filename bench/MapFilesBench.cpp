// Reading and writing a map of 60 speed lines of 60 points: far below a
// display frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/GasModel.h"
#include "model/MapDataReader.h"
#include "model/MapDataWriter.h"
#include "model/TextFile.h"

namespace {

using namespace cambrel;

std::unique_ptr<MapModel> FullMap() {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  m->MapTitle = "Sixty by sixty";
  m->MapTypeIndicator = 11;
  m->SecondaryDataPresent = true;
  m->NumSpeedLines = 60;
  for (int l = 1; l <= 60; ++l) {
    m->SpeedValues[l] = 0.02f * static_cast<float>(l);
    m->PointsPerSpeedLine[l] = 60;
    m->SurgePointIndex[l] = 60;
    for (int p = 1; p <= 60; ++p) {
      m->MeasuredPressureRatio[l][p] = 1.0f + 0.05f * static_cast<float>(l) - 0.001f * static_cast<float>(p);
      m->MeasuredMassFlow[l][p] = 0.5f * static_cast<float>(l) + 0.01f * static_cast<float>(p);
      m->MeasuredEfficiency[l][p] = 0.8f + 0.001f * static_cast<float>(p);
      m->MeasuredPressureRatio2[l][p] = 1.2f;
      m->MeasuredEfficiency2[l][p] = 0.85f;
      m->MeasuredBypassRatio[l][p] = 5.5f;
    }
  }
  return m;
}

std::string FullMapFile() {
  static const std::string path = [] {
    std::string p = (std::filesystem::temp_directory_path() / "cambrel-bench-60x60.MEA").string();
    std::vector<std::string> lines;
    benchmark::DoNotOptimize(WriteMeasuredMapFile(*FullMap(), false, lines));
    WriteTextLines(p, lines);
    return p;
  }();
  return path;
}

void BM_WriteMap60x60(benchmark::State& state) {
  auto m = FullMap();
  for (auto _ : state) {
    std::vector<std::string> lines;
    benchmark::DoNotOptimize(WriteMeasuredMapFile(*m, false, lines));
    benchmark::DoNotOptimize(lines.data());
  }
}
BENCHMARK(BM_WriteMap60x60)->Unit(benchmark::kMicrosecond);

void BM_WriteMapFile60x60ToDisk(benchmark::State& state) {
  auto m = FullMap();
  const std::string path = FullMapFile() + ".out";
  for (auto _ : state) {
    std::vector<std::string> lines;
    benchmark::DoNotOptimize(WriteMeasuredMapFile(*m, false, lines));
    benchmark::DoNotOptimize(WriteTextLines(path, lines));
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_WriteMapFile60x60ToDisk)->Unit(benchmark::kMicrosecond);

void BM_ReadMap60x60(benchmark::State& state) {
  const std::string path = FullMapFile();
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  ScriptedPrompts prompts;
  for (auto _ : state) {
    MapFileReadResult r = ReadMapDataFile(path, *m, prompts, MapDataTarget::Measured);
    if (r.ErrorCode != 0) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(m->MeasuredMassFlow[60][60]);
  }
}
BENCHMARK(BM_ReadMap60x60)->Unit(benchmark::kMicrosecond);

}  // namespace
