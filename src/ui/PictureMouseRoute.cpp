#include "ui/PictureMouseRoute.h"

#include <QMouseEvent>
#include <QWidget>

#include "ui/PictureCursors.h"
#include "ui/PictureHost.h"

namespace cambrel {

namespace {

// The buttons a tool knows; a press of another (a side button) is nobody's.
std::optional<MouseButton> ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::MiddleButton: return MouseButton::Middle;
    case Qt::RightButton: return MouseButton::Right;
    default: return std::nullopt;
  }
}

}  // namespace

PictureMouseRoute::PictureMouseRoute(QWidget* picture, DrawOver drawOver, std::function<void()> clearOver)
    : QObject(picture), picture_(picture), drawOver_(std::move(drawOver)), clearOver_(std::move(clearOver)) {
  picture_->installEventFilter(this);
}

void PictureMouseRoute::Follow(std::function<PictureTool*()> tool, PictureHost& host) {
  tool_ = std::move(tool);
  host_ = &host;
  picture_->setMouseTracking(true);
  ShowToolCursor();
}

void PictureMouseRoute::Release() {
  tool_ = nullptr;
  host_ = nullptr;
}

bool PictureMouseRoute::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                     type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
  // Only a mouse event or the picture's showing asks for the tool: the
  // events of a window being taken down come when its logic is gone.
  if (watched == picture_ && tool_) {
    if (type == QEvent::Show) ShowToolCursor();
    else if (mouse && tool_() && Mouse(event)) return true;
  }
  return QObject::eventFilter(watched, event);
}

bool PictureMouseRoute::Mouse(QEvent* event) {
  const QEvent::Type type = event->type();
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint position = mouse->position().toPoint();
  const TPoint at{position.x(), position.y()};
  PictureTool& tool = *tool_();
  if (type == QEvent::MouseMove) {
    if (tool.Dragging())
      drawOver_([&](DrawingSurface& over) { tool.Drag(at, over); });
    else
      tool.Hover(at);
    host_->SyncPictureState();
  } else if (const std::optional<MouseButton> button = ButtonOf(mouse->button())) {
    const PictureMouse m{at, *button, type == QEvent::MouseButtonDblClick};
    if (type == QEvent::MouseButtonRelease) {
      if (clearOver_) clearOver_();
      host_->RunPictureStep([&tool, m] { tool.Release(m); });
    } else {
      drawOver_([&](DrawingSurface& over) { tool.Press(m, over); });
      host_->SyncPictureState();
    }
  }
  ShowToolCursor();
  return true;
}

void PictureMouseRoute::ShowToolCursor() {
  // The step may have switched to another tool (a mode left).
  PictureTool* tool = tool_ ? tool_() : nullptr;
  if (!tool || !picture_->isVisible()) return;
  const PictureCursor cursor = tool->Cursor();
  if (cursor_ == cursor) return;
  cursor_ = cursor;
  picture_->setCursor(PictureCursorShape(cursor));
}

}  // namespace cambrel
