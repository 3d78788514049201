/*
 * Turns 8-bit Symbol codes into UTF-16, one character at a time. Letters are looked up by their
 * distance from 'A' or 'a', other codes by a search through a short list of pairs, and a code
 * found in neither keeps its number. The text function applies this to each byte in order.
 */
#include "drawing/core/SymbolFont.h"

namespace cambrel {

namespace {

// 'A'..'Z' and 'a'..'z' of the Symbol font.
constexpr char16_t UpperLetters[26] = {
    u'\u0391', u'\u0392', u'\u03A7', u'\u0394', u'\u0395', u'\u03A6', u'\u0393', u'\u0397', u'\u0399',
    u'\u03D1', u'\u039A', u'\u039B', u'\u039C', u'\u039D', u'\u039F', u'\u03A0', u'\u0398', u'\u03A1',
    u'\u03A3', u'\u03A4', u'\u03A5', u'\u03C2', u'\u03A9', u'\u039E', u'\u03A8', u'\u0396',
};
// The order is that of the Latin letters, not of the Greek alphabet, and an entry's position is
// its code, so nothing may be inserted or sorted.
constexpr char16_t LowerLetters[26] = {
    u'\u03B1', u'\u03B2', u'\u03C7', u'\u03B4', u'\u03B5', u'\u03C6', u'\u03B3', u'\u03B7', u'\u03B9',
    u'\u03D5', u'\u03BA', u'\u03BB', u'\u03BC', u'\u03BD', u'\u03BF', u'\u03C0', u'\u03B8', u'\u03C1',
    u'\u03C3', u'\u03C4', u'\u03C5', u'\u03D6', u'\u03C9', u'\u03BE', u'\u03C8', u'\u03B6',
};

// Entries are found by their code, so their order is free, but a letter's code here would never be
// reached.
struct Special {
  unsigned char code;
  char16_t unicode;
};
// The other codes that differ from their ASCII meaning and that diagram
// texts may use; the rest are shown as they are.
constexpr Special Specials[] = {
    {0x22, u'\u2200'}, {0x24, u'\u2203'}, {0x27, u'\u220B'}, {0x2A, u'\u2217'}, {0x2D, u'\u2212'},
    {0x40, u'\u2245'}, {0x5C, u'\u2234'}, {0x5E, u'\u22A5'}, {0x7E, u'\u223C'}, {0xA1, u'\u03D2'},
    {0xA2, u'\u2032'}, {0xA3, u'\u2264'}, {0xA4, u'\u2044'}, {0xA5, u'\u221E'}, {0xA6, u'\u0192'},
    {0xAB, u'\u2194'}, {0xAC, u'\u2190'}, {0xAD, u'\u2191'}, {0xAE, u'\u2192'}, {0xAF, u'\u2193'},
    {0xB0, u'\u00B0'}, {0xB1, u'\u00B1'}, {0xB2, u'\u2033'}, {0xB3, u'\u2265'}, {0xB4, u'\u00D7'},
    {0xB5, u'\u221D'}, {0xB6, u'\u2202'}, {0xB7, u'\u2022'}, {0xB8, u'\u00F7'}, {0xB9, u'\u2260'},
    {0xBA, u'\u2261'}, {0xBB, u'\u2248'}, {0xBC, u'\u2026'}, {0xC0, u'\u2135'}, {0xC5, u'\u2295'},
    {0xC6, u'\u2205'}, {0xC7, u'\u2229'}, {0xC8, u'\u222A'}, {0xD0, u'\u2220'}, {0xD1, u'\u2207'},
    {0xD6, u'\u221A'}, {0xD7, u'\u22C5'}, {0xD8, u'\u00AC'}, {0xD9, u'\u2227'}, {0xDA, u'\u2228'},
    {0xE5, u'\u2211'}, {0xF2, u'\u222B'},
};

}  // namespace

// 'Y' is 24 places after 'A' and gives U+03A8, the capital psi.
char16_t SymbolCodeToUnicode(unsigned char code) {
  if (code >= 'A' && code <= 'Z') return UpperLetters[code - 'A'];
  if (code >= 'a' && code <= 'z') return LowerLetters[code - 'a'];
  for (const Special& s : Specials)
    if (s.code == code) return s.unicode;
  // Digits and spaces come through here unchanged; an unlisted high code such as 0xA7 becomes
  // U+00A7.
  return static_cast<char16_t>(code);
}

// Each code gives exactly one UTF-16 unit, so positions in the result match those in the input.
std::u16string SymbolTextToUtf16(std::string_view codes) {
  std::u16string out;
  out.reserve(codes.size());
  for (char c : codes) out.push_back(SymbolCodeToUnicode(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace cambrel
