#include "model/SmoothPointValue.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "GridTestMaps.h"
#include "model/MapValueGuard.h"
#include "model/Thermodynamics.h"

namespace cambrel {
namespace {

// Line 1 of a grid of ten beta lines at speed 0.5: flows falling with beta,
// pressure ratios on the beta lines, efficiency 0.8125 with its work and
// torque, and a secondary map.
std::unique_ptr<MapModel> GridLine() {
  auto m = testmaps::StraightLimits(10);
  m->NumSpeedLines = 1;
  m->SpeedValues[1] = 0.5f;
  const double N = m->SpeedValues[1];
  m->GridPointsPerLine[1] = 10;
  for (int j = 1; j <= 10; ++j) {
    const float flow = static_cast<float>(5.0 - m->BetaValues[j]);
    m->GridMassFlow[1][j] = flow;
    m->GridMach[1][j] = static_cast<float>(MachFromCorrectedFlow(*m, flow));
    m->GridPressureRatio[1][j] =
        static_cast<float>(BetaLineAt(m->BetaLineParabola, (j - 1) / 9.0).PressureRatio(flow));
    m->GridEfficiency[1][j] = 0.8125f;
    m->GridSpecificWork[1][j] = static_cast<float>(WorkFromPressureRatio(*m, m->GridPressureRatio[1][j], 0.8125));
    m->GridTorque[1][j] = static_cast<float>(m->GridSpecificWork[1][j] / N);
    m->GridPressureRatio2[1][j] = 1.5f;
    m->GridEfficiency2[1][j] = 0.75f;
    m->GridSpecificWork2[1][j] = 20000;
    m->GridTorque2[1][j] = static_cast<float>(20000 / N);
  }
  m->SmoothDataPresent = true;
  m->SecondaryDataPresent = true;
  return m;
}

// Point 4 set, the work and torque following as the guard has them follow
// (whether the values are possible is the guard's other part, not tested
// here).
void Set(MapModel& m, SmoothedQuantity quantity, double value, const DependentRules& rules) {
  const MapValueGuard guard(m);
  SetSmoothPointValue(m, 1, 4, quantity, value, rules);
  guard.Derive();
}

TEST(SmoothPointValue, ADroppedValueSetsItsDependentsByTheRulesOfTheDrop) {
  auto m = GridLine();
  const double N = m->SpeedValues[1];
  const double pr = m->GridPressureRatio[1][4];
  struct Case {
    SmoothedQuantity quantity;
    DependentRules rules;
    double value;
    double eff, work, torque;  // expected
  };
  const double eff = 0.75, work0 = 1e-6;
  const double workOfEff = WorkFromPressureRatio(*m, pr, eff);
  for (const Case& c : {
           Case{SmoothedQuantity::Efficiency, DropRules, eff, eff, workOfEff, workOfEff / N},
           Case{SmoothedQuantity::SpecificWork, DropRules, 30000, EfficiencyFromWork(*m, pr, 30000), 30000, 30000 / N},
           Case{SmoothedQuantity::SpecificWork, DropRules, 0, EfficiencyFromWork(*m, pr, work0), work0, work0 / N},
           Case{SmoothedQuantity::Torque, DropRules, 1000, EfficiencyFromWork(*m, pr, 1000 * N), 1000 * N, 1000},
           Case{SmoothedQuantity::Torque, DropRules, 0, EfficiencyFromWork(*m, pr, work0), work0, work0 / N},
       }) {
    auto t = std::make_unique<MapModel>(*m);
    Set(*t, c.quantity, c.value, c.rules);
    const std::string at = std::to_string(static_cast<int>(c.quantity)) + " " + std::to_string(c.value);
    EXPECT_FLOAT_EQ(t->GridEfficiency[1][4], static_cast<float>(c.eff)) << at;
    EXPECT_FLOAT_EQ(t->GridSpecificWork[1][4], static_cast<float>(c.work)) << at;
    EXPECT_FLOAT_EQ(t->GridTorque[1][4], static_cast<float>(c.torque)) << at;
    EXPECT_EQ(t->GridPressureRatio, m->GridPressureRatio) << at;
    EXPECT_EQ(t->GridMassFlow, m->GridMassFlow) << at;
    EXPECT_EQ(t->GridEfficiency[1][3], m->GridEfficiency[1][3]) << at;
  }
  // The secondary map drops by the rules of its smoothing: no floor. A work
  // set is kept as the efficiency it gives, the work and torque following
  // that efficiency.
  auto t = std::make_unique<MapModel>(*m);
  Set(*t, SmoothedQuantity::SpecificWork2, 0, SmoothingRules);
  EXPECT_NEAR(t->GridSpecificWork2[1][4], 0.0, 1e-6);
  EXPECT_FLOAT_EQ(t->GridTorque2[1][4], static_cast<float>(t->GridSpecificWork2[1][4] / N));
  t = std::make_unique<MapModel>(*m);
  Set(*t, SmoothedQuantity::PressureRatio2, 2, SmoothingRules);
  const double work2 = WorkFromPressureRatio(*t, 2, 0.75);
  EXPECT_FLOAT_EQ(t->GridSpecificWork2[1][4], static_cast<float>(work2));
  EXPECT_FLOAT_EQ(t->GridTorque2[1][4], static_cast<float>(static_cast<float>(work2) / N));
  Set(*t, SmoothedQuantity::BypassRatio, 3.5, SmoothingRules);
  EXPECT_EQ(t->GridBypassRatio[1][4], 3.5f);
  EXPECT_FLOAT_EQ(t->GridSpecificWork2[1][4], static_cast<float>(work2));
  // The smoothing's own rules: a work of 0 is not floored; the torque
  // follows the work.
  t = std::make_unique<MapModel>(*m);
  Set(*t, SmoothedQuantity::SpecificWork, 0, SmoothingRules);
  EXPECT_NEAR(t->GridSpecificWork[1][4], 0.0, 1e-6);
  EXPECT_FLOAT_EQ(t->GridTorque[1][4], static_cast<float>(t->GridSpecificWork[1][4] / N));
  EXPECT_THROW(SetSmoothPointValue(*t, 1, 11, SmoothedQuantity::Efficiency, 0.5, DropRules), std::out_of_range);
}

}  // namespace
}  // namespace cambrel
