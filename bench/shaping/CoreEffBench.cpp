// The core-stream efficiency window on the interactive path, 60 lines on 60
// beta lines, its pictures 1600 x 1000: a drop of the first backbone handle
// and a step of a curvature bar, each computing the core efficiency again and
// drawing the Contours page (the frame, both efficiencies' contours with up
// to three label passes a level, the backbone and its handles), and the Map
// page on the anti-aliased layer. Each reports its time as a ratio to the
// floor of the page it draws, measured in the same run, and as a share of a
// 16.7 ms display frame.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>

#include "../FrameTiming.h"
#include "SixtyLines.h"
#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/RecordingSurface.h"
#include "model/BetaLimits.h"
#include "model/Prompts.h"
#include "model/SmoothGrid.h"
#include "shaping/core/InnerEffMapLogic.h"

using namespace cambrel;

namespace {

using benchframe::Height;
using benchframe::Width;

struct Window {
  std::unique_ptr<MapModel> map = benchmaps::SixtyLines(60);
  MapModel& m = *map;
  ScriptedPrompts prompts;
  TPlotState ps;
  TAxisTexts texts;
  EditorPlotSettings settings;
  InnerEffMapLogic logic{m, prompts, ps, texts, settings};
  QImage contours{Width, Height, QImage::Format_RGB32};
  LabelMemory contourLabels;  // as the page's paint box keeps them
  RecordingSurface over;
  // What the window does after a command: the Contours page drawn when due.
  void DrawDue() {
    if (logic.Pictures.TakeDue().count(InnerEffMapLogic::ContoursPage))
      benchframe::Frame(
          contours, false, [&](DrawingSurface& s) { logic.DrawContourPage(s, Width, Height, TLogFont{}); }, true,
          &contourLabels);
  }
  Window() {
    m.BetaLineParabola = SetDefaultBetaLines(m, false);
    InitializeSmoothData(m, prompts);
    SetAxisTextsForMap(texts, m, false);
    logic.FormCreate();
    logic.FormActivate();
    DrawDue();
  }
  // The floor of the Contours page as it stands.
  PictureFloor ContoursFloor(benchmark::State& state) {
    return benchframe::FloorOfFrame(state, contours, false,
                                    [&](DrawingSurface& s) { logic.DrawContourPage(s, Width, Height, TLogFont{}); });
  }
};

void BM_Floor(benchmark::State& state) { benchframe::MeasureFloor(state); }
BENCHMARK(BM_Floor)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first handle picked and dropped 20 pixels higher or lower, by turns:
// the backbone through both handles, the core efficiency, the Contours page.
void BM_BackboneDrop(benchmark::State& state) {
  Window w;
  if (!w.m.SmoothDataPresent) state.SkipWithError("the grid was not built");
  int dy = -20;
  const PictureFloor floor = w.ContoursFloor(state);
  benchframe::MeasureAgainstPictureFloor(state, floor, [&] {
    const TPoint at = w.logic.p01;
    PictureTool& handles = *w.logic.Pictures.Tool(InnerEffMapLogic::ContoursPage);
    w.over.Clear();
    handles.Press({at}, w.over);
    if (!handles.Dragging()) state.SkipWithError("the handle was not picked");
    handles.Release({{at.x, at.y + dy}});
    w.DrawDue();
    dy = -dy;
  });
}
BENCHMARK(BM_BackboneDrop)->UseManualTime()->Unit(benchmark::kMillisecond);

// The upper curvature bar moved by one step, back and forth.
void BM_CurvatureBarStep(benchmark::State& state) {
  Window w;
  int position = 101;
  const PictureFloor floor = w.ContoursFloor(state);
  benchframe::MeasureAgainstPictureFloor(state, floor, [&] {
    w.logic.CurvatureBarChange(position, CurvatureBarMiddle);
    w.DrawDue();
    position = position == 101 ? 100 : 101;
  });
}
BENCHMARK(BM_CurvatureBarStep)->UseManualTime()->Unit(benchmark::kMillisecond);

// The peak-efficiency track bar of line 30 moved by one step, back and forth,
// with the Peak page drawn.
void BM_PeakTrackStep(benchmark::State& state) {
  Window w;
  w.m.CurrentSpeedLine = 30;
  QImage peak{Width, Height, QImage::Format_RGB32};
  const auto draw = [&](DrawingSurface& s) { w.logic.DrawPeakPage(s, Width, Height, TLogFont{}); };
  int position = 5;
  w.logic.PeakEffTrackBarChange(position);
  const PictureFloor floor = benchframe::FloorOfFrame(state, peak, false, draw);
  LabelMemory labels;  // as the page's paint box keeps them
  benchframe::MeasureAgainstPictureFloor(state, floor, [&] {
    position = position == 5 ? 6 : 5;
    w.logic.PeakEffTrackBarChange(position);
    if (w.logic.Pictures.TakeDue().count(InnerEffMapLogic::PeakPage))
      benchframe::Frame(peak, false, draw, true, &labels);
  });
  if (w.logic.PeakTrack != position) state.SkipWithError("the bar stopped short");
}
BENCHMARK(BM_PeakTrackStep)->UseManualTime()->Unit(benchmark::kMillisecond);

// The Map page: the pressure-ratio map with the core efficiency contours,
// anti-aliased.
void BM_MapPage(benchmark::State& state) {
  Window w;
  GDIState gdi;
  benchframe::MeasureFrames(state, true, [&](DrawingSurface& s) {
    GDIGraphics g{&s, w.ps, gdi, w.m};
    GDIClearPicture(g);
    w.logic.DrawMapPage(g, RectF{0, 0, static_cast<double>(Width), static_cast<double>(Height)});
  });
}
BENCHMARK(BM_MapPage)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
