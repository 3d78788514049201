/*
 * Pins the exact text of the number formatters, padding and exponent digits included.
 * FormatNumber12 pads on the left to a minimum width, FormatGeneral keeps a number of significant
 * digits without trailing zeros, and FormatFixed limits both significant digits and decimals. The
 * tables hold values on either side of the points where the layout changes, so a shifted limit
 * fails a row. Each formatter is also called with a float, because the type of the argument, not
 * just its value, decides the digits.
 */
#include "model/NumberFormat.h"

#include <gtest/gtest.h>

#include "model/MapTypes.h"

using namespace cambrel;

TEST(FormatNumber12, FieldsOfThirteenCharacters) {
  struct Case {
    double value;
    const char* text;
  };
  // The decimals step down just above 99 and 999, not at 100 and 1000: 99 has eight decimals, 99.5
  // has seven. Fixed notation still holds at 0.0001 and 99999999; 5e-5 and 123456789 take the
  // exponent form.
  for (auto [value, text] : {
           Case{0.5, "  0.500000000"},
           Case{12.5, "  12.50000000"},
           Case{-5, " -5.000000000"},
           Case{0, "  0.000000000"},
           Case{9, "  9.000000000"},
           Case{-9, " -9.000000000"},
           Case{99, "  99.00000000"},
           Case{99.5, "   99.5000000"},
           Case{100, "  100.0000000"},
           // 999 is the last value with seven decimals, on both sides.
           Case{999, "  999.0000000"},
           Case{-999, " -999.0000000"},
           Case{999.25, "   999.250000"},
           Case{-999.25, "  -999.250000"},
           Case{1234567, "  1234567.000"},
           Case{-1234567, " -1234567.000"},
           Case{12345678, "  12345678.00"},
           Case{99999999, "  99999999.00"},
           Case{static_cast<double>(0.85f), "  0.850000024"},
           Case{0.0001, "  0.000100000"},
           // Exponent form: five significant digits, at least three exponent digits.
           Case{5e-5, "  5.0000E-005"},
           Case{-5e-5, " -5.0000E-005"},
           Case{123456789, "  1.2346E+008"},
           Case{-1e9, " -1.0000E+009"},
           Case{static_cast<double>(MissingEfficiency), "  1.2346E+009"},
           Case{1e-120, "  1.0000E-120"},
       }) {
    EXPECT_EQ(FormatNumber12(13, '.', value), text) << value;
  }
}

// The width is a minimum, so 0 adds no blanks. The separator replaces the point in the exponent
// form as well.
TEST(FormatNumber12, SeparatorAndWidth) {
  EXPECT_EQ(FormatNumber12(13, ',', 0.5), "  0,500000000");
  EXPECT_EQ(FormatNumber12(13, ',', 5e-5), "  5,0000E-005");
  EXPECT_EQ(FormatNumber12(0, '.', 1.5), "1.500000000");
  EXPECT_EQ(FormatNumber12(4, '.', -1234567), "-1234567.000");  // never cut
}

TEST(FormatGeneral, FiveSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  };
  // The notation follows the rounded value: 99999.5 becomes 100000 at five digits, one integer
  // digit too many, and is written 1E5, while 12345.6 rounds to 12346 and stays fixed.
  for (auto [value, text] : {
           Case{1.5, "1.5"},
           Case{0, "0"},
           Case{100, "100"},
           Case{-0.5, "-0.5"},
           Case{12345.6, "12346"},
           Case{62.011, "62.011"},
           Case{static_cast<double>(0.85f), "0.85"},
           Case{0.0001, "0.0001"},
           Case{0.00001, "0.00001"},
           Case{123456, "1.2346E5"},
           Case{99999.5, "1E5"},
           Case{0.000001234, "1.234E-6"},
           Case{1e20, "1E20"},
       }) {
    EXPECT_EQ(FormatGeneral(value, 5, '.'), text) << value;
  }
  EXPECT_EQ(FormatGeneral(1.5, 5, ','), "1,5");
}

TEST(FormatGeneral, AtLeastTwoExponentDigitsWhereAsked) {
  EXPECT_EQ(FormatGeneral(123456, 5, ',', 2), "1,2346E05");
  EXPECT_EQ(FormatGeneral(-0.000001234, 5, '.', 2), "-1.234E-06");
  EXPECT_EQ(FormatGeneral(1e120, 5, '.', 2), "1E120");
  EXPECT_EQ(FormatGeneral(0.85f, 5, '.', 2), "0.85");  // fixed notation has no exponent
}

TEST(FormatFixed, SevenDecimalsOfSevenDigits) {
  struct Case {
    double value;
    const char* text;
  };
  // Rounding to seven significant digits comes before the decimals are filled up: 12.3456789 gives
  // 12.34568, then 12.3456800. For 0.000012345678 the seven decimals are the tighter limit and
  // leave three digits.
  for (auto [value, text] : {
           Case{0.65, "0.6500000"},
           Case{1, "1.0000000"},
           Case{0, "0.0000000"},
           Case{-0.25, "-0.2500000"},
           Case{12.3456789, "12.3456800"},
           Case{0.000012345678, "0.0000123"},
       }) {
    EXPECT_EQ(FormatFixed(value, 7, 7, '.'), text) << value;
  }
  EXPECT_EQ(FormatFixed(0.65, 7, 7, ','), "0,6500000");
}

// A small negative value rounded to zero is written without its sign.
TEST(FormatFixed, NoSignedZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // -0.0005001 is just over half of the last decimal, so it rounds to -0,001 and keeps its sign.
  for (auto [value, decimals, text] : {Case{-0.0004, 3, "0,000"}, Case{-0.0005001, 3, "-0,001"},
                                       Case{-1e-9, 7, "0,0000000"}, Case{-0.4, 0, "0"}, Case{-0.6, 0, "-1"}}) {
    EXPECT_EQ(FormatFixed(value, 7, decimals, ','), text) << value;
  }
  // Here the sign is judged from finished text: a nonzero digit keeps it, and leading blanks stay,
  // so padded text gets one character shorter.
  for (auto [text, shown] : {std::pair{"-0.000", "0.000"}, std::pair{"-0,00", "0,00"}, std::pair{"-0.001", "-0.001"},
                             std::pair{"-1.0000E-005", "-1.0000E-005"}, std::pair{"  -0.0", "  0.0"}}) {
    EXPECT_EQ(WithoutSignOfZero(text), shown) << text;
  }
}

// A float is written from its shortest decimal, laid out as any number.
TEST(ShortestDecimal, FloatsAreWrittenFromTheirShortestDecimal) {
  struct Case {
    float value;
    const char* text;
  };
  for (const Case& c : {Case{0.6f, "  0.600000000"}, Case{1.05f, "  1.050000000"}, Case{1.2146f, "  1.214600000"},
                        Case{24.564852f, "  24.56485200"}, Case{1e-5f, "  1.0000E-005"}, Case{0.0f, "  0.000000000"}}) {
    EXPECT_EQ(FormatNumber12(13, '.', c.value), c.text) << c.text;
  }
  // The double form keeps the exact value of the float.
  EXPECT_EQ(FormatNumber12(13, '.', static_cast<double>(0.6f)), "  0.600000024");
  // Nine digits would show the float's error: widened to double first, 0.1f would give
  // 0.100000001.
  EXPECT_EQ(FormatGeneral(0.1f, 9, '.'), "0.1");
  EXPECT_EQ(FormatFixed(0.65f, 7, 7, '.'), "0.6500000");
}
