#pragma once
// The corrected mass flow at the compressor exit, over the inlet flow or over
// the pressure ratio: the grid lines, the measured points, the surge line and
// the reference marker. A fan with secondary data shows one stream at a
// time; with the bypass ratio given the flow is split into the streams.

#include <string>

#include "diagrams/PictureArgs.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

// Map: 1 the primary stream, 2 the secondary stream (with secondary data
// only). Also used: rectangle, FirstLine, LastLine, LabelMode, GridMode,
// OnPrinter.
struct ExitFlowArgs : MapPictureArgs {
  AxisRanges Ranges;  // requested; the ranges drawn are the scale's
};

// One point of the map: inlet corrected flow, the pressure ratios and
// specific works of both streams, the bypass ratio.
struct ExitFlowPointData {
  double Flow = 0;
  double PressureRatio = 0, Work = 0;
  double PressureRatio2 = 0, Work2 = 0;
  double BypassRatio = 0;
};

// The root of the exit-to-inlet temperature ratio, sqrt(|H / cp + 1|).
double TemperatureRatioRoot(const MapModel& m, double work);

// The exit corrected flow of the stream shown (the whole compressor, or the
// primary or secondary share when the bypass ratio is given).
double ExitFlowOfPoint(const MapModel& m, std::uint16_t map, const ExitFlowPointData& p);

// The point (x, y) of each picture: over the inlet flow (the secondary stream
// with given bypass ratio over the primary exit flow) and over the pressure
// ratio of the stream shown.
TRealPoint ExitFlowOverFlowPoint(const MapModel& m, std::uint16_t map, const ExitFlowPointData& p);
TRealPoint ExitFlowOverPressureRatioPoint(const MapModel& m, std::uint16_t map, const ExitFlowPointData& p);

// The axis titles of each case, with their "Total ", "Prim ", "Sec " prefixes.
struct ExitFlowTitles {
  std::string X, Y;
};
ExitFlowTitles ExitFlowOverFlowTitles(const MapModel& m, std::uint16_t map, const TAxisTexts& t);
ExitFlowTitles ExitFlowOverPressureRatioTitles(const MapModel& m, std::uint16_t map, const TAxisTexts& t);

void ExitFlowOverFlowDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                             const ExitFlowArgs& a);
void ExitFlowOverPressureRatioDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                      const TAxisTexts& texts, const ExitFlowArgs& a);

}  // namespace cambrel
