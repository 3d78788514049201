// The bins the label engine keeps its labels, leaders and grounds in: a
// question about a box visits every item whose box meets it, once.
#include "drawing/core/BoxBins.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "drawing/core/TextBox.h"

namespace cambrel {
namespace {

TEST(BoxBins, AQuestionVisitsEveryItemItsBoxMeetsOnce) {
  std::mt19937 random(20261219);
  std::uniform_real_distribution<double> at(-100, 600), small(0, 20), large(0, 300);
  const TextBox bounds{0, 0, 500, 400};
  for (int round = 0; round < 20; ++round) {
    // Items small and large, some beyond the page, and (in some rounds) one
    // too large for its cells, which every question meets.
    BoxBins<int> bins(bounds, 72);
    std::vector<TextBox> boxes;
    for (int k = 0; k < 60; ++k) {
      const double x = at(random), y = at(random), w = k % 5 == 0 ? large(random) : small(random);
      boxes.push_back({x, y, x + w, y + small(random)});
    }
    if (round % 2 == 1) boxes.push_back({-1e7, -1e7, 1e7, 1e7});
    for (int k = 0; k < static_cast<int>(boxes.size()); ++k) bins.Add(boxes[static_cast<std::size_t>(k)], k);
    for (int n = 0; n < 200; ++n) {
      // Boxes within one cell and across several.
      const double x = at(random), y = at(random), w = n % 2 == 0 ? small(random) : large(random);
      const TextBox box{x, y, x + w, y + small(random)};
      std::vector<int> visits(boxes.size(), 0);
      EXPECT_FALSE(bins.Any(box, [&](int k) { return ++visits[static_cast<std::size_t>(k)], false; }));
      for (std::size_t k = 0; k < boxes.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "round " << round << " question " << n << " item " << k);
        ASSERT_LE(visits[k], 1);
        if (boxes[k].Meets(box)) {
          ASSERT_EQ(visits[k], 1);
          // (Found, it answers the question.)
          ASSERT_TRUE(bins.Any(box, [&](int m) { return m == static_cast<int>(k); }));
        }
      }
    }
  }
}

}  // namespace
}  // namespace cambrel
