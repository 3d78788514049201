/*
 * Turns a tool's cursor into a stock Qt shape or one of the program's drawn cursors.
 */
#include "ui/PictureCursors.h"

#include "ui/HairCross.h"
#include "ui/SelectCursor.h"

namespace cambrel {

QCursor PictureCursorShape(PictureCursor cursor) {
  switch (cursor) {
    case PictureCursor::Cross: return Qt::CrossCursor;
    case PictureCursor::Drag: return Qt::DragMoveCursor;
    case PictureCursor::Modify: return Qt::PointingHandCursor;
    case PictureCursor::SizeNorthSouth: return Qt::SizeVerCursor;
    case PictureCursor::HairCross: return DrawHairCrossCursor();
    case PictureCursor::Select: return DrawSelectCursor();
    // With no default label a compiler can warn of a cursor left out; the arrow is the fallback.
    case PictureCursor::Default: break;
  }
  return Qt::ArrowCursor;
}

}  // namespace cambrel
