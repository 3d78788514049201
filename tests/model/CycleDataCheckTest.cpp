/*
 * Pins the result code that CheckCycleData gives for a set of cycle points. Each case starts from
 * a fixture of three valid points, overwrites the listed values and compares the code. Together
 * the cases fix the limits of the value tests and the order of testing, since only the first
 * failure is reported. A second test covers points past CyclePointCount.
 */
#include "model/CycleDataCheck.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cambrel;

namespace {

// Three valid points; a case spoils one value of one point.
struct CycleFixture {
  // Must stay declared before m: members are initialised in declaration order, and m binds to the
  // object that model owns.
  std::unique_ptr<MapModel> model = NewMapModel();
  MapModel& m = *model;
  CycleFixture() {
    m.CyclePointCount = 3;
    for (std::size_t k = 1; k <= 3; ++k) {
      m.CycleMassFlow[k] = 10.5f;
      m.CyclePressureRatio[k] = 2.5f;
      m.CycleEfficiency[k] = 0.8125f;
      m.CycleSpeed[k] = 0.875f;
    }
  }
};

}  // namespace

TEST(CheckCycleData, FirstFailingTestOfFirstFailingPointDecides) {
  enum Field { Flow, PressureRatio, Efficiency, Speed };
  struct Spoil {
    std::size_t point;
    Field field;
    float value;
  };
  struct Case {
    std::vector<Spoil> spoils;
    bool propeller;
    int expected;
  };
  // NaN compares false with any number, so a check for flow <= 0 alone would let it through; it
  // has to count as not positive.
  const float nan = std::nanf("");
  const std::vector<Case> cases = {
      {{}, false, CycleDataOk},
      {{{2, Flow, 0.0f}}, false, CycleFlowNotPositive},
      {{{2, Flow, nan}}, false, CycleFlowNotPositive},
      {{{1, PressureRatio, 1.00009f}}, false, CyclePressureRatioTooLow},
      {{{1, PressureRatio, 1.0002f}}, false, CycleDataOk},
      {{{1, PressureRatio, 0.5f}}, true, CycleDataOk},  // power coefficients are not tested
      {{{3, Efficiency, 85.0f}}, false, CycleEfficiencyOutOfRange},
      {{{3, Efficiency, 0.0999f}}, false, CycleEfficiencyOutOfRange},
      {{{3, Efficiency, 0.1f}}, false, CycleDataOk},
      {{{3, Efficiency, 1.0f}}, false, CycleDataOk},
      {{{1, Speed, 0.0f}}, false, CycleSpeedNotPositive},
      // Point 1 fails on speed before point 2 fails on flow.
      {{{1, Speed, -1.0f}, {2, Flow, -1.0f}}, false, CycleSpeedNotPositive},
      // Within a point, flow is tested before efficiency.
      {{{2, Efficiency, 5.0f}, {2, Flow, 0.0f}}, false, CycleFlowNotPositive},
  };
  for (const Case& c : cases) {
    CycleFixture f;
    f.m.PropellerMap = c.propeller;
    for (const Spoil& s : c.spoils) {
      // The Field values index this array, so its order must match the enum: Efficiency is 2 and
      // picks CycleEfficiency.
      Parameter_Values* arrays[] = {&f.m.CycleMassFlow, &f.m.CyclePressureRatio, &f.m.CycleEfficiency,
                                    &f.m.CycleSpeed};
      (*arrays[s.field])[s.point] = s.value;
    }
    EXPECT_EQ(CheckCycleData(f.m), c.expected) << "case with " << c.spoils.size() << " spoiled values, expected "
                                               << c.expected;
  }
}

TEST(CheckCycleData, PointsBeyondTheCountAreNotTested) {
  CycleFixture f;
  f.m.CycleMassFlow[4] = -1;
  EXPECT_EQ(CheckCycleData(f.m), CycleDataOk);
  // With a count of 0 even point 1 is skipped, and an empty set passes as valid.
  f.m.CyclePointCount = 0;
  f.m.CycleMassFlow[1] = -1;
  EXPECT_EQ(CheckCycleData(f.m), CycleDataOk);
}
