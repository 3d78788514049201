/*
 * Draws four pictures of the speed lines that differ in the formula for a point, the source of the
 * automatic ranges and the extras. Each public diagram function describes its picture in a
 * PictureKind and hands it to SpeedLinesPicture, where FillLines turns flow, pressure ratio, work
 * and speed into x and y. The measured points of the first stream are drawn first and the other
 * layers follow as overlays. The isentropic line takes its scale from ps, so it has to come after
 * a diagram that has set it. The public point functions share their arithmetic with the pictures,
 * so a single point lands where a picture would put it.
 */
#include "diagrams/WorkDiagrams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "diagrams/PictureArgs.h"
#include "diagrams/PictureLines.h"
#include "diagrams/RememberedVelocities.h"
#include "diagrams/ValueRanges.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/Legend.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PlotScale.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

bool Finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// One point of a speed line as the four pictures read it; the axial
// velocity of its flow where already known.
struct LinePoint {
  double Flow = 0, PressureRatio = 0, Work = 0, Speed = 0;
  // Empty means not yet known, which keeps a real velocity of 0 distinct from a missing one.
  std::optional<double> AxialVelocity;
};

double AxialVelocityOf(const MapModel& m, const LinePoint& p) {
  return p.AxialVelocity ? *p.AxialVelocity : AxialVelocityFromFlow(m, p.Flow);
}

bool PressureRiseCoefficientOf(double vax, double flow, double pressureRatio, double speed, double& x, double& y) {
  // Tested before the divisions, so x and y stay untouched for such a point. A speed of 300, a
  // velocity of 150, a flow of 2 and a pressure ratio of 5 give x = 2 and y = 4 / 4 = 1.
  if (flow == 0 || vax == 0) return false;
  x = speed / vax;
  y = (pressureRatio - 1) / (flow * flow);
  return Finite(x, y);
}

bool TorqueCoefficientOf(double vax, double flow, double work, double speed, double& x, double& y) {
  // The speed is a divisor here too, unlike in the pressure-rise coefficient, where a speed of 0
  // gives x = 0. Work 120, speed 3 and flow 20 give y = 120 / 60 = 2.
  if (flow == 0 || vax == 0 || speed == 0) return false;
  x = speed / vax;
  y = work / (speed * flow);
  return Finite(x, y);
}

using PointFormula = bool (*)(const MapModel& m, bool overMach, const LinePoint& p, double& x, double& y);

// These four wrappers bring the formulas to the one PointFormula signature, so that FillLines can
// call each of them the same way; arguments a formula does not need stay unnamed.
bool WorkOverFlow(const MapModel& m, bool overMach, const LinePoint& p, double& x, double& y) {
  return WorkOverFlowPoint(m, overMach, p.Flow, p.Work, x, y);
}
bool WorkOverPressureRatio(const MapModel&, bool, const LinePoint& p, double& x, double& y) {
  x = p.PressureRatio, y = p.Work;
  return Finite(x, y);
}
bool PressureRiseCoefficient(const MapModel& m, bool, const LinePoint& p, double& x, double& y) {
  return PressureRiseCoefficientOf(AxialVelocityOf(m, p), p.Flow, p.PressureRatio, p.Speed, x, y);
}
bool TorqueCoefficient(const MapModel& m, bool, const LinePoint& p, double& x, double& y) {
  return TorqueCoefficientOf(AxialVelocityOf(m, p), p.Flow, p.Work, p.Speed, x, y);
}

// The x and y of lines first..last for one stream of the grid or the
// measured points; a point the formula leaves out is skipped.
struct PictureLines {
  // Held on the heap. DiagramArgs receives raw pointers to these matrices, so a PictureLines has
  // to outlive the Diagram calls that use it.
  std::unique_ptr<TMapMatrix> X = std::make_unique<TMapMatrix>(), Y = std::make_unique<TMapMatrix>();
  NumberofPoints Count{};
};

// velocities: where the formula reads the axial velocity, the remembered ones.
void FillLines(const MapModel& m, bool overMach, PointFormula formula, bool grid, bool secondary, int first,
               int last, PictureLines& out, PointVelocities* velocities = nullptr) {
  // Both streams share one flow matrix; just pressure ratio and work have a version for each
  // stream.
  const TMapMatrix& flow = grid ? m.GridMassFlow : m.MeasuredMassFlow;
  const TMapMatrix& pr = grid ? (secondary ? m.GridPressureRatio2 : m.GridPressureRatio)
                              : (secondary ? m.MeasuredPressureRatio2 : m.MeasuredPressureRatio);
  const TMapMatrix& work = grid ? (secondary ? m.GridSpecificWork2 : m.GridSpecificWork)
                                : (secondary ? m.MeasuredSpecificWork2 : m.MeasuredSpecificWork);
  // The measured lines are filled twice into the same object, so counts of the earlier stream must
  // not remain.
  out.Count.fill(0);
  for (int i = first; i <= last; ++i) {
    const int points = grid ? m.NumBetaLines : m.PointsPerSpeedLine[i];
    FillPictureLine(*out.X, *out.Y, out.Count, i, points, [&](int j, double& x, double& y) {
      LinePoint p{flow[i][j], pr[i][j], work[i][j], m.SpeedValues[i], std::nullopt};
      if (velocities) {
        // Grid and measured points have separate slots, but the streams do not: point (i, j) has
        // the same flow in both, so the velocity found for the first stream serves the second.
        const std::size_t slot = grid ? GridVelocitySlot(i, j) : MeasuredVelocitySlot(i, j);
        p.AxialVelocity = RememberedVelocity(*velocities, m, slot, p.Flow);
      }
      return formula(m, overMach, p, x, y);
    });
  }
}

void Widen(const PictureLines& l, int first, int last, bool withX, double& xMin, double& xMax, double& yMin,
           double& yMax) {
  // Runs over the stored points, so those the formula left out do not affect the range. The bounds
  // are widened, not reset, which lets a second call add the other stream.
  for (int i = first; i <= last; ++i)
    for (int j = 1; j <= l.Count[i]; ++j) {
      if (withX) xMin = std::min<double>(xMin, (*l.X)[i][j]), xMax = std::max<double>(xMax, (*l.X)[i][j]);
      yMin = std::min<double>(yMin, (*l.Y)[i][j]), yMax = std::max<double>(yMax, (*l.Y)[i][j]);
    }
}

// Where the automatic ranges come from: the first two read the grid values of the map, FromGrid
// reads the x and y already computed for the picture.
enum class RangeKind : std::uint8_t { WorkOverFlow, WorkOverPressureRatio, FromGrid };

// What sets one picture apart from another. The flags default to false, so a picture names just
// the extras it has.
struct PictureKind {
  PointFormula Formula;
  RangeKind Ranges;
  std::string XTitle, YTitle;
  bool IsentropicLine = false;
  bool ReferenceMarker = false;
  bool ReadsAxialVelocity = false;
};

// The measured points of both streams, the grid curves of both streams, the
// extras of the picture.
void SpeedLinesPicture(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const MapPictureArgs& a,
                       const AxisRanges& ranges, const PictureKind& kind) {
  const bool overMach = ps.PlotOverMachNumber;
  const bool secondary = m.SecondaryDataPresent;
  DiagramArgs d = PictureDiagramArgs(a, ranges);
  d.Title1 = m.MapTitle;
  d.XTitle = kind.XTitle;
  d.YTitle = kind.YTitle;
  d.LineColor = PictureGrey;
  d.SymbolKind = secondary ? 1 : 101;
  d.DrawCurves = false;
  d.LineValues = m.SpeedValues;
  d.LineLabels = m.LineLabels;
  std::uint8_t first = 0, last = 0;
  // Sets first and last, which the fills below depend on; when it returns false there are no lines
  // to go on with.
  if (!PictureLinesOrFrame(canvas, ps, m, a, d, first, last)) return;
  d.FirstLine = first, d.LastLine = last;

  // The grid lines are computed before a diagram is drawn because the FromGrid ranges need them,
  // and they are kept for the curve overlays further down.
  PictureLines grid, grid2, measured;
  // Null for the two work pictures, whose formulas do not read the axial velocity; FillLines then
  // skips the lookup.
  PointVelocities* velocities = kind.ReadsAxialVelocity ? &RememberedVelocities(m) : nullptr;
  FillLines(m, overMach, kind.Formula, true, false, first, last, grid, velocities);
  if (secondary) FillLines(m, overMach, kind.Formula, true, true, first, last, grid2, velocities);
  if (a.InitializePic) {
    const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
    switch (kind.Ranges) {
      case RangeKind::WorkOverFlow: {
        double x0 = m.GridMassFlow[first][nb], x1 = m.GridMassFlow[last][1];
        // The plotted x goes through the same conversion in WorkOverFlowPoint, so the limits must
        // be in Mach numbers as well.
        if (overMach) x0 = MachFromCorrectedFlow(m, x0), x1 = MachFromCorrectedFlow(m, x1);
        d.XMin = x0, d.XMax = x1;
        WorkRange(m, first, last, d.YMin, d.YMax);
        break;
      }
      case RangeKind::WorkOverPressureRatio:
        // Both helpers look at lines first and last alone; lines between them do not widen the
        // axes.
        PressureRatioRange(m, first, last, d.XMin, d.XMax);
        WorkRange(m, first, last, d.YMin, d.YMax);
        break;
      case RangeKind::FromGrid:
        // An inverted start lets the first point set all four bounds.
        d.XMin = d.YMin = 1e30, d.XMax = d.YMax = -1e30;
        Widen(grid, first, last, true, d.XMin, d.XMax, d.YMin, d.YMax);
        // The x of these pictures is speed over axial velocity and does not depend on the stream,
        // so the second stream adds just its y.
        if (secondary) Widen(grid2, first, last, false, d.XMin, d.XMax, d.YMin, d.YMax);
        // Nothing found: let the diagram choose.
        if (d.XMin > d.XMax || d.YMin > d.YMax) d.XMin = d.XMax = d.YMin = d.YMax = 0;
        break;
    }
  }

  FillLines(m, overMach, kind.Formula, false, false, first, last, measured, velocities);
  d.XValues = measured.X.get();
  d.YValues = measured.Y.get();
  d.PointCount = measured.Count;
  Diagram(canvas, ps, m, d);

  // Copied after the first call, so the overlays start from d as that call left it. Titles are
  // emptied to keep them from being drawn again.
  DiagramArgs over = d;
  over.Title1 = over.XTitle = over.YTitle = "";
  over.Overlay = true;
  if (secondary) {
    // The overlay still points at the measured matrices, so this refill replaces its points. It
    // may happen only once the first stream has been drawn.
    FillLines(m, overMach, kind.Formula, false, true, first, last, measured, velocities);
    over.PointCount = measured.Count;
    // With secondary data d has symbol kind 1, so the second stream gets kind 2 and can be told
    // apart.
    over.SymbolKind = static_cast<std::uint16_t>(d.SymbolKind + 1);
    over.SymbolFillColor = PictureWhite;
    Diagram(canvas, ps, m, over);
  }

  over.XValues = grid.X.get();
  over.YValues = grid.Y.get();
  over.PointCount = grid.Count;
  over.SymbolKind = 0;
  // Removes the white fill that the second stream may have set, so it does not carry over to the
  // curves.
  over.SymbolFillColor.reset();
  over.DrawCurves = true;
  over.LabelMode = a.LabelMode;
  Diagram(canvas, ps, m, over);
  if (kind.IsentropicLine) DrawIsentropicWorkLine(canvas, ps, m, a.LogFont);
  if (secondary) {
    over.XValues = grid2.X.get();
    over.YValues = grid2.Y.get();
    over.PointCount = grid2.Count;
    // The curves of the first stream already carry the line labels; a second set would repeat
    // them.
    over.LabelMode = LabelsNone;
    Diagram(canvas, ps, m, over);
  }

  if (kind.ReferenceMarker && m.ShowReferencePoint && !m.RelativizedOutput) {
    // The reference point passes through the same formula as the lines, with its velocity computed
    // afresh where needed, and a false result draws no marker.
    double x = 0, y = 0;
    if (kind.Formula(m, overMach, {m.RefMassFlow, m.RefPressureRatio, m.RefWork, m.RefSpeed, std::nullopt}, x, y))
      DrawReferenceMarker(canvas, ps, m, overMach ? m.RefMach : x, y);
  }
}

}  // namespace

bool WorkOverFlowPoint(const MapModel& m, bool overMach, double flow, double work, double& x, double& y) {
  x = overMach ? MachFromCorrectedFlow(m, flow) : flow;
  y = work;
  return Finite(x, y);
}

bool PressureRiseCoefficientPoint(const MapModel& m, double flow, double pressureRatio, double speed, double& x,
                                  double& y) {
  // Computes the velocity from the flow on each call; no remembered slot belongs to a free point.
  return PressureRiseCoefficientOf(AxialVelocityFromFlow(m, flow), flow, pressureRatio, speed, x, y);
}

bool TorqueCoefficientPoint(const MapModel& m, double flow, double work, double speed, double& x, double& y) {
  return TorqueCoefficientOf(AxialVelocityFromFlow(m, flow), flow, work, speed, x, y);
}

void WorkOverFlowDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                         const MapPictureArgs& a, const AxisRanges& ranges) {
  // The two flags at the end are IsentropicLine, off, and ReferenceMarker, on.
  SpeedLinesPicture(canvas, ps, m, a, ranges,
                    {WorkOverFlow, RangeKind::WorkOverFlow,
                     ps.PlotOverMachNumber ? "Mach No" : texts.FlowAxisText, texts.WorkAxisText, false, true});
}

void WorkOverPressureRatioDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                                  const MapPictureArgs& a, const AxisRanges& ranges) {
  SpeedLinesPicture(canvas, ps, m, a, ranges,
                    {WorkOverPressureRatio, RangeKind::WorkOverPressureRatio, texts.PressureRatioAxisText,
                     texts.WorkAxisText, true, true});
}

void PressureRiseCoefficientDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                    const TAxisTexts&, const MapPictureArgs& a, const AxisRanges& ranges) {
  // The last flag is ReadsAxialVelocity: it makes the picture use remembered velocities instead of
  // working them out again for each point.
  SpeedLinesPicture(canvas, ps, m, a, ranges,
                    {PressureRiseCoefficient, RangeKind::FromGrid, "1/#$F", "(P/P - 1)/Flow\xB2", false, false, true});
}

void TorqueCoefficientDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts&,
                              const MapPictureArgs& a, const AxisRanges& ranges) {
  // The y title is split into two literals because a hex escape takes every hex digit that
  // follows: joined, the 1 would become part of the escape.
  SpeedLinesPicture(canvas, ps, m, a, ranges,
                    {TorqueCoefficient, RangeKind::FromGrid, "1/#$F", "Trq/(P#\xA7" "1#*Flow\xB2)", false, false,
                     true});
}

void DrawIsentropicWorkLine(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TLogFont& logFont) {
  constexpr int Points = 20;
  PlotPenWidth(canvas, ps, ps.LineWidth * ps.PenScale);
  double pMin = 0, pMax = 0;
  // The curve spans the visible axis, so its ends are read back from the left and right pixel
  // edges of the plot area.
  FromPixelX(ps, ps.Xorigin, pMin);
  FromPixelX(ps, ps.Xorigin + ps.Xpixels, pMax);
  std::array<double, Points + 1> px{}, py{};
  for (int k = 1; k <= Points; ++k) {
    // 20 points make 19 steps: from 1 to 20, point 1 lies at 1, point 2 at 1 + 19 * 1 / 19 = 2 and
    // point 20 at 20.
    const double p = pMin + (pMax - pMin) * (k - 1) / (Points - 1);
    const double his = WorkFromPressureRatio(m, p, 1.0);
    // The converted positions count from the plot origin. Pixel y grows downwards, hence the minus
    // for y.
    px[k] = ps.Xorigin + RoundPosition(ToPixelX(ps, p));
    py[k] = ps.Yorigin - RoundPosition(ToPixelY(ps, his));
    if (k < 2) continue;
    // Clipping works on copies, so a segment that turns out invisible leaves the stored points as
    // they were for the next one.
    double x1 = px[k - 1], y1 = py[k - 1], x2 = px[k], y2 = py[k];
    bool visible = true;
    ClipLineMax(ps, visible, x1, y1, x2, y2);
    if (visible) ClipLineMin(ps, visible, x1, y1, x2, y2);
    if (!visible) continue;
    // The clipped ends replace the stored ones, so the next segment starts where this one was cut.
    px[k - 1] = x1, py[k - 1] = y1, px[k] = x2, py[k] = y2;
    DashLine(canvas, ps, ps.DashLength, 0, ps.DashGap, x1, y1, x2, y2);
  }
  // The sample runs from 1% to 9% of the width and the text starts at 10%: 5, 45 and 50 pixels for
  // a width of 500. The height factor 1.02 puts it 2% above the top edge.
  DrawLegend(canvas, ps, logFont, ps.FontHeightSmall, LegendSample::Solid, ps.Xorigin + 0.01 * ps.Xpixels,
             ps.Xorigin + 0.09 * ps.Xpixels, ps.Xorigin + 0.1 * ps.Xpixels, ps.Yorigin - 1.02 * ps.Ypixels,
             "isentropic specific work");
  PlotPenStyle(canvas, ps, PenStyle::Solid);
}

}  // namespace cambrel
