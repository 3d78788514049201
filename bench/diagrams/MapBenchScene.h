#pragma once
// What the benchmarks of the map pictures share: a 60 x 60 map, one frame
// into a 1600 x 1000 image, and the floor every frame pays (clearing the
// image through a painter and a surface) measured in the same run, so that
// each picture reports its time as a ratio to that floor and as a share of a
// 16.7 ms display frame.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

#include "diagrams/ContourFamilies.h"
#include "drawing/qt/QtSurface.h"
#include "model/GasModel.h"
#include "model/Thermodynamics.h"

namespace cambrel::bench {

constexpr int Width = 1600, Height = 1000;
constexpr double FrameSeconds = 1.0 / 60;

// 60 speed lines of 60 points between straight limit lines, an efficiency
// island and the surge line on beta 0.95; the measured points on the grid and
// 60 cycle points between the lines.
struct Scene {
  std::unique_ptr<MapModel> m = NewMapModel();
  Parameter_Values surgeX{}, surgeY{};
  TContourArgs args;
  TPlotState ps;
  Scene() {
    SetDefaultGasModel(*m);
    m->NumSpeedLines = 60;
    m->NumBetaLines = 60;
    m->SurgeLineGiven = true;
    m->BetaLineParabola = {0, 0.1, 0.5, 0, 0.16, 0.6};
    m->CyclePointCount = 60;
    m->CycleDataPresent = true;
    m->CurrentSpeedLine = 30;
    for (int i = 1; i <= 60; ++i) {
      const double n = 0.4 + 0.7 * i / 60;
      m->GridSpeedValues[i] = static_cast<float>(n);
      m->GridPointsPerLine[i] = 60;
      for (int k = 1; k <= 60; ++k) {
        const double beta = (k - 1) / 59.0, w = 20 * n * (1 - 0.12 * beta);
        const double pr = 0.1 * w + 0.5 + beta * (0.06 * w + 0.1);
        const double eff = 0.876 - 0.0015 * (w - 15) * (w - 15) - 0.08 * (pr - 2.5) * (pr - 2.5);
        m->GridMassFlow[i][k] = static_cast<float>(w);
        m->GridPressureRatio[i][k] = static_cast<float>(pr);
        m->GridEfficiency[i][k] = static_cast<float>(eff);
        m->GridSpecificWork[i][k] = static_cast<float>(WorkFromPressureRatio(*m, pr, eff));
        m->MeasuredMassFlow[i][k] = m->GridMassFlow[i][k];
        m->MeasuredPressureRatio[i][k] = m->GridPressureRatio[i][k];
        m->MeasuredSpecificWork[i][k] = m->GridSpecificWork[i][k];
      }
      m->SpeedValues[i] = m->GridSpeedValues[i];
      m->PointsPerSpeedLine[i] = 60;
      const double cycleSpeed = n - 0.35 / 60, cycleBeta = 0.2 + 0.6 * i / 60;
      const double cw = 20 * cycleSpeed * (1 - 0.12 * cycleBeta);
      const double cpr = 0.1 * cw + 0.5 + cycleBeta * (0.06 * cw + 0.1);
      m->CycleSpeed[i] = static_cast<float>(cycleSpeed);
      m->CycleMassFlow[i] = static_cast<float>(cw);
      m->CyclePressureRatio[i] = static_cast<float>(cpr);
      m->CycleEfficiency[i] = static_cast<float>(0.876 - 0.0015 * (cw - 15) * (cw - 15));
      m->CycleBeta[i] = static_cast<float>(cycleBeta);
      m->CyclePointNames[i] = "OP" + std::to_string(i);
      const double w = 20 * n * (1 - 0.12 * 0.95);
      surgeX[i] = static_cast<float>(w);
      surgeY[i] = static_cast<float>(0.1 * w + 0.5 + 0.95 * (0.06 * w + 0.1));
    }
    args.X = &m->GridMassFlow, args.Y = &m->GridPressureRatio;
    args.PointCount = m->GridPointsPerLine;
    args.NumLines = 60, args.NumPoints = 60;
    args.Speed = &m->GridSpeedValues;
    args.CurveX = &surgeX, args.CurveY = &surgeY, args.CurvePointCount = 60;
    ps.Xorigin = 176, ps.Xpixels = 1354, ps.Yorigin = 900, ps.Ypixels = 800;
    ps.LowestX = 4, ps.ScaleX = 1354 / 24.0;
    ps.LowestY = 1, ps.ScaleY = 800 / 3.5;
    ps.DashLength = 0.015 * ps.Xpixels, ps.DashGap = ps.DashLength / 2;
    ps.FontHeightSmallest = 16;
  }
};

// One frame into the image: the painter and surface, then `draw`.
inline void Frame(QImage& image, bool antialias, const std::function<void(DrawingSurface&)>& draw) {
  image.fill(Qt::white);
  QPainter painter(&image);
  {
    QtSurface surface(painter, antialias);
    draw(surface);
  }
  painter.end();
  benchmark::DoNotOptimize(image.bits());
}

inline double FloorSeconds() {
  static const double floor = [] {
    QImage image(Width, Height, QImage::Format_RGB32);
    constexpr int runs = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < runs; ++k) Frame(image, false, [](DrawingSurface&) {});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
  }();
  return floor;
}

inline void Measure(benchmark::State& state, bool antialias, const std::function<void(DrawingSurface&, Scene&)>& draw) {
  Scene scene;
  QImage image(Width, Height, QImage::Format_RGB32);
  const double floor = FloorSeconds();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) Frame(image, antialias, [&](DrawingSurface& s) { draw(s, scene); });
  const double each =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / state.iterations();
  state.counters["floor_ratio"] = each / floor;
  state.counters["frame_share"] = each / FrameSeconds;
}

}  // namespace cambrel::bench
