// A missing efficiency is a mark, never a number an operation computes
// with: each operation on a line that holds one keeps it missing, or is
// refused naming it as missing.

#include <gtest/gtest.h>

#include <memory>

#include "SameModel.h"
#include "ShapingTestMaps.h"
#include "model/MapValueGuard.h"
#include "shaping/core/InterpolatedSpeedLines.h"
#include "shaping/core/PeakEfficiencyShift.h"
#include "shaping/core/PointValueDrop.h"
#include "shaping/core/PolynomialSmoothing.h"

namespace cambrel {
namespace {

// ThreeLinesOnBuiltGrid (lines 0.5, 0.75, 1.0 on 7 beta lines) with the
// efficiency of line 2, beta line 4 missing.
std::unique_ptr<MapModel> MissingNode() {
  auto m = shapingmaps::ThreeLinesOnBuiltGrid();
  m->GridEfficiency[2][4] = MissingEfficiency;
  return m;
}

TEST(MissingEfficiency, SmoothingsThatWouldComputeWithItAreRefusedNamingItAsMissing) {
  for (SmoothedQuantity q : {SmoothedQuantity::Efficiency, SmoothedQuantity::SpecificWork, SmoothedQuantity::Torque}) {
    auto m = MissingNode();
    const auto before = std::make_unique<MapModel>(*m);
    std::optional<ValueRefusal> refusal;
    EXPECT_EQ(SmoothSpeedLine(*m, 2, q, 3, &refusal), SmoothingStatus::Refused);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(SmoothingRefusalText(3, *refusal, *m),
              "The line cannot be smoothed with a polynomial of order 3.\rSpeed line 0.75, beta line 4: the "
              "efficiency is missing");
    EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(*m, *before));
  }
  // The flow of the line does not compute with its efficiency.
  auto m = MissingNode();
  EXPECT_EQ(SmoothSpeedLine(*m, 2, SmoothedQuantity::Flow, 3), SmoothingStatus::Done);
  EXPECT_TRUE(IsMissingEfficiency(m->GridEfficiency[2][4]));
}

TEST(MissingEfficiency, ShiftsDropsAndAddedLinesKeepItMissing) {
  auto m = MissingNode();
  ASSERT_TRUE(ApplyPeakShift(*m, 2, LineEfficiencies(*m, 2), 0.0125));
  EXPECT_TRUE(IsMissingEfficiency(m->GridEfficiency[2][4]));
  EXPECT_FLOAT_EQ(m->GridEfficiency[2][3], MissingNode()->GridEfficiency[2][3] + 0.0125f);

  // Line working moves the others, the missing one stays; it is not picked.
  m = MissingNode();
  ASSERT_TRUE(DropPointValue(*m, 2, 3, SmoothedQuantity::Efficiency, 0.8, true, DropRules));
  EXPECT_TRUE(IsMissingEfficiency(m->GridEfficiency[2][4]));
  EXPECT_EQ(m->GridEfficiency[2][3], 0.8f);
  const GuardedEdit picked = DropPointValue(*m, 2, 4, SmoothedQuantity::SpecificWork, 100, false, DropRules);
  ASSERT_TRUE(picked.Refusal);
  EXPECT_EQ(DescribeRefusal(*picked.Refusal, *m), "Speed line 0.75, beta line 4: the efficiency is missing");

  // A line between the one with the missing node and line 3: regridded from
  // the points it has, never from a number made of the mark.
  m = MissingNode();
  GridLineInsertion status{};
  ASSERT_TRUE(AddSpeedLine(*m, 0.875f, status));
  for (int j = 1; j <= 7; ++j) EXPECT_LE(m->GridEfficiency[3][j], 1.0f) << j;
}

}  // namespace
}  // namespace cambrel
