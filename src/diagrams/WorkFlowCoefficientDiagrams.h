#pragma once
// The map in dimensionless form: the work coefficient psi (or psi_is) over
// the flow coefficient phi, psi/phi over 1/phi and psi over 1/phi, scaled so
// that the reference point carries the reference coefficients. One grey
// curve per grid speed line, the measured points over them, the line being
// edited highlighted, the surge line red and dashed.
//
// Args used: rectangle, Map, FirstLine, LastLine, MarkedLine, LabelMode,
// GridMode, Isentropic, DrawSurgeLine, OnPrinter. Without a reference point
// whose scales exist the frame only is drawn; a point that is not finite (a
// speed of 0, an axial velocity of 0 over 1/phi) is left out.

#include "diagrams/CoefficientScales.h"
#include "diagrams/MapPictureArgs.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

// The three pictures: psi over phi, psi/phi over 1/phi, psi over 1/phi.
enum class CoefficientPicture { WorkOverFlow, WorkPerFlow, WorkOverInverseFlow };

// How a picture computes its points: the scales at the reference point and
// the work scale of psi or psi_is.
struct CoefficientFrame {
  CoefficientPicture kind = CoefficientPicture::WorkOverFlow;
  bool isentropic = false;
  CoefficientScaleFactors scales;
  double workScale = 0;
};

CoefficientFrame CoefficientFrameOf(const MapModel& m, CoefficientPicture kind, bool isentropic);
// Whether the scales the picture divides by exist.
bool CoefficientFrameDefined(const CoefficientFrame& f);

// The point formula, shared with the cycle overlay: one map point of a line
// of speed `speed` in the picture's coordinates; false when not finite.
bool CoefficientPoint(const MapModel& m, const CoefficientFrame& f, double speed, double flow, double pressureRatio,
                      double work, double& x, double& y);
// The same with the flow's axial velocity (AxialVelocityFromFlow) already known.
bool CoefficientPointOfVelocity(const MapModel& m, const CoefficientFrame& f, double speed, double velocity,
                                double pressureRatio, double work, double& x, double& y);

// psi or psi_is over phi; the requested ranges are taken by value (the
// caller's stay as they were). In the isentropic picture psi_is is scaled as
// psi, so that it is RefWorkCoeff times the reference efficiency at the
// reference point.
void WorkFlowCoefficientDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                                const MapPictureArgs& args, AxisRanges ranges);

// psi/phi (psi_is/phi) over 1/phi; psi_is is RefWorkCoeff at the reference
// point. The ranges used go back to `ranges`.
void WorkPerFlowCoefficientDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                                   const MapPictureArgs& args, RangeRefs ranges);

// psi (psi_is) over 1/phi, as WorkPerFlowCoefficientDiagram.
void WorkOverInverseFlowCoefficientDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                           const TAxisTexts& texts, const MapPictureArgs& args, RangeRefs ranges);

}  // namespace cambrel
