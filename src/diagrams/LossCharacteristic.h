#pragma once
// The loss and torque characteristics of a range of speed lines, for the
// primary or the secondary map: every speed line measured against its own
// point of minimum loss (variants 1, 2, 5) or its torque over corrected flow
// (variants 3, 4). The grid curves grey, the measured points as symbols over
// them, the line being edited highlighted, the surge line red and dashed.

#include "diagrams/CoefficientScales.h"
#include "diagrams/InfoBox.h"
#include "diagrams/MapPictureArgs.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

// The point of minimum loss (work above the isentropic work) of one grid
// speed line: the loss and the work coefficient divided by N², the flow
// coefficient Vax / N there. Grid points at or below a pressure ratio of
// 1.0001 never count; the first of equal losses wins. Found is false, and
// the values 1e30 / N², 0 and 0, when no point counts.
struct MinLossValues {
  float MinLoss = 0, WorkCoeff = 0, FlowCoeff = 0;
  bool Found = false;
};
MinLossValues MinLossPoint(const MapModel& m, int line);
// The same on the secondary map (its flow coefficient still from GridMassFlow).
MinLossValues SecondaryMinLossPoint(const MapModel& m, int line);

// How a point of the picture is computed: the variant, the map, the scales
// and the divisors of relative values, and the min-loss values of the line
// (scaled) in variants 1 and 5.
struct LossFrame {
  int Variant = 1;
  bool Primary = true;
  CoefficientScaleFactors Scales;
  double XRef = 1, YRef = 1;
  double MinLoss = 0, PsiMin = 0, PhiMin = 0;
};

// The frame of a variant for the primary or the secondary map, with the
// divisors of relative values when relativize is set; false where the
// picture can draw its frame only (the scales or reference values the
// variant divides by are missing, or the variant is not 1..5).
bool LossFrameOf(const MapModel& m, int variant, bool primary, bool relativize, LossFrame& f);
// The min-loss values of speed line `line` into the frame, for the variants
// measured against them (others need nothing); false when the line has no
// min-loss point.
bool LossFrameOfLine(const MapModel& m, LossFrame& f, int line);

// One map point of a speed line of speed `speed`: corrected flow, pressure
// ratio, efficiency, specific work and beta, as the variant reads them.
struct LossInput {
  double Flow = 0, PressureRatio = 0, Efficiency = 0, Work = 0, Beta = 0;
};

// Grid point [line][beta] of the primary or secondary map. Its beta is the
// beta line's value, but on the primary map beta line 1 sits just left of 0.
LossInput LossGridInput(const MapModel& m, bool primary, int line, int beta);

// The point (x, y) of the picture; false when it is not finite.
bool LossPoint(const MapModel& m, const LossFrame& f, double speed, const LossInput& p, double& x, double& y);

// Args used: rectangle, Variant, Map, FirstLine, LastLine, MarkedLine,
// LabelMode, GridMode, InitializePic, Relativize (relative torque and loss
// values, default ranges with InitializePic, the reference box), DrawSurgeLine,
// OnPrinter. A variant outside 1..5, or a reference point whose scales the
// variant needs but cannot have, draws the frame only. The ranges used go back
// to `ranges`; the reference box is placed by `box` (InitializePic puts it at
// its default place).
void LossCharacteristicDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                               const MapPictureArgs& args, RangeRefs ranges, InfoBoxPlacement& box);

}  // namespace cambrel
