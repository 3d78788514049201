#include "app/BitMapCanvas.h"

#include <QPaintEvent>
#include <QPainter>

#include "drawing/core/RecordingSurface.h"
#include "drawing/qt/QtSurface.h"

namespace cambrel {

namespace {

// The size of the canvas before any picture is loaded.
const QSize BlankSize(800, 600);

}  // namespace

BitMapCanvas::BitMapCanvas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The blank picture is made when it is first drawn on.
  setFixedSize(BlankSize);
}

void BitMapCanvas::SetPicture(const QImage& picture) {
  // Not-XOR drawing needs plain RGB pixels.
  picture_ = picture.convertToFormat(QImage::Format_RGB32);
  setFixedSize(picture_.size());
  Redraw();
}

void BitMapCanvas::Redraw() {
  if (picture_.isNull()) {
    picture_ = QImage(BlankSize, QImage::Format_RGB32);
    picture_.fill(Qt::white);
  }
  image_ = picture_.copy();
  if (marks_) {
    QPainter painter(&image_);
    QtSurface surface(painter);
    marks_(surface);
  }
  update();
}

void BitMapCanvas::DrawOver(const std::function<void(DrawingSurface&)>& draw) {
  if (image_.isNull()) Redraw();
  const QRect changed = DrawOverImage(image_, draw);
  if (!changed.isEmpty()) update(changed);
}

void BitMapCanvas::DrawFeedback(const std::function<void(DrawingSurface&)>& tool) {
  RecordingSurface over;
  tool(over);
  if (over.Size() > 0) DrawOver([&over](DrawingSurface& s) { over.Replay(s); });
}

void BitMapCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (image_.isNull()) Redraw();
  painter.fillRect(event->rect(), Qt::white);
  painter.drawImage(event->rect(), image_, event->rect());
}

}  // namespace cambrel
