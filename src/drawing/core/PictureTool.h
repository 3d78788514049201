#pragma once
// What the mouse does on a picture: the tool a window's logic holds for one
// of its pictures. The window's side of the picture only hands each press,
// move and release to the picture's tool and shows the tool's cursor; the
// tool draws its feedback over the picture as it stands (a rubber band, a
// dragged point, a marker), and its release runs the command the gesture
// asks for. A window whose picture changes its behaviour with a mode holds
// one tool per mode, and its pictures (WindowPictures) switch to the one the
// mode chooses.

#include "drawing/core/DrawingSurface.h"
#include "model/MapTypes.h"

namespace cambrel {

enum class MouseButton { Left, Middle, Right };

// The cursors of a picture: the platform's arrow, the cross of a picture that
// can be zoomed, the drag cursor while a band or a handle is under way, the
// pointing hand of the working modes, the vertical sizing arrows, the
// program's hair cross and its select cursor.
enum class PictureCursor { Default, Cross, Drag, Modify, SizeNorthSouth, HairCross, Select };

struct PictureMouse {
  TPoint At;
  MouseButton Button = MouseButton::Left;
  bool DoubleClick = false;
};

class PictureTool {
 public:
  virtual ~PictureTool() = default;
  // A press; what it shows at once is drawn on `over`.
  virtual void Press(const PictureMouse& mouse, DrawingSurface& over) = 0;
  // Whether a gesture is under way, so that moves are drags.
  virtual bool Dragging() const = 0;
  // A move while a gesture is under way; its feedback drawn on `over`.
  virtual void Drag(TPoint at, DrawingSurface& over) = 0;
  // A move without a gesture (a readout of the values under the mouse).
  virtual void Hover(TPoint) {}
  // The release ends the gesture and runs what it asks for.
  virtual void Release(const PictureMouse& mouse) = 0;
  // The cursor over the picture now.
  virtual PictureCursor Cursor() const { return PictureCursor::Default; }
  // The tool is switched in for its picture, and out again (the window's
  // mode changed): a tool switched out ends its gesture, its band or drag,
  // without running what the release would.
  virtual void Activate() {}
  virtual void Deactivate() {}
};

}  // namespace cambrel
