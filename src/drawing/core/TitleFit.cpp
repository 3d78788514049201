#include "drawing/core/TitleFit.h"

#include <algorithm>
#include <cmath>

#include "drawing/core/FreePlace.h"
#include "drawing/core/MarkedText.h"

namespace cambrel {

namespace {

// A move of a title's anchor, in whole units on the canvas.
double Move(double d, const TitleSteps& steps) { return steps.WholeUnits ? WholeOutward(d) : d; }

// Shortens the title one character at a time, ending in "...", while
// `tooLong` holds of its box (markup is dropped: a cut could end inside a
// run).
template <class TooLong>
void CutShort(const TitleBoxOf& boxOf, TitlePlace& place, TextBox& box, TooLong tooLong) {
  if (!tooLong(box)) return;
  const std::string whole = StripMarkup(place.Text);
  for (std::size_t keep = whole.size(); tooLong(box) && keep > 1;) {
    std::string text = whole.substr(0, --keep);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    place.Text = text + "...";
    box = boxOf(place);
  }
}

}  // namespace

TitlePlace FitHeading(const TitleBoxOf& boxOf, TitlePlace place, double left, double right,
                      const TitleSteps& steps) {
  TextBox box = boxOf(place);
  auto tooLong = [right](const TextBox& b) { return b.Right > right; };
  if (box.IsEmpty() || !tooLong(box)) return place;
  while (tooLong(box) && place.Size - steps.Step >= steps.Smallest) place.Size -= steps.Step, box = boxOf(place);
  if (tooLong(box)) place.X += Move(left - box.Left, steps), box = boxOf(place);
  CutShort(boxOf, place, box, tooLong);
  return place;
}

TitlePlace FitAcross(const TitleBoxOf& boxOf, TitlePlace place, double left, double right, const TitleSteps& steps) {
  TextBox box = boxOf(place);
  if (box.IsEmpty() || !(right > left)) return place;
  auto tooWide = [&](const TextBox& b) { return b.Right - b.Left > right - left; };
  while (tooWide(box) && place.Size - steps.Step >= steps.Smallest) place.Size -= steps.Step, box = boxOf(place);
  CutShort(boxOf, place, box, tooWide);
  if (box.Left < left) place.X += Move(left - box.Left, steps);
  if (box.Right > right) place.X += Move(right - box.Right, steps);
  return place;
}

namespace {

// Smaller, then cut short, until the upward title is no longer than the
// frame is high; then onto the frame.
void FitHeight(const TitleBoxOf& boxOf, TitlePlace& place, const TextBox& frame, const TitleSteps& steps) {
  TextBox box = boxOf(place);
  auto tooLong = [&frame](const TextBox& b) { return b.Bottom - b.Top > frame.Bottom - frame.Top; };
  while (tooLong(box) && place.Size - steps.Step >= steps.Smallest) place.Size -= steps.Step, box = boxOf(place);
  CutShort(boxOf, place, box, tooLong);
  double dx = 0, dy = 0;
  MoveInside(frame, box, dx, dy);
  place.Y += Move(dy, steps);
}

}  // namespace

TitlePlace FitUpwardTitle(const TitleBoxOf& boxOf, TitlePlace place, const TextBox& page,
                          std::span<const TextBox> numbers, const TextBox& plot, const TextBox& reach,
                          const TitleSteps& steps) {
  TextBox box = boxOf(place);
  if (box.IsEmpty() || page.IsEmpty()) return place;
  // Along its axis: not beyond its reach, where it would run into the x
  // axis's texts or the headings.
  TextBox band = page;
  const TextBox& along = reach.IsEmpty() ? plot : reach;
  if (!along.IsEmpty()) band.Top = std::max(band.Top, along.Top), band.Bottom = std::min(band.Bottom, along.Bottom);
  FitHeight(boxOf, place, band, steps);
  box = boxOf(place);
  if (box.Left >= page.Left && !MeetsAny(box, numbers)) return place;
  {
    TitlePlace left = place;
    left.X -= Move(ClearingShift(box, numbers, -1, 0), steps);
    if (boxOf(left).Left >= page.Left) return left;
  }

  auto atLeftEdge = [&] {
    box = boxOf(place);
    place.X += Move(page.Left - box.Left, steps);
    box = boxOf(place);
  };
  atLeftEdge();
  while (MeetsAny(box, numbers) && place.Size - steps.Step >= steps.Smallest) {
    place.Size -= steps.Step;
    atLeftEdge();
  }
  if (MeetsAny(box, numbers) || (!plot.IsEmpty() && box.Right > plot.Left)) place.Text.clear();
  return place;
}

}  // namespace cambrel
