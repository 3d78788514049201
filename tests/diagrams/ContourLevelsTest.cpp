#include "diagrams/ContourLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
  struct Case {
    const char* name;
    std::vector<double> peaks;  // lines 1..n
    int line;
    double peak;
  };
  // Peaks that fall from line 1 upward lead the walk down to line 1, which
  // is raised to line n / 3 from seven lines on (the peak keeps its value).
  const std::vector<double> falling6 = {0.89, 0.88, 0.87, 0.86, 0.85, 0.84};
  const std::vector<double> falling7 = {0.89, 0.88, 0.87, 0.86, 0.85, 0.84, 0.83};
  const std::vector<double> falling9 = {0.89, 0.88, 0.87, 0.86, 0.85, 0.84, 0.83, 0.82, 0.81};
  for (const auto& c : {
           Case{"stops below the first falling peak", {0.80, 0.82, 0.85, 0.84}, 3, 0.85},
           Case{"walks on over an equal peak", {0.80, 0.85, 0.85}, 2, 0.85},
           Case{"six lines are not raised", falling6, 1, 0.89},
           Case{"seven lines are raised to line 2", falling7, 2, 0.89},
           Case{"nine lines are raised to line 3", falling9, 3, 0.89},
       }) {
    SCOPED_TRACE(c.name);
    std::array<double, 61> peaks{};
    std::copy(c.peaks.begin(), c.peaks.end(), peaks.begin() + 1);
    const PeakLine k = FindPeakLine(peaks, static_cast<int>(c.peaks.size()));
    EXPECT_EQ(k.Line, c.line);
    EXPECT_DOUBLE_EQ(k.Peak, c.peak);
  }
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

TEST(WorkCoefficientLevels, TheReferenceLinesAreLineNumLinesDivFourAndTheOneBelowTheTop) {
  // Twelve lines of different ranges: only lines 3 and 11 give the reference
  // value 1 (line 11) and the smallest value 0.8125 (line 3); every other
  // line reaches lower, and lines 4 to 10 higher. The largest value 1.0625 of
  // lines 3..12 is line 12's.
  const double lo[] = {0, 0.5, 0.5625, 0.8125, 0.625, 0.6, 0.65, 0.7, 0.55, 0.6, 0.7, 0.9375, 0.9375};
  const double hi[] = {0, 1.5, 1.25, 0.875, 1.05, 1.04, 1.03, 1.02, 1.01, 1.05, 1.04, 1.0, 1.0625};
  NumberofPoints count{};
  TMapMatrix z{};
  for (int i = 1; i <= 12; ++i) {
    count[i] = 2;
    z[i][1] = static_cast<float>(lo[i]);
    z[i][2] = static_cast<float>(hi[i]);
  }
  const ContourLevelList list = WorkCoefficientLevels(z, count, 12);
  // Step 0.01 from 0.81 (the base below 0.8125) past 1.0625.
  ASSERT_EQ(list.Count, 27);
  EXPECT_NEAR(list.Value[1], 0.81, 1e-9);
  EXPECT_NEAR(list.Value[2] - list.Value[1], 0.01, 1e-9);
  EXPECT_NEAR(list.Value[27], 1.07, 1e-9);
}

TEST(RelativeWorkCoefficientLevels, TheBaseIsLoweredWhileItDoesNotLieBelowTheSmallestValue) {
  struct Case {
    const char* name;
    double q, top;
    int count;
    double first, step;
  };
  for (const auto& c : {
           // Steps up to 0.1 give 40 levels or more: the step 0.25, whose base
           // 0.75 equals q and is lowered once more.
           Case{"q on a multiple of the step", 0.75, 6.0, 24, 0.5, 0.25},
           Case{"q just above it", 0.75 + 1e-9, 6.0, 23, 0.75, 0.25},
           Case{"q below the first base", 0.5625, 1.0, 20, 0.55, 0.025},
       }) {
    SCOPED_TRACE(c.name);
    const ContourLevelList list = RelativeWorkCoefficientLevels(c.q, c.top);
    ASSERT_EQ(list.Count, c.count);
    EXPECT_NEAR(list.Value[1], c.first, 1e-12);
    EXPECT_NEAR(list.Value[2] - list.Value[1], c.step, 1e-12);
    EXPECT_GT(list.Value[list.Count], c.top);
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
