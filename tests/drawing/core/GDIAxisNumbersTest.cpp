#include "drawing/core/GDIAxisNumbers.h"

#include <gtest/gtest.h>

using namespace cambrel;

namespace {

struct Axis {
  double lowest = 0, highest = 0, step = 0, delta = 0;
  std::int8_t exponent = 0;
  TickLabelArray labels;
  std::uint8_t labelCount = 0, intervals = 0;
  std::string base, exponentText;

  Axis(std::int32_t pixels, bool isY, double min, double span, char separator = '.') {
    GDIPrepareAxisNumbers(pixels, isY, min, span, 1600, separator, lowest, highest, step, delta, exponent, labels,
                          labelCount, base, exponentText, intervals);
  }
  std::vector<std::string> Shown() const {
    return std::vector<std::string>(labels.begin() + 1, labels.begin() + 1 + labelCount);
  }
};

using Texts = std::vector<std::string>;

}  // namespace

TEST(GDIAxisNumbers, GeneralFormatInTheSystemSeparator) {
  EXPECT_EQ(Axis(400, true, 0, 1, ',').Shown(), (Texts{"0", "0,2", "0,4", "0,6", "0,8", "1"}));
  EXPECT_EQ(Axis(400, true, 0, 1).Shown(), (Texts{"0", "0.2", "0.4", "0.6", "0.8", "1"}));
  // The canvas axes keep the point whatever the system uses.
  EXPECT_EQ(AxisNumberText(0.5), ".5");
  EXPECT_EQ(GDIAxisNumberText(0.5, ','), "0,5");
  // Rounding rests are written with a negative exponent, and shown as 0.
  EXPECT_EQ(GDIAxisNumberText(1.2e-17, '.'), "0");
  EXPECT_EQ(GDIAxisNumberText(-5.5e-17, ','), "0");
  EXPECT_EQ(GDIAxisNumberText(1234567, '.'), "1.23457E6");
}

// An x axis of 120 pixels from 0.975 to 1.175 would keep one number at its
// step of 0.2: the coarser step of 0.4 shows two of its own.
TEST(GDIAxisNumbers, AShortAxisTakesTheCoarserStepThatShowsTwoNumbers) {
  const Axis a(120, false, 0.975, 0.2);
  EXPECT_EQ(a.step, 0.4);
  EXPECT_EQ(a.Shown(), (Texts{"0.8", "1.2"}));
}

TEST(GDIAxisNumbers, ExponentTextsCarryTheirSignAfterEPlus) {
  Axis big(400, false, 0, 50000);
  EXPECT_EQ(big.exponent, 3);
  EXPECT_EQ(big.exponentText, "E+3");
  Axis small(400, false, 0, 0.0005);
  EXPECT_EQ(small.exponent, -3);
  EXPECT_EQ(small.exponentText, "E+-3");
  EXPECT_EQ(Axis(400, false, 0, 5).exponentText, "");
}

TEST(GDIAxisNumbers, BaseValueInGeneralFormat) {
  Axis a(400, false, 1000, 0.5, ',');
  EXPECT_EQ(a.delta, 1000);
  EXPECT_EQ(a.base, "1000+");
  EXPECT_EQ(Axis(400, false, -1000.5, 0.5).base, "-1000");
}

TEST(GDIAxisNumbers, IntegerXNumbersThinnedDecimalNumbersAllShown) {
  // 0 .. 40 in steps of 10: "20" counts no decimals; odd last digits go on x.
  EXPECT_EQ(Axis(250, false, 0, 40).Shown(), (Texts{"0", "*", "20", "*", "40"}));
  EXPECT_EQ(Axis(250, true, 0, 40).Shown(), (Texts{"0", "10", "20", "30", "40"}));
  // Numbers with decimals all stay, however little room there is (the canvas
  // keeps only those with fewer decimals here).
  EXPECT_EQ(Axis(200, true, 0, 1).Shown(), (Texts{"0", "0.25", "0.5", "0.75", "1"}));
}

TEST(GDIAxisNumbers, SpanBelowATenThousandthIsRaisedToIt) {
  Axis a(400, true, 0, 1e-7);
  EXPECT_EQ(a.exponent, -3);
  EXPECT_GE((a.highest - a.lowest) * 1e-3, 1e-4 - 1e-12);
  EXPECT_EQ(a.intervals, 5);
}
