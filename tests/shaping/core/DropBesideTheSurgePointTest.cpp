// A drop of a line's end node moves the surge point the line extrapolates to
// beyond that end: the surge point's values are map values too, held by the
// same rule as the nodes.

#include <gtest/gtest.h>

#include <memory>

#include "SameModel.h"
#include "ShapingTestMaps.h"
#include "model/MapValueGuard.h"
#include "model/PossibleValues.h"
#include "model/SurgeLineOnGrid.h"
#include "shaping/core/PointValueDrop.h"

namespace cambrel {
namespace {

TEST(DropBesideTheSurgePoint, AnEndNodeDropThatWouldPushTheSurgeEfficiencyAboveOneIsRefused) {
  auto m = shapingmaps::ThreeLinesOnBuiltGrid();
  const int nb = m->NumBetaLines;
  // The surge point of line 2 extrapolated past its last beta line.
  ASSERT_TRUE(MoveSurgePoint(*m, 2, 1.5).Done);
  ASSERT_TRUE(PossibleSurgeValue(*m, MapQuantity::Efficiency, 2));
  ASSERT_GT(m->SurgePressureRatio[2], 1);

  // The last node raised to an efficiency that is still possible there: the
  // surge point half a line width further would lie above 1.
  const auto before = std::make_unique<MapModel>(*m);
  const double raised = std::min(1.0, m->GridEfficiency[2][nb - 1] + 0.5 * (1 - m->GridEfficiency[2][nb - 1]) + 0.2);
  const GuardedEdit drop = DropPointValue(*m, 2, nb, SmoothedQuantity::Efficiency, raised, false, DropRules);
  ASSERT_TRUE(drop.Refusal);
  EXPECT_EQ(drop.Refusal->BetaLine, 0);
  EXPECT_EQ(drop.Refusal->Quantity, MapQuantity::Efficiency);
  EXPECT_GT(drop.Refusal->After, 1);
  EXPECT_EQ(DescribeRefusal(*drop.Refusal, *m).rfind("Speed line 0.75, surge point: the efficiency would be ", 0), 0u);
  EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(*m, *before));

  // A drop that keeps it possible is taken; the surge point the windows and
  // the save lay anew from the grid stays possible.
  const double lowered = m->GridEfficiency[2][nb] - 0.01;
  ASSERT_TRUE(DropPointValue(*m, 2, nb, SmoothedQuantity::Efficiency, lowered, false, DropRules).Done);
  SurgeLineFromGrid(*m, 2, 2);
  EXPECT_TRUE(PossibleSurgeValue(*m, MapQuantity::Efficiency, 2)) << m->SurgeEfficiency[2];
}

}  // namespace
}  // namespace cambrel
