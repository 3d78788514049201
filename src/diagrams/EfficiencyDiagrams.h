#pragma once
// Efficiency of the speed lines, measured points and grid lines together,
// with the line of peak efficiency: over the flow (flow coefficient, flow or
// Mach number), over the work (work coefficient or specific work), and the
// pressure ratio over the efficiency.

#include <cstdint>

#include "diagrams/MapPictureArgs.h"
#include "diagrams/PictureArgs.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

// Also used: rectangle, FirstLine, LastLine, MarkedLine (the line being
// smoothed, drawn in blue between two neighbour lines of measured points; 0
// none), LabelMode, GridMode, InitializePic, OnPrinter.
struct EfficiencyArgs : MapPictureArgs {
  AxisRanges Ranges;  // requested; all 0 counts as InitializePic
  // Over the flow (work) coefficient instead of the flow (work); over the
  // flow, ps.PlotOverMachNumber chooses the Mach number.
  bool OverCoefficient = false;
  bool Relativized = false;  // the grid holds values relative to the reference point
};

void EfficiencyOverFlowDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                               const EfficiencyArgs& a);
void EfficiencyOverWorkCoefficientDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                          const TAxisTexts& texts, const EfficiencyArgs& a);
// OverCoefficient and MarkedLine are not used.
void EfficiencyOverPressureRatioDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                        const TAxisTexts& texts, const EfficiencyArgs& a);

}  // namespace cambrel
