#pragma once
// Straight and dashed lines and the clipping of segments against the plot
// area. Positions are device units (Doubles), rounded half to even when drawn
// or recorded. While ps.RecordPlotCommands is set the lines are appended to the
// display list and nothing is drawn.

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"

namespace cambrel {

// Pen colour and width for what follows: set on the canvas, or recorded as
// "PC:" and "PW:" lines.
void PlotPenColor(DrawingSurface& canvas, TPlotState& ps, TColor colour);
void PlotPenWidth(DrawingSurface& canvas, TPlotState& ps, int width);
// Pen style for what follows: set on the canvas, or recorded as "PS:psSolid",
// "PS:psDash" or "PS:psDot".
void PlotPenStyle(DrawingSurface& canvas, TPlotState& ps, PenStyle style);

// MoveTo and LineTo; the pen stays at the end point.
void DrawLine(DrawingSurface& canvas, TPlotState& ps, double x1, double y1, double x2, double y2);

// Dashes of about dash length with gaps of about gap length, stretched to fit
// the segment exactly and starting half a gap in; circle > 0 puts a small
// circle in every gap. The pen ends at (x2, y2). A segment of length 0 draws
// nothing; a dash length that is not positive draws the segment solid.
void DashLine(DrawingSurface& canvas, TPlotState& ps, double dash, double circle, double gap, double x1, double y1,
              double x2, double y2);

// Clip a segment against the right and top edges (Max) or the left and bottom
// edges (Min) of the plot area; the edges count as inside. Callers clip with
// Max first and, while visible, with Min. A point is clipped as a segment to
// itself.
void ClipLineMax(const TPlotScale& s, bool& visible, double& x1, double& y1, double& x2, double& y2);
void ClipLineMin(const TPlotScale& s, bool& visible, double& x1, double& y1, double& x2, double& y2);

// Both clips in turn; true when something remains.
bool ClipToPlotArea(const TPlotScale& s, double& x1, double& y1, double& x2, double& y2);

// The device point lies in the plot area, its edges included.
bool InPlotArea(const TPlotScale& s, double x, double y);

// DashLine of the part of the segment that lies in the plot area.
void DashLineInPlotArea(DrawingSurface& canvas, TPlotState& ps, double x1, double y1, double x2, double y2);

// Nothing drawn on the canvas outside the plot area until ResetClip: for
// figures drawn straight onto the canvas, not into the display list.
void ClipCanvasToPlotArea(DrawingSurface& canvas, const TPlotScale& s);

}  // namespace cambrel
