/*
 * Measures texts with the Qt fonts of a one-pixel image, so that a recording gets its layout
 * without painting.
 */
#include "FloorRecording.h"

#include <QFontMetricsF>

#include "drawing/qt/QtFontCache.h"
#include "drawing/qt/QtText.h"

namespace cambrel {

TextSize QtImageTextMeasurer::Measure(const TLogFont& font, std::string_view text) const {
  return CachedFontFor(font, &device_)->Extent(font, text);
}

TextSizeF QtImageTextMeasurer::MeasureF(const TLogFont& font, double em, std::string_view text) const {
  // Written as a negation so that a NaN em gives an empty size too.
  if (!(em > 0)) return {};
  const QFontMetricsF metrics(QtFractionalFont(font, em, device_.logicalDpiY()), &device_);
  return {metrics.horizontalAdvance(DisplayText(font, text)), metrics.ascent() + metrics.descent()};
}

}  // namespace cambrel
