// The anti-aliased diagram on the interactive path: 60 lines of 60 points as
// cardinal-spline curves with labels, axes and a coarse grid, into a
// 1600 x 1000 image. A display frame lasts 16.7 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "drawing/core/GDIDiagram.h"
#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/RecordingSurface.h"
#include "drawing/qt/QtSurface.h"
#include "FloorPicture.h"
#include "model/MapModel.h"

using namespace cambrel;

namespace {

constexpr int Width = 1600, Height = 1000;

struct Map {
  TMapMatrix x{}, y{};
  NumberofPoints n{};
  Parameter_Values values{};
  Map() {
    for (int i = 1; i <= 60; ++i) {
      n[i] = 60;
      values[i] = static_cast<float>(0.3 + 0.0125 * i);
      for (int k = 1; k <= 60; ++k) {
        const double s = values[i];
        x[i][k] = static_cast<float>(s * (20 + 0.3 * k));
        y[i][k] = static_cast<float>(1 + 3 * s * s * (1.3 - k * k / 4000.0) + 0.02 * std::sin(k * 0.3));
      }
    }
  }
};

void Draw(DrawingSurface& s, const Map& m, std::uint16_t symbolKind, std::uint16_t gridMode) {
  TPlotState ps;
  TGDIState gs;
  TPictureSettings pictures;
  pictures.SymbolFillColor = 0x00FFFF;
  GDIGraphics g{&s, ps, gs, pictures};
  GDIClearPicture(g);
  TGDIDiagramArgs a;
  a.XValues = &m.x, a.YValues = &m.y, a.PointCount = m.n, a.LineValues = m.values;
  a.FirstLine = 1, a.LastLine = 60;
  a.XMargin = a.YMargin = 0.02;
  a.Title1 = "Compressor map", a.Title2 = "60 speed lines";
  a.XTitle = "Corrected Flow", a.YTitle = "Pressure Ratio";
  a.Right = Width, a.Bottom = Height - 40;
  a.LineColor = 0xFF0000, a.SymbolKind = symbolKind, a.LabelMode = 2, a.GridMode = gridMode;
  GDIDiagram(g, a);
}

void PaintDiagram(QImage& image, const Map& m, std::uint16_t symbolKind, std::uint16_t gridMode) {
  QPainter painter(&image);
  {
    QtSurface surface(painter);
    Draw(surface, m, symbolKind, gridMode);
  }
  painter.end();
  benchmark::DoNotOptimize(image.bits());
}

// The same curves, markers, grid lines and texts straight onto the painter,
// anti-aliased.
FloorPicture DiagramFloor(QImage& image, const Map& m, std::uint16_t symbolKind, std::uint16_t gridMode) {
  return FloorPicture(image, true, [&](DrawingSurface& s) { Draw(s, m, symbolKind, gridMode); });
}

void PaintFloor(QImage& image, const FloorPicture& floor) {
  image.fill(Qt::white);
  QPainter painter(&image);
  floor.Paint(painter);
  painter.end();
  benchmark::DoNotOptimize(image.bits());
}

// Reports its time over that of BM_AntialiasedFloor's drawing of the same
// arguments, measured alongside.
void BM_GDIDiagramIntoImage(benchmark::State& state) {
  const Map m;
  const auto symbolKind = static_cast<std::uint16_t>(state.range(0));
  const auto gridMode = static_cast<std::uint16_t>(state.range(1));
  QImage image(Width, Height, QImage::Format_RGB32);
  const FloorPicture floor = DiagramFloor(image, m, symbolKind, gridMode);
  MeasureAgainstFloor(state, [&] { PaintDiagram(image, m, symbolKind, gridMode); },
                      [&] { PaintFloor(image, floor); });
}
// Curves and labels on a coarse grid; the same with a marker at every point
// on the fine grid.
BENCHMARK(BM_GDIDiagramIntoImage)->Args({0, 1})->Args({101, 2})->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AntialiasedFloor(benchmark::State& state) {
  const Map m;
  QImage image(Width, Height, QImage::Format_RGB32);
  const FloorPicture floor = DiagramFloor(image, m, static_cast<std::uint16_t>(state.range(0)),
                                          static_cast<std::uint16_t>(state.range(1)));
  for (auto _ : state) PaintFloor(image, floor);
  state.counters["pens"] = static_cast<double>(floor.PenCount());
  state.counters["markers"] = static_cast<double>(floor.MarkerCount());
}
BENCHMARK(BM_AntialiasedFloor)->Args({0, 1})->Args({101, 2})->Unit(benchmark::kMillisecond);

void BM_GDIDiagramOntoRecordingSurface(benchmark::State& state) {
  const Map m;
  RecordingSurface surface;
  for (auto _ : state) {
    surface.Clear();
    Draw(surface, m, 0, 1);
    benchmark::DoNotOptimize(surface.Size());
  }
}
BENCHMARK(BM_GDIDiagramOntoRecordingSurface)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);  // fonts need it
  // CAMBREL_BENCH_PNG=dir: the pictures as PNG files, to compare builds.
  if (const QString dir = qEnvironmentVariable("CAMBREL_BENCH_PNG"); !dir.isEmpty()) {
    const Map m;
    QImage image(Width, Height, QImage::Format_RGB32);
    PaintDiagram(image, m, 0, 1);
    image.save(dir + "/gdi-curves.png");
    PaintDiagram(image, m, 101, 2);
    image.save(dir + "/gdi-markers-fine-grid.png");
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
