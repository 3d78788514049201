// A text's cover narrowed at its ends (its blanks) or widened (its air):
// its box is the box of its corners, to the last bit for a level text. An
// empty box meets nothing and no segment crosses it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "drawing/core/TextBox.h"

namespace cambrel {
namespace {

TEST(TextCover, ANarrowedCoversBoxIsTheBoxOfItsCorners) {
  std::mt19937 random(20261218);
  std::uniform_real_distribution<double> at(-50, 150), size(1, 60), turn(-3.2, 3.2), end(-8, 8);
  for (int n = 0; n < 20000; ++n) {
    const double x = at(random), y = at(random), w = size(random), h = size(random);
    const bool level = n % 2 == 0;
    const TextCover cover = TurnedCover(x, y, w, h, level ? 0.0 : turn(random));
    const TextCover narrowed = cover.Narrowed(end(random), end(random));
    double xs[4], ys[4];
    narrowed.Corners(xs, ys);
    const TextBox corners{*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4),
                          *std::max_element(xs, xs + 4), *std::max_element(ys, ys + 4)};
    SCOPED_TRACE(testing::Message() << "cover " << n);
    if (level) {
      ASSERT_EQ(narrowed.Box.Left, corners.Left);
      ASSERT_EQ(narrowed.Box.Top, corners.Top);
      ASSERT_EQ(narrowed.Box.Right, corners.Right);
      ASSERT_EQ(narrowed.Box.Bottom, corners.Bottom);
    } else {
      ASSERT_NEAR(narrowed.Box.Left, corners.Left, 1e-9);
      ASSERT_NEAR(narrowed.Box.Top, corners.Top, 1e-9);
      ASSERT_NEAR(narrowed.Box.Right, corners.Right, 1e-9);
      ASSERT_NEAR(narrowed.Box.Bottom, corners.Bottom, 1e-9);
    }
    // (Narrowed by no less than it is long, it stays as it was.)
    const TextCover whole = cover.Narrowed(w, 1);
    ASSERT_EQ(whole.Box.Left, cover.Box.Left);
    ASSERT_EQ(whole.Box.Right, cover.Box.Right);
  }
}

TEST(TextCover, AnEmptyBoxMeetsNothingAndNoSegmentCrossesIt) {
  std::mt19937 random(20261220);
  std::uniform_real_distribution<double> at(-20, 20);
  for (int n = 0; n < 20000; ++n) {
    // Boxes of random corners: about three in four of them empty.
    const TextBox a{at(random), at(random), at(random), at(random)}, b{at(random), at(random), at(random), at(random)};
    const bool overlap = a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
    SCOPED_TRACE(testing::Message() << "boxes " << n);
    ASSERT_EQ(a.Meets(b), overlap && !a.IsEmpty() && !b.IsEmpty());
    const double x0 = at(random), y0 = at(random), x1 = at(random), y1 = at(random);
    if (a.IsEmpty()) {
      ASSERT_FALSE(SegmentCrossesBox(a, x0, y0, x1, y1));
    }
  }
}

}  // namespace
}  // namespace cambrel
