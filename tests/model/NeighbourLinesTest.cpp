/*
 * Checks how a target speed line gets its neighbours and values, and how the largest flow is
 * located. Small maps with hand-set speeds and flows go through the neighbour searches, through
 * interpolation by work coefficient into a separate matrix, and through the two flow maximum
 * finders. Results come back through reference arguments, the output matrix or fields of the
 * model, so the tests preset these to values that cannot pass for a correct answer, or change the
 * model between calls. Line and point indices start at 1.
 */
#include "model/NeighbourLines.h"

#include <gtest/gtest.h>

#include "SmallMaps.h"
#include "model/Thermodynamics.h"

using namespace cambrel;
using namespace cambrel::test;

TEST(NeighbourSpeedLines, ThreeLinesAroundTheLine) {
  auto m = NewTestModel();
  m->NumSpeedLines = 5;
  struct Case {
    std::uint8_t line, first, last;
  };
  for (auto c : {Case{1, 1, 3}, Case{2, 1, 3}, Case{3, 2, 4}, Case{4, 3, 5}, Case{5, 3, 5}, Case{9, 1, 3},
                 Case{0, 1, 3}}) {
    // 99 is no line of this map, so an output left unwritten fails the comparison.
    std::uint8_t first = 99, last = 99;
    NeighbourSpeedLines(*m, c.line, first, last);
    EXPECT_EQ(first, c.first) << int(c.line);
    EXPECT_EQ(last, c.last) << int(c.line);
  }
}

TEST(AdjacentValidLines, NeighboursToInterpolateFrom) {
  struct Case {
    const char* name;
    std::uint8_t line;
    // Element 0 is a placeholder that keeps the indices equal to the line numbers.
    bool interpolated[6];  // lines 1..5
    std::uint8_t counts[6];
    std::uint8_t lo, hi;
  };
  const Case cases[] = {
      {"interpolated middle line, complete neighbours", 3, {0, 0, 0, 1, 0, 0}, {0, 3, 3, 1, 3, 3}, 2, 4},
      {"incomplete interpolated neighbour below", 3, {0, 0, 1, 1, 0, 0}, {0, 3, 1, 1, 3, 3}, 1, 4},
      {"no measured line below", 2, {0, 1, 1, 0, 0, 0}, {0, 1, 1, 3, 3, 3}, 3, 4},
      {"no measured line above", 4, {0, 0, 0, 0, 1, 1}, {0, 3, 3, 3, 1, 1}, 3, 2},
      {"first line", 1, {0, 1, 0, 0, 0, 0}, {0, 1, 3, 3, 3, 3}, 2, 3},
      {"first line, second incomplete", 1, {0, 1, 1, 0, 0, 0}, {0, 1, 1, 3, 3, 3}, 3, 4},
      {"last line", 5, {0, 0, 0, 0, 0, 1}, {0, 3, 3, 3, 3, 1}, 3, 4},
      {"last line, one below incomplete", 5, {0, 0, 0, 0, 1, 1}, {0, 3, 3, 3, 1, 1}, 3, 2},
      {"fewer than two usable lines", 3, {0, 1, 1, 1, 1, 0}, {0, 3, 3, 3, 3, 3}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = NewTestModel();
    m->NumSpeedLines = 5;
    // A count of 3 therefore marks a complete line in the table above, and a count of 1 an
    // incomplete one.
    m->NumBetaLines = 3;
    NumberofPoints counts{};
    for (int i = 1; i <= 5; ++i) {
      m->SpeedLineInterpolated[i] = c.interpolated[i];
      counts[i] = c.counts[i];
    }
    std::uint8_t lo = 99, hi = 99;
    AdjacentValidLines(*m, c.line, counts, lo, hi);
    EXPECT_EQ(lo, c.lo);
    EXPECT_EQ(hi, c.hi);
  }
}

namespace {

// Ideal gas; grid line 1 at speed 0.5, line 3 at speed 1.0, line 2 the target.
std::unique_ptr<MapModel> SimilarityMap() {
  auto m = NewTestModel();
  m->IdealGasMode = true;
  m->NumSpeedLines = 3;
  SetBetaLines(*m, 3);
  SetGridLine(*m, 1, 0.5f, {{1.0f, 1.25f, 0.75f}, {0.875f, 1.375f, 0.8125f}, {0.75f, 1.4375f, 0.78125f}});
  SetGridLine(*m, 3, 1.0f, {{2.0f, 2.0f, 0.78125f}, {1.75f, 2.5f, 0.875f}, {1.5f, 2.75f, 0.8125f}});
  return m;
}

}  // namespace

TEST(InterpolateLineByWorkCoefficient, ReproducesTheBracketingLinesAndScalesWorkWithSpeedSquared) {
  auto m = SimilarityMap();
  TMapMatrix out{};
  // With the target at the speed of one bracketing line, the other line must have no influence, so
  // that line's own values are expected back.
  for (auto [speed, line] : {std::pair{0.5f, 1}, std::pair{1.0f, 3}}) {
    m->SpeedValues[2] = speed;
    ASSERT_EQ(InterpolateLineByWorkCoefficient(*m, 2, 1, 3, 0, out), SimilarityStatus::Done);
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(out[2][j], m->GridEfficiency[line][j], 1e-6) << speed << " " << j;
    ASSERT_EQ(InterpolateLineByWorkCoefficient(*m, 2, 3, 1, 2, out), SimilarityStatus::Done);  // order of lo, hi free
    for (int j = 1; j <= 3; ++j)
      EXPECT_FLOAT_EQ(out[2][j], static_cast<float>(WorkFromPressureRatio(*m, m->GridPressureRatio[line][j],
                                                                          m->GridEfficiency[line][j])));
  }
  // Halfway in speed the work coefficient is the mean of the two.
  m->SpeedValues[2] = 0.75f;
  ASSERT_EQ(InterpolateLineByWorkCoefficient(*m, 2, 1, 3, 3, out), SimilarityStatus::Done);
  const double psiLo = WorkFromPressureRatio(*m, 1.25, 0.75) / 0.25;
  const double psiHi = WorkFromPressureRatio(*m, 2.0, 0.78125) / 1.0;
  // Output 3 is work again, the mean coefficient times 0.75 squared, which is 0.5625.
  EXPECT_FLOAT_EQ(out[2][1], static_cast<float>(0.5625 * (psiLo + psiHi) / 2));
  ASSERT_EQ(InterpolateLineByWorkCoefficient(*m, 2, 1, 3, 4, out), SimilarityStatus::Done);
  // Output 4 is work divided by speed, so one factor of 0.75 remains.
  EXPECT_FLOAT_EQ(out[2][1], static_cast<float>(0.75 * (psiLo + psiHi) / 2));
}

TEST(InterpolateLineByWorkCoefficient, EqualSpeedsOrZeroWorkCoefficientLeaveTheRowUnchanged) {
  auto m = SimilarityMap();
  TMapMatrix out{};
  for (auto& row : out) row.fill(7.0f);
  const TMapMatrix before = out;

  m->SpeedValues[3] = 0.5f;
  EXPECT_EQ(InterpolateLineByWorkCoefficient(*m, 2, 1, 3, 0, out), SimilarityStatus::EqualSpeeds);
  m->SpeedValues[3] = 1.0f;

  m->SpeedValues[1] = 0.0f;  // a line at speed 0 has work coefficient 0
  m->SpeedValues[2] = 0.0f;
  EXPECT_EQ(InterpolateLineByWorkCoefficient(*m, 2, 1, 3, 0, out), SimilarityStatus::ZeroWorkCoefficient);
  // The speeds still give a zero coefficient, yet an unknown output number reports Done and writes
  // nothing.
  EXPECT_EQ(InterpolateLineByWorkCoefficient(*m, 2, 1, 3, 6, out), SimilarityStatus::Done);  // no such output
  EXPECT_EQ(InterpolateLineByWorkCoefficient(*m, 61, 1, 3, 0, out), SimilarityStatus::LineOutOfRange);
  // One comparison of the whole matrix covers all four calls above.
  EXPECT_TRUE(SameBits(out, before));
}

// Both finders write the same MaxFlowLine and MaxFlowPoint, so each result is checked before the
// next call replaces it.
TEST(FlowMaximum, FirstOfEqualMaximaAndDefaultsWithoutPositiveFlow) {
  auto m = NewTestModel();
  m->NumSpeedLines = 2;
  m->NumBetaLines = 3;
  SetGridLine(*m, 1, 0.5f, {{1.0f, 1, 1}, {2.0f, 1, 1}, {1.5f, 1, 1}});
  SetGridLine(*m, 2, 1.0f, {{2.0f, 1, 1}, {1.0f, 1, 1}, {0.5f, 1, 1}});
  SetMeasuredLine(*m, 1, 0.5f, {{1.0f, 1, 1}, {3.0f, 1, 1}});
  SetMeasuredLine(*m, 2, 1.0f, {{3.0f, 1, 1}});
  FindGridFlowMaximum(*m);
  EXPECT_EQ(m->MaxFlowLine, 1);
  EXPECT_EQ(m->MaxFlowPoint, 2);
  FindMeasuredFlowMaximum(*m);
  EXPECT_EQ(m->MaxFlowLine, 1);
  EXPECT_EQ(m->MaxFlowPoint, 2);

  // The defaults differ: the grid search ends on point 3, the last beta line, and the measured
  // search on point 1. Both differ from the point 2 left by the earlier calls, which shows that
  // the fields are rewritten.
  for (auto& row : m->GridMassFlow) row.fill(-1.0f);
  for (auto& row : m->MeasuredMassFlow) row.fill(0.0f);
  FindGridFlowMaximum(*m);
  EXPECT_EQ(m->MaxFlowLine, 1);
  EXPECT_EQ(m->MaxFlowPoint, 3);
  FindMeasuredFlowMaximum(*m);
  EXPECT_EQ(m->MaxFlowLine, 1);
  EXPECT_EQ(m->MaxFlowPoint, 1);
}
