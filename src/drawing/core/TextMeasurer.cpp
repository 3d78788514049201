/*
 * Computes the size of a text from fixed advance widths alone, without asking a font engine. The
 * Arial measurer adds up one table entry per byte in 1/2048 em and scales the sum by the em
 * height, so kerning plays no part. The whole-unit and the fractional calls share that sum and
 * differ in the rounding.
 */
#include "drawing/core/TextMeasurer.h"

#include <cstdint>

#include "model/Rounding.h"

namespace cambrel {

namespace {

// Advance widths in 1/2048 em of the Windows-1252 characters 32..255.
constexpr std::uint16_t ArialAdvance[224] = {
    569, 569, 727, 1139, 1139, 1821, 1366, 391, 682, 682, 797, 1196, 569, 682, 569, 569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569, 569, 1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569, 1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569, 569, 569, 961, 1139,
    682, 1139, 1139, 1024, 1139, 1139, 569, 1139, 1139, 455, 455, 1024, 455, 1706, 1139, 1139,
    1139, 1139, 682, 1024, 569, 1139, 1024, 1479, 1024, 1024, 1024, 684, 532, 684, 1196, 748,
    1139, 1139, 455, 1139, 682, 2048, 1139, 1139, 682, 2048, 1366, 682, 2048, 1139, 1251, 1139,
    1139, 455, 455, 682, 682, 717, 1139, 2048, 682, 2048, 1024, 682, 1933, 1139, 1024, 1366,
    569, 682, 1139, 1139, 1139, 1139, 532, 1139, 682, 1509, 758, 1139, 1196, 682, 1509, 1131,
    819, 1124, 682, 682, 682, 1180, 1100, 569, 682, 682, 748, 1139, 1708, 1708, 1708, 1251,
    1366, 1366, 1366, 1366, 1366, 1366, 2048, 1479, 1366, 1366, 1366, 1366, 569, 569, 569, 569,
    1479, 1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251,
    1139, 1139, 1139, 1139, 1139, 1139, 1821, 1024, 1139, 1139, 1139, 1139, 569, 569, 569, 569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1124, 1251, 1139, 1139, 1139, 1139, 1024, 1139, 1024,
};

// Symbol codes 'A'..'Z' and 'a'..'z': widths of the Greek letters shown for
// them (three without a glyph of their own keep a mean width).
constexpr std::uint16_t SymbolLetterAdvance[52] = {
    1366, 1366, 1366, 1368, 1366, 1634, 1128, 1479, 569,  748,  1366, 1368, 1706,
    1479, 1593, 1479, 1593, 1366, 1266, 1251, 1366, 987,  1531, 1331, 1711, 1251,
    1184, 1178, 1075, 1140, 913,  1328, 1024, 1139, 455,  1328, 1024, 1024, 1180,
    1024, 1139, 1413, 1139, 1165, 1264, 809,  1120, 1413, 1599, 917,  1460, 903,
};

// Ascent plus descent of Arial, in 1/2048 em.
constexpr int ArialCellHeight = 1854 + 434;

// Only letters have entries of their own in a symbol font; its digits, blanks and signs fall
// through to the Arial table. Codes below 32 have no width, which also keeps the index from going
// negative, and code 255 reaches the last entry, 223.
int AdvanceOf(unsigned char c, bool symbol) {
  if (symbol) {
    if (c >= 'A' && c <= 'Z') return SymbolLetterAdvance[c - 'A'];
    if (c >= 'a' && c <= 'z') return SymbolLetterAdvance[26 + c - 'a'];
  }
  if (c < 32) return 0;
  return ArialAdvance[c - 32];
}

// Advances of the text in 1/2048 em.
long long AdvanceUnits(std::string_view text, bool symbol) {
  long long units = 0;
  // One byte is one character here, so a letter encoded in two bytes would count as two widths.
  for (char ch : text) units += AdvanceOf(static_cast<unsigned char>(ch), symbol);
  return units;
}

}  // namespace

// Measure gives whole units, so the text is measured at height 2048 and scaled down: at em 10 one
// whole unit is then only about 0.005. The height is set in a copy, and the caller's font stays as
// it was.
TextSizeF TextMeasurer::MeasureF(const TLogFont& font, double em, std::string_view text) const {
  constexpr int Large = 2048;
  TLogFont f = font;
  f.Height = Large;
  const TextSize s = Measure(f, text);
  return {s.cx * em / Large, s.cy * em / Large};
}

TextSizeF FixedAdvanceMeasurer::MeasureF(const TLogFont&, double em, std::string_view text) const {
  return {advance_ * em * static_cast<double>(text.size()), em};
}

// The product is rounded once for the whole text, so the error does not grow with its length.
TextSize FixedAdvanceMeasurer::Measure(const TLogFont& font, std::string_view text) const {
  return {static_cast<int>(Round(advance_ * font.Height * static_cast<double>(text.size()))), font.Height};
}

// "AB" at height 16 has 1366 + 1366 = 2732 units, so 2732 * 16 / 2048 = 21.34 before rounding; the
// cell is 2288 * 16 / 2048 = 17.875 high, whatever the text.
TextSize ArialMeasurer::Measure(const TLogFont& font, std::string_view text) const {
  const long long units = AdvanceUnits(text, font.IsSymbolFont());
  const double em = font.Height;
  return {static_cast<int>(Round(static_cast<double>(units) * em / 2048.0)),
          static_cast<int>(Round(ArialCellHeight * em / 2048.0))};
}

// The sum is already exact, so this skips the base class's detour over a large height; the font
// only decides which table is used.
TextSizeF ArialMeasurer::MeasureF(const TLogFont& font, double em, std::string_view text) const {
  const long long units = AdvanceUnits(text, font.IsSymbolFont());
  return {static_cast<double>(units) * em / 2048.0, ArialCellHeight * em / 2048.0};
}

const TextMeasurer& DefaultTextMeasurer() {
  static const ArialMeasurer measurer;
  return measurer;
}

}  // namespace cambrel
