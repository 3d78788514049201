#pragma once
// Transforms and line widths of the anti-aliased layer: the world-to-device
// transforms of the shared scale without rounding.

#include <cstdint>

#include "drawing/core/GDIState.h"
#include "drawing/core/PlotState.h"
#include "model/Numerics.h"  // SafePower

namespace cambrel {

// Device offset of a world value from the plot origin, as ToPixelX/ToPixelY,
// not rounded; beyond +-128000 it is clamped.
double GDIToPixelX(const TPlotScale& s, double x);
double GDIToPixelY(const TPlotScale& s, double y);

// World value at a fractional device position.
void GDIFromPixelX(const TPlotScale& s, double px, double& x);
void GDIFromPixelY(const TPlotScale& s, double py, double& y);

// LineWidthUnit for a page from left to right: 1 on screen, 0.0007 of the
// width while printing, 0.001 of it into a metafile (which wins).
void SetLineWidthUnit(GDIState& gs, double right, double left);

// Red, green and blue of a colour $BBGGRR.
void SplitColor(TColor color, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b);

}  // namespace cambrel
