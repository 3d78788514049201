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
#include "FloorPicture.h"

using namespace cambrel;

namespace {

constexpr int Width = 1600, Height = 1000;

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

// 60 speed lines of 60 points, curved like the lines of a compressor map.
std::unique_ptr<MapModel> SixtyBySixty() {
  auto m = NewMapModel();
  m->NumSpeedLines = 60;
  m->SymbolFillColor = 0x00FFFF;
  for (int i = 1; i <= 60; ++i) {
    const double n = 0.3 + 0.8 * i / 60;
    m->SpeedValues[i] = static_cast<float>(n);
    m->PointsPerSpeedLine[i] = 60;
    for (int k = 1; k <= 60; ++k) {
      const double f = (k - 1) / 59.0;
      m->MeasuredMassFlow[i][k] = static_cast<float>((20 * std::pow(n, 1.3) + 2) * (1 - 0.25 * f));
      m->MeasuredPressureRatio[i][k] =
          static_cast<float>(1 + 2.8 * std::pow(n, 2.2) * (1 - 0.55 * std::pow(1 - f, 2.5)));
    }
  }
  return m;
}

void DrawDiagram(DrawingSurface& s, TPlotState& ps, const MapModel& m) {
  TDiagramArgs a;
  a.XValues = &m.MeasuredMassFlow;
  a.YValues = &m.MeasuredPressureRatio;
  a.PointCount = m.PointsPerSpeedLine;
  a.LineValues = m.SpeedValues;
  a.FirstLine = 1, a.LastLine = 60;
  a.Title1 = "Sixty speed lines";
  a.XTitle = "Corrected Flow";
  a.YTitle = "Press Ratio";
  a.Right = Width, a.Bottom = Height;
  a.SymbolKind = 101;
  a.LabelMode = LabelsAuto;
  a.GridMode = 2;
  Diagram(s, ps, m, a);
}

void PaintDiagram(QImage& image, const MapModel& m) {
  image.fill(Qt::white);
  QPainter painter(&image);
  {
    QtSurface surface(painter);
    TPlotState ps;
    DrawDiagram(surface, ps, m);
  }
  painter.end();
  benchmark::DoNotOptimize(image.bits());
}

// The same curves, markers, grid lines and texts straight onto the painter.
FloorPicture DiagramFloor(QImage& image, const MapModel& m) {
  return FloorPicture(image, false, [&](DrawingSurface& s) {
    TPlotState ps;
    DrawDiagram(s, ps, m);
  });
}

void PaintFloor(QImage& image, const FloorPicture& floor) {
  image.fill(Qt::white);
  QPainter painter(&image);
  floor.Paint(painter);
  painter.end();
  benchmark::DoNotOptimize(image.bits());
}

// Reports its time over that of BM_CanvasFloor's drawing, measured alongside.
void BM_DiagramIntoImage(benchmark::State& state) {
  const auto m = SixtyBySixty();
  QImage image(Width, Height, QImage::Format_RGB32);
  const FloorPicture floor = DiagramFloor(image, *m);
  MeasureAgainstFloor(state, [&] { PaintDiagram(image, *m); }, [&] { PaintFloor(image, floor); });
}
BENCHMARK(BM_DiagramIntoImage)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CanvasFloor(benchmark::State& state) {
  const auto m = SixtyBySixty();
  QImage image(Width, Height, QImage::Format_RGB32);
  const FloorPicture floor = DiagramFloor(image, *m);
  for (auto _ : state) PaintFloor(image, floor);
  state.counters["pens"] = static_cast<double>(floor.PenCount());
  state.counters["markers"] = static_cast<double>(floor.MarkerCount());
}
BENCHMARK(BM_CanvasFloor)->Unit(benchmark::kMillisecond);

void BM_DiagramOntoRecordingSurface(benchmark::State& state) {
  const auto m = SixtyBySixty();
  RecordingSurface surface;
  for (auto _ : state) {
    surface.Clear();
    TPlotState ps;
    DrawDiagram(surface, ps, *m);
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
    QImage image(Width, Height, QImage::Format_RGB32);
    PaintDiagram(image, *m);
    image.save(dir + "/diagram.png");
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
