#pragma once
// What the map reference point window draws: the smoothed map with its
// efficiency contours, or without a grid the measured points to pick from,
// and the reference marker. Pictures read the map and never write it.

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/EditorPlotSettings.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

// The whole paint box, automatic ranges unless ps asks for others.
void DrawReferenceMap(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                      const TLogFont& font, int width, int height);

// The compressor map of the grid with efficiency contours, the surge,
// peak-efficiency and choke lines (pressure ratio over corrected flow,
// absolute values).
void DrawReferenceContourMap(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                             const TLogFont& font, int width, int height);


// Every measured point of the lines not made by interpolation as a white
// square: the picking feedback clears its last mark with them.
void DrawWhitePointSquares(DrawingSurface& canvas, TPlotState& ps, const MapModel& m);

}  // namespace cambrel
