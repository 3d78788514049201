#pragma once
// How far the smooth map lies from the cycle calculation at each cycle point:
// the map's efficiency and speed at the point's flow and pressure ratio, and
// the picture of the differences over the cycle speed.

#include <cstdint>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/MapModel.h"

namespace cambrel {

// Cycle value minus map value of the efficiency and of the speed (pitch on
// propeller maps) at the operating point (flow w, pressure ratio pr). The map
// is read along the point's beta between the limit lines, between the two
// speed lines whose flows enclose w (the lowest or highest pair beyond
// them). False, with both deviations 1.0, where the point lies a beta
// interval or more below the beta = 0 line, the grid has fewer than two
// speed or beta lines, or a value is not finite.
bool CycleDeviations(const MapModel& m, double& effDeviation, double& speedDeviation, double w, double pr, double eff,
                     double n);

struct CycleDeviationsArgs {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  std::uint8_t Kind = 1;  // 1 the efficiency deviation, 2 the speed deviation
  std::uint8_t CurrentLine = 0;  // marked over the full plot height
  std::uint16_t GridMode = 2;
  bool OnPrinter = false;
  TLogFont LogFont{};
};

// The deviations of every cycle point over its speed, blue squares with the
// point names beside them; the speed lines marked at the bottom edge, the
// current one over the full height. A point whose deviation cannot be
// computed is left out. Fewer than two beta or speed lines: the frame only.
// The model is not written: the symbols' yellow fill and the interpolation
// flags (none) are handed to the diagram.
void CycleDeviationsDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                            const CycleDeviationsArgs& args);

}  // namespace cambrel
