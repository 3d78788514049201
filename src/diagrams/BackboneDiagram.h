#pragma once
// The backbone of the map: the line through the points of minimum loss of
// the speed lines, over speed. "Loss & Loading" shows the minimum loss and
// the work coefficient there, "Vax/N" the flow coefficient there; with
// secondary data the secondary stream's backbone is added. The efficiency
// window marks its current line with an arrow.

#include <cstdint>

#include "diagrams/MapPictureArgs.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

// Variant: 1 "Loss & Loading", any other value the flow coefficient.
// MarkedLine: the line to point at (0: none). Also used: rectangle, GridMode,
// OnPrinter.
struct BackboneArgs : MapPictureArgs {
  // The data plots' settings the backbone draws with.
  std::uint16_t SymbolKind = 0;
  bool StraightLines = false;
};

// The curves over speed, one point per speed line with a min-loss point:
// 1 min loss, 2 H/N² there, 3 and 4 the same of the secondary stream,
// 11 Vax/N there, 12 the secondary stream's; values unscaled.
struct BackboneCurves {
  TMapMatrix X{}, Y{};
  NumberofPoints Count{};
};
void ComputeBackboneCurves(const MapModel& m, BackboneCurves& curves);

// The ranges used go back to `ranges`.
void BackboneDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                     const BackboneArgs& a, RangeRefs ranges);

}  // namespace cambrel
