#pragma once
// The digitizer's picture with the marks on it. The picture is copied into a
// backing image and the marks are drawn onto that copy through the drawing
// surface; feedback (a dragged marker, blinking) is drawn over it in the
// not-XOR pen mode between two full redraws. One widget pixel is one pixel of
// the picture. The mouse goes to the tool of the window's mode, and the
// canvas shows that tool's cursor.

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PictureTool.h"

namespace cambrel {

class BitMapCanvas : public QWidget {
 public:
  using Marks = std::function<void(DrawingSurface&)>;
  // The tool the mouse goes to now.
  using CurrentTool = std::function<PictureTool&()>;
  // Runs what a mouse event does as one step of the window.
  using Step = std::function<void(const std::function<void()>&)>;

  explicit BitMapCanvas(QWidget* parent = nullptr);

  // A picture the size of the canvas; without one the canvas is white.
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  void SetMarks(Marks marks) { marks_ = std::move(marks); }
  void SetTool(CurrentTool tool, Step step);

  // The picture and the marks anew.
  void Redraw();
  // Draws onto what is shown.
  void DrawOver(const std::function<void(DrawingSurface&)>& draw);
  // What is shown.
  const QImage& Image() const { return image_; }
  // The current tool's cursor, once the canvas shows.
  void ShowToolCursor();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Draws over what is shown what a tool drew as feedback. The tool draws
  // first into a recording, so that no painter is open on the image while it
  // asks the user something.
  void Feedback(const std::function<void(DrawingSurface&)>& tool);

  QImage picture_;
  QImage image_;
  Marks marks_;
  CurrentTool tool_;
  Step step_;
  std::optional<PictureCursor> cursor_;  // the one shown
};

}  // namespace cambrel
