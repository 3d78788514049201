// The interpolation dialog's Add on a map of 57 lines on 60 beta lines: the
// new line interpolated in the scratch row, re-gridded, the lines above moved
// up, the placeholder appended and the list sorted. The line is deleted again,
// outside the timing, before the next Add.
#include <benchmark/benchmark.h>

#include <memory>

#include "SixtyLines.h"
#include "model/BetaLimits.h"
#include "model/Prompts.h"
#include "model/SmoothGrid.h"
#include "shaping/core/InterpolateFormLogic.h"

using namespace cambrel;

namespace {

void BM_AddInterpolatedLine(benchmark::State& state) {
  auto map = benchmaps::SixtyLines(60);
  MapModel& m = *map;
  m.NumSpeedLines = 57;
  m.BetaLineParabola = SetDefaultBetaLines(m, false);
  ScriptedPrompts prompts;
  if (!InitializeSmoothData(m, prompts).Built) state.SkipWithError("the grid was not built");
  SpeedList list = SpeedListOf(m);
  // Between lines 28 and 29: 29 lines move up.
  const std::string speed = "0.73";
  for (auto _ : state) {
    if (!AddInterpolatedLine(m, list, speed, prompts)) state.SkipWithError("the line was not added");
    state.PauseTiming();
    DeleteInterpolatedLine(m, list, 28, prompts);
    state.ResumeTiming();
  }
  if (!prompts.Texts().empty()) state.SkipWithError(prompts.Texts().front().c_str());
}
BENCHMARK(BM_AddInterpolatedLine)->Unit(benchmark::kMicrosecond);

}  // namespace
