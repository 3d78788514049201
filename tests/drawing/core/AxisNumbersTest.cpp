#include "drawing/core/AxisNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace cambrel;

namespace {

struct Axis {
  double lowest = 0, highest = 0, step = 0, delta = 0;
  std::int8_t exponent = 0;
  TickLabelArray labels;
  std::uint8_t count = 0;
  std::string base, exp;

  std::vector<std::string> Labels() const { return {labels.begin() + 1, labels.begin() + 1 + count}; }
};

Axis Prepare(int pixels, bool y, double min, double span, int pageWidth = 0) {
  Axis a;
  PrepareAxisNumbers(pixels, y, min, span, pageWidth, a.lowest, a.highest, a.step, a.delta, a.exponent, a.labels,
                     a.count, a.base, a.exp);
  return a;
}

using Texts = std::vector<std::string>;

}  // namespace

TEST(AxisNumbers, StepIsTheCountJustBelowTheWantedIntervals) {
  // 400 units want 10 intervals: 0.1 gives exactly 10, so 0.2 with 5 wins.
  Axis a = Prepare(400, true, 0, 1);
  EXPECT_EQ(a.Labels(), (Texts{"0", ".2", ".4", ".6", ".8", "1"}));
  EXPECT_DOUBLE_EQ(a.step, 0.2);
  EXPECT_DOUBLE_EQ(a.highest, 1);
  // 200 units want 5: 4 intervals of 0.25.
  a = Prepare(200, true, 0, 1);
  EXPECT_EQ(a.Labels(), (Texts{"0", ".25", ".5", ".75", "1"}));

  std::uint8_t count = 0;
  double first = 0, last = 0, step = 0;
  ChooseAxisStep(400, count, first, -0.5, 1.0, last, step);
  EXPECT_EQ(count, 6);  // 0.25 would need 4, 0.2 needs 6 from -0.6
  EXPECT_DOUBLE_EQ(first, -0.6);
  EXPECT_NEAR(last, 0.6, 1e-12);
}

TEST(AxisNumbers, BaseValueAndPowerOfTen) {
  struct Case {
    double min, span;
    const char* base;
    const char* exp;
    Texts labels;
  };
  for (const Case& c : {
           Case{1000, 0.5, "1000+", "", {"0", ".1", ".2", ".3", ".4", ".5"}},
           Case{-1000.5, 0.5, "-1000", "", {"-.5", "-.4", "-.3", "-.2", "-.1", "0"}},
           Case{0, 50000, "", "E+3", {"0", "10", "20", "30", "40", "50"}},
           Case{0, 0.0005, "", "E-3", {"0", ".1", ".2", ".3", ".4", ".5"}},
           Case{0, 5e7, "", "E+6", {"0", "10", "20", "30", "40", "50"}},
       }) {
    const Axis a = Prepare(400, true, c.min, c.span);
    EXPECT_EQ(a.base, c.base) << c.min;
    EXPECT_EQ(a.exp, c.exp) << c.min;
    EXPECT_EQ(a.Labels(), c.labels) << c.min;
  }
}

TEST(AxisNumbers, XAxisThinsIntegersWithAnOddLastDigit) {
  EXPECT_EQ(Prepare(200, false, 0, 40).Labels(), (Texts{"0", "*", "20", "*", "40"}));
  EXPECT_EQ(Prepare(200, true, 0, 40).Labels(), (Texts{"0", "10", "20", "30", "40"}));
  EXPECT_EQ(Prepare(400, false, 0, 50000).Labels(), (Texts{"0", "*", "20", "*", "40", "*"}));
}

TEST(AxisNumbers, AxisOfThreeTicksShowsEveryNumber) {
  // Three ticks 0, 10, 20: an axis of fewer than four ticks shows every
  // number, odd last digit or not (with five ticks 10 and 30 are left out).
  EXPECT_EQ(Prepare(120, false, 0, 20).Labels(), (Texts{"0", "10", "20"}));
}

TEST(AxisNumbers, CrowdingBlanksNoNumberBeyondTheNineteenth) {
  // Twenty numbers around the shortest (the first): every second one up to
  // index 19 goes, the twentieth stays.
  TickLabelArray labels;
  labels[1] = "5";
  for (int i = 2; i <= 20; ++i) labels[i] = "10";
  ThinCrowdedXNumbers(labels, 20, 10, 2, 100);
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(labels[i], i % 2 == 0 && i <= 19 ? "*" : (i == 1 ? "5" : "10")) << i;
}

TEST(AxisNumbers, NumbersWithMostDecimalsGiveWayOnANarrowPage) {
  // 0 .25 .5 .75 1 on 200 units: the two-decimal numbers need 4 x 5 x 10 = 200.
  EXPECT_EQ(Prepare(200, true, 0, 1, 1000).Labels(), (Texts{"0", "*", ".5", "*", "1"}));
  EXPECT_EQ(Prepare(200, true, 0, 1, 900).Labels(), (Texts{"0", ".25", ".5", ".75", "1"}));
}

TEST(AxisNumbers, CrowdedXAxisKeepsEverySecondNumberFromTheShortest) {
  // Six numbers of width 15 x 4 need 360 > 0.7 x 400.
  EXPECT_EQ(Prepare(400, false, 0, 1, 1500).Labels(), (Texts{"0", "*", ".4", "*", ".8", "*"}));
  EXPECT_EQ(Prepare(400, true, 0, 1, 1500).Labels(), (Texts{"0", ".2", ".4", ".6", ".8", "1"}));
}

TEST(AxisNumbers, DegenerateSpansGiveAUsableAxis) {
  struct Case {
    double min, span;
  };
  for (auto [min, span] : {Case{5, 0}, Case{0, 0}, Case{5, -3}, Case{1000, 1e-20}, Case{1e15, 1e-3},
                           Case{-7e-25, 0}, Case{NAN, 1}, Case{2, NAN}, Case{0, 1e308}}) {
    const Axis a = Prepare(400, false, min, span);
    EXPECT_TRUE(std::isfinite(a.lowest) && std::isfinite(a.highest)) << min << " " << span;
    EXPECT_GT(a.highest, a.lowest) << min << " " << span;
    EXPECT_GT(a.step, 0) << min << " " << span;
    EXPECT_GE(a.count, 1);
    EXPECT_LE(a.count, 20);
  }
  std::uint8_t count = 0;
  double first = 0, last = 0, step = 0;
  ChooseAxisStep(400, count, first, 3, 0, last, step);
  EXPECT_GE(count, 1);
  EXPECT_GT(last, first);
}

TEST(AxisNumbers, TrimNumberText) {
  struct Case {
    const char* in;
    const char* out;
    int decimals;
  };
  for (auto [in, out, decimals] : {Case{"0.50000", ".5", 1}, Case{"-0.50000", "-.5", 1}, Case{"-0.00000", "0", 0},
                                   Case{"0.00000", "0", 0}, Case{"1000.00000", "1000", 0}, Case{" 12.34000 ", "12.34", 2},
                                   Case{"20.00000", "20", 0}, Case{"0.25000", ".25", 2}, Case{"-1.00000", "-1", 0}}) {
    std::string s = in;
    std::uint8_t d = 99;
    TrimNumberText(s, d);
    EXPECT_EQ(s, out) << in;
    EXPECT_EQ(d, decimals) << in;
  }
  EXPECT_EQ(AxisNumberText(1.2e-17), "0");
  EXPECT_EQ(AxisNumberText(0.6000000000000001), ".6");
}

TEST(AxisNumbers, EveryAxisShowsTwoNumbersAtLeast) {
  struct Case {
    const char* what;
    std::int32_t pixels;
    bool isYAxis;
    double min, span;
    std::int32_t pageWidth;
  };
  // A short axis on a wide page: the numbers with most decimals would all
  // give way (".78" to ".83" keeping ".8" alone).
  // A crowded x axis of two ticks would keep every second number around the
  // shortest: one.
  for (const Case& c : {Case{"short y axis of decimals", 200, true, 0.78, 0.05, 1600},
                        Case{"crowded x axis of two ticks", 60, false, 0.975, 0.05, 2000}}) {
    double lowest = 0, highest = 0, step = 0, delta = 0;
    std::int8_t exponent = 0;
    TickLabelArray labels;
    std::uint8_t count = 0;
    std::string base, power;
    PrepareAxisNumbers(c.pixels, c.isYAxis, c.min, c.span, c.pageWidth, lowest, highest, step, delta, exponent, labels,
                       count, base, power);
    EXPECT_GE(ShownNumbers(labels, count), 2) << c.what;
    // The numbers still stand at their ticks.
    for (int i = 1; i <= count; ++i) {
      if (labels[i] != "*") {
        EXPECT_EQ(labels[i], AxisNumberText(lowest + (i - 1) * step)) << c.what;
      }
    }
  }
  // An x axis of 160 pixels from .78 to .98 would keep one number at its
  // step of .1: the coarser step of .25 shows two of its own, rather than
  // the ends alone.
  double lowest = 0, highest = 0, step = 0, delta = 0;
  std::int8_t exponent = 0;
  TickLabelArray labels;
  std::uint8_t count = 0;
  std::string base, power;
  PrepareAxisNumbers(160, false, 0.78, 0.2, 1600, lowest, highest, step, delta, exponent, labels, count, base, power);
  EXPECT_EQ(step, 0.25);
  EXPECT_EQ(std::vector<std::string>(labels.begin() + 1, labels.begin() + 1 + count),
            (std::vector<std::string>{".75", "1"}));
}

TEST(AxisNumbers, NumbersOnTheirNeighboursAreThinnedToTwo) {
  TickLabelArray labels;
  for (int i = 1; i <= 20; ++i) labels[i] = std::to_string(i);
  // Boxes 30 wide every 20 units: each meets the next.
  const auto crowded = [](int i) { return TextBox{20.0 * i, 0, 20.0 * i + 30, 10}; };
  ThinOverlappingNumbers(labels, 7, crowded);
  std::vector<std::string> shown;
  for (int i = 1; i <= 7; ++i)
    if (labels[i] != "*") shown.push_back(labels[i]);
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "3", "5", "7"}));
  // Apart already: left as they are; two that meet stay all the same.
  TickLabelArray two;
  two[1] = "0", two[2] = "1";
  ThinOverlappingNumbers(two, 2, crowded);
  EXPECT_EQ(two[1], "0");
  EXPECT_EQ(two[2], "1");
}
