#include "shaping/core/CoreEfficiency.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../../model/MapTestMaps.h"

namespace cambrel {
namespace {

// One flat grid: ns lines at speeds 0.5, 0.625, 0.75, ..., nb beta lines.
std::unique_ptr<MapModel> FlatMap(int ns, int nb) {
  auto m = NewMapModel();
  m->NumSpeedLines = static_cast<std::uint8_t>(ns);
  m->NumBetaLines = static_cast<std::uint8_t>(nb);
  m->SmoothDataPresent = true;
  for (int i = 1; i <= ns; ++i) {
    m->SpeedValues[i] = static_cast<float>(0.5 + 0.125 * (i - 1));
    for (int j = 1; j <= nb; ++j) {
      m->GridPressureRatio[i][j] = 2.0f;
      m->GridEfficiency[i][j] = 0.5f;
    }
  }
  return m;
}

double Beta(int j, int nb) { return (j - 1) / double(nb - 1); }

TEST(ComputeCoreEfficiency, ParabolaAroundTheBackboneWithTheCurvatureOfEachSide) {
  auto m = FlatMap(1, 11);
  m->CorePeakEfficiency[1] = 0.875f;
  CoreEffShape shape;
  shape.LowerSlope = 4.0;
  shape.UpperSlope = 0.25;
  // 0.55: k = trunc(6.5) = 6, so beta line 6 (0.5) is below the backbone and
  // 7 (0.6) above it.
  shape.BetaBackbone[1] = 0.55f;
  ComputeCoreEfficiency(*m, shape);
  for (int j = 1; j <= 11; ++j) {
    SCOPED_TRACE(j);
    const double d = Beta(j, 11) - static_cast<double>(shape.BetaBackbone[1]);
    EXPECT_FLOAT_EQ(m->GridEfficiency2[1][j], static_cast<float>(0.875 - 0.25 * (j <= 6 ? 4.0 : 0.25) * d * d));
  }
  // On the backbone itself a beta line carries the apex.
  shape.BetaBackbone[1] = 0.5f;
  ComputeCoreEfficiency(*m, shape);
  EXPECT_EQ(m->GridEfficiency2[1][6], 0.875f);
}

TEST(ComputeCoreEfficiency, SlopesOneAndZero) {
  auto m = FlatMap(2, 11);
  m->CorePeakEfficiency[1] = m->CorePeakEfficiency[2] = 0.875f;
  CoreEffShape shape;
  shape.BetaBackbone[1] = shape.BetaBackbone[2] = 0.5f;
  ComputeCoreEfficiency(*m, shape);
  EXPECT_FLOAT_EQ(m->GridEfficiency2[1][1], 0.875f - 0.0625f);
  EXPECT_FLOAT_EQ(m->GridEfficiency2[2][11], 0.875f - 0.0625f);
  // An upper slope of 0: the apex on every beta line above the backbone.
  shape.UpperSlope = 0;
  ComputeCoreEfficiency(*m, shape);
  for (int j = 7; j <= 11; ++j) EXPECT_EQ(m->GridEfficiency2[2][j], 0.875f);
  EXPECT_FLOAT_EQ(m->GridEfficiency2[2][1], 0.875f - 0.0625f);
}

TEST(ComputeCoreEfficiency, ABackboneOutsideZeroToOneWritesOnlyTheBetaLines) {
  // Below 0 every beta line is above the backbone; beyond 1 every one below.
  struct Case { float backbone; double slopeUsed; };
  for (const Case c : {Case{-0.5f, 0.25}, Case{1.5f, 4.0}}) {
    SCOPED_TRACE(c.backbone);
    auto m = FlatMap(1, 11);
    m->GridEfficiency2[1][0] = m->GridEfficiency2[1][12] = 0.125f;
    m->CorePeakEfficiency[1] = 0.875f;
    CoreEffShape shape;
    shape.LowerSlope = 4.0;
    shape.UpperSlope = 0.25;
    shape.BetaBackbone[1] = c.backbone;
    ComputeCoreEfficiency(*m, shape);
    for (int j = 1; j <= 11; ++j) {
      const double d = Beta(j, 11) - c.backbone;
      EXPECT_FLOAT_EQ(m->GridEfficiency2[1][j], static_cast<float>(0.875 - 0.25 * c.slopeUsed * d * d));
    }
    EXPECT_EQ(m->GridEfficiency2[1][0], 0.125f);
    EXPECT_EQ(m->GridEfficiency2[1][12], 0.125f);
  }
}

TEST(CoreEfficiency, SlopesOfTheBarPositions) {
  struct Case { int position; double upper, lower; };
  for (const Case c : {Case{0, 0, 4}, Case{50, 0.25, 2.25}, Case{100, 1, 1}, Case{150, 2.25, 0.25},
                       Case{200, 4, 0}}) {
    SCOPED_TRACE(c.position);
    EXPECT_DOUBLE_EQ(UpperSlopeOfBar(c.position), c.upper);
    EXPECT_DOUBLE_EQ(LowerSlopeOfBar(c.position), c.lower);
  }
}

TEST(CoreEfficiency, InitialBackboneLineRoundsHalfToEvenAndIsALine) {
  struct Case { int ns, line; };
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{6, 2}, Case{10, 2}, Case{14, 4}, Case{18, 4},
                       Case{60, 15}}) {
    SCOPED_TRACE(c.ns);
    EXPECT_EQ(InitialBackboneLine(c.ns), c.line);
  }
}

TEST(InitCoreEffModification, FlatBackboneFromLineS0AndApexAboveTheOverallPeak) {
  auto m = testmaps::CompressorTestMap();  // 7 lines: s0 = round(1.75) = 2
  m->CoreEffFirstActivation = true;
  CoreEffShape shape;
  shape.LowerSlope = shape.UpperSlope = 3;
  InitCoreEffModification(*m, shape);
  EXPECT_EQ(shape.LowerSlope, 1.0);
  EXPECT_EQ(shape.UpperSlope, 1.0);
  const int j0 = PeakBetaLine(*m, m->GridEfficiency, 2);
  ASSERT_GE(j0, 1);
  for (int i = 1; i <= 7; ++i) EXPECT_FLOAT_EQ(shape.BetaBackbone[i], static_cast<float>(Beta(j0, 11)));
  const double top = m->OverallPeakEfficiency[7];
  EXPECT_FLOAT_EQ(m->CorePeakEfficiency[7], static_cast<float>(top + 0.3 * (1 - top)));
  const double low = m->OverallPeakEfficiency[1], share = m->SpeedValues[1] / double(m->SpeedValues[7]);
  EXPECT_FLOAT_EQ(m->CorePeakEfficiency[1], static_cast<float>(low + 0.3 * (1 - low) * share * share));
  EXPECT_FLOAT_EQ(m->GridEfficiency2[7][j0], m->CorePeakEfficiency[7]);
  EXPECT_FALSE(m->CoreEffFirstActivation);
}

TEST(InitCoreEffModification, HalfTopSpeedAndLinesWithoutAQualifyingPeak) {
  // Line 1 at half the top speed; line 1 (= s0 of two lines) has no point
  // with a pressure ratio above 1, so the backbone keeps its beta and line 1's
  // overall peak is beta line 1's value.
  auto m = FlatMap(2, 5);
  m->SpeedValues[1] = 0.5f;
  m->SpeedValues[2] = 1.0f;
  for (int j = 1; j <= 5; ++j) {
    m->GridPressureRatio[1][j] = 1.0f;
    m->GridEfficiency[1][j] = 0.5f + 0.0625f * j;
  }
  m->GridEfficiency[2][3] = 0.75f;
  CoreEffShape shape;
  shape.BetaBackbone[1] = 0.25f;
  InitCoreEffModification(*m, shape);
  EXPECT_EQ(shape.BetaBackbone[2], 0.25f);
  EXPECT_EQ(m->OverallPeakEfficiency[1], 0.5625f);
  EXPECT_FLOAT_EQ(m->CorePeakEfficiency[1], static_cast<float>(0.5625 + 0.075 * (1 - 0.5625)));
  EXPECT_FLOAT_EQ(m->CorePeakEfficiency[2], static_cast<float>(0.75 + 0.3 * 0.25));
}

TEST(ReadPeakEfficiencies, TheLargestGridValueUnderThePeakRule) {
  auto m = FlatMap(2, 5);
  // An apex between beta lines comes back as the larger of its neighbours.
  for (int j = 1; j <= 5; ++j) m->GridEfficiency2[1][j] = 0.75f - 0.0625f * std::abs(j - 2.5f);
  m->GridEfficiency2[1][5] = 1.0f;  // efficiency 1 does not count
  // Line 2 has no point above pressure ratio 1: beta line 1's values.
  for (int j = 1; j <= 5; ++j) {
    m->GridPressureRatio[2][j] = 1.0f;
    m->GridEfficiency2[2][j] = 0.5f + 0.0625f * j;
    m->GridEfficiency[2][j] = 0.25f + 0.0625f * j;
  }
  ReadPeakEfficiencies(*m);
  EXPECT_EQ(m->CorePeakEfficiency[1], 0.71875f);
  EXPECT_EQ(m->OverallPeakEfficiency[1], 0.5f);
  EXPECT_EQ(m->CorePeakEfficiency[2], 0.5625f);
  EXPECT_EQ(m->OverallPeakEfficiency[2], 0.3125f);
}

TEST(BackboneHandleLine, NearestOfLinesTwoToNsMinusOne) {
  auto m = FlatMap(6, 3);  // lines 2..5 at 0.625 .. 1.0
  struct Case { double speed; int line; };
  for (const Case c : {Case{0.1, 2}, Case{0.6875, 2}, Case{0.7, 3}, Case{0.95, 5}, Case{2.0, 5}}) {
    SCOPED_TRACE(c.speed);
    EXPECT_EQ(BackboneHandleLine(*m, c.speed), c.line);
  }
  auto three = FlatMap(3, 3);
  for (double speed : {0.0, 0.5, 0.7, 5.0}) EXPECT_EQ(BackboneHandleLine(*three, speed), 2);
}

TEST(BackboneThroughHandles, FlatToTheFirstHandleThenAParabolaInSpeed) {
  auto m = FlatMap(5, 3);  // speeds 0.5 .. 1.0, the first handle's line at 0.625
  Parameter_Values backbone{};
  EXPECT_DOUBLE_EQ(BackboneThroughHandles(*m, 2, 0.25, 0.75, backbone), 0.5);
  EXPECT_EQ(backbone[1], 0.25f);
  EXPECT_EQ(backbone[2], 0.25f);
  EXPECT_FLOAT_EQ(backbone[3], static_cast<float>(0.25 + 0.5 / 9));
  EXPECT_FLOAT_EQ(backbone[4], static_cast<float>(0.25 + 0.5 * 4 / 9));
  EXPECT_FLOAT_EQ(backbone[5], 0.75f);
}

TEST(ApplyCoreApex, LockedShiftsOnlyTheLineModifyingRecomputesEveryLine) {
  auto m = FlatMap(3, 5);
  CoreEffShape stale;  // backbone 0, as after a type-33 read
  stale.LowerSlope = stale.UpperSlope = 0;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 5; ++j) m->GridEfficiency2[i][j] = 0.5f + 0.0625f * (i + j);
  m->CorePeakEfficiency[2] = 0.75f;
  const TMapMatrix before = m->GridEfficiency2;
  ApplyCoreApex(*m, stale, false, 2, 0.8125);
  EXPECT_EQ(m->CorePeakEfficiency[2], 0.8125f);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 5; ++j)
      EXPECT_EQ(m->GridEfficiency2[i][j], i == 2 ? before[i][j] + 0.0625f : before[i][j]) << i << " " << j;

  CoreEffShape shape;
  for (int i = 1; i <= 3; ++i) shape.BetaBackbone[i] = 0.5f;
  m->CorePeakEfficiency[3] = 0.75f;
  ApplyCoreApex(*m, shape, true, 1, 0.875);
  EXPECT_EQ(m->GridEfficiency2[1][3], 0.875f);
  EXPECT_EQ(m->GridEfficiency2[3][3], m->CorePeakEfficiency[3]);  // every line follows the shape
}

// A node is held to the rule where its overall efficiency is possible and its
// core efficiency was: FlatMap's overall 0.5 at node (1, 2) or an impossible
// one, the core value before and after.
TEST(CoreEfficiencyRule, WhereTheOverallAndTheFormerCoreEfficiencyArePossible) {
  struct Case {
    float overall, before, after;
    bool refused;
  };
  for (const Case c : {Case{0.5f, 0.8f, -0.125f, true}, Case{0.5f, 0.8f, 1.0625f, true}, Case{0.5f, 0.8f, 0, true},
                       Case{0.5f, 0.8f, 1, false}, Case{-0.25f, 0.8f, -0.125f, false},
                       Case{1.25f, 0.8f, -0.125f, false}, Case{0.5f, -0.5f, -0.125f, false},
                       Case{0.5f, 0.8f, MissingEfficiency, false}}) {
    SCOPED_TRACE(testing::Message() << c.overall << " " << c.before << " " << c.after);
    auto m = FlatMap(1, 3);
    for (int j = 1; j <= 3; ++j) m->GridEfficiency2[1][j] = 0.75f;
    m->GridEfficiency[1][2] = c.overall;
    m->GridEfficiency2[1][2] = c.before;
    const auto before = std::make_unique<MapModel>(*m);
    m->GridEfficiency2[1][2] = c.after;
    const auto v = FirstValueMadeImpossible(*before, *m);
    ASSERT_EQ(v.has_value(), c.refused);
    if (!v) continue;
    EXPECT_EQ(v->Speed, m->SpeedValues[1]);
    EXPECT_EQ(v->BetaLine, 2);
    EXPECT_EQ(v->Quantity, MapQuantity::CoreEfficiency);
    EXPECT_EQ(v->After, c.after);
  }
}

// An apex shift that would take a node out of its range is refused in either
// mode: the apex and the core efficiency stay as they were.
TEST(ApplyCoreApex, RefusedWhereACoreEfficiencyWouldLeaveItsRange) {
  struct Case {
    bool modifying;
    double apex;
    int betaLine;
    float value;
  };
  // Apex 0.3 with the backbone at 0.5: beta lines 1 and 5 lie 0.0625 below
  // it, beta lines 2 and 4 0.015625.
  for (const Case c : {Case{true, 0.0625, 1, 0}, Case{true, 1.0625, 2, 1.046875f}, Case{false, 0.0625, 1, 0},
                       Case{false, 1.0625, 2, 1.046875f}}) {
    SCOPED_TRACE(testing::Message() << c.modifying << " " << c.apex);
    auto m = FlatMap(2, 5);
    CoreEffShape shape;
    shape.BetaBackbone[1] = shape.BetaBackbone[2] = 0.5f;
    m->CorePeakEfficiency[1] = m->CorePeakEfficiency[2] = 0.3f;
    ComputeCoreEfficiency(*m, shape);
    const auto before = std::make_unique<MapModel>(*m);
    const auto v = ApplyCoreApex(*m, shape, c.modifying, 2, c.apex);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Speed, m->SpeedValues[2]);
    EXPECT_EQ(v->BetaLine, c.betaLine);
    EXPECT_FLOAT_EQ(v->After, c.value);
    EXPECT_EQ(m->CorePeakEfficiency, before->CorePeakEfficiency);
    EXPECT_EQ(m->GridEfficiency2, before->GridEfficiency2);
    EXPECT_FALSE(ApplyCoreApex(*m, shape, c.modifying, 2, 0.4));
    EXPECT_EQ(m->CorePeakEfficiency[2], 0.4f);
  }
}

}  // namespace
}  // namespace cambrel
