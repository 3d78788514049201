/*
 * Translates Qt's mouse buttons for the editor and the editor's cursors for Qt, keeping no state.
 */
#include "shaping/qt/EditorMouse.h"

namespace cambrel {

MouseButton EditorButton(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return MouseButton::Left;
  // Buttons other than left and middle, side buttons included, count as Right.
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

}  // namespace cambrel
