#pragma once
// Timing of pictures on the interactive path, into a 1600 x 1000 image: one
// frame is a painter and a surface on the cleared image, then the drawing.
// Each benchmark reports its time as a ratio to a floor measured in the same
// run (the empty frame, what every frame pays) and as a share of a 16.7 ms
// display frame.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <functional>

#include "drawing/qt/QtSurface.h"

namespace cambrel::bench {

inline constexpr int FrameWidth = 1600, FrameHeight = 1000;
inline constexpr double FrameSeconds = 1.0 / 60;

inline void PaintFrame(QImage& image, bool antialias, const std::function<void(DrawingSurface&)>& draw) {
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
    QImage image(FrameWidth, FrameHeight, QImage::Format_RGB32);
    constexpr int runs = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < runs; ++k) PaintFrame(image, false, [](DrawingSurface&) {});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
  }();
  return floor;
}

// Runs `draw` once per iteration and sets the counters floor_ratio and
// frame_share.
inline void MeasureFrames(benchmark::State& state, bool antialias, const std::function<void(DrawingSurface&)>& draw) {
  QImage image(FrameWidth, FrameHeight, QImage::Format_RGB32);
  const double floor = FloorSeconds();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) PaintFrame(image, antialias, draw);
  const double each =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / state.iterations();
  state.counters["floor_ratio"] = each / floor;
  state.counters["frame_share"] = each / FrameSeconds;
}

}  // namespace cambrel::bench
