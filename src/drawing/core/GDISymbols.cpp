/*
 * Draws one marker by splitting its kind into a shape from 1 to 10 and a fill colour chosen by the
 * decade the kind lies in. Polygon shapes come from a table in size units that is scaled and moved
 * to the centre; the square and the circle are computed directly. Brush and pen are set on the
 * surface for each marker and not restored afterwards.
 */
#include "drawing/core/GDISymbols.h"

#include <array>
#include <span>

#include "model/MapModel.h"

namespace cambrel {

namespace {

constexpr std::int32_t CircleMarkerMode = 5000;

// Outline points of the polygon kinds in size units around the centre
// (y downwards), kind 1 (the square) and 5 (the circle) are drawn apart.
struct Shape {
  int count;
  std::array<TRealPoint, 12> points;
};

// Indexed by the reduced kind, so the order of the entries is fixed. Entries 0, 1 and 5 are
// placeholders that keep the others in position. A shape with more than 12 corners needs a larger
// array here and in GDIDrawSymbol.
constexpr Shape Shapes[11] = {
    {0, {}},
    {0, {}},
    {12, {{{6, -2.25}, {2.25, -2.25}, {2.25, -6}, {-2.25, -6}, {-2.25, -2.25}, {-6, -2.25}, {-6, 2.25},
           {-2.25, 2.25}, {-2.25, 6}, {2.25, 6}, {2.25, 2.25}, {6, 2.25}}}},
    {4, {{{0, -6}, {6, 0}, {0, 6}, {-6, 0}}}},
    {3, {{{-6, 4}, {6, 4}, {0, -6}}}},
    {0, {}},
    {12, {{{3, 0}, {6, -5}, {5, -6}, {0, -3}, {-5, -6}, {-6, -5}, {-3, 0}, {-6, 5}, {-5, 6}, {0, 3}, {5, 6},
           {6, 5}}}},
    {8, {{{3, 0}, {6, -6}, {0, -3}, {-6, -6}, {-3, 0}, {-6, 6}, {0, 3}, {6, 6}}}},
    {6, {{{6.4, 4}, {1.5, -0.75}, {0, -6.4}, {-1.5, -0.75}, {-6.4, 4}, {0, 1.5}}}},
    {12, {{{7.2, -3.6}, {0, 0}, {3.6, -7.2}, {-3.6, -7.2}, {0, 0}, {-7.2, -3.6}, {-7.2, 3.6}, {0, 0},
           {-3.6, 7.2}, {3.6, 7.2}, {0, 0}, {7.2, 3.6}}}},
    {3, {{{-8, -3}, {8, -3}, {0, 6}}}},
};

// Kinds 1 to 10 and those above 50 keep the caller's colour.
TColor DecadeFill(int kind, TColor color) {
  if (kind >= 11 && kind <= 20) return 0x00FF00;
  if (kind >= 21 && kind <= 30) return 0x008000;
  if (kind >= 31 && kind <= 40) return 0x000080;
  if (kind >= 41 && kind <= 50) return 0x000000;
  return color;
}

}  // namespace

void GDIDrawSymbol(GDIGraphics& g, TColor color, std::uint8_t kind, double size, double x, double y) {
  DrawingSurface* s = g.Graphics;
  if (!s || kind == 0) return;
  // Must use the full kind, before the decade is removed: kind 23 is a diamond filled with
  // 0x008000. Kind 20 reduces to 10, not 0, so the table index stays within 1 to 10.
  TColor fill = DecadeFill(kind, color);
  int shape = kind;
  while (shape > 10) shape -= 10;
  // Replaces both shape and fill, whatever the kind; kind 0 has already returned and stays
  // invisible in this mode too.
  if (g.State.GDIMarkerMode == CircleMarkerMode) {
    fill = g.Pictures.SymbolFillColor;
    shape = 5;
  }
  const InkSymbol symbol(*s);
  s->SetBrushStyle(BrushStyle::Solid);
  s->SetBrushColor(fill);
  s->SetPenStyle(PenStyle::Solid);
  s->SetPenColor(GDIBlack);
  s->SetPenWidthF(g.Plot.LineWidth * g.State.LineWidthUnit);
  const double u = size;
  if (shape == 1) {
    const TRealPoint square[4] = {{x - 5 * u, y - 5 * u}, {x + 5 * u, y - 5 * u}, {x + 5 * u, y + 5 * u},
                                  {x - 5 * u, y + 5 * u}};
    s->PolygonF(square);
  } else if (shape == 5) {
    s->EllipseF(x - 6 * u, y - 6 * u, x + 6 * u, y + 6 * u);
  } else {
    const Shape& sh = Shapes[shape];
    std::array<TRealPoint, 12> pts;
    // With size 2 and centre (100, 100) the table point (6, -2.25) lands at (112, 95.5).
    for (int i = 0; i < sh.count; ++i) pts[i] = {x + sh.points[i].x * u, y + sh.points[i].y * u};
    s->PolygonF(std::span<const TRealPoint>(pts.data(), static_cast<std::size_t>(sh.count)));
  }
}

}  // namespace cambrel
