#pragma once
// Headings and axis titles in a picture too small for them where they
// belong: written smaller, moved back onto the page, and at last cut short,
// so that each is read whole. Both drawing layers place their titles by these
// rules; where a title fits, it stays as it was asked for.

#include <functional>
#include <span>
#include <string>

#include "drawing/core/TextBox.h"

namespace cambrel {

struct TitlePlace {
  double X = 0, Y = 0;  // the anchor point
  double Size = 0;      // the character height
  std::string Text;
};

// The box a title covers at a place, as its layer writes it.
using TitleBoxOf = std::function<TextBox(const TitlePlace&)>;

// How the sizes go down, and whether positions are whole units (the canvas)
// or keep their fractions (the anti-aliased layer).
struct TitleSteps {
  double Smallest = 8;  // the smallest size written
  double Step = 1;      // the size goes down by this much at a time
  bool WholeUnits = true;
};

// A heading that must end at `right`: smaller, then starting at `left`, then
// cut short with "...".
TitlePlace FitHeading(const TitleBoxOf& boxOf, TitlePlace place, double left, double right, const TitleSteps& steps);

// A title across the page (an x axis's): one wider than the page (from
// `left` to `right`) is written smaller and at last cut short, and comes
// onto the page.
TitlePlace FitAcross(const TitleBoxOf& boxOf, TitlePlace place, double left, double right, const TitleSteps& steps);

// A title that reads upwards beside the numbers of a y axis, centred on
// the plot area `plot`: one longer than `reach` (from the top to the bottom
// edge where it may run: the plot's height, or more where nothing else is
// written; empty: the plot's height) is written smaller and at last cut
// short, and comes within it; one that would lie on a number moves left of
// it, and one that reaches beyond the page's left edge then moves onto it,
// smaller while it would then lie on a number. Where even the smallest does,
// it is left out (an empty text): a title never goes onto the data.
TitlePlace FitUpwardTitle(const TitleBoxOf& boxOf, TitlePlace place, const TextBox& page,
                          std::span<const TextBox> numbers, const TextBox& plot, const TextBox& reach,
                          const TitleSteps& steps);

}  // namespace cambrel
