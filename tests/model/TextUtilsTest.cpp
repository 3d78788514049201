/*
 * Checks helpers that cut tokens from data lines, repair decimal separators, shorten captions,
 * filter typed keys and round speeds. Positions within a line count from 1 and are passed by
 * reference, so that successive calls walk along it; the index into a list of lines counts from 0
 * and starts at -1. Many tests run a table of cases and stream the input into the failure message.
 * Two also use seeded random input to hold helpers against each other: the one-scan token reader
 * against the two-step way, and the key filter against the number formatter and parser.
 */
#include "model/TextUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <random>

#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "model/Prompts.h"

using namespace cambrel;

TEST(TextUtils, IsBlankLine) {
  EXPECT_TRUE(IsBlankLine(""));
  EXPECT_TRUE(IsBlankLine("    "));
  EXPECT_FALSE(IsBlankLine("  x "));
  EXPECT_FALSE(IsBlankLine("\t"));  // only the space is a blank
}

// After a token, pos stands on the character that ended it. Here "12.5" fills places 3 to 6, so
// pos becomes 7, a blank; the next call skips blanks, takes "7" at place 9 and leaves pos at 10,
// one past the line.
TEST(TextUtils, NextTokenWalksALineAndRepairsTheSeparator) {
  const std::string line = "  12.5  7";
  int pos = 1;
  std::string token;
  ASSERT_TRUE(NextToken(line, pos, token, ','));
  EXPECT_EQ(token, "12,5");
  EXPECT_EQ(pos, 7);
  EXPECT_EQ(line[pos - 1], ' ');
  ASSERT_TRUE(NextToken(line, pos, token, ','));
  EXPECT_EQ(token, "7");
  EXPECT_EQ(pos, 10);
  // Now beyond the end: a failure the reader reports, not a read past the line.
  EXPECT_FALSE(NextToken(line, pos, token, ','));
  // A failed call empties the token but leaves pos where it was.
  EXPECT_EQ(token, "");
  EXPECT_EQ(pos, 10);

  pos = 1;
  ASSERT_TRUE(NextToken("1,5 2", pos, token, '.'));
  EXPECT_EQ(token, "1.5");
}

// A call that starts on the last character returns that character, even a blank, and does not move
// pos. A loop that waits for pos to pass the end would therefore hang if it started there.
TEST(TextUtils, NextTokenAtTheLastCharacterGivesItAlone) {
  struct Case { const char* line; int pos; const char* token; int posAfter; };
  for (auto c : {Case{"12 7", 4, "7", 4}, Case{"12 ", 3, " ", 3},
                 // Trailing blanks before the last character: an empty token at the end.
                 Case{"12  ", 3, "", 5}}) {
    int pos = c.pos;
    std::string token = "old";
    EXPECT_TRUE(NextToken(c.line, pos, token, '.')) << c.line;
    EXPECT_EQ(token, c.token) << c.line;
    EXPECT_EQ(pos, c.posAfter) << c.line;
  }
}

TEST(TextUtils, NextTokenRejectsPositionsOutsideTheLine) {
  std::string token;
  // The line has three characters, so 4 is the first position past it.
  for (int start : {0, -3, 4, 1000}) {
    int pos = start;
    EXPECT_FALSE(NextToken("1 2", pos, token, '.')) << start;
    EXPECT_EQ(pos, start);
  }
  int pos = 1;
  EXPECT_FALSE(NextToken("", pos, token, '.'));
}

TEST(TextUtils, NextTokenAcceptsLongLinesAndTokens) {
  const std::string digits(300, '7');
  // The line is 702 characters long and the first token ends at 700. The second call thus starts
  // at 701, one short of the last character, and takes the normal path.
  const std::string line = std::string(400, ' ') + digits + " 1";
  int pos = 1;
  std::string token;
  ASSERT_TRUE(NextToken(line, pos, token, '.'));
  EXPECT_EQ(token, digits);
  ASSERT_TRUE(NextToken(line, pos, token, '.'));
  EXPECT_EQ(token, "1");
}

// False from NextUsualSingleToken does not mean a bad number, only that the caller must take the
// long way. "12" at position 2 is refused, yet NextToken accepts a start on the last character.
TEST(TextUtils, UsualSingleTokenIsTheLongWayInOneScan) {
  struct Case {
    const char* line;
    int pos;
    bool usual;
  };
  // Position 14 is the blank after the first number, where a walk along the line would resume.
  // 1e39 is refused because it exceeds the largest float, about 3.4e38.
  for (auto c : {Case{"  1.250000000   8.500000000", 1, true}, Case{"  1.250000000   8.500000000", 14, true},
                 Case{"1.5", 1, true}, Case{"  -2.5E-003", 1, true}, Case{" 7 ", 1, true}, Case{"  5.", 1, true},
                 Case{"  .5", 1, true}, Case{"12", 2, false}, Case{"12", 3, false}, Case{"12", 0, false},
                 Case{"", 1, false}, Case{"  +1", 1, false}, Case{"  1,5", 1, false}, Case{"  1.5x 2", 1, false},
                 Case{"  1e39", 1, false}, Case{"  1e", 1, false}, Case{"  *", 1, false}, Case{"     ", 1, false},
                 Case{"  inf", 1, false}, Case{"  1.5\t2", 1, false}, Case{"  0x10", 1, false}}) {
    SCOPED_TRACE(c.line);
    int pos = c.pos, longPos = c.pos;
    std::string_view token = "before", longToken;
    double value = -99, longValue = -99;
    const bool usual = NextUsualSingleToken(c.line, pos, token, value);
    EXPECT_EQ(usual, c.usual);
    const bool longOk = NextTokenView(c.line, longPos, longToken) && ParseSingle(longToken, longValue);
    if (usual) {
      // Whatever the short way takes, the long way takes alike, bit for bit.
      EXPECT_TRUE(longOk);
      EXPECT_EQ(token, longToken);
      EXPECT_EQ(pos, longPos);
      // Comparing bytes also tells -0.0 from 0.0, which == would treat as equal.
      EXPECT_EQ(std::memcmp(&value, &longValue, sizeof value), 0);
    } else {
      // A refusal must leave all three outputs alone, so that the long way can start again from
      // the same pos.
      EXPECT_EQ(pos, c.pos);
      EXPECT_EQ(token, "before");
      EXPECT_EQ(value, -99);
    }
  }
  // Lines of number pieces, walked token by token both ways.
  std::mt19937 random(18);
  int usualTokens = 0;
  const char* pieces[] = {" ", "  ", "1", "25", ".", ",", "-", "+", "e", "E-", "9", "0", "x", "*", "\t", "e39"};
  for (int n = 0; n < 20000; ++n) {
    std::string line;
    for (int k = random() % 12; k > 0; --k) line += pieces[random() % std::size(pieces)];
    // The loop stops short of the last character, since a call starting there need not advance
    // pos.
    for (int pos = 1; pos < static_cast<int>(line.size());) {
      int usualPos = pos, longPos = pos;
      std::string_view token, longToken;
      double value = 0, longValue = 0;
      const bool usual = NextUsualSingleToken(line, usualPos, token, value);
      const bool longOk = NextTokenView(line, longPos, longToken) && ParseSingle(longToken, longValue);
      if (usual) {
        ++usualTokens;
        ASSERT_TRUE(longOk) << line;
        ASSERT_EQ(token, longToken) << line;
        ASSERT_EQ(usualPos, longPos) << line;
        ASSERT_EQ(std::memcmp(&value, &longValue, sizeof value), 0) << line;
      } else {
        ASSERT_EQ(usualPos, pos) << line;
      }
      // The walk goes on from the long way's position, so tokens after a refused one are tried
      // too.
      pos = longPos;
    }
  }
  // Without this count the comparison would pass even if every token were refused.
  EXPECT_GT(usualTokens, 1000);
}

// The keyword is matched in any case but as a whole, so "mach" does not count as "refmach". Point
// and comma are both read whichever separator is set. A missing keyword and an unreadable value
// both give 0, which a caller cannot tell from a real zero.
TEST(TextUtils, ReadKeywordValue) {
  struct Case { const char* line; double value; };
  for (auto c : {Case{"refmach=0.65", 0.65}, Case{"Title  RefMach=0,65  next=3", 0.65}, Case{"REFMACH=-1.5e-1", -0.15},
                 Case{"refmach=abc", 0}, Case{"refmach=", 0}, Case{"refmach", 0}, Case{"mach=0.5", 0},
                 Case{"", 0}}) {
    for (char separator : {'.', ','}) EXPECT_DOUBLE_EQ(ReadKeywordValue("RefMach", c.line, separator), c.value) << c.line;
  }
}

TEST(TextUtils, NormalizeDecimalSeparator) {
  struct Case { const char* text; char separator; const char* result; };
  // One neighbouring digit is enough at the edge of the text: ".5" and "5." are turned, while a
  // lone point and "x." stay.
  for (auto c : {Case{"1.5", ',', "1,5"}, Case{"1,5", '.', "1.5"}, Case{".5", ',', ",5"}, Case{",5", '.', ".5"},
                 Case{"5.", ',', "5,"}, Case{"5,", '.', "5."}, Case{".", ',', "."}, Case{"", ',', ""},
                 Case{"x.", ',', "x."},
                 // Only a point between digits is a decimal point; commas of a list are turned too.
                 Case{"a.b 1.5", ',', "a.b 1,5"}, Case{"1,2,3", '.', "1.2.3"}, Case{"-0.25", ',', "-0,25"}}) {
    std::string text = c.text;
    NormalizeDecimalSeparator(text, c.separator);
    EXPECT_EQ(text, c.result) << c.text;
  }
}

TEST(TextUtils, NextNonBlankLine) {
  const std::vector<std::string> lines = {"first", "", "   ", "fourth", "  ", ""};
  int index = -1;
  std::string line;
  ASSERT_TRUE(NextNonBlankLine(lines, index, line));
  EXPECT_EQ(index, 0);
  ASSERT_TRUE(NextNonBlankLine(lines, index, line));
  EXPECT_EQ(index, 3);
  EXPECT_EQ(line, "fourth");
  // Only blanks remain: the last line is given as it is.
  ASSERT_TRUE(NextNonBlankLine(lines, index, line));
  EXPECT_EQ(index, 5);
  EXPECT_EQ(line, "");
  // On the last line there is nothing further: false, not a read past the list.
  line = "kept";
  EXPECT_FALSE(NextNonBlankLine(lines, index, line));
  EXPECT_EQ(index, 5);
  EXPECT_EQ(line, "kept");

  index = -1;
  EXPECT_FALSE(NextNonBlankLine({}, index, line));
  // An index below -1 is refused as well, although the list has lines.
  index = -2;
  EXPECT_FALSE(NextNonBlankLine(lines, index, line));
}

TEST(TextUtils, PadLeft) {
  struct Case { int width; const char* text; const char* result; };
  for (auto c : {Case{12, "abc", "         abc"}, Case{12, "1234567890123", "1234567890123"}, Case{3, "abc", "abc"},
                 Case{2, "", "  "}, Case{0, "x", "x"}}) {
    std::string text = c.text;
    PadLeft(c.width, text);
    EXPECT_EQ(text, c.result);
  }
}

TEST(TextUtils, ShortenFileNameForCaption) {
  struct Case { const char* path; int maxLength; const char* result; };
  // The limit covers the whole caption, including the drive marker and the suffix. With
  // "compressors" kept, the caption is exactly 42 characters, so it fits a limit of 42 but loses
  // that directory at 41.
  for (auto c : {
           Case{"C:\\maps\\fan.MEA", 100, "C:\\maps\\fan.MEA [modified]"},
           Case{"C:", 100, ""},
           // Directories go from the front, the drive gets a marker.
           Case{"C:\\data\\compressors\\2024\\fan.MEA", 42, "C:\\...\\compressors\\2024\\fan.MEA [modified]"},
           Case{"C:\\data\\compressors\\2024\\fan.MEA", 41, "C:\\...\\2024\\fan.MEA [modified]"},
           // The last directory stays, even when the result is still too long.
           Case{"C:\\data\\compressors\\2024\\fan.MEA", 10, "C:\\...\\2024\\fan.MEA [modified]"},
           Case{"C:\\averyveryverylongname\\fan.MEA", 10, "C:\\averyveryverylongname\\fan.MEA [modified]"},
           Case{"/home/user/maps/fan.MEA", 25, "/maps/fan.MEA [modified]"},
           Case{"\\\\server\\share\\maps\\fan.MEA", 30, "\\share\\maps\\fan.MEA [modified]"},
           // No directory to drop: the caption stays as it is.
           Case{"averyveryverylongname.MEA", 10, "averyveryverylongname.MEA [modified]"},
           Case{"C:\\averyveryverylongname.MEA", 10, "C:\\averyveryverylongname.MEA [modified]"},
       }) {
    EXPECT_EQ(ShortenFileNameForCaption(c.path, "[modified]", c.maxLength), c.result) << c.path << " " << c.maxLength;
  }
}

// A dropped key is reported by setting it to 0 and beeping once. Point and comma both pass
// whichever separator is set. Matching is by exact character, so digits of other scripts and the
// typographic minus are dropped.
TEST(TextUtils, FilterNumericKeyDropsAllButNumberKeys) {
  for (char separator : {'.', ','}) {
    for (char32_t allowed : {U'0', U'5', U'9', U'.', U',', U'-', char32_t{8}, char32_t{9}}) {
      ScriptedPrompts prompts;
      char32_t key = allowed;
      FilterNumericKey(key, separator, prompts);
      EXPECT_EQ(key, allowed);
      EXPECT_EQ(prompts.Beeps(), 0);
    }
    for (char32_t dropped : {U'e', U'E', U'a', U'+', U' ', char32_t{0}, char32_t{13}, U'\u00e9', U'\u0660', U'\u2212'}) {
      ScriptedPrompts prompts;
      char32_t key = dropped;
      FilterNumericKey(key, separator, prompts);
      EXPECT_EQ(key, char32_t{0}) << static_cast<unsigned>(dropped);
      EXPECT_EQ(prompts.Beeps(), 1);
    }
  }
}

// Whatever number a field shows in the general format, exponent and sign
// included, is typed back key by key and read as the value shown.
TEST(TextUtils, FilterNumberTextKeyTakesEveryNumberTheGeneralFormatWrites) {
  std::mt19937 random(57);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> exponent(-12, 12);
  for (int k = 0; k < 2000; ++k) {
    const char separator = k % 2 ? ',' : '.';
    // Every third value is negative, and magnitudes run from 1e-12 to just under 1e13, so that
    // plain and exponent notation both occur.
    const double value = (k % 3 ? 1 : -1) * mantissa(random) * std::pow(10.0, exponent(random));
    for (int minExponentDigits : {1, 2}) {
      const std::string shown = FormatGeneral(value, 5, separator, minExponentDigits);
      ScriptedPrompts prompts;
      for (const char c : shown) {
        char32_t key = static_cast<unsigned char>(c);
        FilterNumberTextKey(key, separator, prompts);
        EXPECT_EQ(key, static_cast<char32_t>(static_cast<unsigned char>(c))) << shown;
      }
      EXPECT_EQ(prompts.Beeps(), 0) << shown;
      double read = 0;
      ASSERT_TRUE(ParseNumber(shown, read)) << shown;
      // Five significant digits are off by at most half a unit in the fifth, which weighs most
      // when the mantissa is near 1: 1.00004 shown as 1.0000 is 4e-5 off, within 5e-5.
      EXPECT_NEAR(read, value, 5e-5 * std::fabs(value)) << shown;
    }
  }
  // The keys of FilterNumericKey and the exponent's letters; no other.
  for (char32_t allowed : {U'0', U'9', U'.', U',', U'-', U'e', U'E', char32_t{8}, char32_t{9}}) {
    ScriptedPrompts prompts;
    char32_t key = allowed;
    FilterNumberTextKey(key, '.', prompts);
    EXPECT_EQ(key, allowed);
    EXPECT_EQ(prompts.Beeps(), 0);
  }
  // The plus sign is dropped here too, so the round trip above holds only while the general format
  // writes positive exponents without one.
  for (char32_t dropped : {U'a', U'x', U'+', U' ', char32_t{0}, U'\u2212'}) {
    ScriptedPrompts prompts;
    char32_t key = dropped;
    FilterNumberTextKey(key, '.', prompts);
    EXPECT_EQ(key, char32_t{0}) << static_cast<unsigned>(dropped);
    EXPECT_EQ(prompts.Beeps(), 1);
  }
}

TEST(TextUtils, RoundSpeedValues) {
  struct Case { std::array<float, 3> in, out; };
  for (auto c : {// Relative speeds: a tiny value is raised to a thousandth of the top speed, all go to four decimals.
                 Case{{0.0002f, 0.5f, 1.0f}, {0.001f, 0.5f, 1.0f}},
                 Case{{0.73456f, 0.85f, 1.0f}, {0.7346f, 0.85f, 1.0f}},
                 Case{{0.03125f, 0.5f, 1.0f}, {0.0312f, 0.5f, 1.0f}},  // half to even
                 // Absolute speeds are raised but not rounded.
                 Case{{5.0f, 1234.56789f, 10000.0f}, {10.0f, 1234.56789f, 10000.0f}}}) {
    // Speeds count from 1, so elements 0 and 4 lie just outside the three in use. The tiny value
    // in element 4 would be raised to the floor if the loop ran one too far.
    Parameter_Values speeds{};
    speeds[0] = 42;
    speeds[4] = 0.00001f;  // beyond N: untouched
    std::copy(c.in.begin(), c.in.end(), speeds.begin() + 1);
    RoundSpeedValues(speeds, 3);
    EXPECT_THAT(std::vector<float>(speeds.begin() + 1, speeds.begin() + 4), testing::ElementsAreArray(c.out));
    EXPECT_EQ(speeds[0], 42.0f);
    EXPECT_EQ(speeds[4], 0.00001f);
  }
  Parameter_Values speeds{};
  RoundSpeedValues(speeds, 200);  // a count beyond the array stays inside it
  RoundSpeedValues(speeds, -1);
}

TEST(TextUtils, GetProgramVersion) {
  std::string version, date;
  GetProgramVersion(version, date);
  // The version is compared literally and must be changed here together with the program's; the
  // date is checked by its form only.
  EXPECT_EQ(version, "8.3.0.0");
  EXPECT_THAT(date, testing::MatchesRegex("20[0-9][0-9]-[01][0-9]-[0-3][0-9]"));
}
