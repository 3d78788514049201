#pragma once
// The frames a text is written in. A label (of a line, a contour, a point)
// belongs to the data: inside the plot area, clear of its frame and axes
// (outside them it would read as an axis number), within the clip in force.
// A legend or a note may take any part of the page. The label engine judges
// the places within them (LabelEngine.h).

#include <cmath>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "drawing/core/TextBox.h"

namespace cambrel {

// The box lies within the frame (a frame that is empty holds every box).
bool Holds(const TextBox& frame, const TextBox& box);

// The page within the clip in force (empty: no bounds known).
TextBox PageFrame(const DrawingSurface& surface, const TPlotState& ps);

// The plot area less `inset` at each edge (the half width of the frame's
// and the axes' lines and a unit of air), within the clip in force; the page
// frame where no plot area is laid out on the page. inset < 0: the canvas
// layer's own, from the axis pen.
TextBox LabelFrame(const DrawingSurface& surface, const TPlotState& ps, double inset = -1);

// How far the box must move to lie within the frame: 0, 0 when it does
// already or cannot (it is wider or higher than the frame, or the frame is
// empty).
void MoveInside(const TextBox& frame, const TextBox& box, double& dx, double& dy);

// A move in whole device units, away from zero: a text the canvas writes at
// whole positions then lands where the fractional move would put it, or
// further.
inline double WholeOutward(double d) { return d < 0 ? std::floor(d) : std::ceil(d); }

}  // namespace cambrel
