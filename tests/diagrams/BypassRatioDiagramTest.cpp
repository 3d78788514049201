/*
 * Checks which title the bypass ratio diagram writes for variants 1, 2 and 0, each on a fresh fan
 * map and recorded page, and separately the ratio function for two streams.
 */
#include "diagrams/BypassRatioDiagram.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/diagrams/RecordedPage.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

TEST(BypassRatioDiagram, VariantOneDrawsPressureRatiosAnyOtherWork) {
  struct Case {
    std::uint16_t variant;
    const char* title;
  };
  for (const Case c : {Case{1, "Press,sec/Press,prim"}, Case{2, "Work,sec/Work,prim"}, Case{0, "Work,sec/Work,prim"}}) {
    auto m = testmaps::FanTestMap(true);
    recordedpage::RecordedPage r;
    BypassRatioArgs a;
    r.Page(a);
    a.FirstLine = 1, a.LastLine = 7;
    a.Variant = c.variant;
    BypassRatioDiagram(r.canvas, r.ps, *m, r.texts, a);
    EXPECT_EQ(r.Count(c.title), 1) << c.variant;
    EXPECT_EQ(r.Count(";Bypass Ratio"), 1);
  }
}

TEST(StreamRatio, ZeroDenominatorHasNoValue) {
  EXPECT_EQ(StreamRatio(3, 2), 1.5);
  // NaN is unequal even to itself, so EXPECT_EQ could not confirm it.
  EXPECT_TRUE(std::isnan(StreamRatio(3, 0)));
}

}  // namespace
}  // namespace cambrel
