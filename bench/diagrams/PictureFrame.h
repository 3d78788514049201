#pragma once
// One frame of a map picture on the interactive path: a 1600 x 1000 image
// cleared and painted through a painter and a surface. The floor is such a
// frame with nothing drawn, measured once per run; pictures report their time
// as a ratio to it and as a share of a 16.7 ms display frame.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <functional>

#include "drawing/qt/QtSurface.h"

namespace cambrel::bench {

inline constexpr int Width = 1600, Height = 1000;
inline constexpr double FrameSeconds = 1.0 / 60;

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

// Frames of `draw` for as long as the state asks, with the two counters.
inline void MeasureFrames(benchmark::State& state, bool antialias, const std::function<void(DrawingSurface&)>& draw) {
  QImage image(Width, Height, QImage::Format_RGB32);
  const double floor = FloorSeconds();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) Frame(image, antialias, draw);
  const double each =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / state.iterations();
  state.counters["floor_ratio"] = each / floor;
  state.counters["frame_share"] = each / FrameSeconds;
}

}  // namespace cambrel::bench
