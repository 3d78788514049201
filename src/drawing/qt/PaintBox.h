#pragma once
// A screen paint box. The picture is drawn into a backing image, and the
// widget shows that image; so a window can draw drag feedback (rubber bands in
// the not-XOR pen mode) onto the image between two full redraws.

#include <QImage>
#include <QWidget>
#include <functional>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/InkLog.h"
#include "drawing/core/LabelEngine.h"

namespace cambrel {

class PaintBox : public QWidget {
  Q_OBJECT

 public:
  // Draws the whole picture on a white surface of width x height.
  using Painter = std::function<void(DrawingSurface& surface, int width, int height)>;

  explicit PaintBox(QWidget* parent = nullptr);

  // Sets the painter and draws the picture now.
  void SetPainter(Painter painter);
  // Sets the painter of a box not shown yet: the picture is drawn when the
  // box is painted, or earlier when its image is asked for or drawn over. A
  // window created at start draws nothing before it can be seen.
  void SetPainterForShow(Painter painter);
  // Draws the picture anew and shows it.
  void Redraw();
  // The picture is to be drawn anew when it is next painted (or its image
  // asked for, or drawn over): a box resized, or one not shown. However often
  // that is asked before, it is drawn once.
  void MarkDue();
  bool Due() const { return due_; }
  // Draws onto the picture as it stands (feedback) and shows the result.
  void DrawOver(const std::function<void(DrawingSurface&)>& draw);
  // Takes back what was drawn over the picture since it was last drawn: the
  // feedback of a gesture that has ended.
  void ClearOver();

  // The picture; drawn first if it is still due.
  const QImage& Image();

  // While a log is set, each drawing of the picture notes in it what it
  // drew (the log cleared first), so that a test or a tool sees what the
  // window shows; null stops. The log is the caller's.
  void LogInk(InkLog* log) { inkLog_ = log; }

 signals:
  // After every full redraw, so the window can report drawing errors outside
  // the paint (a drawing at a paint says so once the paint is over).
  void redrawn();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Painter painter_;
  QImage image_;
  QImage drawn_;  // the picture before what was drawn over it, while something was
  bool due_ = false;  // the picture is to be drawn before it is shown again
  bool painting_ = false;
  InkLog* inkLog_ = nullptr;
  LabelMemory labels_;  // where the picture's labels stood when it was last drawn
};

}  // namespace cambrel
