#include "model/StepsWhilePossible.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

namespace cambrel {
namespace {

// A control whose steps are possible on [low, high] goes from anywhere in
// that range to the target, or to the last possible step towards it: then
// the refusal is that of the step after it, and no step beyond it is tried.
TEST(StepWhilePossible, StopsAtTheLastPossibleStepWithTheRefusalOfTheNext) {
  std::mt19937 random(56);
  std::uniform_int_distribution<int> position(-100, 100);
  for (int round = 0; round < 1000; ++round) {
    int low = position(random), high = position(random);
    if (low > high) std::swap(low, high);
    const int from = std::uniform_int_distribution<int>(low, high)(random), to = position(random);
    std::vector<int> tried;
    const SteppedControl c = StepWhilePossible(from, to, [&](int p) -> std::optional<ValueRefusal> {
      tried.push_back(p);
      if (p >= low && p <= high) return std::nullopt;
      ValueRefusal r;
      r.BetaLine = p;  // which step refused it
      return r;
    });
    SCOPED_TRACE(testing::Message() << "[" << low << ", " << high << "] from " << from << " to " << to);
    const int reached = std::clamp(to, low, high);
    EXPECT_EQ(c.Reached, reached);
    ASSERT_EQ(c.Stop.has_value(), reached != to);
    if (c.Stop) {
      EXPECT_EQ(c.Stop->BetaLine, reached + (to > from ? 1 : -1));
    }
    // One step at a time, from the position after `from`, none beyond the refused one.
    ASSERT_EQ(tried.size(), static_cast<std::size_t>(std::abs(reached - from) + (c.Stop ? 1 : 0)));
    for (std::size_t k = 0; k < tried.size(); ++k)
      EXPECT_EQ(tried[k], from + (to > from ? 1 : -1) * static_cast<int>(k + 1));
  }
}

}  // namespace
}  // namespace cambrel
