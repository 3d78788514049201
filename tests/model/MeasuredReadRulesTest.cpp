#include "model/MeasuredReadRules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/NumberFormat.h"

using namespace cambrel;

// A flow is raised when the number a map file gives back for it lies below a
// ten-thousandth of the largest flow given back. Flows within a few
// ten-thousandths of that limit, on either side, in the fixed and in the
// exponent form of the field (which keeps five digits), of either sign.
TEST(RaiseSmallFlows, RaisesExactlyTheFlowsAFileGivesBackBelowTheLimit) {
  for (float largest : {10.0f, 0.5f, 0.123457f, 123456.7f, 3.0e9f}) {
    SCOPED_TRACE(largest);
    const double limit = 1e-4 * NumberOfField(largest);
    float least = static_cast<float>(limit);
    if (least < limit) least = std::nextafter(least, 1e30f);
    TMapMatrix flow{};
    NumberofPoints points{};
    flow[1][1] = largest;
    points[1] = 1;
    for (int l = 2; l <= MaxLines; ++l) {
      points[l] = MaxPoints;
      for (int p = 1; p <= MaxPoints; ++p) {
        float f = static_cast<float>(limit * (1 + (l - 31) * 1e-5));
        for (int k = 0; k < p / 2; ++k) f = std::nextafter(f, p % 2 != 0 ? 1e30f : 0.0f);
        flow[l][p] = p % 3 == 0 ? -f : f;
      }
    }
    const TMapMatrix before = flow;
    RaiseSmallFlows(flow, points, MaxLines);
    int raised = 0;
    for (int l = 1; l <= MaxLines; ++l)
      for (int p = 1; p <= points[l]; ++p) {
        const bool below = std::fabs(static_cast<float>(NumberOfField(before[l][p]))) < least;
        EXPECT_EQ(flow[l][p] != before[l][p], below) << before[l][p];
        raised += below;
      }
    EXPECT_GT(raised, 0);
    EXPECT_LT(raised, (MaxLines - 1) * MaxPoints);
  }
}
