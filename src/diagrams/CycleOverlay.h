#pragma once
// The cycle points over a picture: a numbered cross at each operating point
// of the cycle calculation, in the axes of the picture just drawn, on the
// canvas layer or the anti-aliased one.
//
// Codes: the picture types 1, 4 to 14, 17 to 21, 26, 27 of the picture
// collection; 100 to 105 the speed-line views of the efficiency window
// (efficiency, work or work per speed over flow or pressure ratio at the
// point's stored beta on the current line), 111 the mass-flow window's map
// view, 117 to 122 the efficiency window's loss and coefficient pictures. From
// 100 on, only the points whose speed lies in the current line's speed window
// are drawn. Nothing at all while the pictures are drawn over Mach number.

#include <cstdint>

#include "diagrams/CyclePointPlaces.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/GDIState.h"
#include "drawing/core/PlotState.h"
#include "model/MapModel.h"

namespace cambrel {

struct CycleOverlayArgs {
  std::uint8_t Code = 0;
  bool OnPrinter = false;  // black crosses
  // The map holds values relative to the reference point.
  bool Relative = false;
  // The point formula of the picture just drawn; where it is given it places
  // every point. Without it the code's own quantities are used, except for
  // the codes that need the picture's formula (CodeNeedsPictureFormula): then
  // nothing is drawn.
  const CyclePointFormula* Formula = nullptr;
  // Code 8: the beta of every point placed, for the caller to keep as the
  // cycle points' CycleBeta.
  Parameter_Values* Betas = nullptr;
  TLogFont LogFont{};  // the calling window's font
};

// The crosses (half-size 1 % of the plot width) in blue, black on the
// printer, each labelled with the point's name, or its number when it has
// none. Only points inside the plot area (edges included) are drawn. The pen
// colour is the caller's again afterwards. Returns the number drawn.
int DrawCycleDataPoints(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const CycleOverlayArgs& args);

// The same on the anti-aliased layer, with its own pen and no test against
// the plot area: a name is written in black, a number in the cross's colour.
int GDIDrawCycleDataPoints(GDIGraphics& g, const MapModel& m, const CycleOverlayArgs& args);

}  // namespace cambrel
