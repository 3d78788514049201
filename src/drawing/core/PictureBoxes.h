#pragma once
// The paint boxes of a window. The drawing state holds one current scaling,
// which every picture overwrites; so each paint box keeps the scaling of its
// last drawing in a slot, for the mouse over it and for its next drawing, and
// with it whether that drawing chooses its ranges itself or shows the ranges
// a rubber band or the scale dialog asked for. Boxes are numbered as the
// window numbers them, first..last; any other number is a range error
// (std::out_of_range).

#include <vector>

#include "drawing/core/PlotState.h"
#include "drawing/core/RubberBand.h"

namespace cambrel {

// How long automatic ranges last once a box is reset.
enum class AutomaticRanges {
  ForOneDrawing,     // the next drawing chooses them; later drawings keep what it drew
  UntilRequested,    // every drawing chooses them until ranges are requested
};

class PictureBoxes {
 public:
  PictureBoxes(int first, int last, AutomaticRanges automatic = AutomaticRanges::ForOneDrawing);

  int First() const { return first_; }
  int Last() const { return first_ + static_cast<int>(boxes_.size()) - 1; }

  // The scaling and the ranges of the box's last drawing (or the ranges it
  // was asked for since).
  const PictureScaleSlot& Slot(int box) const;
  // After a drawing: the plot state's scaling and ranges become the box's.
  void Store(int box, const TPlotScale& ps);
  // The same for a picture that hands back the scaling it drew with.
  void Store(int box, const PictureScaleSlot& drawn);
  // Before a mouse position over the box is converted, or before it is drawn
  // again as it was: the box's scaling and ranges into the plot state.
  void Restore(int box, TPlotScale& ps) const;

  // Whether the next drawing chooses its own ranges.
  bool Automatic(int box) const;
  // The box's next drawing chooses its ranges; the requested ranges are 0.
  void Reset(int box);
  void ResetAll();
  // The box shows these ranges from its next drawing on (all 0 still scales
  // automatically).
  void Request(int box, const PlotRange& ranges);
  PlotRange Requested(int box) const;
  // How long the box's automatic ranges last, where it differs from the
  // other boxes of the window.
  void SetAutomaticRanges(int box, AutomaticRanges automatic);

  // The release of a rubber band over the box, converted in the box's
  // scaling: a zoom requests the band's ranges, a release with another button
  // returns the box to automatic ranges, a click leaves them as they are.
  // What the release was, for what the window does besides.
  BandRelease::Kind ApplyBand(int box, RubberBand& band, TPoint at, bool leftButton);

  // Before the box is drawn: automatic ranges (0) into the plot state, which
  // ends them when they last for one drawing; otherwise the box's slot is
  // restored, with the ranges it shows.
  void PrepareDrawing(int box, TPlotScale& ps);

 private:
  struct Box {
    PictureScaleSlot Slot;
    bool Automatic = true;
    AutomaticRanges Lasting = AutomaticRanges::ForOneDrawing;
  };
  Box& At(int box);
  const Box& At(int box) const;

  int first_;
  std::vector<Box> boxes_;
};

}  // namespace cambrel
