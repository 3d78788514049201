/*
 * Fixes the text of numbers for display, in general form with a limit on significant digits and in
 * fixed form with a set number of decimals.
 */
#include "model/DisplayNumberFormat.h"

#include <gtest/gtest.h>

using namespace cambrel;

TEST(FormatGeneralNumber, SevenSignificantDigitsFixedOrWithExponent) {
  struct Case {
    double x;
    const char* text;
  };
  // Rounding comes before the choice of form: 9999999.6 rounds to 10000000, which has eight
  // digits, and so becomes 1E7.
  for (auto [x, text] : {Case{0, "0"}, Case{0.75, "0.75"}, Case{-2.5, "-2.5"}, Case{100, "100"},
                         Case{1.0 / 3, "0.3333333"}, Case{1234567, "1234567"}, Case{12345678, "1.234568E7"},
                         Case{9999999.6, "1E7"}, Case{0.00001, "0.00001"}, Case{0.0000015, "1.5E-6"},
                         Case{123.45678, "123.4568"}}) {
    EXPECT_EQ(FormatGeneralNumber(x, 7, '.'), text) << x;
  }
  EXPECT_EQ(FormatGeneralNumber(0.75, 7, ','), "0,75");
}

TEST(FormatFixedNumber, DecimalsAndNoMinusOnZero) {
  EXPECT_EQ(FormatFixedNumber(-5, 3, ','), "-5,000");
  EXPECT_EQ(FormatFixedNumber(1.23456, 3, '.'), "1.235");
  EXPECT_EQ(FormatFixedNumber(-0.0004, 3, '.'), "0.000");
  EXPECT_EQ(FormatFixedNumber(12, 0, '.'), "12");
}
