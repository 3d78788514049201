#pragma once
// What the benchmarks of the interactive path share: one frame into a
// 1600 x 1000 image through a painter and a surface, measured alternately in
// the same run with the floor of its own picture (the picture recorded once
// and painted straight onto QPainter, floor/PictureFloor.h) and with the
// empty frame (clearing the image that way, what every frame pays); a
// benchmark's time as a ratio to its picture's floor and as a share of a
// display frame.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <vector>

#include "FloorRatio.h"
#include "drawing/core/LabelEngine.h"
#include "drawing/qt/QtSurface.h"
#include "floor/PictureFloor.h"

namespace benchframe {

constexpr int Width = 1600, Height = 1000;
constexpr double FrameSeconds = 1.0 / 60;

// The frames are not inlined, so that a profile shows each on its own.

// One frame into the image: cleared white unless drawn over, then `draw`.
// With `labels`, the image is a window's paint box: from its second drawing
// on (at its one size), its labels stay where they still may stand.
[[gnu::noinline]] inline void Frame(QImage& image, bool antialias, const std::function<void(cambrel::DrawingSurface&)>& draw,
                  bool clear = true, cambrel::LabelMemory* labels = nullptr) {
  if (clear) image.fill(Qt::white);
  QPainter painter(&image);
  {
    cambrel::QtSurface surface(painter, antialias);
    const cambrel::PictureLabelScope scope(surface, labels);
    draw(surface);
  }
  if (labels) labels->Recall(true);
  painter.end();
  benchmark::DoNotOptimize(image.bits());
}

// The floor's frame: the image cleared white, the floor painted.
[[gnu::noinline]] inline void FloorFrame(QImage& image, const cambrel::PictureFloor& floor) {
  image.fill(Qt::white);
  QPainter painter(&image);
  floor.Paint(painter);
  painter.end();
  benchmark::DoNotOptimize(image.bits());
}

[[gnu::noinline]] inline void EmptyFrame(QImage& image) {
  image.fill(Qt::white);
  QPainter painter(&image);
  { cambrel::QtSurface surface(painter); }
  painter.end();
  benchmark::DoNotOptimize(image.bits());
}

inline void SetFrameShare(benchmark::State& state) {
  if (state.counters.count("ratio") != 0)
    state.counters["frame_share"] =
        state.counters["ratio"].value * state.counters["floor_us"].value * 1e-6 / FrameSeconds;
}

// Runs `iteration` once per benchmark iteration, each followed by one frame
// of each picture's floor and one empty frame, each into an image of its
// own (so a picture drawn over stays as it is). An iteration that draws
// several pictures (a window's page) is measured against the sum of their
// floors. Counters: floor_us, ratio (the work's time over the floor's),
// frame_share, empty_us. Register the benchmark with UseManualTime.
template <typename Iteration>
void MeasureAgainstPictureFloors(benchmark::State& state, const std::vector<const cambrel::PictureFloor*>& floors,
                                 Iteration&& iteration) {
  std::vector<QImage> floorImages;
  for (const cambrel::PictureFloor* floor : floors)
    floorImages.emplace_back(floor->Width(), floor->Height(), QImage::Format_RGB32);
  QImage emptyImage(Width, Height, QImage::Format_RGB32);
  double workSeconds = 0, floorSeconds = 0, emptySeconds = 0;
  for (auto _ : state) {
    const double t = cambrel::SecondsOf(iteration);
    state.SetIterationTime(t);
    workSeconds += t;
    floorSeconds += cambrel::SecondsOf([&] {
      for (std::size_t k = 0; k < floors.size(); ++k) FloorFrame(floorImages[k], *floors[k]);
    });
    emptySeconds += cambrel::SecondsOf([&] { EmptyFrame(emptyImage); });
  }
  if (floorSeconds <= 0) return;
  const double n = static_cast<double>(state.iterations());
  state.counters["floor_us"] = 1e6 * floorSeconds / n;
  state.counters["ratio"] = workSeconds / floorSeconds;
  state.counters["empty_us"] = 1e6 * emptySeconds / n;
  SetFrameShare(state);
}

template <typename Iteration>
void MeasureAgainstPictureFloor(benchmark::State& state, const cambrel::PictureFloor& floor, Iteration&& iteration) {
  MeasureAgainstPictureFloors(state, {&floor}, iteration);
}

// The floor of the picture `draw` draws into `image`: drawn once, recorded,
// drawn again (so that what a redraw keeps, such as ranges or remembered
// values, is kept when it is recorded) and compared: the counter floor_px
// adds the pixels of the floor that differ from the picture (0 when the
// floor paints what the picture paints).
inline cambrel::PictureFloor FloorOfFrame(benchmark::State& state, QImage& image, bool antialias,
                                          const std::function<void(cambrel::DrawingSurface&)>& draw) {
  Frame(image, antialias, draw);
  cambrel::PictureFloor floor = cambrel::FloorOf(image.width(), image.height(), antialias, draw);
  Frame(image, antialias, draw);
  state.counters["floor_px"] += cambrel::ComparePixels(floor.Image(), image).pixels;
  return floor;
}

// Draws one frame per iteration and reports it against the floor of its own
// picture.
inline void MeasureFrames(benchmark::State& state, bool antialias,
                          const std::function<void(cambrel::DrawingSurface&)>& draw) {
  QImage image(Width, Height, QImage::Format_RGB32);
  const cambrel::PictureFloor floor = FloorOfFrame(state, image, antialias, draw);
  MeasureAgainstPictureFloor(state, floor, [&] { Frame(image, antialias, draw); });
}

// A picture drawn again after each step of an edit, as a window's picture
// is (its labels kept where they still may stand): `move` makes step k of
// the edit (0: where it starts), and `draw` draws the picture, its labels
// placed by a scope opened with the memory it is given. Reported against
// the floor of the picture where the edit starts (the steps' pixels differ
// from it by what the edit moves).
inline void MeasureStepFrames(benchmark::State& state, bool antialias, const std::function<void(int)>& move,
                              const std::function<void(cambrel::DrawingSurface&, cambrel::LabelMemory&)>& draw) {
  QImage image(Width, Height, QImage::Format_RGB32);
  cambrel::LabelMemory memory;
  const std::function<void(cambrel::DrawingSurface&)> frame = [&](cambrel::DrawingSurface& s) { draw(s, memory); };
  move(0);
  const cambrel::PictureFloor floor = FloorOfFrame(state, image, antialias, frame);
  memory.Recall(true);
  int step = 0;
  MeasureAgainstPictureFloor(state, floor, [&] {
    move(++step);
    Frame(image, antialias, frame);
  });
  move(0);
}

// The steps of an edit to and fro: -2 .. 2 units of the thing moved.
inline int StepOffset(int step) {
  constexpr int Offsets[] = {0, 1, 2, 1, 0, -1, -2, -1};
  return Offsets[step % 8];
}

// Work without a picture of its own (a grid build, a pick, drag feedback
// drawn over a picture) against the empty frame: floor_us is the empty
// frame's time here. Counters as above; register with UseManualTime.
template <typename Iteration>
void MeasureAgainstFrameFloor(benchmark::State& state, Iteration&& iteration) {
  QImage floorImage(Width, Height, QImage::Format_RGB32);
  cambrel::MeasureAgainstFloor(state, iteration, [&] { EmptyFrame(floorImage); });
  SetFrameShare(state);
}

// The empty frame itself as a benchmark (its ratio near 1 shows the noise of
// the run).
inline void MeasureFloor(benchmark::State& state) {
  QImage image(Width, Height, QImage::Format_RGB32);
  MeasureAgainstFrameFloor(state, [&] { EmptyFrame(image); });
}

}  // namespace benchframe
