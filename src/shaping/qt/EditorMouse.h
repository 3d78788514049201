#pragma once
// The Qt side of the smoothing windows' editing picture: Qt's mouse buttons
// and points as the speed-line editor knows them, and its cursors as Qt's.

#include <QCursor>
#include <QPoint>

#include "drawing/core/DrawingSurface.h"
#include "shaping/core/EditingModes.h"

namespace cambrel {

MouseButton EditorButton(Qt::MouseButton button);
Qt::CursorShape CursorShapeOf(EditorCursor cursor);
inline TPoint EditorPoint(QPoint p) { return {p.x(), p.y()}; }

}  // namespace cambrel
