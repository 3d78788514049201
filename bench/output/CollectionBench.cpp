// The picture collection on the interactive path, on the 60 x 60 grid built
// from the benchmark map, into a 1600 x 1000 image: the efficiency contour
// map (type 0) as the catalogue draws it, the same through the collection
// with polytropic and relative values (the two views and the pick grid on
// top), the views and the pick grid alone, and one pick of a mouse move.
// Each reports its time as a ratio to a floor measured in the same run (a
// picture's: the floor of its own picture; the views and the pick: the empty
// frame) and as a share of a display frame.
#include <benchmark/benchmark.h>

#include <QImage>

#include "../FrameTiming.h"
#include "../shaping/SixtyLines.h"
#include "diagrams/MapPictureCatalogue.h"
#include "model/BetaLimits.h"
#include "model/MapFilesLoad.h"
#include "model/MapViews.h"
#include "model/Prompts.h"
#include "model/SmoothGrid.h"
#include "model/SurgeLineOnGrid.h"
#include "output/core/PictureReadout.h"
#include "output/core/PlotFormLogic.h"
#include "output/core/PlotFormPictures.h"

using namespace cambrel;

namespace {

using benchframe::Height;
using benchframe::Width;

struct Collection {
  std::unique_ptr<MapModel> map = benchmaps::SixtyLines();
  MapModel& m = *map;
  TPlotState ps;
  GDIState gs;
  TAxisTexts texts;
  PlotFormSettings settings;
  PolytropicMemo memo;
  PictureDrawn drawn;
  QImage image{Width, Height, QImage::Format_RGB32};
  Collection() {
    m.BetaLineParabola = SetDefaultBetaLines(m, false);
    ScriptedPrompts prompts;
    if (!InitializeSmoothData(m, prompts).Built) std::abort();
    for (int i = 1; i <= 60; ++i) m.SurgeBeta[i] = 0.9f;
    SurgeLineFromGrid(m, 1, 60);
    if (!SeatReference(m, m.SpeedValues[30], 0.5)) std::abort();
    SetAxisTextsForMap(texts, m, false);
    m.PolytropicInput = true;
    m.RelativizedOutput = true;
    SetReferenceEfficiency(m);
    settings.ToLine = 60;
  }
  void Draw(DrawingSurface& s) {
    settings.initializePic = true;
    drawn = DrawPicture(s, CollectionTarget{m, ps, gs, texts, &memo}, settings, RectF{0, 0, Width, Height});
  }
  void DrawCollection() {
    benchframe::Frame(image, false, [&](DrawingSurface& s) { Draw(s); });
  }
};

void BM_EmptyFrame(benchmark::State& state) { benchframe::MeasureFloor(state); }
BENCHMARK(BM_EmptyFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ContourMapOfTheCatalogue(benchmark::State& state) {
  Collection c;
  MapPictureRequest r;
  r.Page = {0, 0, Width, Height};
  r.InitializePic = true;
  benchframe::MeasureFrames(state, false, [&](DrawingSurface& s) {
    GDIGraphics g{&s, c.ps, c.gs, c.m};
    DrawMapPicture(g, c.m, c.texts, r);
  });
}
BENCHMARK(BM_ContourMapOfTheCatalogue)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ContourMapOfTheCollection(benchmark::State& state) {
  Collection c;
  benchframe::MeasureFrames(state, false, [&](DrawingSurface& s) { c.Draw(s); });
}
BENCHMARK(BM_ContourMapOfTheCollection)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the collection adds to a redraw: both views (the polytropic grid of
// the drawing before) and the pick grid.
void BM_ViewsAndPickGrid(benchmark::State& state) {
  Collection c;
  c.DrawCollection();
  PickGrid& pick = c.drawn.Pick;
  benchframe::MeasureAgainstFrameFloor(state, [&] {
    PolytropicView polytropic(c.m, true, &c.memo);
    RelativizedView relative(polytropic.Map(), true, [&](bool rel) { SetAxisTextsForMap(c.texts, c.m, rel); });
    const MapModel& v = relative.Map();
    FillPickGrid(v, c.ps, 0, false, {&v.GridPressureRatio, &v.GridEfficiency, &v.GridSpecificWork}, pick);
    benchmark::DoNotOptimize(pick);
  });
}
BENCHMARK(BM_ViewsAndPickGrid)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PickMove(benchmark::State& state) {
  Collection c;
  c.DrawCollection();
  const int x = c.drawn.Pick.Screen.X[30][30], y = c.drawn.Pick.Screen.Y[30][30];
  int dx = 3;
  benchframe::MeasureAgainstFrameFloor(state, [&] {
    dx = -dx;
    const PickedValues p = PickMapValues(c.m, c.drawn.Pick, x + dx, y - 2);
    for (double v : {p.Value, p.Speed, p.Beta}) benchmark::DoNotOptimize(ReadoutNumber(v, '.'));
  });
}
BENCHMARK(BM_PickMove)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
