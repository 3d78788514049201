#include "model/PossibleValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace cambrel {
namespace {

TEST(PossibleValues, RangesOfEachQuantity) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Case {
    MapQuantity q;
    double v;
    bool possible;
  };
  for (auto [q, v, possible] : {Case{MapQuantity::Flow, 1e-6, true}, Case{MapQuantity::Flow, 0, false},
                                Case{MapQuantity::Flow, -1.2, false}, Case{MapQuantity::Flow, inf, false},
                                Case{MapQuantity::PressureRatio, 0.24, true}, Case{MapQuantity::PressureRatio, nan, false},
                                Case{MapQuantity::PressureRatio2, -202.27, false}, Case{MapQuantity::Efficiency, 1, true},
                                Case{MapQuantity::Efficiency, 1.0000001, false}, Case{MapQuantity::Efficiency, 0, false},
                                Case{MapQuantity::Efficiency2, -0.1445, false},
                                Case{MapQuantity::CoreEfficiency, -0.1445, false},
                                Case{MapQuantity::CoreEfficiency, 0.875, true},
                                Case{MapQuantity::Efficiency, double(MissingEfficiency), true},
                                Case{MapQuantity::Efficiency, 1.23456e9 * 1.0000001, false}})
    EXPECT_EQ(PossibleValue(q, v), possible) << MapQuantityName(q) << " " << v;
}

TEST(PossibleValues, OnlyValuesThatWerePossibleAreHeldToTheRule) {
  auto before = NewMapModel(), after = NewMapModel();
  before->NumBetaLines = after->NumBetaLines = 3;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) {
      before->GridMassFlow[i][j] = after->GridMassFlow[i][j] = 5;
      before->GridPressureRatio[i][j] = after->GridPressureRatio[i][j] = 1.5f;
      before->GridEfficiency[i][j] = after->GridEfficiency[i][j] = 0.8f;
    }
  // An extrapolated node below pressure ratio 1 that stays impossible is carried.
  before->GridEfficiency[1][3] = -0.5f;
  after->GridEfficiency[1][3] = -0.7f;
  EXPECT_FALSE(FirstGridValueMadeImpossible(*before, *after, 2, false));
  // The second stream counts only when asked for.
  after->GridEfficiency2[2][2] = -1;
  before->GridEfficiency2[2][2] = 0.5f;
  EXPECT_FALSE(FirstGridValueMadeImpossible(*before, *after, 2, false));
  auto v = FirstGridValueMadeImpossible(*before, *after, 2, true);
  ASSERT_TRUE(v);
  EXPECT_EQ(DescribeImpossibleValue(*v, 0.75, *after), "Speed line 0.75, beta line 2: the secondary efficiency would be -1");
  after->GridMassFlow[2][1] = -0.36f;
  v = FirstGridValueMadeImpossible(*before, *after, 2, true);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Line, 2);
  EXPECT_EQ(v->BetaLine, 1);
  EXPECT_EQ(v->Quantity, MapQuantity::Flow);

  before->SurgeEfficiency[1] = 0.8f;
  after->SurgeEfficiency[1] = std::numeric_limits<float>::quiet_NaN();
  after->PropellerMap = true;
  v = FirstSurgeValueMadeImpossible(*before, *after, 2, false);
  ASSERT_TRUE(v);
  EXPECT_EQ(DescribeImpossibleValue(*v, 0.5, *after), "Pitch line 0.5, surge point: the efficiency would not be a number");
  after->PropellerMap = false;
  EXPECT_EQ(DescribeImpossibleValue({1, 5, MapQuantity::CoreEfficiency, -0.1445}, 0.5, *after),
            "Speed line 0.5, beta line 5: the core efficiency would be -0.1445");
}

}  // namespace
}  // namespace cambrel
