/*
 * Keeps a picture in a backing image, which each paint copies to the screen. Redraw fills the
 * image white and runs the painter; MarkDue only raises a flag that the next paint, Image or
 * DrawOver answers with that redraw. DrawOver adds feedback and ClearOver puts back the copy taken
 * before it.
 */
#include "drawing/qt/PaintBox.h"

#include <QPaintEvent>
#include <QPainter>

#include "drawing/core/LabelEngine.h"
#include "drawing/qt/QtSurface.h"

namespace cambrel {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void PaintBox::SetPainter(Painter painter) {
  painter_ = std::move(painter);
  Redraw();
}

void PaintBox::SetPainterForShow(Painter painter) {
  painter_ = std::move(painter);
  due_ = true;
}

const QImage& PaintBox::Image() {
  if (due_) Redraw();
  return image_;
}

void PaintBox::Redraw() {
  // A box of zero size still gets a 1 x 1 image, since QPainter cannot paint on a null one.
  const QSize size = this->size().expandedTo(QSize(1, 1));
  // Drawn again at the same size (after a step), its labels stay where
  // they still may stand.
  labels_.Recall(image_.size() == size);
  if (image_.size() != size) image_ = QImage(size, QImage::Format_RGB32);
  due_ = false;
  // The copy shows the old picture; kept, it would let ClearOver bring that back.
  drawn_ = QImage();
  image_.fill(Qt::white);
  if (painter_) {
    QPainter painter(&image_);
    // Declared after the painter, so its destructor sends the queued lines while the painter is
    // still active.
    QtSurface surface(painter);
    if (inkLog_) {
      inkLog_->Clear();
      surface.LogInk(inkLog_);
    }
    const PictureLabelScope labels(surface, &labels_);
    painter_(surface, size.width(), size.height());
  }
  update();
  if (painting_)
    QMetaObject::invokeMethod(this, &PaintBox::redrawn, Qt::QueuedConnection);
  else
    emit redrawn();
}

void PaintBox::MarkDue() {
  due_ = true;
  update();
}

void PaintBox::DrawOver(const std::function<void(DrawingSurface&)>& draw) {
  if (due_ || image_.isNull()) Redraw();
  // Later calls keep the first copy, so ClearOver removes all their feedback at once.
  if (drawn_.isNull()) drawn_ = image_.copy();
  const QRect changed = DrawOverImage(image_, draw);
  if (!changed.isEmpty()) update(changed);
}

void PaintBox::ClearOver() {
  if (drawn_.isNull()) return;
  image_ = drawn_;
  drawn_ = QImage();
  update();
}

void PaintBox::paintEvent(QPaintEvent* event) {
  if (due_) {
    painting_ = true;
    Redraw();
    painting_ = false;
  }
  QPainter painter(this);
  painter.drawImage(event->rect(), image_, event->rect());
}

// Drawn at its next paint, once the sizes of the step have settled.
void PaintBox::resizeEvent(QResizeEvent*) { MarkDue(); }

}  // namespace cambrel
