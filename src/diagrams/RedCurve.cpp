/*
 * Draws a run of curve points as dashed red segments, one pair of neighbours at a time, in device
 * coordinates.
 */
#include "diagrams/RedCurve.h"

#include <algorithm>
#include <cmath>

#include "drawing/core/Lines.h"
#include "drawing/core/PlotScale.h"

namespace cambrel {

void DrawRedCurve(DrawingSurface& canvas, TPlotState& ps, int first, int last, const Parameter_Values& x,
                  const Parameter_Values& y) {
  first = std::max(first, 1);
  // Index 0 is unused, so the last valid point is size() - 1.
  last = std::min(last, static_cast<int>(x.size()) - 1);
  if (last < first + 1) return;
  PlotPenColor(canvas, ps, 0x0000FF);
  PlotPenWidth(canvas, ps, ps.CurveLineWidth * ps.PenScale);
  for (int k = first + 1; k <= last; ++k) {
    double x1 = ps.Xorigin + ToPixelX(ps, x[k - 1]), y1 = ps.Yorigin - ToPixelY(ps, y[k - 1]);
    double x2 = ps.Xorigin + ToPixelX(ps, x[k]), y2 = ps.Yorigin - ToPixelY(ps, y[k]);
    // One non-finite point drops both segments that touch it and leaves a gap.
    if (!std::isfinite(x1 + y1 + x2 + y2)) continue;
    DashLineInPlotArea(canvas, ps, x1, y1, x2, y2);
  }
}

}  // namespace cambrel
