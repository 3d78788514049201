/*
 * Converts between single-byte Windows-1252 text and UTF-8 or UTF-16, going through code points.
 * One table serves both directions: decoding indexes it, encoding searches it. Decoding has a
 * result for every byte, while encoding writes '?' for what has no byte. Text for the screen is
 * first tested for being UTF-8 already and is converted only when that test fails.
 */
#include "model/TextCodec.h"

#include <array>
#include <cstdint>

namespace cambrel {

namespace {

// Code points of the bytes 0x80..0x9F; the five bytes that Windows-1252 leaves
// undefined map to the C1 control of the same value, as Windows does.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside the table's 32 bytes the byte value is the code point: 0x80 gives High[0], U+20AC, while
// 0xE9 stays U+00E9.
char16_t ToUnicode(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return High[b - 0x80];
  return b;
}

// Inverse of ToUnicode. The table index gives the byte back: U+0192 stands at index 3 and becomes
// 0x83. The undefined bytes survive a round trip too, since the table holds them as themselves.
char FromUnicode(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < High.size(); ++i)
    if (High[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

// The lead byte tells the length and holds the top bits; each following byte holds six more.
// U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Valid UTF-8 (shortest forms, no surrogates, at most U+10FFFF) with at least
// one multibyte character.
bool IsUtf8BeyondAscii(std::string_view s) {
  bool multibyte = false;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    int extra = 0;
    char32_t c = 0;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, and leads above 0xF4 would pass
    // U+10FFFF.
    if (b >= 0xC2 && b <= 0xDF) extra = 1, c = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF) extra = 2, c = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4) extra = 3, c = b & 0x07;
    else return false;
    // Tests the index of the sequence's last byte, so the loop below cannot read past the end.
    if (i + static_cast<std::size_t>(extra) >= s.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(s[i + k]);
      if ((n & 0xC0) != 0x80) return false;
      c = (c << 6) | (n & 0x3F);
    }
    // These faults show only in the assembled value: E0 80 80 gives 0, which is below 0x800.
    // Two-byte forms need no test, as the lead 0xC2 already gives at least 0x80.
    if ((extra == 2 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)))
      return false;
    multibyte = true;
    i += static_cast<std::size_t>(extra) + 1;
  }
  // Pure ASCII gives false, which costs ShownTextToUtf8 nothing: converting it yields the same
  // bytes.
  return multibyte;
}

}  // namespace

std::string ShownTextToUtf8(std::string_view text) {
  if (IsUtf8BeyondAscii(text)) return std::string(text);
  return Cp1252ToUtf8(text);
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  // A lower bound: bytes from 0x80 up grow to two or three.
  out.reserve(cp1252.size());
  for (char ch : cp1252) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(ch)));
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  // Enough for the whole result, as each pass takes at least one byte and writes one.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto b = static_cast<unsigned char>(utf8[i]);
    char32_t c = 0;
    int extra = 0;
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F, extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F, extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07, extra = 3;
    } else {
      // A continuation byte without a lead, or a byte from 0xF8 up, gives its own '?'.
      out.push_back('?');
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= utf8.size()) {
        ok = false;
        break;
      }
      auto cont = static_cast<unsigned char>(utf8[i + k]);
      if ((cont & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (cont & 0x3F);
    }
    if (!ok) {
      // One '?' for the broken sequence, its stray continuation bytes included.
      out.push_back('?');
      // Skips the lead and its continuation bytes but not the byte that broke the sequence, which
      // is decoded afresh: E2 82 41 gives "?A".
      ++i;
      while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
      continue;
    }
    out.push_back(FromUnicode(c));
    i += extra + 1;
  }
  return out;
}

// Each byte gives exactly one UTF-16 unit, so positions are the same in both texts.
std::u16string Cp1252ToUtf16(std::string_view cp1252) {
  std::u16string out;
  out.reserve(cp1252.size());
  for (char ch : cp1252) out.push_back(ToUnicode(static_cast<unsigned char>(ch)));
  return out;
}

std::string Utf16ToCp1252(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char16_t c = utf16[i];
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 < utf16.size()) ++i;  // a surrogate pair is outside Windows-1252
      out.push_back('?');
    } else {
      // A low surrogate with no high one before it comes here and becomes '?'.
      out.push_back(FromUnicode(c));
    }
  }
  return out;
}

}  // namespace cambrel
