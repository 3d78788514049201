#pragma once
// The mouse on the core-stream window's Contours picture: a press picks the
// backbone handle under it and marks it, a drag moves the handle's square,
// and the release drops the handle there (any release recomputes the core
// efficiency and draws the page anew). In the locked mode it does nothing.

#include "drawing/core/PictureTool.h"

namespace cambrel {

class InnerEffMapLogic;

class BackboneHandlesTool final : public PictureTool {
 public:
  explicit BackboneHandlesTool(InnerEffMapLogic& logic) : logic_(logic) {}

  void Press(const PictureMouse& mouse, DrawingSurface& over) override;
  bool Dragging() const override;
  void Drag(TPoint at, DrawingSurface& over) override;
  void Release(const PictureMouse& mouse) override;
  // Switched out: a handle under way stays where it was.
  void Deactivate() override;

 private:
  InnerEffMapLogic& logic_;
};

}  // namespace cambrel
