#pragma once
// The floor of a picture: what it draws, recorded once on the recording
// surface, then painted straight onto a QPainter at the least cost that sets
// the same pixels as the Qt surface. Everything the layer decides at every
// frame is decided once here: the pens, fonts and texts are made, the marker
// images looked up, the lines of one pen gathered into one call (filled as
// rectangles where the layer fills them, sharp where it draws them sharp),
// and what is left is the painting itself. A picture measured against the
// floor of its own picture shows what the drawing layer and the picture's
// own computing cost on top of the painting.

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <vector>

#include "FloorRecording.h"
#include "drawing/core/DrawingSurface.h"

namespace cambrel {

class PictureFloor {
 public:
  // The floor of the recorded picture; antialias: the anti-aliased layer's
  // surface (QtSurface's flag).
  PictureFloor(const FloorRecording& picture, bool antialias);
  PictureFloor(PictureFloor&&) noexcept;
  PictureFloor& operator=(PictureFloor&&) noexcept;
  ~PictureFloor();

  // Paints onto a painter of an image of the recorded size, as a fresh
  // QtSurface would on that painter.
  void Paint(QPainter& painter) const;
  // The floor painted on a white image of the recorded size.
  QImage Image() const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Painter calls a paint makes (steps of one pen, one text, one image ...).
  std::size_t StepCount() const;

  struct Steps;

 private:
  int width_ = 0, height_ = 0;
  bool antialias_ = false;
  std::unique_ptr<Steps> steps_;
};

// Records what `draw` draws on an image of width x height and makes its floor.
PictureFloor FloorOf(int width, int height, bool antialias, const std::function<void(DrawingSurface&)>& draw);

// What the Qt surface draws: `draw` on a white image.
QImage PictureImage(int width, int height, bool antialias, const std::function<void(DrawingSurface&)>& draw);

// Pixels that differ between two images of one size, and the largest
// difference of a colour channel among them.
struct PixelDifference {
  int pixels = 0;
  int largest = 0;
};
PixelDifference ComparePixels(const QImage& a, const QImage& b);

}  // namespace cambrel
