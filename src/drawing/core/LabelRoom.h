#pragma once
// Where a label may stand on the page drawn so far. It stands inside the
// label frame (FreePlace), over no text and no symbol, and crossed by no line
// but the grid's; a label of a data line (InkDataLine) besides stands nearer
// the point of its own line it names than any other line of that line's
// family: a label nearer another line reads as naming that one.

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/InkLog.h"
#include "drawing/core/PlotState.h"
#include "drawing/core/TextBox.h"

namespace cambrel {

class LabelRoom {
 public:
  // The page ink of the surface as it stands, and the texts of the plot
  // state as they stand at each question (labels written meanwhile count).
  // inset < 0: the canvas layer's own frame (LabelFrame).
  LabelRoom(const DrawingSurface& surface, const TPlotState& ps, double inset = -1);

  // Inside the frame, over no text and no symbol, crossed by no line but
  // the grid's and those of the data line `own` (a contour's label sits on
  // its contour; 0: none).
  bool Clear(const TextCover& cover, int own = 0) const;
  // The same where `hidden` says which lines a ground under the label hides.
  template <class Hidden>
  bool ClearBut(const TextCover& cover, Hidden hidden) const;
  // Clear of every line, and nearer (x, y), the point of its own data line
  // `own` that it names, than any other line of the family (of another
  // value): than any piece and any end of one. The distances are the ink's:
  // `ink` is the cover less the blanks at the text's ends. A label of no
  // data line (own 0) is judged by Clear alone.
  bool Takes(const TextCover& cover, const TextCover& ink, int own, double x, double y) const;
  // Clear (but for its own line where it may pass through it), and beside
  // it: nearer its own line than any other line of the family.
  bool TakesBeside(const TextCover& cover, const TextCover& ink, int own, bool onItsLine = true) const;
  // As Clear, but for the curves and marks a ground of the page's colour
  // under the label would hide: those of no data line (a beta, limit or
  // surge line, the dashed beta marks) and those of another family than its
  // own line's (a contour), or, for a label of no data line, than the lines
  // of diagrams (which stay whole).
  bool ClearOnGround(const TextCover& cover, int own) const;
  // As Takes, on such a ground.
  bool TakesOnGround(const TextCover& cover, const TextCover& ink, int own, double x, double y) const;

  // How far from (x, y) along the unit direction (ux, uy) the symbols drawn
  // at that point reach: 0 where none holds it.
  double Beyond(double x, double y, double ux, double uy) const;

  // The frame labels keep within (empty: none known).
  const TextBox& Frame() const { return frame_; }

 private:
  // Another line of the family of `own` within `near` of the ink, other than
  // lines of the same value (the measured points of a smooth line are named
  // alike).
  bool OtherWithin(const TextCover& ink, int own, double near) const;

  const DrawingSurface& surface_;
  const TPlotState& ps_;
  TextBox frame_;
};

}  // namespace cambrel
