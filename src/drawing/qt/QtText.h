#pragma once
// The Qt boundary for texts and fonts: Windows-1252 bytes to and from QString,
// and the Qt font that stands for a requested one ("Arial" is drawn with the
// metric-compatible Liberation Sans; "Symbol" codes are shown as the Greek
// letters they stand for, in a Unicode font).

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "drawing/core/DrawingSurface.h"

namespace cambrel {

QString QStringFromCp1252(std::string_view cp1252);
// Characters that Windows-1252 cannot hold become '?'.
std::string Cp1252FromQString(const QString& text);

// The characters a text shows in the given font: Symbol codes become Greek.
QString DisplayText(const TLogFont& font, std::string_view text);

// The Qt font for a request: family, em height in pixels, weight, style.
QFont QtFontFor(const TLogFont& font);

// The font of the fractional calls: the request's face at the em height
// `em` in device pixels of a device of `dpi` dots per inch, with fractions,
// unhinted (hinting would round the advances to whole pixels).
QFont QtFractionalFont(const TLogFont& font, double em, int dpi);

QColor QtColor(TColor colour);

// Today's date in the system's short date format: the date of the page stamp
// (TPlotState::PageStampDate).
std::string TodayShortDate();

}  // namespace cambrel
