/*
 * Serves the mouse of one picture, either reading values under the pointer or choosing between
 * moving the info box and zooming. The press decides: inside the box, boxDrag_ is set and the
 * calls up to the release act on the box, otherwise they are forwarded to the zoom tool.
 */
#include "output/core/PlotFormTools.h"

#include "output/core/PlotFormLogic.h"

namespace cambrel {

namespace {

constexpr TColor OutlineColour = 0xFF0000;  // blue, $BBGGRR

}  // namespace

void PickTool::Hover(TPoint at) {
  cursor_ = logic_.PickMove(at.x, at.y) ? PictureCursor::HairCross : PictureCursor::Default;
}

void InfoBoxOrZoomTool::Press(const PictureMouse& mouse, DrawingSurface& over) {
  if (!logic_.InsideInfoBox(mouse.At.x, mouse.At.y)) {
    zoom_.Press(mouse, over);
    return;
  }
  const InfoBoxPixels box = logic_.InfoBoxPlace();
  boxDrag_ = true;
  width_ = box.Width, height_ = box.Height;
  origin_ = {box.Left, box.Top};
  // Keeps the grabbed point under the mouse: a box at (100, 80) pressed at (110, 85) gives offsets
  // 10 and 5, so a release at (130, 90) places it at (120, 85).
  dx_ = mouse.At.x - box.Left, dy_ = mouse.At.y - box.Top;
  movePt_ = {box.Left + width_, box.Top + height_};
  Outline(over);
}

void InfoBoxOrZoomTool::Drag(TPoint at, DrawingSurface& over) {
  if (!boxDrag_) {
    zoom_.Drag(at, over);
    return;
  }
  // Must run before the corners move, because NotXor erases the outline only when it is drawn
  // again at the same place.
  Outline(over);
  origin_ = {at.x - dx_, at.y - dy_};
  movePt_ = {origin_.x + width_, origin_.y + height_};
  Outline(over);
}

void InfoBoxOrZoomTool::Release(const PictureMouse& mouse) {
  if (!boxDrag_) {
    zoom_.Release(mouse);
    return;
  }
  boxDrag_ = false;
  logic_.PlaceInfoBox({mouse.At.x - dx_, mouse.At.y - dy_, width_, height_});
}

PictureCursor InfoBoxOrZoomTool::Cursor() const { return boxDrag_ ? PictureCursor::Drag : zoom_.Cursor(); }

void InfoBoxOrZoomTool::Outline(DrawingSurface& over) const {
  over.SetPenMode(PenMode::NotXor);
  over.SetPenColor(OutlineColour);
  over.SetPenWidth(1);
  over.SetBrushStyle(BrushStyle::Clear);
  over.Rectangle(origin_.x - 1, origin_.y - 1, movePt_.x + 1, movePt_.y + 1);
  over.SetPenMode(PenMode::Copy);
}

}  // namespace cambrel
