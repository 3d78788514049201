#pragma once
// Specific work of the speed lines over the flow (or Mach number) and over
// the pressure ratio, measured points and grid lines together, and the two
// coefficient pictures over the inverse flow coefficient N / Vax: the
// pressure-rise coefficient (PR - 1) / W² and the torque coefficient
// H / (N W). With secondary data both streams are drawn in one picture.

#include "diagrams/MapPictureArgs.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

// The point formulas, shared with the cycle overlay: false where the picture
// leaves the point out (a flow or axial velocity of 0, a speed of 0, a value
// that is not finite). Over Mach number (ps.PlotOverMachNumber) x is the
// Mach number of the flow.
bool WorkOverFlowPoint(const MapModel& m, bool overMach, double flow, double work, double& x, double& y);
bool PressureRiseCoefficientPoint(const MapModel& m, double flow, double pressureRatio, double speed, double& x,
                                  double& y);
bool TorqueCoefficientPoint(const MapModel& m, double flow, double work, double speed, double& x, double& y);

// Args used: rectangle, FirstLine, LastLine, LabelMode, GridMode,
// InitializePic, OnPrinter; the requested ranges stand unless InitializePic
// is set (all 0: the diagram chooses them).
//
// With InitializePic: x from the first line's last grid flow to the last
// line's first, y the work range of the lines. The reference marker at
// (flow or Mach number, work).
void WorkOverFlowDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                         const MapPictureArgs& a, const AxisRanges& ranges);

// With InitializePic: the pressure-ratio and work ranges of the lines. The
// line of isentropic work is drawn over the grid curves.
void WorkOverPressureRatioDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                                  const MapPictureArgs& a, const AxisRanges& ranges);

// The isentropic work over the pressure ratios visible in the plot area, 20
// points from its left to its right edge, dashed and clipped, with the legend
// "isentropic specific work" above the plot area. The pen is solid afterwards.
void DrawIsentropicWorkLine(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TLogFont& logFont);

// With InitializePic the ranges hold every grid point of the lines (both
// streams' y with secondary data); no surge line, no reference marker.
void PressureRiseCoefficientDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                    const TAxisTexts& texts, const MapPictureArgs& a, const AxisRanges& ranges);
void TorqueCoefficientDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                              const MapPictureArgs& a, const AxisRanges& ranges);

}  // namespace cambrel
