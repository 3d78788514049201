#pragma once
// The contour families on the anti-aliased layer: dotted lines 1.5 line
// widths wide, one LineF per segment without the plot-area clip (the
// picture's clip region bounds them), efficiency labels in the layer's small
// text. Never recorded into the display list.

#include "diagrams/ContourFamilies.h"
#include "drawing/core/GDIState.h"
#include "model/MapModel.h"

namespace cambrel {

// Black; X is taken as Mach numbers (converted from the flows) while
// PlotOverMachNumber is set. Leaves the level count in ContourLevelCount.
ContourLevelList GDIDrawEfficiencyContours(GDIGraphics& g, const MapModel& m, const ContourArgs& a);
// Dark red ($000080); the caller passes X in the picture's x quantity.
ContourLevelList GDIDrawWorkCoefficientContours(GDIGraphics& g, const MapModel& m, const ContourArgs& a);
ContourLevelList GDIDrawExitFlowContours(GDIGraphics& g, const MapModel& m, const ContourArgs& a);

}  // namespace cambrel
