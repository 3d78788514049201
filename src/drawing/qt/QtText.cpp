/*
 * Converts between Windows-1252 bytes and QString by way of UTF-16, and turns requested fonts and
 * colours into their Qt counterparts. FamilyFor picks the family for QtFontFor, and
 * QtFractionalFont starts from that font, replacing only its size and hinting. No state is kept
 * between calls.
 */
#include "drawing/qt/QtText.h"

#include <QDate>
#include <QLocale>
#include <algorithm>

#include "drawing/core/SymbolFont.h"
#include "model/TextCodec.h"

namespace cambrel {

QString QStringFromCp1252(std::string_view cp1252) {
  // The named local keeps the UTF-16 buffer alive while fromUtf16 copies from it.
  const std::u16string u = Cp1252ToUtf16(cp1252);
  return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size()));
}

std::string Cp1252FromQString(const QString& text) {
  return Utf16ToCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                           static_cast<std::size_t>(text.size())));
}

QString DisplayText(const TLogFont& font, std::string_view text) {
  if (!font.IsSymbolFont()) return QStringFromCp1252(text);
  const std::u16string u = SymbolTextToUtf16(text);
  return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size()));
}

namespace {

QString FamilyFor(const std::string& face) {
  if (face == "Arial" || face == "Symbol" || face == "ArialIndex") return QStringLiteral("Liberation Sans");
  if (face == "Courier New") return QStringLiteral("Liberation Mono");
  if (face == "Times New Roman") return QStringLiteral("Liberation Serif");
  return QStringFromCp1252(face);
}

}  // namespace

QFont QtFontFor(const TLogFont& font) {
  QFont f(FamilyFor(font.FaceName));
  // Qt rejects a pixel size of zero or less, so such heights become 1.
  f.setPixelSize(std::max(1, font.Height));
  const int weight = font.Weight <= 0 ? 400 : std::clamp(font.Weight, 100, 900);
  f.setWeight(static_cast<QFont::Weight>(weight));
  f.setItalic(font.Italic);
  f.setUnderline(font.Underline);
  f.setStrikeOut(font.StrikeOut);
  return f;
}

QFont QtFractionalFont(const TLogFont& request, double em, int dpi) {
  QFont font = QtFontFor(request);
  // Replaces the pixel size set by QtFontFor: an em of 20 at 96 dpi gives 20 * 72 / 96 = 15
  // points. The 0.01 floor keeps the size positive.
  font.setPointSizeF(std::max(0.01, em) * 72.0 / (dpi > 0 ? dpi : 96));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QColor QtColor(TColor colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

std::string TodayShortDate() {
  return Cp1252FromQString(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

}  // namespace cambrel
