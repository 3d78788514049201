#pragma once
// The speed line being edited in a smoothing window, highlighted over the
// grey grid curves of a picture, and the measured points laid over them with
// the edited line and its two neighbours set apart. The symbol fills are the
// diagram's own; the model's SymbolFillColor is not touched.

#include <cstdint>
#include <string_view>

#include "diagrams/MapPictureArgs.h"
#include "drawing/core/Diagram.h"

namespace cambrel {

// The diagram of the grey grid curves of a picture over the speed lines:
// the picture's font, rectangle, label and grid modes, printer flag, the
// speed values and labels of the lines, the map title and, for a map with
// secondary data, which map is shown. Straight segments.
DiagramArgs GreySpeedLinesArgs(const MapModel& m, const MapPictureArgs& args);

// Draws line `marked` of the grid curves `grid` (as handed to Diagram for
// them) again in blue, writes speedWord and its speed value at the lower
// right of the plot, puts a blue symbol of kind 9 on each of its grid points
// (only those inside the plot area with symbolsInsideOnly) and "beta=1" above
// its last one.
void DrawMarkedLine(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const DiagramArgs& grid,
                    std::uint8_t marked, std::string_view speedWord, bool symbolsInsideOnly);

// The measured points `points` (x and y values, counts, line values and the
// picture's font and rectangle) as symbols over the diagram drawn. Without a
// marked line: lines first..last in grey, one symbol kind per line. With
// one: two neighbours in white-filled kinds 2 and 3 (lines 2 and 3 for the
// first line; first and NumSpeedLines - 1 for the last; else first and
// last), then the marked line in yellow-filled squares, blue.
struct NeighbourLines {
  std::uint8_t Lower = 0, Upper = 0;
};
NeighbourLines MarkedLineNeighbours(const MapModel& m, std::uint8_t first, std::uint8_t last, std::uint8_t marked);

// The lines a picture of lines first..last computes: those, and the marked
// line with its neighbours wherever they lie.
True_or_false LinesWithMarkedLine(const MapModel& m, std::uint8_t first, std::uint8_t last, std::uint8_t marked);

void DrawMeasuredPointSymbols(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const DiagramArgs& points,
                              std::uint8_t first, std::uint8_t last, std::uint8_t marked);

}  // namespace cambrel
