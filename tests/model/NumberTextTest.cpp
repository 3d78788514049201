/*
 * Checks that text is read as a number only when the whole of it is one number, apart from blanks
 * around it. ParseNumber takes a point or a comma as separator, ParseInteger takes neither. Both
 * report success by their return value and leave the output alone on failure, which the preset of
 * -99, a result of none of the accepted texts, makes visible.
 */
#include "model/NumberText.h"

#include <gtest/gtest.h>

using namespace cambrel;

TEST(NumberText, ParseNumberReadsPointOrComma) {
  struct Case { const char* text; double value; };
  for (auto c : {Case{"1.5", 1.5}, Case{"1,5", 1.5}, Case{".5", 0.5}, Case{",5", 0.5}, Case{"5.", 5.0},
                 Case{"-2.5e-3", -2.5e-3}, Case{"1E5", 1e5}, Case{"+3", 3}, Case{"-.25", -0.25}, Case{"0", 0},
                 Case{"  1.5 ", 1.5}, Case{"\t-7\t", -7}, Case{"1,5E+2", 150},
                 Case{"2.5e+1", 25}, Case{"+4.006", 4.006}, Case{"+0,75", 0.75}, Case{"+.5", 0.5},
                 Case{"+2.5E-1", 0.25}}) {
    double value = -99;
    EXPECT_TRUE(ParseNumber(c.text, value)) << c.text;
    EXPECT_DOUBLE_EQ(value, c.value) << c.text;
  }
}

TEST(NumberText, ParseNumberRejectsWhatIsNotOneNumber) {
  // Several of these are valid to strtod, such as inf, nan and 0x10, so a bare call to it would
  // not do. 1e400 is well formed but too large for a double.
  for (const char* text : {"", "   ", "e5", ".", "-", "1e", "1e+", "1.5.3", "1,5,3", "1.5,3", "inf", "-inf", "nan",
                           "infinity", "0x10", "+-1", "--1", "1 2", "1.5x", "1e400", "1d5", "nan(1)", "-nan", "INF",
                           "-Infinity", "+inf", "1e5.0", "0x1p3", "1.e", "-e1"}) {
    double value = -99;
    EXPECT_FALSE(ParseNumber(text, value)) << text;
    EXPECT_EQ(value, -99) << text;  // untouched on failure
  }
}

TEST(NumberText, ParseInteger) {
  struct Case { const char* text; long long value; };
  for (auto c : {Case{"42", 42}, Case{" -7 ", -7}, Case{"+3", 3}, Case{"0", 0}, Case{"007", 7}}) {
    long long value = -99;
    EXPECT_TRUE(ParseInteger(c.text, value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  // The last text has digits only, but exceeds the range of long long.
  for (const char* text : {"", " ", "+", "-", "+-1", "-+1", "1.5", "1,5", "1e3", "0x10", "1 2", "99999999999999999999"}) {
    long long value = -99;
    EXPECT_FALSE(ParseInteger(text, value)) << text;
    EXPECT_EQ(value, -99) << text;
  }
}
