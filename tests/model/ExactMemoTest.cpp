/*
 * Checks that ExactMemo returns stored values bit for bit and forgets them when it must. Find
 * comes before Store in both tests, because Store is given just the key and the value and files
 * them under the context of the latest Find. A miss comes back as NaN.
 */
#include "model/ExactMemo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace cambrel;

namespace {

// The flow ratios of a 60-line map's grid and measured points, as a picture
// asks for them: single-precision flows over the reference flow.
std::vector<double> MapFlowRatios() {
  std::vector<double> q;
  for (int i = 1; i <= 60; ++i)
    for (int k = 1; k <= 60; ++k)
      for (const double shift : {0.0, 0.37}) {
        const double n = 0.4 + 0.7 * i / 60, beta = (k - 1 + shift) / 59.0;
        q.push_back(static_cast<float>(20 * n * (1 - 0.12 * beta)) / 15.0);
      }
  std::sort(q.begin(), q.end());
  // unique drops equal neighbours only, so the sort has to come first. At most 60 x 60 x 2 = 7200
  // ratios remain.
  q.erase(std::unique(q.begin(), q.end()), q.end());
  return q;
}

}  // namespace

TEST(ExactMemo, AWholeMapsValuesStayRemembered) {
  auto memo = std::make_unique<ExactMemo>();
  const std::vector<double> q = MapFlowRatios();
  ASSERT_GT(q.size(), 7000u);
  for (const double x : q) {
    memo->Find(x, 1.4, 0.5);
    memo->Store(x, std::sqrt(x));
  }
  int forgotten = 0;
  // NaN compares unequal to everything, so a lost value and a wrong one both count here.
  for (const double x : q) forgotten += memo->Find(x, 1.4, 0.5) != std::sqrt(x);
  EXPECT_EQ(forgotten, 0);
}

TEST(ExactMemo, ANewContextOrForgetAllForgets) {
  auto memo = std::make_unique<ExactMemo>();
  memo->Find(2.0, 1.4, 0.5);
  memo->Store(2.0, 7.0);
  EXPECT_EQ(memo->Find(2.0, 1.4, 0.5), 7.0);
  EXPECT_TRUE(std::isnan(memo->Find(2.0, 1.4, 0.6)));
  memo->Store(2.0, 8.0);
  EXPECT_TRUE(std::isnan(memo->Find(2.0, 1.4, 0.5)));
  // The Find just above has switched back to context 0.5, so this 9.0 would be found again if
  // ForgetAll, called without an object, did not reach this memo.
  memo->Store(2.0, 9.0);
  ExactMemo::ForgetAll();
  EXPECT_TRUE(std::isnan(memo->Find(2.0, 1.4, 0.5)));
}
