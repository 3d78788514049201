#include "model/TextCodec.h"

#include <gtest/gtest.h>

using namespace cambrel;

TEST(TextCodec, Windows1252RoundTripsThroughUtf8AndUtf16) {
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
  EXPECT_EQ(Utf16ToCp1252(Cp1252ToUtf16(all)), all);
}

TEST(TextCodec, SpecialCharacters) {
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");      // euro sign
  EXPECT_EQ(Cp1252ToUtf8("N\xB2"), "N\xC2\xB2");        // N squared
  EXPECT_EQ(Utf8ToCp1252("\xCF\x88"), "?");             // Greek psi is not in Windows-1252
  EXPECT_EQ(Utf8ToCp1252("a\xE2\x82"), "a?");           // cut-off sequence
  EXPECT_EQ(Utf16ToCp1252(u"\U0001F600x"), "?x");       // surrogate pair
}
