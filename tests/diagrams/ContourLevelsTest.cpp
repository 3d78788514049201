#include "diagrams/ContourLevels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace cambrel {
namespace {

void ExpectLevels(const ContourLevelList& list, const std::vector<double>& expected) {
  ASSERT_EQ(list.Count, expected.size());
  for (std::size_t n = 0; n < expected.size(); ++n) EXPECT_NEAR(list.Value[n + 1], expected[n], 1e-12) << n + 1;
}

TEST(EfficiencyLevels, StepDownFromThePeakToTheFirstLevelBelowTheBound) {
  struct Case {
    double peak, minimum;
    std::vector<double> levels;
  };
  for (const auto& c : {
           Case{0.876, 0.5625, {0.87, 0.86, 0.85, 0.84, 0.82, 0.75, 0.70, 0.60, 0.50}},
           Case{0.876, 0.80, {0.87, 0.86, 0.85, 0.84, 0.82, 0.75, 0.70, 0.60}},
           Case{0.886, 0.80, {0.88, 0.87, 0.86, 0.84, 0.82, 0.75, 0.70, 0.60}},
           Case{0.913, 0.30, {0.91, 0.90, 0.89, 0.88, 0.86, 0.80, 0.70, 0.60, 0.50, 0.40}},
           // The bound 31.25 is raised to 50.
           Case{0.625, 0.20, {0.62, 0.61, 0.60, 0.58, 0.56, 0.50, 0.40, 0.30}},
       }) {
    SCOPED_TRACE(c.peak);
    ExpectLevels(EfficiencyLevels(c.peak, c.minimum), c.levels);
  }
}

TEST(EfficiencyLevels, NoLevelsFromANonFinitePeak) {
  EXPECT_EQ(EfficiencyLevels(NAN, 0.5).Count, 0);
}

TEST(FindPeakLine, WalksDownWhileThePeaksDoNotFall) {
  std::array<double, 61> peaks{};
  peaks[1] = 0.80, peaks[2] = 0.82, peaks[3] = 0.85, peaks[4] = 0.84;
  const PeakLine k = FindPeakLine(peaks, 4);
  EXPECT_EQ(k.Line, 3);
  EXPECT_DOUBLE_EQ(k.Peak, 0.85);

  // Nine lines whose peaks fall from line 1 upward: at least line 9 / 3.
  for (int i = 1; i <= 9; ++i) peaks[i] = 0.9 - 0.01 * i;
  const PeakLine nine = FindPeakLine(peaks, 9);
  EXPECT_EQ(nine.Line, 3);
  EXPECT_DOUBLE_EQ(nine.Peak, peaks[1]);
}

// A map whose reference lines span [m, R] and whose largest value is Mx.
TMapMatrix WorkMatrix(double smallest, double largest, NumberofPoints& count) {
  TMapMatrix z{};
  for (int i = 1; i <= 8; ++i) {
    count[i] = 2;
    z[i][1] = static_cast<float>(smallest);
    z[i][2] = 1.0f;
  }
  z[8][2] = static_cast<float>(largest);
  return z;
}

TEST(WorkCoefficientLevels, TheFirstStepBelowFortyLevels) {
  struct Case {
    double smallest, largest, step;
    int count;
    double first, last;
  };
  for (const auto& c : {Case{0.803, 1.053, 0.01, 27, 0.80, 1.06}, Case{0.981, 1.021, 0.0025, 18, 0.98, 1.0225},
                        Case{0.25, 2.95, 0.1, 29, 0.2, 3.0}}) {
    SCOPED_TRACE(c.smallest);
    NumberofPoints count{};
    // Line 8 carries the largest value; the reference lines are 2 and 7.
    const ContourLevelList list = WorkCoefficientLevels(WorkMatrix(c.smallest, c.largest, count), count, 8);
    ASSERT_EQ(list.Count, c.count);
    EXPECT_NEAR(list.Value[1], c.first, 1e-6);
    EXPECT_NEAR(list.Value[c.count], c.last, 1e-6);
    EXPECT_NEAR(list.Value[2] - list.Value[1], c.step, 1e-6);
  }
}

TEST(ExitFlowLevels, HalvedAxisStepsOverTheRange) {
  NumberofPoints count{};
  TMapMatrix z{};
  for (int i = 1; i <= 3; ++i) {
    count[i] = 2;
    z[i][1] = 2.03f;
    z[i][2] = 2.97f;
  }
  const ContourLevelList list = ExitFlowLevels(z, count, 3);
  ASSERT_GE(list.Count, 21);
  EXPECT_NEAR(list.Value[1], 2.0, 1e-9);
  EXPECT_NEAR(list.Value[2] - list.Value[1], 0.05, 1e-9);
  EXPECT_GE(list.Value[list.Count], 3.0 - 1e-9);
  // The last tick is a tie: 3.00 may or may not be taken as beyond it.
  EXPECT_LE(list.Value[list.Count], 3.05 + 1e-9);
}

}  // namespace
}  // namespace cambrel
