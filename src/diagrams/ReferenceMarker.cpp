/*
 * Looks up the reference values that belong to a picture's axes and draws a circle there on either
 * layer. Both drawing functions go through ReferencePointOf, so a kind without such axes draws
 * nothing; the canvas one rounds to whole pixels, the other hands world coordinates to
 * GDIDrawSymbolAt, which keeps the fractions.
 */
#include "diagrams/ReferenceMarker.h"

#include "drawing/core/GDISymbols.h"
#include "drawing/core/GDITransforms.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"

namespace cambrel {

namespace {

// The reference marker is a little larger than the pictures' own symbols.
constexpr double MarkerSizeFactor = 1.3;
constexpr std::uint8_t CircleSymbol = 5;

}  // namespace

bool ReferencePointOf(const MapModel& m, std::uint8_t kind, double& x, double& y) {
  switch (kind) {
    case 0: x = m.RefMassFlow, y = m.RefEfficiency; return true;
    case 1: x = m.RefPressureRatio, y = m.RefEfficiency; return true;
    case 2: x = m.RefMassFlow, y = m.RefWork; return true;
    case 3: x = m.RefPressureRatio, y = m.RefWork; return true;
    case 4: x = m.RefMassFlow, y = m.RefWorkPerSpeed; return true;
    case 5: x = m.RefPressureRatio, y = m.RefWorkPerSpeed; return true;
    case 10: x = m.RefMassFlow, y = m.RefPressureRatio; return true;
    // x and y stay untouched here, so callers must test the result before using them.
    default: return false;
  }
}

void DrawReferencePoint(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, std::uint8_t kind) {
  double x = 0, y = 0;
  if (!ReferencePointOf(m, kind, x, y)) return;
  // The origin is added after rounding, and y is subtracted because device y grows downwards.
  const std::int32_t px = ps.Xorigin + RoundPosition(ToPixelX(ps, x));
  const std::int32_t py = ps.Yorigin - RoundPosition(ToPixelY(ps, y));
  DrawPlotSymbol(canvas, ps, m.ReferenceMarkerColor, CircleSymbol, MarkerSizeFactor * ps.SymbolSize, px, py);
}

void GDIDrawReferencePoint(GDIGraphics& g, const MapModel& m, std::uint8_t kind) {
  double x = 0, y = 0;
  // This test comes before the relative case, so an unknown kind draws nothing there either.
  if (!ReferencePointOf(m, kind, x, y)) return;
  // A relative map has its reference point at 1 on both axes.
  if (m.RelativizedOutput) x = y = 1.0;
  GDIDrawSymbolAt(g, m.ReferenceMarkerColor, CircleSymbol, MarkerSizeFactor * g.Plot.SymbolSize, x, y);
}

void GDIDrawSymbolAt(GDIGraphics& g, TColor fillColor, std::uint8_t kind, double size, double x, double y) {
  const TPlotState& ps = g.Plot;
  GDIDrawSymbol(g, fillColor, kind, size, ps.Xorigin + GDIToPixelX(ps, x), ps.Yorigin - GDIToPixelY(ps, y));
}

}  // namespace cambrel
