/*
 * Checks how the four Reynolds cells (low RNI, low factor, high RNI, high factor) are filled, read
 * back, judged plausible and filtered key by key.
 */
#include "output/core/ReynoldsLogic.h"

#include <gtest/gtest.h>

using namespace cambrel;

TEST(ReynoldsLogic, DefaultsReadBackAsStartValues) {
  EXPECT_EQ(DefaultReynoldsCells('.'), (std::array<std::string, 4>{"0.100000", "0.950000", "1.000000", "1.000000"}));
  EXPECT_EQ(DefaultReynoldsCells(',')[1], "0,950000");
  for (char sep : {'.', ','}) {
    // The reader is not told the separator, so it must accept both the point and the comma.
    const auto r = ReadReynoldsCells(DefaultReynoldsCells(sep));
    EXPECT_DOUBLE_EQ(r.ReynoldsLowRNI, 0.1);
    EXPECT_DOUBLE_EQ(r.ReynoldsLowFactor, 0.95);
    EXPECT_DOUBLE_EQ(r.ReynoldsHighRNI, 1.0);
    EXPECT_DOUBLE_EQ(r.ReynoldsHighFactor, 1.0);
    EXPECT_TRUE(ReynoldsInputReasonable(r));
  }
}

TEST(ReynoldsLogic, CellsThatAreNoNumberGiveTheirFallbacks) {
  // A fallback is not the default: an unreadable low factor gives 1 and not 0.95, and an
  // unreadable high RNI gives 0.1 and not 1.
  const auto r = ReadReynoldsCells({"", "x", "", "."});
  EXPECT_DOUBLE_EQ(r.ReynoldsLowRNI, 0.1);
  EXPECT_DOUBLE_EQ(r.ReynoldsLowFactor, 1.0);
  EXPECT_DOUBLE_EQ(r.ReynoldsHighRNI, 0.1);
  EXPECT_DOUBLE_EQ(r.ReynoldsHighFactor, 1.0);
  // An emptied high RNI (0.1) equals a low RNI of 0.1: no question.
  EXPECT_TRUE(ReynoldsInputReasonable(ReadReynoldsCells({"0.1", "0.95", "", "1"})));
}

TEST(ReynoldsLogic, PlausibilityQuestion) {
  struct Case {
    TReynoldsCorrection r;
    bool reasonable;
  };
  // Low RNI 2 above high RNI 1 is questioned, and so is low factor 1.05 above high factor 1. Equal
  // ends pass, as does a high factor over 1.
  for (auto [r, reasonable] : {Case{{2, 0.95, 1, 1}, false}, Case{{0.1, 1.05, 1, 1}, false},
                               Case{{1, 1, 1, 1}, true}, Case{{0.2, 0.9, 2, 1.05}, true}}) {
    EXPECT_EQ(ReynoldsInputReasonable(r), reasonable) << r.ReynoldsLowRNI << " " << r.ReynoldsLowFactor;
  }
}

TEST(ReynoldsLogic, KeyFilterFollowsTheSystemSeparator) {
  // Codes 8 and 9 are backspace and tab, which must pass under either separator.
  for (char32_t key : {U'0', U'9', char32_t{8}, char32_t{9}}) {
    EXPECT_TRUE(ReynoldsKeyAccepted(key, '.'));
    EXPECT_TRUE(ReynoldsKeyAccepted(key, ','));
  }
  for (char32_t key : {U'-', U'e', U'E', U'+', U' ', U'a'}) EXPECT_FALSE(ReynoldsKeyAccepted(key, '.'));
  EXPECT_TRUE(ReynoldsKeyAccepted(U'.', '.'));
  EXPECT_FALSE(ReynoldsKeyAccepted(U',', '.'));
  EXPECT_TRUE(ReynoldsKeyAccepted(U',', ','));
  EXPECT_FALSE(ReynoldsKeyAccepted(U'.', ','));
}
