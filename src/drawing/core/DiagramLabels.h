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
// every second one is labelled, unless some line has a label text. Each
// label goes to the label engine of the picture with its places: the end
// asked for (turned along the line, then level beside, over or under it),
// the line's other end, each moved inside the plot where it reaches beyond
// it, then beside the line's pieces; a ground where curves of another
// family are in the way; a leader to the end asked for where nothing else is
// free.
void DrawLineLabels(DrawingSurface& canvas, TPlotState& ps, const DiagramArgs& args);

}  // namespace cambrel
