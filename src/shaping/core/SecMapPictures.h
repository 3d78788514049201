#pragma once
// What the secondary map window draws in its editing picture: one secondary
// quantity of the current speed line over beta with its two neighbours, the
// beta lines of the grid marked, and the line as its neighbours would give it.
// The picture reads the model and writes only the plot state and what it
// reports back.

#include <array>
#include <cstdint>
#include <string>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"
#include "shaping/core/EditingLinePicture.h"
#include "shaping/core/SecMapTasks.h"

namespace cambrel {

// The smallest and largest second efficiency of `line` where its second
// pressure ratio exceeds 1 (measured points with a missing efficiency left
// out), widening lo and hi; a lower end below 0.5 is raised to 0.5.
void SecEfficiencyRange(const MapModel& m, int line, double& lo, double& hi);

// The editing picture's automatic ranges for `task` on `line` shown with
// first..last: at zoom >= 1 the measured and grid points of the three lines,
// beta from 0 to 1 at least; from RubberBandZoom to 1 the line alone; the
// efficiency task's y range from the points above a pressure ratio of 1.
// Then beta widened by 0.2 of its span on either side, the efficiency kept
// within 0..1.2, and the y range 1.2 times its span times zoom about its
// centre. Below RubberBandZoom nothing is computed and false is returned.
bool SecAutoRange(const MapModel& m, const SecMapTaskInfo& task, std::uint8_t line, std::uint8_t first,
                  std::uint8_t last, double zoom, PlotRange& r);

// The line of `task` on `line` interpolated in speed from the nearest lines
// on either side that are not interpolated and hold every beta line; false,
// with nothing written, when there are not two such lines of different speeds.
bool InterpolatedSecLine(const MapModel& m, const SecMapTaskInfo& task, std::uint8_t line,
                         std::array<double, 61>& values);

struct SecMapPlotArgs : EditingLineArgs {
  int PlotItem = 1;
};

using SecMapPlotResult = EditingLinePoints;

// Draws the picture in the requested ranges of ps (set them first, e.g. from
// SecAutoRange); Diagram writes back the ranges it used. The pen is left in
// the not-XOR mode for the drag feedback.
SecMapPlotResult PaintSecMapDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                    const TAxisTexts& texts, const SecMapPlotArgs& a);

// The window caption for line `line`.
std::string SecMapCaption(const MapModel& m, std::uint8_t line);

}  // namespace cambrel
