/*
 * Spares Qt repeated font lookups and text measurements by keeping their results. A surface gets a
 * shared font or advances object from a per-thread table and measures texts through it; each
 * object keeps its own map by text. Tables and maps are emptied whole when full, not entry by
 * entry.
 */
#include "drawing/qt/QtFontCache.h"

#include <QPaintDevice>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>
#include <map>
#include <tuple>

#include "drawing/qt/QtText.h"

namespace cambrel {

// The key is the text alone, though the displayed text also depends on request: one object must
// always be given the request its font was made for.
TextSize QtCachedFont::Extent(const TLogFont& request, std::string_view text) {
  const std::string key(text);
  if (const auto found = extents_.find(key); found != extents_.end()) return found->second;
  const double w = metrics_.horizontalAdvance(DisplayText(request, text));
  // lround rounds halves away from zero: a width of 12.4 becomes 12 and 12.5 becomes 13.
  const TextSize size{static_cast<int>(std::lround(w)), static_cast<int>(std::lround(metrics_.height()))};
  if (extents_.size() >= MaxExtents) extents_.clear();
  extents_.emplace(key, size);
  return size;
}

std::shared_ptr<QtCachedFont> CachedFontFor(const TLogFont& request, const QPaintDevice* device) {
  using Key = std::tuple<std::string, int, int, bool, bool, bool, int>;
  constexpr std::size_t MaxFonts = 64;
  thread_local std::map<Key, std::shared_ptr<QtCachedFont>> fonts;
  // Part of the key, because a font measured at 96 dpi has other metrics at 600; no device counts
  // as 0.
  const int dpi = device ? device->logicalDpiY() : 0;
  Key key{request.FaceName, request.Height,    request.Weight, request.Italic,
          request.Underline, request.StrikeOut, dpi};
  if (const auto found = fonts.find(key); found != fonts.end()) return found->second;
  // Surfaces keep the fonts they use; the cache only lets go of its share.
  if (fonts.size() >= MaxFonts) fonts.clear();
  auto font = std::make_shared<QtCachedFont>(QtFontFor(request), device);
  fonts.emplace(std::move(key), font);
  return font;
}

// Like Extent but unrounded, and also keyed by text alone, so metrics and request must stay the
// same for one object.
double QtFractionalAdvances::Of(const QFontMetricsF& metrics, const TLogFont& request, std::string_view text) {
  const std::string key(text);
  if (const auto found = advances_.find(key); found != advances_.end()) return found->second;
  const double advance = metrics.horizontalAdvance(DisplayText(request, text));
  if (advances_.size() >= MaxAdvances) advances_.clear();
  advances_.emplace(key, advance);
  return advance;
}

std::shared_ptr<QtFractionalAdvances> FractionalAdvancesFor(const TLogFont& request, double em,
                                                            const QPaintDevice* device) {
  struct Kept {
    TLogFont request;
    std::uint64_t em;
    int device, dpiX, dpiY;
    std::shared_ptr<QtFractionalAdvances> advances;
  };
  constexpr std::size_t MaxFonts = 64;
  thread_local std::vector<Kept> fonts;
  // Sizes match only bit for bit: 12.0 and 12.001 get separate entries, and a NaN still finds its
  // own, which == would not.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(em);
  const int kind = device ? device->devType() : 0;
  const int dpiX = device ? device->logicalDpiX() : 0, dpiY = device ? device->logicalDpiY() : 0;
  for (const Kept& k : fonts)
    if (k.em == bits && k.device == kind && k.dpiX == dpiX && k.dpiY == dpiY && k.request == request)
      return k.advances;
  // Surfaces keep the advances they use; the cache only lets go of its share.
  if (fonts.size() >= MaxFonts) fonts.clear();
  fonts.push_back({request, bits, kind, dpiX, dpiY, std::make_shared<QtFractionalAdvances>()});
  return fonts.back().advances;
}

}  // namespace cambrel
