/*
 * Draws the work coefficient over the flow coefficient, over its inverse, or divided by the flow
 * coefficient over the inverse. A CoefficientFrame fixes the picture kind, the choice of actual or
 * isentropic work and the scale factors, and each point is converted with that one frame. The
 * three public functions differ in the kind they pass to DrawCoefficients, which draws the grid
 * curves, the marked line, the measured points and the surge line in that order. The order
 * matters, because grid and measured points share the same two matrices.
 */
#include "diagrams/WorkFlowCoefficientDiagrams.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "diagrams/CoefficientScales.h"
#include "diagrams/MarkedLine.h"
#include "diagrams/PictureLines.h"
#include "diagrams/RedCurve.h"
#include "diagrams/RememberedVelocities.h"
#include "drawing/core/Diagram.h"
#include "model/Thermodynamics.h"

namespace cambrel {

bool CoefficientFrameDefined(const CoefficientFrame& f) {
  if (!f.scales.FlowDefined || !f.scales.WorkDefined) return false;
  // WorkOverFlow keeps the plain work scale even for isentropic work, as CoefficientFrameOf sets
  // it, so it does not need the isentropic scale to be defined.
  return !f.isentropic || f.kind == CoefficientPicture::WorkOverFlow || f.scales.IsentropicDefined;
}

CoefficientFrame CoefficientFrameOf(const MapModel& m, CoefficientPicture kind, bool isentropic) {
  CoefficientFrame f;
  f.kind = kind;
  f.isentropic = isentropic;
  f.scales = CoefficientScales(m);
  // Must agree with the test in CoefficientFrameDefined: a scale chosen here but not tested there
  // could be used while undefined.
  f.workScale = isentropic && kind != CoefficientPicture::WorkOverFlow ? f.scales.IsentropicWork : f.scales.Work;
  return f;
}

bool CoefficientPoint(const MapModel& m, const CoefficientFrame& f, double speed, double flow, double pressureRatio,
                      double work, double& x, double& y) {
  // For points without a remembered velocity, such as the surge points; the conversion itself is
  // shared with the grid and measured points.
  return CoefficientPointOfVelocity(m, f, speed, AxialVelocityFromFlow(m, flow), pressureRatio, work, x, y);
}

bool CoefficientPointOfVelocity(const MapModel& m, const CoefficientFrame& f, double speed, double v,
                                double pressureRatio, double work, double& x, double& y) {
  // Isentropic work follows from the pressure ratio alone, so the work passed in is then ignored.
  // With v = 150, speed = 300 and a flow scale of 2, the flow coefficient below is 0.5 * 2 = 1.
  const double h = f.isentropic ? WorkFromPressureRatio(m, pressureRatio, 1.0) : work;
  // The axial velocity once: phi = v / N x Flow, 1/phi = N / v x InverseFlow.
  if (f.kind == CoefficientPicture::WorkOverFlow)
    x = v / speed * f.scales.Flow;
  else
    x = speed / v * f.scales.InverseFlow;
  // Dividing h / speed² by v / speed cancels one speed and leaves h / (v * speed); the scales are
  // divided in the same way.
  if (f.kind == CoefficientPicture::WorkPerFlow)
    y = h / (v * speed) * f.workScale / f.scales.Flow;
  else
    y = WorkCoefficient(h, speed, f.workScale);
  // The divisions above are not guarded: a zero divisor gives infinity or NaN, which is rejected
  // here. x and y have been written by then, so a caller must not use them after false.
  return std::isfinite(x) && std::isfinite(y);
}

namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

struct CoefficientTitles {
  std::string x, y;
  const char* speedWord = "speed = ";
};

CoefficientTitles TitlesOf(CoefficientPicture kind, bool isentropic) {
  const std::string work = isentropic ? "Isentropic Work Coefficient #$Y#\xA7is" : "Work Coefficient #$Y";
  switch (kind) {
    case CoefficientPicture::WorkOverFlow: return {"Flow Coefficient #$F", work};
    case CoefficientPicture::WorkPerFlow: return {"1/#$F", isentropic ? "#$Y#\xA7is#/#$F" : "#$Y#/#$F", "Speed = "};
    case CoefficientPicture::WorkOverInverseFlow: return {"1/#$F", work};
  }
  return {};
}

void DrawCoefficients(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const MapPictureArgs& args,
                      double& xMin, double& xMax, double& yMin, double& yMax, CoefficientPicture kind) {
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  // Limits the request to existing lines: 0 to 12 on a map of 8 lines becomes 1 to 8. A first line
  // beyond the last falls into the early return below.
  const int first = std::max<int>(args.FirstLine, 1), last = std::min<int>(args.LastLine, ns);
  // Any map number other than 1 selects the second stream.
  const bool primary = args.Map == 1;
  const CoefficientFrame f = CoefficientFrameOf(m, kind, args.Isentropic);
  const CoefficientTitles titles = TitlesOf(kind, f.isentropic);
  const TMapMatrix& gridPR = primary ? m.GridPressureRatio : m.GridPressureRatio2;
  const TMapMatrix& gridWork = primary ? m.GridSpecificWork : m.GridSpecificWork2;
  const TMapMatrix& measPR = primary ? m.MeasuredPressureRatio : m.MeasuredPressureRatio2;
  const TMapMatrix& measWork = primary ? m.MeasuredSpecificWork : m.MeasuredSpecificWork2;
  const Parameter_Values& surgePR = primary ? m.SurgePressureRatio : m.SurgePressureRatio2;
  const Parameter_Values& surgeWork = primary ? m.SurgeWork : m.SurgeWork2;

  DiagramArgs a = GreySpeedLinesArgs(m, args);
  a.XMin = xMin, a.XMax = xMax, a.YMin = yMin, a.YMax = yMax;
  a.XTitle = titles.x;
  a.YTitle = titles.y;
  // Without defined scales or lines the diagram is drawn with no points assigned, and the ranges
  // still go back to the caller.
  if (!CoefficientFrameDefined(f) || first > last) {
    Diagram(canvas, ps, m, a);
    xMin = a.XMin, xMax = a.XMax, yMin = a.YMin, yMax = a.YMax;
    return;
  }
  a.FirstLine = static_cast<std::uint8_t>(first);
  a.LastLine = static_cast<std::uint8_t>(last);

  // The loops below follow these flags over 1..ns rather than first..last, so a flagged line
  // outside that span gets its points too.
  const True_or_false needed = LinesWithMarkedLine(m, a.FirstLine, a.LastLine, args.MarkedLine);

  // The diagram arguments hold raw pointers to both matrices, which therefore have to live until
  // the last call that takes them.
  auto x = std::make_unique<TMapMatrix>();
  auto y = std::make_unique<TMapMatrix>();
  NumberofPoints counts{};
  // What is remembered is the velocity, not the coefficient, so a change of picture kind or work
  // type does not make it stale.
  PointVelocities& velocities = RememberedVelocities(m);
  for (int s = 1; s <= ns; ++s) {
    if (!needed[s]) continue;
    const int points = std::min<int>(m.GridPointsPerLine[s], nb);
    FillPictureLine(*x, *y, counts, s, points, [&](int j, double& px, double& py) {
      const double v = RememberedVelocity(velocities, m, GridVelocitySlot(s, j), m.GridMassFlow[s][j]);
      return CoefficientPointOfVelocity(m, f, m.SpeedValues[s], v, gridPR[s][j], gridWork[s][j], px, py);
    });
  }
  a.XValues = x.get();
  a.YValues = y.get();
  a.PointCount = counts;
  Diagram(canvas, ps, m, a);
  // Read back before the measured points are added, so the caller gets the ranges of the grid
  // diagram.
  xMin = a.XMin, xMax = a.XMax, yMin = a.YMin, yMax = a.YMax;
  DrawMarkedLine(canvas, ps, m, a, args.MarkedLine, titles.speedWord, false);

  // The measured points of the same lines.
  counts = {};
  // Refills the matrices the diagram arguments still point at, so the curves and the marked line
  // must have been drawn already.
  for (int s = 1; s <= ns; ++s) {
    if (!needed[s]) continue;
    FillPictureLine(*x, *y, counts, s, m.PointsPerSpeedLine[s], [&](int p, double& px, double& py) {
      // Measured points use their own slots, since point p of a line has a different flow from
      // grid point p.
      const double v = RememberedVelocity(velocities, m, MeasuredVelocitySlot(s, p), m.MeasuredMassFlow[s][p]);
      return CoefficientPointOfVelocity(m, f, m.SpeedValues[s], v, measPR[s][p], measWork[s][p], px, py);
    });
  }
  a.PointCount = counts;
  DrawMeasuredPointSymbols(canvas, ps, m, a, a.FirstLine, a.LastLine, args.MarkedLine);

  if (!args.DrawSurgeLine) return;
  Parameter_Values surgeX{}, surgeY{};
  // One surge point for each speed line, which makes the surge arrays indexed by line number, as
  // first and last are.
  for (int s = 1; s <= ns; ++s) {
    double px = Nan, py = Nan;
    // Both coordinates become NaN on failure, because the conversion may have left one of them
    // finite.
    if (!CoefficientPoint(m, f, m.SpeedValues[s], m.SurgeFlow[s], surgePR[s], surgeWork[s], px, py)) px = py = Nan;
    surgeX[s] = static_cast<float>(px);
    surgeY[s] = static_cast<float>(py);
  }
  DrawRedCurve(canvas, ps, first, last, surgeX, surgeY);
}

}  // namespace

void WorkFlowCoefficientDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                                const MapPictureArgs& args, AxisRanges ranges) {
  (void)texts;  // the coefficient titles are the pictures' own
  // The ranges are this function's own copy, so the values written back end here.
  DrawCoefficients(canvas, ps, m, args, ranges.XMin, ranges.XMax, ranges.YMin, ranges.YMax,
                   CoefficientPicture::WorkOverFlow);
}

void WorkPerFlowCoefficientDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                                   const MapPictureArgs& args, RangeRefs ranges) {
  (void)texts;
  // Here the ranges are written through the members of the argument, as in the function below.
  DrawCoefficients(canvas, ps, m, args, ranges.XMin, ranges.XMax, ranges.YMin, ranges.YMax,
                   CoefficientPicture::WorkPerFlow);
}

void WorkOverInverseFlowCoefficientDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                           const TAxisTexts& texts, const MapPictureArgs& args, RangeRefs ranges) {
  (void)texts;
  DrawCoefficients(canvas, ps, m, args, ranges.XMin, ranges.XMax, ranges.YMin, ranges.YMax,
                   CoefficientPicture::WorkOverInverseFlow);
}

}  // namespace cambrel
