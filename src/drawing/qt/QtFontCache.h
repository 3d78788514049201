#pragma once
// Fonts of the canvas calls with their metrics and the extents of the texts
// measured in them, kept across surfaces: a picture asks for a handful of
// fonts and measures the same labels and axis numbers with every redraw,
// and finding a font and shaping a text cost far more than looking them up.
// A kept extent is the very value Qt measured.

#include <QFont>
#include <QFontMetricsF>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "drawing/core/DrawingSurface.h"

namespace cambrel {

class QtCachedFont {
 public:
  QtCachedFont(const QFont& font, const QPaintDevice* device)
      : font_(font), metrics_(font, device), ascent_(metrics_.ascent()) {}
  const QFont& Font() const { return font_; }
  const QFontMetricsF& Metrics() const { return metrics_; }
  // Asked for with every text drawn; the metrics look the font up each time.
  double Ascent() const { return ascent_; }
  // The extent of the text as displayed in this font, rounded to whole units.
  TextSize Extent(const TLogFont& request, std::string_view text);

 private:
  static constexpr std::size_t MaxExtents = 4096;
  QFont font_;
  QFontMetricsF metrics_;
  double ascent_;
  std::unordered_map<std::string, TextSize> extents_;
};

// The font of the request (its escapement aside: the painter turns the text)
// on a device of the given vertical resolution.
std::shared_ptr<QtCachedFont> CachedFontFor(const TLogFont& request, const QPaintDevice* device);

// The advances of texts in one font of the fractional calls (the request at
// a size of `em` on a device), kept across surfaces as the canvas fonts'
// extents are: an anti-aliased picture measures the same labels with every
// redraw. A kept advance is the very value Qt measured.
class QtFractionalAdvances {
 public:
  // metrics: of the font these advances belong to.
  double Of(const QFontMetricsF& metrics, const TLogFont& request, std::string_view text);

 private:
  static constexpr std::size_t MaxAdvances = 4096;
  std::unordered_map<std::string, double> advances_;
};
std::shared_ptr<QtFractionalAdvances> FractionalAdvancesFor(const TLogFont& request, double em,
                                                            const QPaintDevice* device);

}  // namespace cambrel
