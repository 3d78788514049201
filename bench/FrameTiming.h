#pragma once
// What the benchmarks of the interactive path share: one frame into a
// 1600 x 1000 image through a painter and a surface, and the floor every
// frame pays (clearing an image that way), measured alternately with the
// work in the same run; a benchmark's time as a ratio to the floor's and as
// a share of a display frame.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <functional>

#include "FloorRatio.h"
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

// Runs `iteration` once per benchmark iteration, each followed by one floor
// frame into an image of its own (so a picture drawn over stays as it is).
// Counters: floor_us, ratio (the work's time over the floor's) and
// frame_share. Register the benchmark with UseManualTime.
template <typename Iteration>
void MeasureAgainstFrameFloor(benchmark::State& state, Iteration&& iteration) {
  QImage floorImage(Width, Height, QImage::Format_RGB32);
  cambrel::MeasureAgainstFloor(state, iteration,
                               [&] { Frame(floorImage, false, [](cambrel::DrawingSurface&) {}); });
  if (state.counters.count("ratio") != 0)
    state.counters["frame_share"] =
        state.counters["ratio"].value * state.counters["floor_us"].value * 1e-6 / FrameSeconds;
}

// Draws one frame per iteration and reports it against the floor.
inline void MeasureFrames(benchmark::State& state, bool antialias,
                          const std::function<void(cambrel::DrawingSurface&)>& draw) {
  QImage image(Width, Height, QImage::Format_RGB32);
  MeasureAgainstFrameFloor(state, [&] { Frame(image, antialias, draw); });
}

// The floor itself as a benchmark (its ratio near 1 shows the noise of the run).
inline void MeasureFloor(benchmark::State& state) {
  MeasureFrames(state, false, [](cambrel::DrawingSurface&) {});
}

}  // namespace benchframe
