#pragma once
// For a fan map with given bypass ratio: how the secondary stream relates to
// the primary one, the pressure-ratio or the work ratio over the bypass
// ratio, grid lines with the measured points over them.

#include <cstdint>

#include "diagrams/PictureArgs.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

// Variant: 1 pressure ratios, any other value work. Also used: rectangle,
// FirstLine, LastLine, GridMode, InitializePic (automatic ranges), OnPrinter.
struct BypassRatioArgs : MapPictureArgs {
  AxisRanges Ranges;  // requested
};

// The ratio secondary / primary of one point; NaN when the primary value is 0.
double StreamRatio(double secondary, double primary);

void BypassRatioDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                        const BypassRatioArgs& a);

}  // namespace cambrel
