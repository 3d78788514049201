#pragma once
// The tools of the picture collection's picture. Pick mode reads the values
// under the mouse and takes no press. Otherwise a press inside a movable info
// box drags its outline to a new place, any other press draws a zoom
// rectangle (a click or a release with another button returns the picture to
// automatic ranges).

#include "drawing/core/PictureTool.h"
#include "drawing/core/ZoomTool.h"

namespace cambrel {

class PlotFormLogic;

// An info box's rectangle in the picture's pixels.
struct InfoBoxPixels {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

class PickTool : public PictureTool {
 public:
  explicit PickTool(PlotFormLogic& logic) : logic_(logic) {}

  // Pick mode begins with the hair cross.
  void Begin() { cursor_ = PictureCursor::HairCross; }

  void Press(const PictureMouse&, DrawingSurface&) override {}
  bool Dragging() const override { return false; }
  void Drag(TPoint, DrawingSurface&) override {}
  void Hover(TPoint at) override;
  void Release(const PictureMouse&) override {}
  PictureCursor Cursor() const override { return cursor_; }

 private:
  PlotFormLogic& logic_;
  PictureCursor cursor_ = PictureCursor::HairCross;
};

class InfoBoxOrZoomTool : public PictureTool {
 public:
  InfoBoxOrZoomTool(PlotFormLogic& logic, ZoomTool& zoom) : logic_(logic), zoom_(zoom) {}

  void Press(const PictureMouse& mouse, DrawingSurface& over) override;
  bool Dragging() const override { return boxDrag_ || zoom_.Dragging(); }
  void Drag(TPoint at, DrawingSurface& over) override;
  void Release(const PictureMouse& mouse) override;
  PictureCursor Cursor() const override;

 private:
  // The dragged box's outline one pixel outside it; drawn again it is gone.
  void Outline(DrawingSurface& over) const;

  PlotFormLogic& logic_;
  ZoomTool& zoom_;
  bool boxDrag_ = false;
  // The outline's corners, its size, and the press's offset from its corner.
  TPoint origin_{}, movePt_{};
  int width_ = 0, height_ = 0, dx_ = 0, dy_ = 0;
};

}  // namespace cambrel
