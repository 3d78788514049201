#pragma once
// The lines of a diagram: curves (a parametric spline through the points, or
// straight segments), marker symbols, small crosses and point numbers, all
// clipped to the plot area of the current scale.

#include <cstdint>

#include "drawing/core/Diagram.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/MapModel.h"

namespace cambrel {

// The symbol of the line `lineOffset` lines after the first drawn one, and
// whether only each line's first point gets it (kinds 201..299).
struct LineSymbol {
  std::uint16_t Kind = 0;
  bool FirstPointOnly = false;
};
LineSymbol LineSymbolOf(std::uint16_t symbolKind, int lineOffset);

// The kind after c: 10 is followed by 1.
std::uint16_t NextSymbolKind(std::uint16_t c);

// Draws lines FirstLine..LastLine of the arguments into the current diagram,
// each as a data line of its value (InkDataLine); their Ids by line.
std::array<int, MaxLines + 1> DrawDiagramCurves(DrawingSurface& canvas, TPlotState& ps, const MapModel& model,
                                                const DiagramArgs& args);

}  // namespace cambrel
