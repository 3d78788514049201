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
                                Case{MapQuantity::PressureRatio, 0.24, true}, Case{MapQuantity::PressureRatio, 0, false},
                                Case{MapQuantity::PressureRatio, nan, false},
                                Case{MapQuantity::PressureRatio2, -202.27, false}, Case{MapQuantity::Efficiency, 1, true},
                                Case{MapQuantity::Efficiency, 1.0000001, false}, Case{MapQuantity::Efficiency, 0, false},
                                Case{MapQuantity::Efficiency2, -0.1445, false},
                                Case{MapQuantity::CoreEfficiency, -0.1445, false},
                                Case{MapQuantity::CoreEfficiency, 0.875, true},
                                Case{MapQuantity::Efficiency, double(MissingEfficiency), true},
                                Case{MapQuantity::Efficiency, 1.23456e9 * 1.0000001, false}})
    EXPECT_EQ(PossibleValue(q, v), possible) << MapQuantityName(q) << " " << v;
}

}  // namespace
}  // namespace cambrel
