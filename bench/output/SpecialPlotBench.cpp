// The special plot on the 60 x 60 grid built from the benchmark map (7,200
// grid and measured points, two formulas each), into a 1600 x 1000 image: the
// redraw from the stored series, which every paint, zoom and grid change
// runs, and the evaluation of both series, which runs once when the user
// confirms a pair of formulas, for the plain pair and for products.
#include <benchmark/benchmark.h>

#include "../FrameTiming.h"
#include "../shaping/SixtyLines.h"
#include "model/BetaLimits.h"
#include "model/Prompts.h"
#include "model/SmoothGrid.h"
#include "output/core/SpecialPlotPictures.h"

using namespace cambrel;

namespace {

using benchframe::Height;
using benchframe::Width;

struct SpecialPlot {
  std::unique_ptr<MapModel> map = benchmaps::SixtyLines();
  MapModel& m = *map;
  TPlotState ps;
  SpecialPlotFormulaState state;
  SpecialPlotSeries series;
  SpecialPlot(const char* x, const char* y) {
    m.BetaLineParabola = SetDefaultBetaLines(m, false);
    ScriptedPrompts prompts;
    if (!InitializeSmoothData(m, prompts).Built) std::abort();
    state.Variables = SpecialPlotVariables(m);
    for (int f = 1; f <= 2; ++f) {
      std::string& text = m.FormulaTexts[static_cast<std::size_t>(f - 1)];
      text = f == 1 ? x : y;
      std::string bad;
      int code = 0;
      TokenizeFormula(f, text, bad, code, state, m.CompiledFormulas);
      if (code != 0) std::abort();
      state.formula_defined[static_cast<std::size_t>(f - 1)] = true;
    }
    EvaluateSpecialPlotSeries(m, state, series);
  }
};

void BM_SpecialPlotRedraw(benchmark::State& state) {
  SpecialPlot p("w*pqp*eff*s", "(pqp-1)/h");
  SpecialPlotDrawing d;
  d.Right = Width, d.Bottom = Height;
  d.FromLine = 1, d.ToLine = 60;
  d.XTitle = "w*pqp*eff*s", d.YTitle = "(pqp-1)/h";
  benchframe::MeasureFrames(state, false, [&](DrawingSurface& s) { DrawSpecialPlot(s, p.ps, p.m, p.series, d); });
}
BENCHMARK(BM_SpecialPlotRedraw)->UseManualTime()->Unit(benchmark::kMillisecond);

void Evaluation(benchmark::State& state, const char* x, const char* y) {
  SpecialPlot p(x, y);
  benchframe::MeasureAgainstFrameFloor(state, [&] {
    EvaluateSpecialPlotSeries(p.m, p.state, p.series);
    benchmark::DoNotOptimize(p.series.GridY);
  });
}
void BM_EvaluationOfAPlainPair(benchmark::State& state) { Evaluation(state, "w", "pqp"); }
void BM_EvaluationWithProducts(benchmark::State& state) { Evaluation(state, "w*pqp*eff*s", "(pqp-1)/h"); }
BENCHMARK(BM_EvaluationOfAPlainPair)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvaluationWithProducts)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
