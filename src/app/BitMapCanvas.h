#pragma once
// The digitizer's picture with the marks on it. The picture is copied into a
// backing image and the marks are drawn onto that copy through the drawing
// surface; feedback (a dragged marker, blinking) is drawn over it in the
// not-XOR pen mode between two full redraws. One widget pixel is one pixel of
// the picture. Its mouse goes to the tool of the window's mode through the
// kit's PictureMouseRoute, which draws the tool's feedback by DrawFeedback.

#include <QImage>
#include <QWidget>
#include <functional>

#include "drawing/core/DrawingSurface.h"

namespace cambrel {

class BitMapCanvas : public QWidget {
 public:
  using Marks = std::function<void(DrawingSurface&)>;

  explicit BitMapCanvas(QWidget* parent = nullptr);

  // A picture the size of the canvas; without one the canvas is white.
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  void SetMarks(Marks marks) { marks_ = std::move(marks); }

  // The picture and the marks anew.
  void Redraw();
  // Draws onto what is shown.
  void DrawOver(const std::function<void(DrawingSurface&)>& draw);
  // Draws over what is shown what a tool draws as feedback. The tool draws
  // first into a recording, so that no painter is open on the image while it
  // asks the user something.
  void DrawFeedback(const std::function<void(DrawingSurface&)>& tool);
  // What is shown.
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QImage image_;
  Marks marks_;
};

}  // namespace cambrel
