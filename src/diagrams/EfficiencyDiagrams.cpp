/*
 * Draws a compressor map's efficiency over flow, Mach number, work or a coefficient, and the
 * pressure ratio over efficiency. The first two entry points only choose a QuantityView and pass
 * it to EfficiencyOverQuantity; the pressure-ratio picture runs its own sequence with the axes
 * swapped. Both sequences draw the frame and measured points first, then the grid curves, the peak
 * line and the reference marker. A single Matrices pair serves as scratch space: the drawing
 * arguments hold pointers into it, so each set of values must be drawn before the next fill
 * overwrites it.
 */
#include "diagrams/EfficiencyDiagrams.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "diagrams/CoefficientScales.h"
#include "diagrams/EfficiencyPoints.h"
#include "diagrams/MarkedLine.h"
#include "diagrams/ValueRanges.h"
#include "diagrams/RedCurve.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/Lines.h"

namespace cambrel {

namespace {

// What distinguishes the two pictures over a horizontal quantity.
struct QuantityView {
  EfficiencyAxis Axis = EfficiencyAxis::Flow;
  // Matters only for the work coefficient; the other axes ignore it in EfficiencyAxisValue.
  double WorkScale = 1;
  std::string XTitle;
  // Besides the axis formula, this decides how the automatic range is found, and it suppresses the
  // peak line and the reference marker.
  bool Coefficient() const {
    return Axis == EfficiencyAxis::FlowCoefficient || Axis == EfficiencyAxis::WorkCoefficient;
  }
};

// The line index is needed because both coefficients depend on the speed of the line; the same
// flow on two lines gives two different flow coefficients.
double Quantity(const MapModel& m, const QuantityView& v, double flow, double work, int line) {
  return EfficiencyAxisValue(m, v.Axis, flow, work, m.SpeedValues[line], v.WorkScale);
}

// DiagramArgs keep raw pointers to these matrices, so the pair has to outlive every drawing call
// that uses such arguments, copies included.
struct Matrices {
  std::unique_ptr<TMapMatrix> X = std::make_unique<TMapMatrix>();
  std::unique_ptr<TMapMatrix> Y = std::make_unique<TMapMatrix>();
};

// The cap keeps a beta index inside the matrices and per-point arrays, which are used from index
// 1.
int BetaLines(const MapModel& m) { return std::min<int>(m.NumBetaLines, MaxPoints); }

// The automatic horizontal range: the coefficient's extremes over the grid
// points of the lines drawn, else from the first line's last beta line to
// the last line's first.
void AutomaticXRange(const MapModel& m, const QuantityView& v, int first, int last, double& min, double& max) {
  const int nb = BetaLines(m);
  if (v.Coefficient()) {
    // The limits start inverted, so the first finite value replaces both of them.
    min = 1e20, max = -1e20;
    for (int i = first; i <= last; ++i)
      for (int j = 1; j <= std::min<int>(m.GridPointsPerLine[i], MaxPoints); ++j) {
        const double x = Quantity(m, v, m.GridMassFlow[i][j], m.GridSpecificWork[i][j], i);
        // A line speed of zero makes the flow coefficient infinite, and one such value would
        // stretch the range without limit.
        if (!std::isfinite(x)) continue;
        min = std::min(min, x);
        max = std::max(max, x);
      }
    return;
  }
  // Relies on the flow (or work) falling as the beta index rises and growing from line to line:
  // beta nb of the first line is then the smallest value and beta 1 of the last line the largest.
  // No other points are looked at.
  min = Quantity(m, v, m.GridMassFlow[first][nb], m.GridSpecificWork[first][nb], first);
  max = Quantity(m, v, m.GridMassFlow[last][1], m.GridSpecificWork[last][1], last);
}

// The line through each line's efficiency peak, lines first..last; a line
// without a peak (no valid pressure ratio) is left out. pointOf gives the
// point (x, y) of grid point j of line i.
template <typename PointOf>
void DrawPeakLine(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, bool relativized,
                  const TMapMatrix& efficiency, const TMapMatrix& pressureRatio, int first, int last,
                  PointOf pointOf) {
  Parameter_Values px{}, py{};
  int count = 0;
  for (int i = first; i <= last; ++i) {
    const LineEfficiencyPeak peak = EfficiencyPeakOfLine(m, relativized, efficiency, pressureRatio, i);
    if (peak.Beta == 0) continue;
    const TRealPoint p = pointOf(i, peak.Beta);
    ++count;
    px[count] = static_cast<float>(p.x);
    py[count] = static_cast<float>(p.y);
  }
  DrawRedCurve(canvas, ps, 1, count, px, py);
  // Puts the pen back to colour 0 after the red curve, so that what is drawn next does not start
  // from the curve's colour.
  PlotPenColor(canvas, ps, 0);
}

// The pictures over a coefficient add their own condition to this one, since the marker's position
// is taken from the reference flow, Mach number or work.
bool ShowsReferenceMarker(const MapModel& m) {
  return m.ShowReferencePoint && !m.RelativizedOutput && !m.SecondaryDataPresent && !m.PolytropicInput;
}

// The measured points of lines first..last in grey, the primary stream with
// the frame of `frame`, then the secondary one white-filled over it; xOf
// gives the other quantity of a point, shown on the horizontal axis unless
// efficiencyHorizontal. Returns the arguments of what is laid over them.
template <typename OtherOf>
DiagramArgs DrawMeasuredPoints(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, DiagramArgs frame,
                                bool relativized, bool efficiencyHorizontal, int first, int last, const Matrices& mat,
                                OtherOf otherOf) {
  // These references decide which axis each quantity lands on; fill writes through them and so
  // needs no case distinction of its own.
  TMapMatrix& other = efficiencyHorizontal ? *mat.Y : *mat.X;
  TMapMatrix& efficiency = efficiencyHorizontal ? *mat.X : *mat.Y;
  auto fill = [&](const TMapMatrix& eff, const TMapMatrix& pressureRatio, bool secondary) {
    for (int i = first; i <= last; ++i)
      for (int j = 1; j <= std::min<int>(m.PointsPerSpeedLine[i], MaxPoints); ++j) {
        other[i][j] = static_cast<float>(otherOf(i, j, secondary));
        // A point whose pressure ratio does not count is kept with efficiency 0 rather than
        // dropped, so the point indices still agree with PointsPerSpeedLine.
        efficiency[i][j] = static_cast<float>(ShownEfficiency(m, relativized, eff[i][j], pressureRatio[i][j]));
      }
  };
  frame.XValues = mat.X.get();
  frame.YValues = mat.Y.get();
  frame.PointCount = m.PointsPerSpeedLine;
  frame.LineValues = m.SpeedValues;
  frame.LineLabels = m.LineLabels;
  frame.FirstLine = static_cast<std::uint8_t>(first), frame.LastLine = static_cast<std::uint8_t>(last);
  frame.LineColor = PictureGrey;
  frame.SymbolKind = m.SecondaryDataPresent ? 1 : 101;
  frame.DrawCurves = false;
  // Has to come before Diagram: the frame carries only pointers, and the matrices receive the
  // primary points here.
  fill(m.MeasuredEfficiency, m.MeasuredPressureRatio, false);
  Diagram(canvas, ps, m, frame);

  DiagramArgs overlay = frame;
  overlay.Title1 = overlay.Title2 = overlay.Title3 = overlay.XTitle = overlay.YTitle = "";
  overlay.Overlay = true;
  if (m.SecondaryDataPresent) {
    // Overwrites the primary points, which are already on the canvas by now. From here on the
    // matrices hold the secondary stream.
    fill(m.MeasuredEfficiency2, m.MeasuredPressureRatio2, true);
    DiagramArgs secondary = overlay;
    // Secondary data sets the primary kind to 1 above, so this gives kind 2.
    secondary.SymbolKind = static_cast<std::uint16_t>(frame.SymbolKind + 1);
    secondary.SymbolFillColor = PictureWhite;
    Diagram(canvas, ps, m, secondary);
  }
  // The returned arguments are prepared for curves without symbols. Their value pointers still
  // lead to the measured points in mat, so the caller refills the matrices before drawing with
  // them.
  overlay.SymbolKind = 0;
  overlay.DrawCurves = true;
  return overlay;
}

// Shared sequence for every picture with efficiency on the vertical axis. A marked line switches
// to the smoothing view, which replaces the full set of measured points by a few lines' points and
// leaves out the secondary stream.
void EfficiencyOverQuantity(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                            const EfficiencyArgs& a, const QuantityView& v) {
  DiagramArgs d = PictureDiagramArgs(a, a.Ranges);
  d.Title1 = m.MapTitle;
  d.XTitle = v.XTitle;
  d.YTitle = texts.EfficiencyAxisText;
  std::uint8_t first = 0, last = 0;
  if (!PictureLinesOrFrame(canvas, ps, m, a, d, first, last)) return;
  const AxisRanges& r = a.Ranges;
  const bool initialize = a.InitializePic || (r.XMin == 0 && r.XMax == 0 && r.YMin == 0 && r.YMax == 0);
  if (initialize) {
    // The ranges found go into d only; the caller's Ranges stay as requested.
    LinesValueRange(m, a.Relativized, first, last, d.YMin, d.YMax);
    AutomaticXRange(m, v, first, last, d.XMin, d.XMax);
  }
  Matrices mat;
  TMapMatrix& x = *mat.X;
  TMapMatrix& y = *mat.Y;
  // A marked line beyond the last speed line counts as none: with 10 lines, 12 becomes 0 and the
  // ordinary picture is drawn.
  const std::uint8_t current = a.MarkedLine <= m.NumSpeedLines ? a.MarkedLine : 0;
  // The lines drawn, with the current line and its neighbours wherever they lie.
  const True_or_false lines = LinesWithMarkedLine(m, first, last, current);
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  // Both streams share the measured flow and differ only in work. Over the flow a secondary point
  // therefore lies at the same x as its primary point, while over the work it can move sideways.
  auto measuredX = [&](int i, int j, bool secondary) {
    return Quantity(m, v, m.MeasuredMassFlow[i][j],
                    secondary ? m.MeasuredSpecificWork2[i][j] : m.MeasuredSpecificWork[i][j], i);
  };
  DiagramArgs overlay;
  if (current == 0) {
    overlay = DrawMeasuredPoints(canvas, ps, m, d, a.Relativized, false, first, last, mat, measuredX);
  } else {
    // The smoothing window's view: the frame, then the measured points of
    // two neighbour lines and of the current line.
    d.Title2 = d.Title3 = ' ';
    d.FirstLine = d.LastLine = 0;
    Diagram(canvas, ps, m, d);
    // Runs over all lines and filters by the flags instead of going from first to last, because
    // the marked line and its neighbours may lie outside that range.
    for (int i = 1; i <= ns; ++i) {
      if (!lines[i]) continue;
      for (int j = 1; j <= std::min<int>(m.PointsPerSpeedLine[i], MaxPoints); ++j) {
        x[i][j] = static_cast<float>(measuredX(i, j, false));
        y[i][j] = static_cast<float>(
            ShownEfficiency(m, a.Relativized, m.MeasuredEfficiency[i][j], m.MeasuredPressureRatio[i][j]));
      }
    }
    overlay = d;
    overlay.Title1 = overlay.Title2 = overlay.Title3 = overlay.XTitle = overlay.YTitle = "";
    overlay.Overlay = true;
    overlay.XValues = &x;
    overlay.YValues = &y;
    overlay.PointCount = m.PointsPerSpeedLine;
    overlay.LineValues = m.SpeedValues;
    overlay.LineLabels = m.LineLabels;
    overlay.LineColor = PictureGrey;
    DrawMeasuredPointSymbols(canvas, ps, m, overlay, first, last, current);
    // Symbols are finished here, so the overlay is switched to curves, which leaves it in the same
    // state as the one DrawMeasuredPoints returns.
    overlay.SymbolKind = 0;
    overlay.DrawCurves = true;
  }

  // Grid lines: the secondary curves too are shown where the primary
  // pressure ratio counts.
  auto gridCurves = [&](const TMapMatrix& efficiency, const TMapMatrix& work, std::uint16_t labelMode) {
    for (int i = 1; i <= ns; ++i) {
      if (!lines[i]) continue;
      for (int j = 1; j <= BetaLines(m); ++j) {
        // Replaces the measured points in x and y, so both kinds of measured points must already
        // be drawn. The marked line and its neighbours are filled too, even outside first to last,
        // because DrawMarkedLine gets the same matrices.
        x[i][j] = static_cast<float>(Quantity(m, v, m.GridMassFlow[i][j], work[i][j], i));
        y[i][j] =
            static_cast<float>(ShownEfficiency(m, a.Relativized, efficiency[i][j], m.GridPressureRatio[i][j]));
      }
    }
    DiagramArgs grid = overlay;
    grid.XValues = &x;
    grid.YValues = &y;
    grid.PointCount = m.GridPointsPerLine;
    grid.LineValues = m.SpeedValues;
    // Must be set again here: in the smoothing view the overlay comes from a frame whose line
    // range is 0.
    grid.FirstLine = first, grid.LastLine = last;
    grid.LabelMode = labelMode;
    grid.SymbolKind = 0;
    grid.DrawCurves = true;
    grid.LineColor = PictureGrey;
    Diagram(canvas, ps, m, grid);
    return grid;
  };
  const DiagramArgs grid = gridCurves(m.GridEfficiency, m.GridSpecificWork, a.LabelMode);
  // Uses the primary grid curves still held in x and y, so it has to run before anything refills
  // them.
  if (current > 0) DrawMarkedLine(canvas, ps, m, grid, current, "speed = ", true);

  // The peaks at the flow (Mach number) or the work of their grid point.
  auto peakLine = [&](const TMapMatrix& efficiency, const TMapMatrix& pressureRatio, const TMapMatrix& work) {
    if (v.Coefficient()) return;
    // The raw efficiency can be used for the point, as EfficiencyPeakOfLine accepts only points
    // with a valid pressure ratio.
    DrawPeakLine(canvas, ps, m, a.Relativized, efficiency, pressureRatio, first, last, [&](int i, int j) {
      return TRealPoint{Quantity(m, v, m.GridMassFlow[i][j], work[i][j], i), efficiency[i][j]};
    });
  };
  peakLine(m.GridEfficiency, m.GridPressureRatio, m.GridSpecificWork);

  if (m.SecondaryDataPresent && current == 0) {
    // The secondary curves carry no labels of their own. Their peaks are then searched with the
    // secondary pressure ratio, whereas the curves are blanked by the primary one.
    gridCurves(m.GridEfficiency2, m.GridSpecificWork2, LabelsNone);
    peakLine(m.GridEfficiency2, m.GridPressureRatio2, m.GridSpecificWork2);
  }

  if (ShowsReferenceMarker(m) && !v.Coefficient()) {
    // Coefficient axes are excluded above, so the last case is reached only for the plain flow
    // axis.
    const double rx = v.Axis == EfficiencyAxis::Mach ? m.RefMach
                      : v.Axis == EfficiencyAxis::Work ? m.RefWork
                                                       : m.RefMassFlow;
    DrawReferenceMarker(canvas, ps, m, rx, m.RefEfficiency);
  }
}

}  // namespace

void EfficiencyOverFlowDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                               const EfficiencyArgs& a) {
  QuantityView v;
  // The coefficient takes precedence over ps.PlotOverMachNumber. When neither applies, the view
  // keeps its default axis, the flow.
  if (a.OverCoefficient) {
    v.Axis = EfficiencyAxis::FlowCoefficient;
    v.XTitle = "Flow Coefficient #$F";
  } else if (ps.PlotOverMachNumber) {
    v.Axis = EfficiencyAxis::Mach;
    v.XTitle = "Mach No";
  } else {
    v.XTitle = texts.FlowAxisText;
  }
  EfficiencyOverQuantity(canvas, ps, m, texts, a, v);
}

void EfficiencyOverWorkCoefficientDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                          const TAxisTexts& texts, const EfficiencyArgs& a) {
  QuantityView v;
  v.Axis = EfficiencyAxis::Work;
  v.XTitle = texts.WorkAxisText;
  if (a.OverCoefficient) {
    // Scaled so that the reference point shows the reference work coefficient.
    const CoefficientScaleFactors scales = CoefficientScales(m);
    v.Axis = EfficiencyAxis::WorkCoefficient;
    v.WorkScale = scales.Work;
    v.XTitle = "Work Coefficient #$Y";
    // Without a defined scale no point can be placed on this axis, so an empty frame with titles
    // is drawn; a line range of 0 to 0 selects no lines.
    if (!scales.WorkDefined) {
      DiagramArgs d = PictureDiagramArgs(a, a.Ranges);
      d.Title1 = m.MapTitle;
      d.XTitle = v.XTitle;
      d.YTitle = texts.EfficiencyAxisText;
      d.FirstLine = d.LastLine = 0;
      Diagram(canvas, ps, m, d);
      return;
    }
  }
  EfficiencyOverQuantity(canvas, ps, m, texts, a, v);
}

void EfficiencyOverPressureRatioDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                        const TAxisTexts& texts, const EfficiencyArgs& a) {
  DiagramArgs d = PictureDiagramArgs(a, a.Ranges);
  d.Title1 = m.MapTitle;
  d.XTitle = texts.EfficiencyAxisText;
  d.YTitle = texts.PressureRatioAxisText;
  std::uint8_t first = 0, last = 0;
  if (!PictureLinesOrFrame(canvas, ps, m, a, d, first, last)) return;
  if (a.InitializePic) {
    LinesValueRange(m, a.Relativized, first, last, d.XMin, d.XMax);
    PressureRatioRange(m, first, last, d.YMin, d.YMax);
  }
  Matrices mat;
  TMapMatrix& x = *mat.X;
  // Passing true for efficiencyHorizontal sends the efficiency to X and the pressure ratio from
  // the lambda to Y.
  const DiagramArgs overlay =
      DrawMeasuredPoints(canvas, ps, m, d, a.Relativized, true, first, last, mat, [&](int i, int j, bool secondary) {
        return secondary ? m.MeasuredPressureRatio2[i][j] : m.MeasuredPressureRatio[i][j];
      });
  auto shown = [&](const TMapMatrix& eff, const TMapMatrix& pr, const NumberofPoints& counts) {
    for (int i = first; i <= last; ++i)
      for (int j = 1; j <= std::min<int>(counts[i], MaxPoints); ++j)
        x[i][j] = static_cast<float>(ShownEfficiency(m, a.Relativized, eff[i][j], pr[i][j]));
  };

  // Both streams' grid curves are shown where the primary pressure ratio counts.
  auto gridCurves = [&](const TMapMatrix& eff, const TMapMatrix& pr, std::uint16_t labelMode) {
    // The validity test uses the primary pressure ratio and not pr, which supplies only the
    // vertical values.
    shown(eff, m.GridPressureRatio, m.GridPointsPerLine);
    DiagramArgs grid = overlay;
    grid.XValues = &x;
    // The pressure ratios are drawn straight from the model, so only the efficiencies need the
    // scratch matrix.
    grid.YValues = &pr;
    grid.PointCount = m.GridPointsPerLine;
    grid.FirstLine = first, grid.LastLine = last;
    grid.LabelMode = labelMode;
    Diagram(canvas, ps, m, grid);
  };
  auto peakLine = [&](const TMapMatrix& eff, const TMapMatrix& pr) {
    DrawPeakLine(canvas, ps, m, a.Relativized, eff, pr, first, last,
                 [&](int i, int j) { return TRealPoint{eff[i][j], pr[i][j]}; });
  };
  gridCurves(m.GridEfficiency, m.GridPressureRatio, a.LabelMode);
  peakLine(m.GridEfficiency, m.GridPressureRatio);
  // Runs after the primary curves because gridCurves refills x for the second stream.
  if (m.SecondaryDataPresent) {
    gridCurves(m.GridEfficiency2, m.GridPressureRatio2, LabelsNone);
    peakLine(m.GridEfficiency2, m.GridPressureRatio2);
  }

  if (ShowsReferenceMarker(m)) DrawReferenceMarker(canvas, ps, m, m.RefEfficiency, m.RefPressureRatio);
}

}  // namespace cambrel
