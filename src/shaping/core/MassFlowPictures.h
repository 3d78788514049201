#pragma once
// What the mass-flow window draws: the map picture of the current speed line
// with its neighbours and the beta lines, and the flow over speed of every
// beta line with the previewed speed shift. The pictures read the model and
// write only the plot state and what they report back.

#include <array>
#include <cstdint>
#include <string>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "drawing/core/RubberBand.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"
#include "shaping/core/EditingLinePicture.h"

namespace cambrel {

// The map picture's automatic ranges of line `line` shown with first..last:
// at zoom >= 1 the three lines, below that the line alone stretched to the
// middle beta line; then widened by 0.2 of the span on either side and the
// pressure-ratio range scaled by zoom around its centre (meanPress). Below
// RubberBandZoom nothing is computed and false is returned.
struct MapRanges {
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  double MeanPress = 0;
};
bool MapPictureRanges(const MapModel& m, std::uint8_t line, std::uint8_t first, std::uint8_t last, double zoom,
                      MapRanges& r);

struct SpeedLinePlotArgs : EditingLineArgs {
  double ZeroLineShape = 0.5;
};

// What the map picture reports besides the grid points: whether every beta
// line stays flatter than 45 degrees on the screen.
struct SpeedLinePlotResult : EditingLinePoints {
  bool Flat = true;
};

// Draws the map picture with the requested ranges of ps (set them first,
// e.g. from MapPictureRanges); Diagram writes back the ranges it used. The
// pen is left in the not-XOR mode for the drag feedback.
SpeedLinePlotResult DrawSpeedLinePlot(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                      const TAxisTexts& texts, const SpeedLinePlotArgs& a);

// Beta line j across the visible flow range, 19 clipped segments in the
// current pen; false when a drawn segment is steeper than 45 degrees.
bool DrawGridBetaLines(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, int j);

// Flow over speed of every beta line through the built speed lines: grey at
// baseSpeed for line `line`, blue ticks at the speed values as they stand,
// blue curves with line `line` at baseSpeed + shift, the reference point, and
// the arrow over line `line` at its speed value and first beta line.
void DrawFlowOverSpeed(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                       std::uint8_t line, double baseSpeed, double shift, const TLogFont& font, int width, int height);

// The window caption for line `line`.
std::string MassFlowCaption(const MapModel& m, std::uint8_t line);

}  // namespace cambrel
