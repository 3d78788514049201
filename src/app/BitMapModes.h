#pragma once
// The digitizer's picture in its two modes, each what the mouse does on it.
// Both show the program's select cursor.

#include "drawing/core/PictureTool.h"

namespace cambrel {

class BitMapFormLogic;

// Scale setting: a press picks the scale marker within reach (and stops the
// blinking, so that every marker shows), a drag moves its outline, and the
// release drops it there and opens the value entry for it, unless the drop
// would make the scale singular.
class ScaleSettingMode final : public PictureTool {
 public:
  explicit ScaleSettingMode(BitMapFormLogic& logic) : logic_(logic) {}

  void Press(const PictureMouse& mouse, DrawingSurface& over) override;
  bool Dragging() const override { return drawing_ && nr_ != 0; }
  void Drag(TPoint at, DrawingSurface& over) override;
  void Release(const PictureMouse& mouse) override;
  PictureCursor Cursor() const override { return PictureCursor::Select; }

  // No marker under way.
  void Reset();

 private:
  BitMapFormLogic& logic_;
  int nr_ = 0;  // the marker being dragged
  bool drawing_ = false;
  TPoint oldPoint_;  // where its outline was drawn last
};

// Reading: a press reads the point under the mouse into the table and marks
// it with a cross; a move shows the chart values under the mouse.
class ReadingMode final : public PictureTool {
 public:
  explicit ReadingMode(BitMapFormLogic& logic) : logic_(logic) {}

  void Press(const PictureMouse& mouse, DrawingSurface& over) override;
  bool Dragging() const override { return false; }
  void Drag(TPoint, DrawingSurface&) override {}
  void Hover(TPoint at) override;
  void Release(const PictureMouse&) override {}
  PictureCursor Cursor() const override { return PictureCursor::Select; }

 private:
  BitMapFormLogic& logic_;
};

}  // namespace cambrel
