#pragma once
// The zoom of a picture: a rubber band from the press to the release, whose
// release the picture's ranges take (a zoom, automatic ranges after a release
// with another button, nothing for a click), and the picture due for drawing
// anew unless it was a click. One zoom tool serves every picture that zooms;
// a window that does more on a release hands it Released.

#include <functional>

#include "drawing/core/PictureTool.h"
#include "drawing/core/RubberBand.h"
#include "drawing/core/WindowPictures.h"

namespace cambrel {

class ZoomTool : public PictureTool {
 public:
  // band: the rule of a click and the pen of the rectangle; cursor: the
  // cursor over the picture while no band is under way.
  ZoomTool(WindowPictures& pictures, int picture, RubberBand band, PictureCursor cursor = PictureCursor::Cross);

  void Press(const PictureMouse& mouse, DrawingSurface& over) override;
  bool Dragging() const override { return band_.Active(); }
  void Drag(TPoint at, DrawingSurface& over) override;
  void Release(const PictureMouse& mouse) override;
  PictureCursor Cursor() const override;
  // Switched out, it drops a band under way.
  void Deactivate() override { band_.Cancel(); }

  // After the box has taken the release: what the window does besides.
  std::function<void(BandRelease::Kind)> Released;
  // While it says no, a press begins no band (nothing to zoom yet).
  std::function<bool()> Allowed;
  // A window whose release means more than the box's (what another button
  // does there, what else is drawn anew) takes the release instead: it gets
  // the band still under way, which the tool ends afterwards; the picture's
  // ranges are then the window's to change.
  std::function<void(RubberBand& band, const PictureMouse& mouse)> TakesRelease;

  RubberBand& Band() { return band_; }
  int Picture() const { return picture_; }

 private:
  WindowPictures& pictures_;
  int picture_;
  RubberBand band_;
  PictureCursor cursor_;
};

}  // namespace cambrel
