#pragma once
// The map characteristica: a compressor map condensed into curves along the
// speed lines (flow range, flow per speed, pressure rise and isentropic work
// at peak efficiency, surge margin) over relative flow or relative speed,
// four characteristic numbers in a box and, over relative flow, a dotted
// reference circle. The numbers go back to the caller; the model is only
// read: without a reference point the picture chooses one for itself.

#include <array>
#include <cstdint>
#include <string>

#include "diagrams/InfoBox.h"
#include "diagrams/PictureArgs.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

// Variant: 1 over relative flow, 2 over relative speed. Also used:
// rectangle, FirstLine, LastLine (the curves; the values use every line),
// GridMode, InitializePic (the box to its default place), OnPrinter.
struct CharacteristicaArgs : MapPictureArgs {
  AxisRanges Ranges;  // requested
  // The surge line's flow and pressure ratio per speed line.
  const Parameter_Values* SurgeFlowLine = nullptr;
  const Parameter_Values* SurgePressureRatioLine = nullptr;
  double RefCircleFactor = 1;  // the reference circle's scale of the pressure rise
  bool Relativized = false;    // the grid holds values relative to the reference point
};

// The reference values the picture relates to.
struct CharacteristicaReference {
  double Speed = 0, MassFlow = 0, PressureRatio = 0, IsentropicWork = 0;
  double FlowPerSpeed = 0;
};

// The curves: [curve][point], curves 1 "W range ", 2 "rel W/N ",
// 3 "rel (P/P-1) ", 4 "His/N²  ", 5 "surge margin" (with a surge line only).
struct CharacteristicaCurves {
  TMapMatrix X{}, Y{};
  NumberofPoints Count{};
  std::uint8_t Curves = 4;
};

// The reference (the model's, or the automatic choice while the model has
// none), the characteristic values and the curves of lines first..last;
// false, with nothing found, when the map lacks what they need (2 speed lines
// and beta lines, nonzero speeds and reference values, the surge line).
bool ComputeMapCharacteristics(const MapModel& m, const CharacteristicaArgs& a, CharacteristicaReference& ref,
                               TMapCharacteristics& values, CharacteristicaCurves& curves);

// The six lines of the box.
std::array<std::string, 6> CharacteristicaBoxLines(double refPressureRatio, const TMapCharacteristics& values,
                                                   char separator);

// The circle through (0, 0), (0.5, q) and (1, 1): centre (c, 1 - c), with c
// cut to 0 when it would be positive (then the quarter circle about (0, 1));
// for q = 0.5 the three points are collinear and it is the straight line.
struct ReferenceCircle {
  bool Straight = false;
  double C = 0, D = 1, R = 1;
  double YAt(double x) const;
};
ReferenceCircle ReferenceCircleOf(double q);

// The circle in 50 dotted segments from x = 0 to 1, through the drawing layer.
void DrawReferenceCircle(DrawingSurface& canvas, TPlotState& ps, const ReferenceCircle& circle);

// Draws the picture with its box (the calling window's, put at its default
// place with InitializePic) and leaves its values (RefCircleFactor copied
// from the arguments) in `values`.
void MapCharacteristicaDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                               const CharacteristicaArgs& a, InfoBoxPlacement& box, TMapCharacteristics& values);

}  // namespace cambrel
