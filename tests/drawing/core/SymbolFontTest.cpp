/*
 * Checks that text in the Symbol font is turned into the Greek letters it shows, and that its
 * width is measured from those letters.
 */
#include "drawing/core/SymbolFont.h"

#include <gtest/gtest.h>

#include "drawing/core/TextMeasurer.h"

using namespace cambrel;

TEST(SymbolFont, CodesStandForGreekLetters) {
  struct Case {
    char code;
    char16_t letter;
  };
  for (auto [code, letter] : {Case{'Y', u'\u03A8'}, Case{'F', u'\u03A6'}, Case{'y', u'\u03C8'}, Case{'f', u'\u03C6'},
                              Case{'D', u'\u0394'}, Case{'h', u'\u03B7'}, Case{'p', u'\u03C0'}, Case{'W', u'\u03A9'},
                              Case{'1', u'1'}, Case{' ', u' '}})
    EXPECT_EQ(SymbolCodeToUnicode(static_cast<unsigned char>(code)), letter) << code;
  EXPECT_EQ(SymbolTextToUtf16("Dp"), u"\u0394\u03C0");
}

TEST(SymbolFont, MeasuredAsTheLettersShown) {
  const ArialMeasurer m;
  TLogFont arial, symbol;
  // Arial has 2048 design units to the em, so at this height the widths come out unscaled.
  arial.Height = symbol.Height = 2048;
  symbol.FaceName = "Symbol";
  EXPECT_EQ(m.Measure(arial, "Y").cx, 1366);
  EXPECT_EQ(m.Measure(symbol, "Y").cx, 1711);  // psi is wider than Y
  // The plain sum of four advances, without kerning.
  EXPECT_EQ(m.Measure(arial, "Work").cx, 1933 + 1139 + 682 + 1024);
  // Empty text keeps its line height.
  EXPECT_EQ(m.Measure(arial, "").cy, 1854 + 434);
}
