// The mass-flow window on the interactive path, 60 lines on 60 beta lines,
// into a 1600 x 1000 image: a smoothing click (fit, apply, the deviations
// refreshed, the map page redrawn) and a step of the speed track bar (the
// shift previewed, the flow over speed redrawn, the speed value restored).
// Each reports its time as a ratio to a floor measured in the same run and as
// a share of a 16.7 ms display frame.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>

#include "../FrameTiming.h"
#include "SixtyLines.h"
#include "model/Prompts.h"
#include "shaping/core/BetaLimits.h"
#include "shaping/core/MassFlowDefLogic.h"
#include "shaping/core/PolynomialSmoothing.h"

using namespace cambrel;

namespace {

using benchframe::Height;
using benchframe::Width;

class NoWindows : public WindowRunner {
 public:
  int ShowModal(FormId, Placement) override { return 0; }
  bool IsShowing(FormId) const override { return false; }
};

struct Window {
  std::unique_ptr<MapModel> map = benchmaps::SixtyLines(MaxFitBetaLines);
  MapModel& m = *map;
  ScriptedPrompts prompts;
  NoWindows windows;
  TPlotState ps;
  TAxisTexts texts;
  MassFlowDefLogic logic{m, prompts, windows, ps, texts};
  QImage image{Width, Height, QImage::Format_RGB32};
  MassFlowDefLogic::PageDrawer draw = [this](int page) {
    benchframe::Frame(image, false, [&](DrawingSurface& s) {
      if (page == 1) logic.DrawMapPicture(s, Width, Height, TLogFont{});
      if (page == 2) logic.DrawFlowPicture(s, Width, Height, TLogFont{});
    });
  };
  Window() {
    m.BetaLineParabola = SetDefaultBetaLines(m, false);
    logic.FormCreate();
    m.CurrentSpeedLine = 30;
    m.SwitchingSmoothWindows = true;
    logic.FormActivate(draw);
  }
};

void BM_Floor(benchmark::State& state) { benchframe::MeasureFloor(state); }
BENCHMARK(BM_Floor)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Polynom of Order" with the deviations table shown; the line is put back
// (without a redraw) before the next click.
void BM_SmoothClick(benchmark::State& state) {
  Window w;
  if (w.logic.Tag != 0) state.SkipWithError("the grid was not built");
  w.logic.Editor.EnterWorkingMode();
  w.logic.Editor.DeviationsBtnClick(w.draw);
  benchframe::MeasureAgainstFrameFloor(state, [&] {
    w.logic.Editor.SmoothBtnClick(w.draw);
    UndoSmoothing(w.m, w.m.CurrentSpeedLine, SmoothedQuantity::Flow);
  });
  if (!w.prompts.Texts().empty()) state.SkipWithError(w.prompts.Texts().front().c_str());
}
BENCHMARK(BM_SmoothClick)->UseManualTime()->Unit(benchmark::kMillisecond);

// The speed track bar moved by one step on page 2, back and forth.
void BM_SpeedTrackStep(benchmark::State& state) {
  Window w;
  w.logic.ActivePage = 2;
  w.logic.TabSetClick(w.draw);
  int position = 10;
  benchframe::MeasureAgainstFrameFloor(state, [&] {
    w.logic.SpeedTrackBarChange(position, w.draw);
    position = position == 10 ? 11 : 10;
  });
}
BENCHMARK(BM_SpeedTrackStep)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
