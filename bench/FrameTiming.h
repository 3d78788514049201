#pragma once
// What the benchmarks of the interactive path share: one frame into a
// 1600 x 1000 image through a painter and a surface, and the floor every
// frame pays (clearing the image that way), measured once per run; a
// benchmark's time as ratios to both.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <functional>

#include "drawing/qt/QtSurface.h"

namespace benchframe {

constexpr int Width = 1600, Height = 1000;
constexpr double FrameSeconds = 1.0 / 60;

// One frame into the image: cleared white unless drawn over, then `draw`.
inline void Frame(QImage& image, bool antialias, const std::function<void(cambrel::DrawingSurface&)>& draw,
                  bool clear = true) {
  if (clear) image.fill(Qt::white);
  QPainter painter(&image);
  {
    cambrel::QtSurface surface(painter, antialias);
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
    for (int k = 0; k < runs; ++k) Frame(image, false, [](cambrel::DrawingSurface&) {});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
  }();
  return floor;
}

// Sets the counters floor_ratio (the time per iteration since start over the
// floor's) and frame_share (over a display frame's).
inline void ReportAgainstFloor(benchmark::State& state, std::chrono::steady_clock::time_point start) {
  const double each =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / state.iterations();
  state.counters["floor_ratio"] = each / FloorSeconds();
  state.counters["frame_share"] = each / FrameSeconds;
}

// Draws one frame per iteration and reports it against the floor.
inline void MeasureFrames(benchmark::State& state, bool antialias,
                          const std::function<void(cambrel::DrawingSurface&)>& draw) {
  QImage image(Width, Height, QImage::Format_RGB32);
  FloorSeconds();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) Frame(image, antialias, draw);
  ReportAgainstFloor(state, start);
}

// The floor itself as a benchmark: clearing the image through painter and surface.
inline void MeasureFloor(benchmark::State& state) {
  MeasureFrames(state, false, [](cambrel::DrawingSurface&) {});
}

}  // namespace benchframe
