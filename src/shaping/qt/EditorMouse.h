#pragma once
// The Qt side of the smoothing windows' editing picture: Qt's mouse buttons
// and events as the speed-line editor knows them, and its cursors as Qt's.

#include <QCursor>
#include <QEvent>
#include <QPoint>
#include <functional>

#include "drawing/core/DrawingSurface.h"
#include "shaping/core/EditingModes.h"

class QAction;
class QMenu;
class QMouseEvent;
class QWidget;

namespace cambrel {

class PaintBox;

MouseButton EditorButton(Qt::MouseButton button);
Qt::CursorShape CursorShapeOf(EditorCursor cursor);
inline TPoint EditorPoint(QPoint p) { return {p.x(), p.y()}; }

// Where the mouse events of a window's editing picture go: its logic's
// press (drawing over the picture), move while a band or a point is dragged
// (drawing over it), move otherwise, and release (which redraws); then the
// window copies its state onto the widgets (Sync), and a press that asks
// for the popup menu opens it at this place on the screen.
struct EditorMouseRoutes {
  std::function<EditorAction(MouseButton, bool doubleClick, TPoint, DrawingSurface&)> Press;
  std::function<bool()> Dragging;
  std::function<void(TPoint, DrawingSurface&)> Drag;
  std::function<void()> Hover;
  std::function<void(MouseButton, TPoint)> Release;
  std::function<void()> Sync;
  std::function<void(QPoint global)> Popup;
};
// True for the mouse events, which it routes.
bool RouteEditorMouse(QEvent* event, PaintBox& box, const EditorMouseRoutes& routes);

// The popup menu of a window's editing picture (PopupMenu1): the mode item,
// checkable, then zoom in, zoom out, incr speed and decr speed.
struct EditorPopupMenu {
  QMenu* Menu;
  QAction *Mode, *ZoomIn, *ZoomOut, *Incr, *Decr;
};
EditorPopupMenu MakeEditorPopupMenu(QWidget* window);

}  // namespace cambrel
