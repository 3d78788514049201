#pragma once
// The zoom of a picture box: a rubber band from the press to the release,
// whose release the box's ranges take (a zoom, automatic ranges after a
// release with another button, nothing for a click), and the box due for
// drawing anew. One zoom tool serves every picture that zooms; a window that
// does more on a release hands it Released.

#include <functional>

#include "drawing/core/PictureBoxes.h"
#include "drawing/core/PictureTool.h"
#include "drawing/core/RedrawRequests.h"
#include "drawing/core/RubberBand.h"

namespace cambrel {

class ZoomTool : public PictureTool {
 public:
  // band: the rule of a click and the pen of the rectangle; cursor: the
  // cursor over the picture while no band is under way.
  ZoomTool(PictureBoxes& boxes, int box, RedrawRequests& redraw, RubberBand band,
           PictureCursor cursor = PictureCursor::Cross);

  void Press(const PictureMouse& mouse, DrawingSurface& over) override;
  bool Dragging() const override { return band_.Active(); }
  void Drag(TPoint at, DrawingSurface& over) override;
  void Release(const PictureMouse& mouse) override;
  PictureCursor Cursor() const override;

  // After the box has taken the release: what the window does besides.
  std::function<void(BandRelease::Kind)> Released;
  // While it says no, a press begins no band (nothing to zoom yet).
  std::function<bool()> Allowed;
  // A window whose release means more than the box's (what another button
  // does there, what else is drawn anew) takes the release instead: it gets
  // the band still under way, which the tool ends afterwards; the box's
  // ranges are then the window's to change.
  std::function<void(RubberBand& band, const PictureMouse& mouse)> TakesRelease;

  RubberBand& Band() { return band_; }
  int Box() const { return box_; }

 private:
  PictureBoxes& boxes_;
  int box_;
  RedrawRequests& redraw_;
  RubberBand band_;
  PictureCursor cursor_;
};

}  // namespace cambrel
