// Reading and writing a map of 60 speed lines of 60 points: far below a
// display frame. Each reports its ratio to a floor measured alternately in
// the same run: the file's bytes read in one call with its numbers parsed by
// from_chars, and the same numbers formatted into one reserved buffer. The
// table maps (the cycle program's map file, the synthesis tables) are read as
// a first read: nothing remembered.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "BenchGridMap.h"
#include "FloorRatio.h"
#include "NumberTextFloor.h"

#include "model/ExactMemo.h"
#include "model/GasModel.h"
#include "model/MapDataReader.h"
#include "model/MapDataWriter.h"
#include "model/NumberFormat.h"
#include "model/TableMapReader.h"
#include "model/ReaderText.h"
#include "model/TextFile.h"
#include "model/Thermodynamics.h"
#include "output/core/TableOutput.h"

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

// Where a floor parses the numbers of a file: byte ranges [first, second).
using ByteRanges = std::vector<std::pair<std::size_t, std::size_t>>;

// The file read in one call and every number in the ranges (all of it when
// none are given) parsed.
double ReadFloor(const std::string& path, const ByteRanges& ranges = {}) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(path)), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  double sum = 0;
  auto parse = [&sum](const char* p, const char* end) {
    while (p < end) {
      while (p < end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')) ++p;
      const char* token = p;
      while (p < end && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') ++p;
      double v = 0;
      if (std::from_chars(token, p, v).ec == std::errc()) sum += v;
    }
  };
  if (ranges.empty()) parse(bytes.data(), bytes.data() + bytes.size());
  for (const auto& [first, last] : ranges) parse(bytes.data() + first, bytes.data() + last);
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
        ExactMemo::ForgetAll();  // a first read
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

// BenchGridMap with its works.
std::unique_ptr<MapModel> GridMap(int lines, bool fan) {
  auto m = BenchGridMap(lines, fan);
  for (int i = 1; i <= lines; ++i)
    for (int j = 1; j <= MaxPoints; ++j) {
      m->GridSpecificWork[i][j] =
          static_cast<float>(WorkFromPressureRatio(*m, m->GridPressureRatio[i][j], m->GridEfficiency[i][j]));
      m->GridSpecificWork2[i][j] =
          static_cast<float>(WorkFromPressureRatio(*m, m->GridPressureRatio2[i][j], m->GridEfficiency2[i][j]));
    }
  return m;
}

struct TableMapFile {
  std::string path;
  // The tables the reader takes; it passes the others by their titles.
  ByteRanges tables;
  // The pressure ratios and efficiencies whose works a read derives (the
  // cycle program's map file holds no work table).
  std::vector<float> pressureRatios, efficiencies;
};

// The cycle program's map file (`synthesis` false) of a compressor map of
// `lines` speed lines, or the synthesis tables of a fan map.
TableMapFile WriteTableMap(int lines, bool synthesis) {
  auto m = GridMap(lines, synthesis);
  TableOutputOptions o;
  o.Kind = synthesis ? TableOutputKind::Synthesis : TableOutputKind::CycleMap;
  o.Title = m->MapTitle;
  o.Reynolds = {0.1, 0.95, 1.0, 1.0};
  for (int i = 1; i <= lines; ++i) o.OutputLine[i] = true;
  TableOutputResult written = BuildTableOutput(*m, o);
  if (!written.Ok) std::abort();
  TableMapFile file;
  file.path = (std::filesystem::temp_directory_path() /
               ("cambrel-bench-" + std::to_string(lines) + (synthesis ? "x60.SYN" : "x60.MAP")))
                  .string();
  WriteTextLines(file.path, written.File.Lines);
  // A line with a word starts what follows it: a table read when its title
  // names one, else text passed by.
  bool reading = false;
  std::size_t at = 0;
  auto word = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) && c != 'E' && c != 'e'; };
  for (const std::string& line : written.File.Lines) {
    if (std::any_of(line.begin(), line.end(), word)) reading = ClassifyTableTitle(line) != NoTable;
    const std::size_t next = at + line.size() + 2;
    if (reading) {
      if (!file.tables.empty() && file.tables.back().second == at)
        file.tables.back().second = next;
      else
        file.tables.emplace_back(at, next);
    }
    at = next;
  }
  if (!synthesis)
    for (int i = 1; i <= lines; ++i)
      for (int j = 1; j <= MaxPoints; ++j) {
        file.pressureRatios.push_back(m->GridPressureRatio[i][j]);
        file.efficiencies.push_back(m->GridEfficiency[i][j]);
      }
  return file;
}

// What the program does with a MAP or SYN file named by the user.
[[gnu::noinline]] bool ReadTableMap(const std::string& path, MapModel& m, Prompter& prompts) {
  return ReadFileLines(path, m) && ReadTableFormatMap(m.ErrorFileLines, m, prompts) == 0;
}

// The floor of a table read, in its two parts: the file read in one call with
// the numbers of the tables read parsed, and the works the read derives,
// nothing remembered.
[[gnu::noinline]] void ReadTableMapFloorWorks(const TableMapFile& file, const MapModel& gas) {
  double sum = 0;
  for (std::size_t k = 0; k < file.pressureRatios.size(); ++k)
    sum += WorkFromPressureRatio(gas, file.pressureRatios[k], file.efficiencies[k]);
  benchmark::DoNotOptimize(sum);
}

// Minor page faults of this process so far: what a read that allocates and
// frees large blocks pays for again and again.
long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// A first read, nothing remembered on either side: the map file of 60 or 30
// speed lines (arg 0: 60 or 30) or the synthesis tables of the fan map (arg
// 1). Reports its time over the floor's, measured alongside, and the page
// faults of each per read.
void BM_ReadTableMap(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const bool synthesis = state.range(1) != 0;
  const TableMapFile file = WriteTableMap(lines, synthesis);
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  ScriptedPrompts prompts;
  bool failed = false;
  long readFaults = 0, floorFaults = 0;
  double parseSeconds = 0;
  MeasureAgainstFloor(
      state,
      [&] {
        ExactMemo::ForgetAll();
        const long before = MinorFaults();
        failed = !ReadTableMap(file.path, *m, prompts) || failed;
        readFaults += MinorFaults() - before;
        benchmark::DoNotOptimize(m->MeasuredMassFlow[lines][60]);
      },
      [&] {
        ExactMemo::ForgetAll();
        const long before = MinorFaults();
        parseSeconds += SecondsOf([&] { ReadFloor(file.path, file.tables); });
        ReadTableMapFloorWorks(file, *m);
        floorFaults += MinorFaults() - before;
      });
  if (failed || m->NumSpeedLines != lines) state.SkipWithError("read failed");
  const auto reads = static_cast<double>(state.iterations());
  state.counters["faults"] = static_cast<double>(readFaults) / reads;
  state.counters["floor_faults"] = static_cast<double>(floorFaults) / reads;
  // Of the floor, the file and its numbers; the rest is the works.
  state.counters["floor_parse_us"] = 1e6 * parseSeconds / reads;
}
BENCHMARK(BM_ReadTableMap)->Args({60, 0})->Args({30, 0})->Args({60, 1})->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
