#pragma once
// The Qt side of the smoothing windows' editing picture: Qt's mouse buttons
// and events as the speed-line editor knows them, and its cursors as Qt's.

#include <QCursor>
#include <QEvent>
#include <QPoint>

#include "shaping/core/EditingModes.h"

class QMouseEvent;

namespace cambrel {

MouseButton EditorButton(Qt::MouseButton button);
Qt::CursorShape CursorShapeOf(EditorCursor cursor);
inline TPoint EditorPoint(QPoint p) { return {p.x(), p.y()}; }

}  // namespace cambrel
