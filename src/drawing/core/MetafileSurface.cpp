/*
 * Tracks which pen, brush and font a metafile has selected, so that objects are made again only
 * after a change. AttributeChanged just sets dirty flags; the Ensure methods act on them, and
 * SelectNew records the selection and clears the object's flag. slotUsed_ mirrors the handle table
 * that playback builds, so a slot is freed only along with a DeleteObject record. BeginClip and
 * EndClip bracket a saved device state, whose selected objects must outlive it.
 */
#include "drawing/core/MetafileSurface.h"

#include <algorithm>

namespace cambrel {

MetafileSurface::MetafileSurface(const MetafileStateRecords& records, int reservedSlots)
    : records_(records), reservedSlots_(reservedSlots), slotUsed_(static_cast<std::size_t>(reservedSlots), true) {}

// With 2 slots reserved and 2 and 3 in use, freeing 2 makes the next call return 2, not 4.
int MetafileSurface::NewObjectSlot() {
  for (std::size_t i = static_cast<std::size_t>(reservedSlots_); i < slotUsed_.size(); ++i) {
    if (!slotUsed_[i]) {
      slotUsed_[i] = true;
      return static_cast<int>(i);
    }
  }
  slotUsed_.push_back(true);
  return static_cast<int>(slotUsed_.size() - 1);
}

void MetafileSurface::SelectNew(ObjectKind kind, int slot) {
  // Selected before the old object is deleted, since GDI does not delete an object still in use.
  Record(records_.SelectObject, {slot});
  const int old = selected_[kind];
  selected_[kind] = slot;
  dirty_[kind] = false;
  // An object selected when the state was saved stays until the restore.
  if (old >= 0 && old != savedSelected_[kind]) {
    Record(records_.DeleteObject, {old});
    slotUsed_[static_cast<std::size_t>(old)] = false;
  }
}

void MetafileSurface::EnsurePenMode() {
  if (!penModeDirty_) return;
  Record(records_.SetRop2, {CurrentPenMode() == PenMode::NotXor ? records_.Rop2NotXorPen : records_.Rop2CopyPen});
  penModeDirty_ = false;
}

void MetafileSurface::EnsureBrush() {
  if (!dirty_[BrushObject]) return;
  const int slot = NewObjectSlot();
  CreateBrush(slot, CurrentBrushStyle() == BrushStyle::Solid, BrushColor());
  SelectNew(BrushObject, slot);
}

void MetafileSurface::FillWithoutOutline(bool solid, TColor colour, std::initializer_list<std::int32_t> rectangle) {
  const int pen = NewObjectSlot();
  CreateNullPen(pen);
  SelectNew(PenObject, pen);
  const int brush = NewObjectSlot();
  CreateBrush(brush, solid, colour);
  SelectNew(BrushObject, brush);
  Record(records_.Rectangle, rectangle);
  // Set after both SelectNew calls, which clear these flags; otherwise the next figure would keep
  // the null pen.
  dirty_[PenObject] = dirty_[BrushObject] = true;
}

void MetafileSurface::AttributeChanged(Attribute a) {
  switch (a) {
    case Attribute::PenColor:
    case Attribute::PenWidth:
    case Attribute::PenStyle:
    case Attribute::Transform:  // the pen's width follows the scale
      dirty_[PenObject] = true;
      break;
    case Attribute::PenMode:
      penModeDirty_ = true;
      break;
    case Attribute::BrushStyle:
    case Attribute::BrushColor:
      dirty_[BrushObject] = true;
      break;
    case Attribute::Font:
      dirty_[FontObject] = true;
      break;
    case Attribute::TextColor:
    case Attribute::BackgroundMode:
    case Attribute::BackgroundColor:
      textStateDirty_ = true;
      break;
  }
}

void MetafileSurface::RestoreDcState() {
  Record(records_.RestoreDc, {-1});
  // The restore selected again what was selected at the save; everything made
  // since is deleted and made anew when needed.
  for (int k = 0; k < ObjectKinds; ++k) {
    const int made = selected_[k];
    selected_[k] = savedSelected_[k];
    savedSelected_[k] = -1;
    if (made >= 0 && made != selected_[k]) {
      Record(records_.DeleteObject, {made});
      slotUsed_[static_cast<std::size_t>(made)] = false;
    }
    // Attributes may have changed since the save, so even a restored object cannot be trusted to
    // match them.
    dirty_[k] = true;
  }
  penModeDirty_ = textStateDirty_ = true;
  filePosKnown_ = false;
  clipActive_ = false;
}

void MetafileSurface::BeginClip() {
  // Saves never nest, so one savedSelected_ entry per kind is enough.
  if (clipActive_) RestoreDcState();
  Record(records_.SaveDc, {});
  for (int k = 0; k < ObjectKinds; ++k) savedSelected_[k] = selected_[k];
  clipActive_ = true;
}

void MetafileSurface::EndClip() {
  if (clipActive_) RestoreDcState();
}

// Each edge limits the share t of the segment: p < 0 means entering and raises t0, p > 0 leaving
// and lowers t1. From (-5, 5) to (15, 5) in a box from 0 to 10, t0 = 0.25 and t1 = 0.75 give (0,
// 5) to (10, 5). On false the coordinates are unchanged.
bool ClipLineToBox(double& x1, double& y1, double& x2, double& y2, double low, double high) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - low, high - x1, y1 - low, high - y1};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this edge: no crossing to divide for, only the side counts.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const double ox = x1, oy = y1;
  x1 = ox + t0 * dx, y1 = oy + t0 * dy;
  x2 = ox + t1 * dx, y2 = oy + t1 * dy;
  return true;
}

}  // namespace cambrel
