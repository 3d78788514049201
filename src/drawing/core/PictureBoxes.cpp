/*
 * Keeps, for each paint box, the scaling and ranges it was last drawn with or asked for, and
 * copies them to and from the plot state that the boxes share. A window calls PrepareDrawing
 * before a drawing and Store after it; in between, ApplyBand turns a mouse release into Request or
 * Reset. Box numbers are checked in At, through which the other methods reach a box.
 */
#include "drawing/core/PictureBoxes.h"

#include <stdexcept>
#include <string>

namespace cambrel {

// A last below first gives no boxes, so At then refuses every number.
PictureBoxes::PictureBoxes(int first, int last, AutomaticRanges automatic)
    : first_(first), boxes_(static_cast<std::size_t>(last >= first ? last - first + 1 : 0)) {
  for (Box& b : boxes_) b.Lasting = automatic;
}

PictureBoxes::Box& PictureBoxes::At(int box) {
  return const_cast<Box&>(static_cast<const PictureBoxes&>(*this).At(box));
}

const PictureBoxes::Box& PictureBoxes::At(int box) const {
  if (box < First() || box > Last()) throw std::out_of_range("No paint box " + std::to_string(box));
  return boxes_[static_cast<std::size_t>(box - first_)];
}

const PictureScaleSlot& PictureBoxes::Slot(int box) const { return At(box).Slot; }

void PictureBoxes::Store(int box, const TPlotScale& ps) { StoreScaleSlot(ps, At(box).Slot); }

void PictureBoxes::Store(int box, const PictureScaleSlot& drawn) { At(box).Slot = drawn; }

void PictureBoxes::Restore(int box, TPlotScale& ps) const { LoadScaleSlot(At(box).Slot, ps); }

bool PictureBoxes::Automatic(int box) const { return At(box).Automatic; }

void PictureBoxes::Reset(int box) {
  Box& b = At(box);
  b.Automatic = true;
  // Only the ranges are zeroed; the rest of the slot stays for converting positions over the
  // picture still shown.
  b.Slot.min_x_ = b.Slot.max_x_ = b.Slot.min_y_ = b.Slot.max_y_ = 0;
}

void PictureBoxes::ResetAll() {
  for (int box = First(); box <= Last(); ++box) Reset(box);
}

void PictureBoxes::Request(int box, const PlotRange& r) {
  Box& b = At(box);
  b.Automatic = false;
  b.Slot.min_x_ = r.XMin, b.Slot.max_x_ = r.XMax, b.Slot.min_y_ = r.YMin, b.Slot.max_y_ = r.YMax;
}

void PictureBoxes::SetAutomaticRanges(int box, AutomaticRanges automatic) { At(box).Lasting = automatic; }

PlotRange PictureBoxes::Requested(int box) const {
  const PictureScaleSlot& s = At(box).Slot;
  return {s.min_x_, s.max_x_, s.min_y_, s.max_y_};
}

BandRelease::Kind PictureBoxes::ApplyBand(int box, RubberBand& band, TPoint at, bool leftButton) {
  // A local scale, so the release leaves the plot state's current scaling alone.
  TPlotScale scale;
  Restore(box, scale);
  const BandRelease r = band.Release(scale, at, leftButton);
  if (r.Result == BandRelease::Kind::Zoom) Request(box, r.Ranges);
  if (r.Result == BandRelease::Kind::OtherButton) Reset(box);
  return r.Result;
}

void PictureBoxes::PrepareDrawing(int box, TPlotScale& ps) {
  Box& b = At(box);
  if (!b.Automatic) {
    Restore(box, ps);
    return;
  }
  ps.min_x = ps.max_x = ps.min_y = ps.max_y = 0;
  // If this drawing picks 0 to 50 and is stored, the next one restores 0 to 50.
  if (b.Lasting == AutomaticRanges::ForOneDrawing) b.Automatic = false;
}

}  // namespace cambrel
