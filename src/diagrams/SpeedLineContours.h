#pragma once
// The grid's speed lines, pressure ratio over corrected flow (Mach number
// over Mach), with one contour family over them and the surge line as their
// boundary, drawn in red. On both layers; the anti-aliased layer has no
// zero-work line. Nothing without the smooth lines.

#include "diagrams/ContourLevels.h"
#include "diagrams/MapPictureCatalogue.h"

namespace cambrel {

// Uses Page, LogFont, FirstLine, LastLine, ContourKind (1 efficiency, 2 work
// coefficient, 3 exit flow, 4 zero work), OverMach, Relativized, GridMode,
// LabelMode, StraightLines (canvas) and OnPrinter of the request; the
// levels drawn come back.
ContourLevelList DrawSpeedLineContours(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                       const TAxisTexts& texts, const MapPictureRequest& request);
ContourLevelList DrawSpeedLineContours(GDIGraphics& g, const MapModel& m, const TAxisTexts& texts,
                                       const MapPictureRequest& request);

}  // namespace cambrel
