#pragma once
// The measured speed lines of the map as the data editor shows them:
// pressure ratio over flow (power coefficient over advance ratio for a
// propeller), one symbol shape per line, labels at the first points, the
// surge points in red. Lines made by interpolation at either end are left
// out. On both layers.

#include "diagrams/MapPictureCatalogue.h"

namespace cambrel {

// Uses Page, LogFont, GridMode, LabelMode and StraightLines of the request.
void DrawMeasuredSpeedLines(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                            const MapPictureRequest& request);
void DrawMeasuredSpeedLines(GDIGraphics& g, const MapModel& m, const MapPictureRequest& request);

}  // namespace cambrel
