/*
 * Collects the minimum-loss points of the speed lines into numbered curves, has Diagram draw a
 * contiguous run of them and, in the loss picture, points an arrow at one line. The numbering
 * keeps loss and loading in 1 to 4 and flow in 11 and 12, so a first and a last line select each
 * picture. The arrow comes after Diagram because its position is worked out from the plot state
 * used for the curves.
 */
#include "diagrams/BackboneDiagram.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "diagrams/LossCharacteristic.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"

namespace cambrel {

namespace {

constexpr TColor Magenta = 0xFF00FF;

// Raises the count before storing, so points start at index 1. A dropped point leaves no gap,
// hence the k-th point of a curve need not belong to speed line k.
void Add(BackboneCurves& c, int curve, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  const int k = ++c.Count[curve];
  c.X[curve][k] = static_cast<float>(x);
  c.Y[curve][k] = static_cast<float>(y);
}

}  // namespace

void ComputeBackboneCurves(const MapModel& m, BackboneCurves& c) {
  c = BackboneCurves{};
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  for (int s = 1; s <= ns; ++s) {
    const double n = m.SpeedValues[s];
    const MinLossValues p = MinLossPoint(m, s);
    // A line without a primary point still goes on to the secondary stream below, so the two
    // streams' curves can differ in length.
    if (p.Found) {
      Add(c, 1, n, p.MinLoss);
      Add(c, 2, n, p.WorkCoeff);
      Add(c, 11, n, p.FlowCoeff);
    }
    if (!m.SecondaryDataPresent) continue;
    const MinLossValues q = SecondaryMinLossPoint(m, s);
    if (!q.Found) continue;
    Add(c, 3, n, q.MinLoss);
    Add(c, 4, n, q.WorkCoeff);
    Add(c, 12, n, q.FlowCoeff);
  }
}

void BackboneDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts&,
                     const BackboneArgs& a, RangeRefs ranges) {
  // The arguments point into these matrices, so they must stay alive until Diagram returns.
  const auto curves = std::make_unique<BackboneCurves>();
  ComputeBackboneCurves(m, *curves);
  const bool secondary = m.SecondaryDataPresent;

  DiagramArgs d;
  d.LogFont = a.LogFont;
  d.Left = a.Left, d.Top = a.Top, d.Right = a.Right, d.Bottom = a.Bottom;
  d.XValues = &curves->X;
  d.YValues = &curves->Y;
  d.PointCount = curves->Count;
  d.LineValues = m.SpeedValues;
  d.LineLabels[1] = "  Min Loss: (H-His)/N\xB2";
  d.LineLabels[2] = "  H/N\xB2 @ Min Loss";
  d.LineLabels[3] = "  Sec Min Loss: (H-His)/N\xB2";
  d.LineLabels[4] = "  Sec H/N\xB2 @ Min Loss";
  // Without a name of its own the curve would be labelled with an unrelated
  // speed value.
  d.LineLabels[11] = secondary ? "  Primary Stream" : " ";
  d.LineLabels[12] = "  Secondary Stream";
  const bool lossAndLoading = a.Variant == 1;
  if (lossAndLoading) {
    // Without secondary data curves 3 and 4 have no points, so the run ends at 2.
    d.FirstLine = 1, d.LastLine = secondary ? 4 : 2;
    d.Title1 = "Backbone: Min Loss & Loading";
    d.YTitle = "Min Loss & Loading@Min Loss";
  } else {
    d.FirstLine = 11, d.LastLine = secondary ? 12 : 11;
    d.Title1 = "Backbone: Flow";
    d.YTitle = "#$F#@Min Loss";
  }
  d.XTitle = "Speed";
  d.XMin = ranges.XMin, d.XMax = ranges.XMax, d.YMin = ranges.YMin, d.YMax = ranges.YMax;
  d.LineColor = Magenta;
  d.SymbolKind = a.SymbolKind;
  d.LabelMode = LabelsLast;
  d.GridMode = a.GridMode;
  d.OnPrinter = a.OnPrinter;
  d.StraightLines = a.StraightLines;
  Diagram(canvas, ps, m, d);
  // Diagram takes the ranges through d, so the caller's references are updated from there.
  ranges.XMin = d.XMin, ranges.XMax = d.XMax, ranges.YMin = d.YMin, ranges.YMax = d.YMax;

  if (!lossAndLoading || a.MarkedLine < 1 || a.MarkedLine > m.NumSpeedLines) return;
  const MinLossValues p = MinLossPoint(m, a.MarkedLine);
  if (!p.Found) return;
  const double x = ps.Xorigin + ToPixelX(ps, m.SpeedValues[a.MarkedLine]);
  // Pixel y grows downwards: with the origin at 400 and a height of 150 the point lies at 250 and
  // the arrow is placed at 245, just above the work coefficient curve.
  const double y = ps.Yorigin - ToPixelY(ps, p.WorkCoeff) - 5;
  if (std::isfinite(x) && std::isfinite(y)) DrawPlotArrow(canvas, ps, RoundPosition(x), RoundPosition(y), 1);
}

}  // namespace cambrel
