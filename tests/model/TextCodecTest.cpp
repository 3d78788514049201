/*
 * Checks the conversions between Windows-1252 and Unicode in both directions, then the choice made
 * for text of unknown encoding. What has no Windows-1252 character becomes a question mark.
 */
#include "model/TextCodec.h"

#include <gtest/gtest.h>

using namespace cambrel;

TEST(TextCodec, Windows1252RoundTripsThroughUtf8AndUtf16) {
  std::string all;
  // Starts at 1, leaving out the zero byte. The five codes Windows-1252 leaves undefined are
  // included and must survive too.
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

// Valid UTF-8 passes unchanged; otherwise the bytes are taken as Windows-1252. Overlong forms and
// encoded surrogates count as invalid, so \xC0\xAF becomes two characters.
TEST(TextCodec, ShownTextKeepsFileNamesAsTheFileSystemSpellsThem) {
  struct Case {
    std::string_view text, utf8;
  };
  for (auto [text, utf8] : {
           Case{"Can not open /maps/mapy \xC5\x82opatki/\xC3\xB8\xE4\xB8\xAD.MEA",
                "Can not open /maps/mapy \xC5\x82opatki/\xC3\xB8\xE4\xB8\xAD.MEA"},  // a UTF-8 name
           Case{"Efficiency \xB5 = 0.85 \xA7", "Efficiency \xC2\xB5 = 0.85 \xC2\xA7"},  // Windows-1252
           Case{"plain ASCII", "plain ASCII"},
           Case{"cut \xC5", "cut \xC3\x85"},              // a lead byte without its follower
           Case{"overlong \xC0\xAF", "overlong \xC3\x80\xC2\xAF"},
           Case{"surrogate \xED\xA0\x80", "surrogate \xC3\xAD\xC2\xA0\xE2\x82\xAC"},
       }) {
    EXPECT_EQ(ShownTextToUtf8(text), utf8) << text;
  }
}
