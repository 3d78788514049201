#include "drawing/qt/QtFontCache.h"

#include <QPaintDevice>
#include <cmath>
#include <map>
#include <tuple>

#include "drawing/qt/QtText.h"

namespace cambrel {

TextSize QtCachedFont::Extent(const TLogFont& request, std::string_view text) {
  const std::string key(text);
  if (const auto found = extents_.find(key); found != extents_.end()) return found->second;
  const double w = metrics_.horizontalAdvance(DisplayText(request, text));
  const TextSize size{static_cast<int>(std::lround(w)), static_cast<int>(std::lround(metrics_.height()))};
  if (extents_.size() >= MaxExtents) extents_.clear();
  extents_.emplace(key, size);
  return size;
}

std::shared_ptr<QtCachedFont> CachedFontFor(const TLogFont& request, const QPaintDevice* device) {
  using Key = std::tuple<std::string, int, int, bool, bool, bool, int>;
  constexpr std::size_t MaxFonts = 64;
  thread_local std::map<Key, std::shared_ptr<QtCachedFont>> fonts;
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

}  // namespace cambrel
