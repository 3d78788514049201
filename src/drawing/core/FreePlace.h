#pragma once
// Where a label may be written: inside the page and the clip in force, over
// none of the texts already written on the page. A label that finds no such
// place is left out rather than written over another text or cut at an
// edge.

#include <cmath>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "drawing/core/TextBox.h"

namespace cambrel {

// The box lies within the frame (a frame that is empty holds every box).
bool Holds(const TextBox& frame, const TextBox& box);

// The part of the page a label may take: the page within the clip in force
// (empty: no bounds known).
TextBox LabelFrame(const DrawingSurface& surface, const TPlotState& ps);

bool IsFreePlace(const DrawingSurface& surface, const TPlotState& ps, const TextBox& box);

// How far the box must move to lie within the frame: 0, 0 when it does
// already or cannot (it is wider or higher than the frame, or the frame is
// empty).
void MoveInside(const TextBox& frame, const TextBox& box, double& dx, double& dy);

// A move in whole device units, away from zero: a text the canvas writes at
// whole positions then lands where the fractional move would put it, or
// further.
inline double WholeOutward(double d) { return d < 0 ? std::floor(d) : std::ceil(d); }

}  // namespace cambrel
