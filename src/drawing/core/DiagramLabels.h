#pragma once
// The line labels of a diagram: the line's label text or its value, written
// along the line at its first, last or middle point.

#include <cstdint>

#include "drawing/core/Diagram.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"

namespace cambrel {

// What the automatic mode stands for in this diagram: labels at the first
// points (1) when the lines lie closer together there than at their last
// points, otherwise at the last points (2).
std::uint16_t AutomaticLabelMode(const TPlotState& ps, const DiagramArgs& args);

// Labels lines FirstLine..LastLine in args.LabelMode. Of more than 11 lines
// every second one is labelled, unless some line has a label text.
void DrawLineLabels(DrawingSurface& canvas, TPlotState& ps, const DiagramArgs& args);

}  // namespace cambrel
