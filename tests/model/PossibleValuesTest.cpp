/*
 * Checks which values a map quantity may take, from simple ranges to efficiencies that depend on
 * the pressure ratio of the same point. PossibleValue gets the quantity, the value and a
 * ValuePoint, which carries that pressure ratio and, as an optional second member, whether the map
 * is a propeller's. PossibleEfficiency holds the rule for the other maps, and the tests require
 * both routes to agree. The marker for a missing efficiency counts as possible.
 */
#include "model/PossibleValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace cambrel {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();

TEST(PossibleValues, RangesOfEachQuantity) {
  struct Case {
    MapQuantity q;
    double v;
    bool possible;
  };
  const ValuePoint compressing{1.3};
  // Flow and pressure ratio must be above 0 and flow also finite, while specific work may be
  // negative. Efficiency 1 is still possible, 1.0000001 is not. The marker for a missing
  // efficiency has to match closely: a value larger by one part in ten million is refused.
  for (auto [q, v, possible] : {Case{MapQuantity::Flow, 1e-6, true}, Case{MapQuantity::Flow, 0, false},
                                Case{MapQuantity::Flow, -1.2, false}, Case{MapQuantity::Flow, inf, false},
                                Case{MapQuantity::PressureRatio, 0.24, true}, Case{MapQuantity::PressureRatio, 0, false},
                                Case{MapQuantity::PressureRatio, -0.02, false},
                                Case{MapQuantity::PressureRatio, nan, false},
                                Case{MapQuantity::PressureRatio2, -202.27, false}, Case{MapQuantity::Efficiency, 1, true},
                                Case{MapQuantity::Efficiency, 1.0000001, false}, Case{MapQuantity::Efficiency, 0, false},
                                Case{MapQuantity::Efficiency2, -0.1445, false},
                                Case{MapQuantity::CoreEfficiency, -0.1445, false},
                                Case{MapQuantity::CoreEfficiency, 0.875, true},
                                Case{MapQuantity::Efficiency, double(MissingEfficiency), true},
                                Case{MapQuantity::Efficiency, 1.23456e9 * 1.0000001, false},
                                Case{MapQuantity::SpecificWork, -12.5, true}, Case{MapQuantity::Torque, nan, false}})
    EXPECT_EQ(PossibleValue(q, v, compressing), possible) << MapQuantityName(q) << " " << v;
}

// The specific work is at least the isentropic work of the pressure ratio:
// above 1 the efficiency lies in (0, 1]; below 1 a stage that takes in work
// has a negative efficiency, one that gives out work one of 1 or more; at 1
// any efficiency goes.
TEST(PossibleValues, TheEfficiencyFollowsThePressureRatioOfItsPoint) {
  struct Case {
    double pr, eff;
    bool possible;
  };
  // A pressure ratio counts as 1 within a small band: 1.0000005 is inside and takes an efficiency
  // of -3, 1.00001 is outside and does not. The missing marker passes even at a pressure ratio of
  // -0.02, where 0.85 fails, so it has to be tested before the pressure ratio.
  for (auto [pr, eff, possible] :
       {Case{1.3, 0.85, true}, Case{1.3, 1.04, false}, Case{1.3, -0.2, false}, Case{1.3, 0, false},
        Case{0.955, -2.78, true}, Case{0.9997, 1.0526, true}, Case{0.95, 0.5, false}, Case{0.95, 0, false},
        Case{0.95, 1, true}, Case{0.95, 40, true}, Case{0.95, inf, false}, Case{1.000, 0, true},
        Case{1.0000005, -3, true}, Case{0.9999995, 0.5, true}, Case{1.00001, -3, false}, Case{0.99999, 0.5, false},
        Case{0.95, double(MissingEfficiency), true}, Case{1.000, nan, false}, Case{0, 0.85, false},
        Case{-0.02, 0.85, false}, Case{nan, 0.85, false}, Case{-0.02, double(MissingEfficiency), true}}) {
    EXPECT_EQ(PossibleEfficiency(eff, pr), possible) << pr << " " << eff;
    EXPECT_EQ(PossibleValue(MapQuantity::Efficiency, eff, {pr}), possible) << pr << " " << eff;
    EXPECT_EQ(PossibleValue(MapQuantity::Efficiency2, eff, {pr}), possible) << pr << " " << eff;
  }
}

TEST(PossibleValues, APropellerKeepsItsEfficiencyInRangeAndTheCoreEfficiencyIsACompressorsWhereTheMapCompresses) {
  // The same pair is possible without the propeller flag, as in the test above. With it the
  // pressure ratio no longer matters: 0.7 is possible at 0.05, where another map would need a
  // negative efficiency or at least 1.
  EXPECT_FALSE(PossibleValue(MapQuantity::Efficiency, -2.78, {0.955, true}));
  EXPECT_FALSE(PossibleValue(MapQuantity::Efficiency, 1.2, {0.5, true}));
  EXPECT_TRUE(PossibleValue(MapQuantity::Efficiency, 0.7, {0.05, true}));
  EXPECT_FALSE(PossibleValue(MapQuantity::Flow, 0, {nan, true}));
  EXPECT_FALSE(PossibleValue(MapQuantity::CoreEfficiency, 1.2, {1.3}));
  // Below a pressure ratio of 1 the core efficiency escapes the rule for Efficiency, which would
  // refuse 0.8 here, but it still has to be finite.
  EXPECT_TRUE(PossibleValue(MapQuantity::CoreEfficiency, 0.8, {0.95}));
  EXPECT_FALSE(PossibleValue(MapQuantity::CoreEfficiency, inf, {0.95}));
}

}  // namespace
}  // namespace cambrel
