#include "diagrams/EfficiencyDiagrams.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "diagrams/EfficiencyPoints.h"
#include "diagrams/ValueRanges.h"
#include "diagrams/RedCurve.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/Lines.h"

namespace cambrel {

namespace {

// What distinguishes the two pictures over a horizontal quantity.
struct QuantityView {
  EfficiencyAxis Axis = EfficiencyAxis::Flow;
  double WorkScale = 1;
  std::string XTitle;
  bool Coefficient() const {
    return Axis == EfficiencyAxis::FlowCoefficient || Axis == EfficiencyAxis::WorkCoefficient;
  }
};

double Quantity(const MapModel& m, const QuantityView& v, double flow, double work, int line) {
  return EfficiencyAxisValue(m, v.Axis, flow, work, m.SpeedValues[line], v.WorkScale);
}

struct Matrices {
  std::unique_ptr<TMapMatrix> X = std::make_unique<TMapMatrix>();
  std::unique_ptr<TMapMatrix> Y = std::make_unique<TMapMatrix>();
};

int BetaLines(const MapModel& m) { return std::min<int>(m.NumBetaLines, MaxPoints); }

// The automatic horizontal range: the coefficient's extremes over the grid
// points of the lines drawn, else from the first line's last beta line to
// the last line's first.
void AutomaticXRange(const MapModel& m, const QuantityView& v, int first, int last, double& min, double& max) {
  const int nb = BetaLines(m);
  if (v.Coefficient()) {
    min = 1e20, max = -1e20;
    for (int i = first; i <= last; ++i)
      for (int j = 1; j <= std::min<int>(m.GridPointsPerLine[i], MaxPoints); ++j) {
        const double x = Quantity(m, v, m.GridMassFlow[i][j], m.GridSpecificWork[i][j], i);
        if (!std::isfinite(x)) continue;
        min = std::min(min, x);
        max = std::max(max, x);
      }
    return;
  }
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
  PlotPenColor(canvas, ps, 0);
}

bool ShowsReferenceMarker(const MapModel& m) {
  return m.ShowReferencePoint && !m.RelativizedOutput && !m.SecondaryDataPresent && !m.PolytropicInput;
}

void EfficiencyOverQuantity(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                            const TEfficiencyArgs& a, const QuantityView& v) {
  TDiagramArgs d = PictureDiagramArgs(a);
  d.Title1 = m.MapTitle;
  d.XTitle = v.XTitle;
  d.YTitle = texts.EfficiencyAxisText;
  std::uint8_t first = 0, last = 0;
  if (!PictureLinesOrFrame(canvas, ps, m, a, d, first, last)) return;
  const bool initialize = a.InitializePic || (a.XMin == 0 && a.XMax == 0 && a.YMin == 0 && a.YMax == 0);
  if (initialize) {
    LinesValueRange(m, a.Relativized, first, last, d.YMin, d.YMax);
    AutomaticXRange(m, v, first, last, d.XMin, d.XMax);
  }

  Matrices mat;
  TMapMatrix& x = *mat.X;
  TMapMatrix& y = *mat.Y;
  // Measured points of the primary stream.
  for (int i = first; i <= last; ++i)
    for (int j = 1; j <= std::min<int>(m.PointsPerSpeedLine[i], MaxPoints); ++j) {
      x[i][j] = static_cast<float>(Quantity(m, v, m.MeasuredMassFlow[i][j], m.MeasuredSpecificWork[i][j], i));
      y[i][j] = static_cast<float>(
          ShownEfficiency(m, a.Relativized, m.MeasuredEfficiency[i][j], m.MeasuredPressureRatio[i][j]));
    }
  d.XValues = &x;
  d.YValues = &y;
  d.PointCount = m.PointsPerSpeedLine;
  d.LineValues = m.SpeedValues;
  d.LineLabels = m.LineLabels;
  d.FirstLine = first, d.LastLine = last;
  d.LineColor = PictureGrey;
  d.SymbolKind = m.SecondaryDataPresent ? 1 : 101;
  d.DrawCurves = false;
  Diagram(canvas, ps, m, d);

  TDiagramArgs overlay = d;
  overlay.Title1 = overlay.Title2 = overlay.Title3 = overlay.XTitle = overlay.YTitle = "";
  overlay.Overlay = true;
  if (m.SecondaryDataPresent) {
    for (int i = first; i <= last; ++i)
      for (int j = 1; j <= std::min<int>(m.PointsPerSpeedLine[i], MaxPoints); ++j)
        y[i][j] = static_cast<float>(
            ShownEfficiency(m, a.Relativized, m.MeasuredEfficiency2[i][j], m.MeasuredPressureRatio2[i][j]));
    TDiagramArgs secondary = overlay;
    secondary.SymbolKind = static_cast<std::uint16_t>(d.SymbolKind + 1);
    secondary.SymbolFillColor = PictureWhite;
    Diagram(canvas, ps, m, secondary);
  }

  // Grid lines: the secondary curves too are shown where the primary
  // pressure ratio counts.
  auto gridCurves = [&](const TMapMatrix& efficiency, const TMapMatrix& work, std::uint16_t labelMode) {
    for (int i = first; i <= last; ++i)
      for (int j = 1; j <= BetaLines(m); ++j) {
        x[i][j] = static_cast<float>(Quantity(m, v, m.GridMassFlow[i][j], work[i][j], i));
        y[i][j] =
            static_cast<float>(ShownEfficiency(m, a.Relativized, efficiency[i][j], m.GridPressureRatio[i][j]));
      }
    TDiagramArgs grid = overlay;
    grid.PointCount = m.GridPointsPerLine;
    grid.SymbolKind = 0;
    grid.DrawCurves = true;
    grid.LabelMode = labelMode;
    Diagram(canvas, ps, m, grid);
  };
  gridCurves(m.GridEfficiency, m.GridSpecificWork, a.LabelMode);

  // The peaks at the flow (Mach number) or the work of their grid point.
  auto peakLine = [&](const TMapMatrix& efficiency, const TMapMatrix& pressureRatio, const TMapMatrix& work) {
    if (v.Coefficient()) return;
    DrawPeakLine(canvas, ps, m, a.Relativized, efficiency, pressureRatio, first, last, [&](int i, int j) {
      return TRealPoint{Quantity(m, v, m.GridMassFlow[i][j], work[i][j], i), efficiency[i][j]};
    });
  };
  peakLine(m.GridEfficiency, m.GridPressureRatio, m.GridSpecificWork);

  if (m.SecondaryDataPresent) {
    gridCurves(m.GridEfficiency2, m.GridSpecificWork2, LabelsNone);
    peakLine(m.GridEfficiency2, m.GridPressureRatio2, m.GridSpecificWork2);
  }

  if (ShowsReferenceMarker(m) && !v.Coefficient()) {
    const double rx = v.Axis == EfficiencyAxis::Mach ? m.RefMach
                      : v.Axis == EfficiencyAxis::Work ? m.RefWork
                                                       : m.RefMassFlow;
    DrawReferenceMarker(canvas, ps, m, rx, m.RefEfficiency);
  }
}

}  // namespace

void EfficiencyOverFlowDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                               const TEfficiencyArgs& a) {
  QuantityView v;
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
                                          const TAxisTexts& texts, const TEfficiencyArgs& a) {
  QuantityView v;
  v.Axis = EfficiencyAxis::Work;
  v.XTitle = texts.WorkAxisText;
  EfficiencyOverQuantity(canvas, ps, m, texts, a, v);
}

void EfficiencyOverPressureRatioDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                        const TAxisTexts& texts, const TEfficiencyArgs& a) {
  TDiagramArgs d = PictureDiagramArgs(a);
  d.Title1 = m.MapTitle;
  d.XTitle = texts.EfficiencyAxisText;
  d.YTitle = texts.PressureRatioAxisText;
  std::uint8_t first = 0, last = 0;
  if (!PictureLinesOrFrame(canvas, ps, m, a, d, first, last)) return;
  if (a.InitializePic) {
    LinesValueRange(m, a.Relativized, first, last, d.XMin, d.XMax);
    PressureRatioRange(m, first, last, d.YMin, d.YMax);
  }
  const auto x = std::make_unique<TMapMatrix>();
  auto shown = [&](const TMapMatrix& eff, const TMapMatrix& pr, const NumberofPoints& counts) {
    for (int i = first; i <= last; ++i)
      for (int j = 1; j <= std::min<int>(counts[i], MaxPoints); ++j)
        (*x)[i][j] = static_cast<float>(ShownEfficiency(m, a.Relativized, eff[i][j], pr[i][j]));
  };

  shown(m.MeasuredEfficiency, m.MeasuredPressureRatio, m.PointsPerSpeedLine);
  d.XValues = x.get();
  d.YValues = &m.MeasuredPressureRatio;
  d.PointCount = m.PointsPerSpeedLine;
  d.LineValues = m.SpeedValues;
  d.LineLabels = m.LineLabels;
  d.FirstLine = first, d.LastLine = last;
  d.LineColor = PictureGrey;
  d.SymbolKind = m.SecondaryDataPresent ? 1 : 101;
  d.DrawCurves = false;
  Diagram(canvas, ps, m, d);

  TDiagramArgs overlay = d;
  overlay.Title1 = overlay.Title2 = overlay.Title3 = overlay.XTitle = overlay.YTitle = "";
  overlay.Overlay = true;
  if (m.SecondaryDataPresent) {
    shown(m.MeasuredEfficiency2, m.MeasuredPressureRatio2, m.PointsPerSpeedLine);
    TDiagramArgs secondary = overlay;
    secondary.YValues = &m.MeasuredPressureRatio2;
    secondary.SymbolKind = static_cast<std::uint16_t>(d.SymbolKind + 1);
    secondary.SymbolFillColor = PictureWhite;
    Diagram(canvas, ps, m, secondary);
  }

  // Both streams' grid curves are shown where the primary pressure ratio counts.
  auto gridCurves = [&](const TMapMatrix& eff, const TMapMatrix& pr, std::uint16_t labelMode) {
    shown(eff, m.GridPressureRatio, m.GridPointsPerLine);
    TDiagramArgs grid = overlay;
    grid.YValues = &pr;
    grid.PointCount = m.GridPointsPerLine;
    grid.SymbolKind = 0;
    grid.DrawCurves = true;
    grid.LabelMode = labelMode;
    Diagram(canvas, ps, m, grid);
  };
  auto peakLine = [&](const TMapMatrix& eff, const TMapMatrix& pr) {
    DrawPeakLine(canvas, ps, m, a.Relativized, eff, pr, first, last,
                 [&](int i, int j) { return TRealPoint{eff[i][j], pr[i][j]}; });
  };
  gridCurves(m.GridEfficiency, m.GridPressureRatio, a.LabelMode);
  peakLine(m.GridEfficiency, m.GridPressureRatio);
  if (m.SecondaryDataPresent) {
    gridCurves(m.GridEfficiency2, m.GridPressureRatio2, LabelsNone);
    peakLine(m.GridEfficiency2, m.GridPressureRatio2);
  }

  if (ShowsReferenceMarker(m)) DrawReferenceMarker(canvas, ps, m, m.RefEfficiency, m.RefPressureRatio);
}

}  // namespace cambrel
