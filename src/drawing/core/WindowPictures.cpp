/*
 * Keeps one record per picture and leads every access by number through At, which checks the
 * range. Around a drawing, PrepareDrawing fills the plot state from the record and Store writes
 * back what was drawn; Reset, Request and ApplyBand change what the next PrepareDrawing finds.
 * Tools and due marks are separate state: UseTool only notes a choice, which SwitchTools carries
 * out later, and the marks stay until TakeDue or ClearDue.
 */
#include "drawing/core/WindowPictures.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace cambrel {

// Numbers 3 to 5 give three records. With last below first there are none: Last() is then first -
// 1, the loops do not run and At refuses every number.
WindowPictures::WindowPictures(int first, int last, AutomaticRanges automatic)
    : first_(first), pictures_(static_cast<std::size_t>(last >= first ? last - first + 1 : 0)) {
  for (Picture& p : pictures_) p.Lasting = automatic;
}

WindowPictures::Picture& WindowPictures::At(int n) {
  return const_cast<Picture&>(static_cast<const WindowPictures&>(*this).At(n));
}

const WindowPictures::Picture& WindowPictures::At(int n) const {
  if (n < First() || n > Last()) throw std::out_of_range("No picture " + std::to_string(n));
  return pictures_[static_cast<std::size_t>(n - first_)];
}

const PictureScaleSlot& WindowPictures::Slot(int n) const { return At(n).Slot; }

void WindowPictures::Store(int n, const TPlotScale& ps) const { StoreScaleSlot(ps, At(n).Slot); }

void WindowPictures::Store(int n, const PictureScaleSlot& drawn) const { At(n).Slot = drawn; }

// The drawn ranges are written after the slot is stored, so that they replace the ones taken from
// the plot state.
void WindowPictures::Store(int n, const TPlotScale& ps, const PlotRange& drawn) const {
  const Picture& p = At(n);
  StoreScaleSlot(ps, p.Slot);
  p.Automatic = false;
  p.Slot.min_x_ = drawn.XMin, p.Slot.max_x_ = drawn.XMax, p.Slot.min_y_ = drawn.YMin, p.Slot.max_y_ = drawn.YMax;
}

void WindowPictures::Restore(int n, TPlotScale& ps) const { LoadScaleSlot(At(n).Slot, ps); }

bool WindowPictures::Automatic(int n) const { return At(n).Automatic; }

void WindowPictures::Reset(int n) {
  Picture& p = At(n);
  p.Automatic = true;
  p.Slot.min_x_ = p.Slot.max_x_ = p.Slot.min_y_ = p.Slot.max_y_ = 0;
}

void WindowPictures::ResetAll() {
  for (int n = First(); n <= Last(); ++n) Reset(n);
}

void WindowPictures::Request(int n, const PlotRange& r) {
  Picture& p = At(n);
  p.Automatic = false;
  p.Slot.min_x_ = r.XMin, p.Slot.max_x_ = r.XMax, p.Slot.min_y_ = r.YMin, p.Slot.max_y_ = r.YMax;
}

void WindowPictures::SetAutomaticRanges(int n, AutomaticRanges automatic) { At(n).Lasting = automatic; }

PlotRange WindowPictures::Requested(int n) const {
  const PictureScaleSlot& s = At(n).Slot;
  return {s.min_x_, s.max_x_, s.min_y_, s.max_y_};
}

// The band is converted through a local scale filled from this picture's slot, so the plot state
// the pictures share is not disturbed.
BandRelease::Kind WindowPictures::ApplyBand(int n, RubberBand& band, TPoint at, bool leftButton) {
  TPlotScale scale;
  Restore(n, scale);
  const BandRelease r = band.Release(scale, at, leftButton);
  if (r.Result == BandRelease::Kind::Zoom) Request(n, r.Ranges);
  if (r.Result == BandRelease::Kind::OtherButton) Reset(n);
  return r.Result;
}

void WindowPictures::PrepareDrawing(int n, TPlotScale& ps) const {
  const Picture& p = At(n);
  if (!p.Automatic) {
    Restore(n, ps);
    return;
  }
  ps.min_x = ps.max_x = ps.min_y = ps.max_y = 0;
  // The flag ends before the drawing has run, so a Store must follow it; otherwise, after a Reset,
  // the next call would restore the zeros still in the slot.
  if (p.Lasting == AutomaticRanges::ForOneDrawing) p.Automatic = false;
}

// Active is left alone: the old tool is told at the next SwitchTools and must still exist then.
void WindowPictures::UseTool(int n, PictureTool& tool) {
  Picture& p = At(n);
  p.Fixed = &tool;
  p.Current = nullptr;
}

void WindowPictures::UseTool(int n, std::function<PictureTool&()> current) {
  Picture& p = At(n);
  p.Fixed = nullptr;
  p.Current = std::move(current);
}

PictureTool* WindowPictures::Tool(int n) const {
  const Picture& p = At(n);
  return p.Current ? &p.Current() : p.Fixed;
}

// The old tool is deactivated before the new one is activated, so it can end its gesture first. A
// picture whose tool is unchanged gets no call, which makes a repeated switch harmless.
std::vector<int> WindowPictures::SwitchTools() {
  std::vector<int> switched;
  for (int n = First(); n <= Last(); ++n) {
    Picture& p = At(n);
    PictureTool* now = Tool(n);
    if (now == p.Active) continue;
    if (p.Active) p.Active->Deactivate();
    p.Active = now;
    if (now) now->Activate();
    switched.push_back(n);
  }
  return switched;
}

void WindowPictures::MarkDue(int n) { At(n).Due = true; }

void WindowPictures::MarkAllDue() { all_ = true; }

bool WindowPictures::Due(int n) const { return all_ || At(n).Due; }

bool WindowPictures::AnyDue() const {
  if (all_) return true;
  for (const Picture& p : pictures_)
    if (p.Due) return true;
  return false;
}

// Marks on 3 and 1 come back as {1, 3}. After MarkAllDue the set is empty and AllDue turns false
// here, so a caller must ask AllDue first to tell "every picture" from "none".
std::set<int> WindowPictures::TakeDue() {
  std::set<int> due;
  for (int n = First(); n <= Last(); ++n) {
    Picture& p = At(n);
    if (p.Due && !all_) due.insert(n);
    p.Due = false;
  }
  all_ = false;
  return due;
}

void WindowPictures::ClearDue() {
  for (Picture& p : pictures_) p.Due = false;
  all_ = false;
}

void WindowPictures::DrawNow() {
  if (DrawHook && AnyDue()) DrawHook();
}

}  // namespace cambrel
