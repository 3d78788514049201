// The drawing of one frame on the interactive path, into a 1600 x 1000 image
// and onto the recording surface: two axes and 60 dashed curves of 60
// segments; and a whole diagram of 60 speed lines of 60 points with splines,
// symbols, labels and the fine grid. A display frame lasts 16.7 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>

#include "drawing/core/Axes.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/Lines.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/RecordingSurface.h"
#include "drawing/core/Symbols.h"
#include "drawing/qt/QtSurface.h"
#include "../FrameTiming.h"
#include "BenchDiagrams.h"

using namespace cambrel;

namespace {

using benchframe::Height;
using benchframe::Width;

void DrawFrame(DrawingSurface& s, TPlotState& ps) {
  SetPenScale(ps, Width, 0);
  ps.Xorigin = 176, ps.Xpixels = 1354, ps.Yorigin = 900, ps.Ypixels = 800;
  ps.PageWidth = Width, ps.PageHeight = Height;
  ps.FontHeightBase = ps.FontHeightNormal = 27, ps.FontHeightLarge = 32, ps.FontHeightSmaller = 19;
  ps.DashLength = 0.015 * ps.Xpixels, ps.DashGap = ps.DashLength / 2;
  const TLogFont font;
  YAxis(s, ps, font, false, 0, Width, ps.Xorigin, ps.Yorigin, ps.Ypixels, 0, 3.2, "Pressure Ratio");
  XAxis(s, ps, font, false, 0, Height, ps.Xorigin, ps.Xpixels, ps.Yorigin, 0, 50000, "Flow #\xA7red#");
  PlotPenWidth(s, ps, ps.CurveLineWidth * ps.PenScale);
  for (int line = 1; line <= 60; ++line) {
    PlotPenColor(s, ps, static_cast<TColor>(line * 0x030507));
    double px = ps.Xorigin + ToPixelX(ps, 0), py = ps.Yorigin - ToPixelY(ps, 1 + line * 0.035);
    for (int k = 1; k <= 60; ++k) {
      const double x = k * 50000.0 / 60, y = 1 + line * 0.035 + 0.6 * std::sin(k * 0.1 + line * 0.05);
      double nx = ps.Xorigin + ToPixelX(ps, x), ny = ps.Yorigin - ToPixelY(ps, y);
      double ax = px, ay = py, bx = nx, by = ny;
      if (ClipToPlotArea(ps, ax, ay, bx, by)) DashLine(s, ps, ps.DashLength, 0, ps.DashGap, ax, ay, bx, by);
      px = nx, py = ny;
    }
  }
}

void BM_FrameIntoImage(benchmark::State& state) {
  QImage image(Width, Height, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    {
      QtSurface surface(painter);
      TPlotState ps;
      DrawFrame(surface, ps);
    }
    painter.end();
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_FrameIntoImage)->Unit(benchmark::kMillisecond);

void BM_FrameOntoRecordingSurface(benchmark::State& state) {
  RecordingSurface surface;
  surface.Reserve(40000, 1000);
  for (auto _ : state) {
    surface.Clear();
    TPlotState ps;
    DrawFrame(surface, ps);
    benchmark::DoNotOptimize(surface.Size());
  }
}
BENCHMARK(BM_FrameOntoRecordingSurface)->Unit(benchmark::kMillisecond);

void BM_FrameIntoDisplayList(benchmark::State& state) {
  RecordingSurface unused;
  for (auto _ : state) {
    TPlotState ps;
    ps.RecordPlotCommands = true;
    DrawFrame(unused, ps);
    benchmark::DoNotOptimize(ps.PlotCommandList.size());
  }
}
BENCHMARK(BM_FrameIntoDisplayList)->Unit(benchmark::kMillisecond);

using benchdiagrams::DrawDiagram;
using benchdiagrams::SixtyBySixty;

// (Its labels placed while its plot state lives; `memory`, where given,
// keeps their places for the next drawing.)
void DrawSixtyBySixty(DrawingSurface& s, const MapModel& m, LabelMemory* memory = nullptr) {
  TPlotState ps;
  const PictureLabelScope labels(s, memory);
  DrawDiagram(s, ps, m);
}

// The dashed curves against the floor of their own frame.
void BM_FrameIntoImageAgainstItsFloor(benchmark::State& state) {
  benchframe::MeasureFrames(state, false, [](DrawingSurface& s) {
    TPlotState ps;
    DrawFrame(s, ps);
  });
}
BENCHMARK(BM_FrameIntoImageAgainstItsFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

// Reports its time over that of its floor's painting, measured alongside.
void BM_DiagramIntoImage(benchmark::State& state) {
  const auto m = SixtyBySixty();
  benchframe::MeasureFrames(state, false, [&](DrawingSurface& s) { DrawSixtyBySixty(s, *m); });
}
BENCHMARK(BM_DiagramIntoImage)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same drawn again after each step of an edit that moves a point in
// the middle of a speed line up and down (about 5 pixels at most), as a
// window redraws it: its labels stay where they still may stand.
void BM_DiagramStepByStep(benchmark::State& state) {
  const auto m = SixtyBySixty();
  float& moved = m->MeasuredPressureRatio[30][30];
  const float start = moved;
  benchframe::MeasureStepFrames(
      state, false, [&](int step) { moved = start + 0.008F * static_cast<float>(benchframe::StepOffset(step)); },
      [&](DrawingSurface& s, LabelMemory& memory) { DrawSixtyBySixty(s, *m, &memory); });
}
BENCHMARK(BM_DiagramStepByStep)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor alone, with the painter calls it makes.
void BM_CanvasFloor(benchmark::State& state) {
  const auto m = SixtyBySixty();
  QImage image(Width, Height, QImage::Format_RGB32);
  const PictureFloor floor = FloorOf(Width, Height, false, [&](DrawingSurface& s) { DrawSixtyBySixty(s, *m); });
  for (auto _ : state) benchframe::FloorFrame(image, floor);
  state.counters["steps"] = static_cast<double>(floor.StepCount());
}
BENCHMARK(BM_CanvasFloor)->Unit(benchmark::kMillisecond);

void BM_DiagramOntoRecordingSurface(benchmark::State& state) {
  const auto m = SixtyBySixty();
  RecordingSurface surface;
  for (auto _ : state) {
    surface.Clear();
    DrawSixtyBySixty(surface, *m);
    benchmark::DoNotOptimize(surface.Size());
  }
}
BENCHMARK(BM_DiagramOntoRecordingSurface)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);  // fonts need it
  // CAMBREL_BENCH_PNG=dir: the pictures as PNG files, to compare builds.
  if (const QString dir = qEnvironmentVariable("CAMBREL_BENCH_PNG"); !dir.isEmpty()) {
    const auto m = SixtyBySixty();
    RenderImage(Width, Height, [&](DrawingSurface& s) { DrawSixtyBySixty(s, *m); }).save(dir + "/diagram.png");
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
