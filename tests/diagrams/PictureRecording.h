#pragma once
// What a map picture drew on a recording surface: the symbols by fill and
// shape, the texts, the pen colours; and a plot state the size of a window.

#include <cstdio>
#include <string>
#include <vector>

#include "drawing/core/RecordingSurface.h"
#include "drawing/core/PlotState.h"

namespace cambrel::testpictures {

inline constexpr TColor Blue = 0xFF0000;  // $BBGGRR
inline constexpr TColor Grey = 0x808080;
inline constexpr TColor White = 0xFFFFFF;
inline constexpr TColor Yellow = 0x00FFFF;

struct DrawnSymbol {
  TColor fill = 0;
  int corners = 0;  // 0: a square or circle
  int x = 0, y = 0;  // the first corner, or the box's left top
};

inline TPlotState WindowState() {
  TPlotState ps;
  ps.PageStampDate = "2001-02-03";
  return ps;
}

// Symbols are the figures drawn with a solid brush.
inline std::vector<DrawnSymbol> Symbols(const RecordingSurface& s) {
  std::vector<DrawnSymbol> out;
  // Colours are recorded when they change: start from a fresh surface's.
  TColor brush = RecordingSurface().BrushColor();
  bool solid = false;
  for (std::size_t i = 0; i < s.Calls().size(); ++i) {
    const auto& c = s.Calls()[i];
    using K = RecordingSurface::Kind;
    if (c.kind == K::BrushColor) brush = static_cast<TColor>(c.v[0]);
    if (c.kind == K::BrushStyle) solid = c.v[0] == static_cast<int>(BrushStyle::Solid);
    if (!solid) continue;
    if (c.kind == K::Polygon) {
      DrawnSymbol d{brush, static_cast<int>(c.count), 0, 0};
      const std::string line = s.Line(i);
      const auto blank = line.find(' ');
      if (blank != std::string::npos) std::sscanf(line.c_str() + blank + 1, "%d,%d", &d.x, &d.y);
      out.push_back(d);
    } else if (c.kind == K::Rectangle || c.kind == K::Ellipse) {
      out.push_back({brush, 0, c.v[0], c.v[1]});
    }
  }
  return out;
}

inline std::vector<std::string> Texts(const RecordingSurface& s) {
  std::vector<std::string> out;
  for (const auto& c : s.Calls())
    if (c.kind == RecordingSurface::Kind::TextOut) out.emplace_back(s.TextOf(c));
  return out;
}

inline bool HasText(const RecordingSurface& s, const std::string& prefix) {
  for (const auto& t : Texts(s))
    if (t.rfind(prefix, 0) == 0) return true;
  return false;
}

inline long PenColourUses(const RecordingSurface& s, TColor colour) {
  long n = 0;
  for (const auto& c : s.Calls())
    if (c.kind == RecordingSurface::Kind::PenColor && static_cast<TColor>(c.v[0]) == colour) ++n;
  return n;
}

}  // namespace cambrel::testpictures
