#pragma once
// The Qt cursor of a picture tool's cursor. The program's own cursors (the
// hair cross, the select cursor) are drawn anew by every call: a picture asks
// when its tool's cursor changes, not at every move.

#include <QCursor>

#include "drawing/core/PictureTool.h"

namespace cambrel {

QCursor PictureCursorShape(PictureCursor cursor);

}  // namespace cambrel
