#include "shaping/core/BackboneHandlesTool.h"

#include "shaping/core/InnerEffMapLogic.h"

namespace cambrel {

void BackboneHandlesTool::Press(const PictureMouse& mouse, DrawingSurface& over) {
  // The second press of a double click picks nothing: its release only
  // recomputes, as the release of a press beside the handles does.
  if (mouse.DoubleClick) return;
  if (logic_.MouseDown(mouse.At.x, mouse.At.y)) logic_.DrawPickedHandle(over);
}

bool BackboneHandlesTool::Dragging() const { return logic_.Drawing; }

void BackboneHandlesTool::Drag(TPoint at, DrawingSurface& over) { logic_.MouseMoveFeedback(over, at.x, at.y); }

void BackboneHandlesTool::Release(const PictureMouse& mouse) { logic_.MouseUp(mouse.At.x, mouse.At.y); }

void BackboneHandlesTool::Deactivate() { logic_.Drawing = false; }

}  // namespace cambrel
