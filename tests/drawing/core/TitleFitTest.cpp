#include "drawing/core/TitleFit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cambrel;

namespace {

// Every character half the size wide and the size high; a heading's anchor
// is its left top corner, an upward title's the middle of its right edge
// (the glyphs' tops face left).
TextBox Across(const TitlePlace& p) {
  return {p.X, p.Y, p.X + 0.5 * p.Size * static_cast<double>(p.Text.size()), p.Y + p.Size};
}
TextBox Upward(const TitlePlace& p) {
  const double length = 0.5 * p.Size * static_cast<double>(p.Text.size());
  return {p.X - p.Size, p.Y - length / 2, p.X, p.Y + length / 2};
}

const TitleSteps Steps{8, 1, true};

}  // namespace

TEST(TitleFit, AHeadingIsWrittenSmallerThenFurtherLeftThenCutShort) {
  struct Case {
    double right;
    double x, size;
    std::string text;
  };
  const std::string title(20, 'a');  // 10 x size wide
  for (const Case& c : {Case{300, 50, 12, title},       // fits as asked
                        Case{160, 50, 11, title},       // one step smaller
                        Case{120, 10, 8, title},        // the smallest, from the left edge
                        Case{80, 10, 8, "aaaaaaaaaaaaaa..."}}) {
    const TitlePlace fitted = FitHeading(Across, {50, 5, 12, title}, 10, c.right, Steps);
    EXPECT_EQ(fitted.X, c.x) << c.right;
    EXPECT_EQ(fitted.Size, c.size) << c.right;
    EXPECT_EQ(fitted.Text, c.text) << c.right;
    EXPECT_LE(Across(fitted).Right, c.right);
  }
}

TEST(TitleFit, AnXTitleKeepsWithinThePage) {
  const TitlePlace fitted = FitAcross(Across, {60, 90, 12, "Corrected Flow"}, 0, 100, Steps);
  EXPECT_EQ(fitted.Size, 12);
  EXPECT_EQ(fitted.Y, 90);
  EXPECT_EQ(Across(fitted).Right, 100);  // moved back from 144
  const TitlePlace cut = FitAcross(Across, {0, 90, 12, std::string(40, 'x')}, 0, 100, Steps);
  EXPECT_LE(Across(cut).Right - Across(cut).Left, 100);
  EXPECT_EQ(cut.Text.substr(cut.Text.size() - 3), "...");
}

TEST(TitleFit, AnUpwardTitleKeepsBesideThePlotAndOffTheNumbers) {
  const TextBox page{0, 0, 400, 300};
  const TextBox plot{60, 30, 380, 250};
  const std::vector<TextBox> numbers = {{30, 100, 55, 112}};
  // Room left of the numbers: as asked.
  TitlePlace fitted = FitUpwardTitle(Upward, {20, 140, 12, "Press Ratio"}, page, numbers, plot, {}, Steps);
  EXPECT_EQ(fitted.X, 20);
  EXPECT_EQ(fitted.Size, 12);
  // Longer than the plot is high: smaller, then cut short, along the plot.
  fitted = FitUpwardTitle(Upward, {20, 140, 12, std::string(60, 'y')}, page, numbers, plot, {}, Steps);
  EXPECT_EQ(fitted.Size, 8);
  EXPECT_LE(Upward(fitted).Bottom - Upward(fitted).Top, plot.Bottom - plot.Top);
  EXPECT_GE(Upward(fitted).Top, plot.Top);
  // Where it may run beyond the plot's height, it is written larger.
  const TitlePlace reaching =
      FitUpwardTitle(Upward, {20, 140, 12, std::string(60, 'y')}, page, numbers, plot, {0, 0, 60, 300}, Steps);
  EXPECT_EQ(reaching.Size, 10);
  EXPECT_GE(Upward(reaching).Top, 0);
  EXPECT_LE(Upward(reaching).Bottom, 300);
  // Cut at the page's left edge: onto the page, smaller while it would lie
  // on the numbers.
  const std::vector<TextBox> wide = {{8, 100, 55, 112}};
  fitted = FitUpwardTitle(Upward, {5, 106, 12, "Spec. Work"}, page, wide, plot, {}, Steps);
  EXPECT_GE(Upward(fitted).Left, page.Left);
  EXPECT_FALSE(Upward(fitted).Meets(wide[0]));
  // No room at all left of the numbers: left out, never onto the data.
  const std::vector<TextBox> full = {{0, 30, 55, 250}};
  fitted = FitUpwardTitle(Upward, {5, 140, 12, "Spec. Work"}, page, full, plot, {}, Steps);
  EXPECT_EQ(fitted.Text, "");
}
