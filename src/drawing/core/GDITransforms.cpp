/*
 * Turns world values into device offsets and back without rounding; the forward pair leaves out
 * the plot origin, while the inverse pair takes positions that include it.
 */
#include "drawing/core/GDITransforms.h"

#include <cmath>

#include "drawing/core/PlotScale.h"

namespace cambrel {

namespace {

double Clamped(double r) {
  // Tested first, since NaN fails both comparisons below and would be returned as it is.
  if (std::isnan(r)) return 0;
  if (r > PixelOffsetLimit) return PixelOffsetLimit;
  if (r < -PixelOffsetLimit) return -PixelOffsetLimit;
  return r;
}

}  // namespace

double GDIToPixelX(const TPlotScale& s, double x) {
  return Clamped(((x - s.ScaleDeltaX) / PowerOfTen(s.ExponentX) - s.LowestX) * s.ScaleX);
}

double GDIToPixelY(const TPlotScale& s, double y) {
  return Clamped(((y - s.ScaleDeltaY) / PowerOfTen(s.ExponentY) - s.LowestY) * s.ScaleY);
}

void GDIFromPixelX(const TPlotScale& s, double px, double& x) {
  x = PowerOfTen(s.ExponentX) * ((px - s.Xorigin) / s.ScaleX + s.LowestX) + s.ScaleDeltaX;
}

void GDIFromPixelY(const TPlotScale& s, double py, double& y) {
  // Device y grows downwards: py is Yorigin minus the offset GDIToPixelY gives, hence the minus
  // sign here.
  y = s.ScaleDeltaY - PowerOfTen(s.ExponentY) * ((py - s.Yorigin) / s.ScaleY - s.LowestY);
}

void SetLineWidthUnit(GDIState& gs, double right, double left) {
  gs.LineWidthUnit = 1.0;
  if (gs.Printing) gs.LineWidthUnit = 0.0007 * (right - left);
  if (gs.GDIMetafileOutput) gs.LineWidthUnit = 0.001 * (right - left);
}

void SplitColor(TColor color, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
  // For example 0x0080FF gives r 255, g 128 and b 0.
  r = static_cast<std::uint8_t>(color & 0xFF);
  g = static_cast<std::uint8_t>((color >> 8) & 0xFF);
  b = static_cast<std::uint8_t>((color >> 16) & 0xFF);
}

}  // namespace cambrel
