#include "app/BitMapCanvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "drawing/core/RecordingSurface.h"
#include "drawing/qt/QtSurface.h"
#include "ui/PictureCursors.h"

namespace cambrel {

namespace {

// The size of the canvas before any picture is loaded.
const QSize BlankSize(800, 600);

std::optional<MouseButton> ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::MiddleButton: return MouseButton::Middle;
    case Qt::RightButton: return MouseButton::Right;
    default: return std::nullopt;
  }
}

TPoint At(const QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  return {p.x(), p.y()};
}

}  // namespace

BitMapCanvas::BitMapCanvas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  // The blank picture is made when it is first drawn on.
  setFixedSize(BlankSize);
}

void BitMapCanvas::SetPicture(const QImage& picture) {
  // Not-XOR drawing needs plain RGB pixels.
  picture_ = picture.convertToFormat(QImage::Format_RGB32);
  setFixedSize(picture_.size());
  Redraw();
}

void BitMapCanvas::SetTool(CurrentTool tool, Step step) {
  tool_ = std::move(tool);
  step_ = step ? std::move(step) : [](const std::function<void()>& run) { run(); };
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

void BitMapCanvas::Feedback(const std::function<void(DrawingSurface&)>& tool) {
  RecordingSurface over;
  tool(over);
  if (over.Size() > 0) DrawOver([&over](DrawingSurface& s) { over.Replay(s); });
}

void BitMapCanvas::ShowToolCursor() {
  if (!tool_ || !isVisible()) return;
  const PictureCursor cursor = tool_().Cursor();
  if (cursor_ == cursor) return;
  cursor_ = cursor;
  setCursor(PictureCursorShape(cursor));
}

void BitMapCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (image_.isNull()) Redraw();
  painter.fillRect(event->rect(), Qt::white);
  painter.drawImage(event->rect(), image_, event->rect());
}

void BitMapCanvas::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The cursor's picture is drawn when it is first to be seen.
  ShowToolCursor();
}

void BitMapCanvas::mousePressEvent(QMouseEvent* event) {
  const std::optional<MouseButton> button = ButtonOf(event->button());
  if (!tool_ || !button) return;
  const PictureMouse mouse{At(event), *button, event->type() == QEvent::MouseButtonDblClick};
  step_([&] { Feedback([&](DrawingSurface& over) { tool_().Press(mouse, over); }); });
  ShowToolCursor();
}

void BitMapCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!tool_) return;
  const TPoint at = At(event);
  step_([&] {
    PictureTool& tool = tool_();
    if (tool.Dragging()) Feedback([&](DrawingSurface& over) { tool.Drag(at, over); });
    else tool.Hover(at);
  });
  ShowToolCursor();
}

void BitMapCanvas::mouseReleaseEvent(QMouseEvent* event) {
  const std::optional<MouseButton> button = ButtonOf(event->button());
  if (!tool_ || !button) return;
  const PictureMouse mouse{At(event), *button, false};
  step_([&] { tool_().Release(mouse); });
  ShowToolCursor();
}

}  // namespace cambrel
