#pragma once
// The pictures over speed: each beta line of the grid as one blue curve
// across the speed lines, the measured points of every speed line as symbols
// over them, so that a speed line out of its neighbours' trend shows at once.
// They use the rectangle, GridMode, InitializePic (default ranges first),
// OnPrinter and, over speed squared, Map of the arguments; the ranges used go
// back to `ranges`. CurveLineWidth is 2 afterwards.

#include "diagrams/MapPictureArgs.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

// Corrected mass flow over speed.
void FlowOverSpeedDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                          const MapPictureArgs& args, RangeRefs ranges);
// Mach number from the corrected flow over speed, every speed line.
void MachOverSpeedDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                          const MapPictureArgs& args, RangeRefs ranges);
// Specific work of the primary or secondary map over speed squared.
void WorkOverSpeedSquaredDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                                 const MapPictureArgs& args, RangeRefs ranges);
// Pressure ratio - 1 of the primary or secondary map over speed squared.
void PressureRiseOverSpeedSquaredDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                         const TAxisTexts& texts, const MapPictureArgs& args, RangeRefs ranges);

}  // namespace cambrel
