#include "shaping/qt/EditorMouse.h"

#include <QMenu>
#include <QMouseEvent>

#include "drawing/qt/PaintBox.h"
#include "ui/CommandButtons.h"

namespace cambrel {

MouseButton EditorButton(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return MouseButton::Left;
  return button == Qt::MiddleButton ? MouseButton::Middle : MouseButton::Right;
}

Qt::CursorShape CursorShapeOf(EditorCursor cursor) {
  switch (cursor) {
    case EditorCursor::Modify: return Qt::PointingHandCursor;
    case EditorCursor::Drag: return Qt::DragMoveCursor;
    case EditorCursor::SizeNorthSouth: return Qt::SizeVerCursor;
    case EditorCursor::Default: break;
  }
  return Qt::ArrowCursor;
}

EditorPopupMenu MakeEditorPopupMenu(QWidget* window) {
  EditorPopupMenu p;
  p.Menu = new QMenu(window);
  p.Menu->setObjectName(QStringLiteral("PopupMenu1"));
  p.Mode = NamedItem(p.Menu, "PopUpMode1", QStringLiteral("working mode"));
  p.Mode->setCheckable(true);
  p.ZoomIn = NamedItem(p.Menu, "ZoomIn2", QStringLiteral("zoom in"));
  p.ZoomOut = NamedItem(p.Menu, "ZoomOut2", QStringLiteral("zoom out"));
  p.Incr = NamedItem(p.Menu, "IncrSpeed1", QStringLiteral("incr speed"));
  p.Decr = NamedItem(p.Menu, "DecrSpeed1", QStringLiteral("decr speed"));
  return p;
}

bool RouteEditorMouse(QEvent* event, PaintBox& box, const EditorMouseRoutes& routes) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease)
    return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const TPoint at = EditorPoint(mouse->position().toPoint());
  const MouseButton button = EditorButton(mouse->button());
  if (type == QEvent::MouseButtonRelease) {
    routes.Release(button, at);
    return true;
  }
  if (type == QEvent::MouseMove) {
    if (routes.Dragging())
      box.DrawOver([&](DrawingSurface& s) { routes.Drag(at, s); });
    else
      routes.Hover();
    routes.Sync();
    return true;
  }
  EditorAction action = EditorAction::None;
  box.DrawOver([&](DrawingSurface& s) { action = routes.Press(button, type == QEvent::MouseButtonDblClick, at, s); });
  routes.Sync();
  if (action == EditorAction::Popup) {
    const TPoint place = PopupPlace(at);
    routes.Popup(box.mapToGlobal(QPoint(place.x, place.y)));
  }
  return true;
}

}  // namespace cambrel
