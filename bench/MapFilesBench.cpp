// Reading and writing a map of 60 speed lines of 60 points: far below a
// display frame. Each reports its ratio to a floor measured alternately in
// the same run: the file's bytes read in one call with its numbers parsed by
// from_chars, and the same numbers formatted into one reserved buffer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FloorRatio.h"
#include "NumberTextFloor.h"

#include "model/GasModel.h"
#include "model/MapDataReader.h"
#include "model/MapDataWriter.h"
#include "model/NumberFormat.h"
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

void WriteMap(const MapModel& m) {
  std::vector<std::string> lines;
  benchmark::DoNotOptimize(WriteMeasuredMapFile(m, false, lines));
  benchmark::DoNotOptimize(lines.data());
}

// Reports its time over BM_WriteMapFloor60x60's, measured alongside.
void BM_WriteMap60x60(benchmark::State& state) {
  auto m = FullMap();
  std::vector<std::string> lines;
  benchmark::DoNotOptimize(WriteMeasuredMapFile(*m, false, lines));
  const std::vector<float> numbers = NumbersOf(lines);
  std::string buffer;
  MeasureAgainstFloor(state, [&] { WriteMap(*m); }, [&] { FormatFloor(numbers, buffer); });
}
BENCHMARK(BM_WriteMap60x60)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_WriteMapFloor60x60(benchmark::State& state) {
  auto m = FullMap();
  std::vector<std::string> lines;
  benchmark::DoNotOptimize(WriteMeasuredMapFile(*m, false, lines));
  const std::vector<float> numbers = NumbersOf(lines);
  std::string buffer;
  for (auto _ : state) FormatFloor(numbers, buffer);
  state.counters["numbers"] = static_cast<double>(numbers.size());
}
BENCHMARK(BM_WriteMapFloor60x60)->Unit(benchmark::kMicrosecond);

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

// The file read in one call and every number in it parsed.
double ReadFloor(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(path)), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  double sum = 0;
  const char* p = bytes.data();
  const char* end = p + bytes.size();
  while (p < end) {
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')) ++p;
    const char* token = p;
    while (p < end && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') ++p;
    double v = 0;
    if (std::from_chars(token, p, v).ec == std::errc()) sum += v;
  }
  benchmark::DoNotOptimize(sum);
  return sum;
}

// Reports its time over BM_ReadMapFloor60x60's, measured alongside.
void BM_ReadMap60x60(benchmark::State& state) {
  const std::string path = FullMapFile();
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  ScriptedPrompts prompts;
  bool failed = false;
  MeasureAgainstFloor(
      state,
      [&] {
        MapFileReadResult r = ReadMapDataFile(path, *m, prompts, MapDataTarget::Measured);
        failed = failed || r.ErrorCode != 0;
        benchmark::DoNotOptimize(m->MeasuredMassFlow[60][60]);
      },
      [&] { ReadFloor(path); });
  if (failed) state.SkipWithError("read failed");
}
BENCHMARK(BM_ReadMap60x60)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ReadMapFloor60x60(benchmark::State& state) {
  const std::string path = FullMapFile();
  for (auto _ : state) ReadFloor(path);
}
BENCHMARK(BM_ReadMapFloor60x60)->Unit(benchmark::kMicrosecond);

}  // namespace
