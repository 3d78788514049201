#pragma once
// The world ranges of a diagram: found from the points, or given and made
// usable.

#include <cstdint>

#include "drawing/core/Diagram.h"
#include "drawing/core/PlotState.h"
#include "model/MapTypes.h"

namespace cambrel {

// The x and y ranges over points 1..pointCount[line] of lines first..last;
// with init the minima start at 1e30 and the maxima at -1e30, otherwise the
// given ranges are extended. Lines without points add nothing.
void LinesMinMax(bool init, const TMapMatrix& xValues, const TMapMatrix& yValues, const NumberofPoints& pointCount,
                 std::uint8_t firstLine, std::uint8_t lastLine, double& xMin, double& xMax, double& yMin,
                 double& yMax);

// Puts min and max in order and keeps them at least 1e-9 apart.
void EnsureRange(double& min, double& max);

// Settles the ranges of a diagram that is not an overlay and writes them back
// into the arguments; xSpan and ySpan are the spans the axes are to show.
// A printed copy takes the ranges of the current scale. Automatic ranges (min
// = max = 0 on either axis) come from the points (the lines' and the finite
// RangePoints) with a margin of 1 % of the span at each end, except that a
// minimum of 0 stays 0; a range without span is kept, and its axis shows 1 %
// of its value (or 1 for 0). Given ranges are put in order; the y range is
// then moved inwards by 1e-5 of its span.
void SettleDiagramRanges(const TPlotScale& scale, DiagramArgs& args, double& xSpan, double& ySpan);

}  // namespace cambrel
