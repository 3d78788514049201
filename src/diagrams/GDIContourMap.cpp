/*
 * Draws a compressor map in layers: the speed lines cut at the surge line in their diagram, then
 * the surge line, then one contour family. SetGDIContourMapGrid fills the grid part of the
 * argument record from the model; the rectangle, ranges and titles are left to the caller.
 * GDIContourMap turns flows into Mach numbers where the plot asks for it, hands the cut lines to
 * GDIDiagram and the uncut grid to the contour functions, and returns the contour levels.
 */
#include "diagrams/GDIContourMap.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "diagrams/ContourFamilies.h"
#include "diagrams/GDIContourLines.h"
#include "diagrams/SurgeCut.h"
#include "drawing/core/GDIDiagram.h"
#include "drawing/core/GDITransforms.h"
#include "drawing/core/LineValueText.h"
#include "model/NumberFormat.h"
#include "model/Rounding.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

// MachX is the grid's x in the quantity drawn, so it holds plain flows when the plot is not over
// Mach numbers. PX and PY receive the lines after the cut.
struct GDIMapWork {
  TMapMatrix MachX{}, PX{}, PY{};
  SurgeCurve Surge;
  SurgeCutLines Cut;
};

// GDIMarkerMode as it was, also on an early return or an exception.
class MarkerModeKept {
 public:
  explicit MarkerModeKept(GDIState& s) : state_(s), mode_(s.GDIMarkerMode) { s.GDIMarkerMode = 0; }
  ~MarkerModeKept() { state_.GDIMarkerMode = mode_; }
  MarkerModeKept(const MarkerModeKept&) = delete;
  MarkerModeKept& operator=(const MarkerModeKept&) = delete;

 private:
  GDIState& state_;
  std::int32_t mode_;
};

}  // namespace

// S, X and Y point into the model, which must outlive the record's use. The surge line takes one
// point per speed line, and a kind other than 1 selects the specific work.
void SetGDIContourMapGrid(GDIContourMapArgs& a, const MapModel& m, std::uint8_t contourKind) {
  a.NumLines = m.NumSpeedLines;
  a.NumPoints = m.NumBetaLines;
  a.SurgePointCount = m.NumSpeedLines;
  a.PointCount = m.GridPointsPerLine;
  a.Speed = m.SpeedValues;
  a.SurgeFlow = m.SurgeFlow;
  a.SurgePressureRatio = m.SurgePressureRatio;
  a.S = contourKind == 1 ? &m.GridEfficiency : &m.GridSpecificWork;
  a.X = &m.GridMassFlow;
  a.Y = &m.GridPressureRatio;
}

TextArray ContourMapLineLabels(const Parameter_Values& speed, int numLines, char decimalSeparator) {
  TextArray labels;
  numLines = std::clamp(numLines, 0, 60);
  // Speeds start at index 1, so the copy skips element 0 and holds exactly the lines that are
  // labelled.
  const std::vector<double> lines(speed.begin() + 1, speed.begin() + 1 + numLines);
  for (int k = 1; k <= numLines; ++k) labels[k] = LineValueText(speed[k], lines, 3, decimalSeparator);
  // Windows-1252: "N«/ÖQ»=", the part in brackets set in the Symbol font.
  if (numLines > 0) labels[numLines] = "N\xAB/\xD6Q\xBB=" + labels[numLines];
  return labels;
}

ContourLevelList GDIContourMap(GDIGraphics& g, const MapModel& m, GDIContourMapArgs& a) {
  const MarkerModeKept markerMode(g.State);
  TPlotState& ps = g.Plot;
  const bool overMach = ps.PlotOverMachNumber;
  const bool usable = a.X && a.Y && a.S && a.NumLines >= 1;
  const int lines = std::min<int>(a.NumLines, 60);
  auto w = std::make_unique<GDIMapWork>();
  auto toX = [&](double flow) { return overMach ? MachFromCorrectedFlow(m, flow) : flow; };

  Parameter_Values surgeX{};
  const int surgeCount = std::min<int>(a.SurgePointCount, 60);
  for (int k = 1; k <= surgeCount; ++k) surgeX[k] = static_cast<float>(toX(a.SurgeFlow[k]));
  SetSurgeCurve(w->Surge, surgeX, a.SurgePressureRatio, surgeCount);

  GDIDiagramArgs d;
  if (usable) {
    for (int i = 1; i <= lines; ++i) {
      for (int j = 1; j <= std::min<int>(a.PointCount[i], 60); ++j)
        w->MachX[i][j] = static_cast<float>(toX((*a.X)[i][j]));
      // Rounds the speed to three decimals: 0.98765 becomes 987.65, then 988, then 0.988. The
      // label texts are made from the unrounded speeds.
      d.LineValues[i] = static_cast<float>(Round(1000.0 * a.Speed[i]) / 1000.0);
    }
    SurgeCutRules rules;
    rules.KeepFirst = rules.ExtendBoth = true;
    CutSpeedLinesAtSurge(w->Surge, rules, lines, a.PointCount, w->MachX, *a.Y, w->PX, w->PY, w->Cut);
    d.LineLabels = ContourMapLineLabels(a.Speed, lines, ps.DecimalSeparator);
    d.LabelsAreValues = true;
  }
  d.XValues = &w->PX;
  d.YValues = &w->PY;
  d.PointCount = w->Cut.Count;
  d.FirstLine = usable ? static_cast<std::uint8_t>(w->Cut.FirstLine) : 0;
  d.LastLine = usable ? static_cast<std::uint8_t>(w->Cut.LastLine) : 0;
  d.YRangeFromAllLines = false;
  d.GroupCount = 1;
  d.XMin = a.XMin, d.XMax = a.XMax, d.YMin = a.YMin, d.YMax = a.YMax;
  d.Title1 = a.Title1;
  d.Title2 = a.Title2;
  d.XTitle = a.XTitle;
  d.YTitle = a.YTitle;
  d.Left = a.Left, d.Top = a.Top, d.Right = a.Right, d.Bottom = a.Bottom;
  d.LineColor = 0;
  d.SymbolKind = 0;
  d.LabelMode = 1;
  d.GridMode = a.GridMode;
  d.DrawMode = 0;
  d.StraightLines = true;
  d.DrawCurves = true;
  GDIDiagram(g, d);
  // Copied back ahead of the return below, so the caller gets the ranges even when there was no
  // usable grid.
  a.XMin = d.XMin, a.XMax = d.XMax, a.YMin = d.YMin, a.YMax = d.YMax;
  if (!usable || !g.Graphics) return {};

  GDIThickLine(g, 0x0000FF, w->Surge.Count, w->Surge.X, w->Surge.Y);

  ContourArgs c;
  c.S = a.S;
  c.X = &w->MachX;
  c.Y = a.Y;
  c.PointCount = a.PointCount;
  c.NumLines = static_cast<std::uint8_t>(lines);
  c.NumPoints = a.NumPoints;
  c.Speed = &a.Speed;
  c.CurveX = &w->Surge.X;
  c.CurveY = &w->Surge.Y;
  c.CurvePointCount = static_cast<std::uint8_t>(w->Surge.Count);
  c.Relativized = a.Relativized;
  // Kinds 2 and 3 keep MachX, already in the picture's x quantity. With a kind outside 1 to 3 the
  // map and surge line stand without contours and the level list is empty.
  switch (ps.ContourKind) {
    case 1:
      // The efficiency family converts the flows to Mach numbers itself.
      c.X = a.X;
      return GDIDrawEfficiencyContours(g, m, c);
    case 2: return GDIDrawWorkCoefficientContours(g, m, c);
    case 3: return GDIDrawExitFlowContours(g, m, c);
    default: return {};
  }
}

// A count of 0 or 1 draws no line. The pen ends solid, but its colour and width stay as set here.
void GDIThickLine(GDIGraphics& g, TColor colour, int count, const Parameter_Values& x, const Parameter_Values& y) {
  if (!g.Graphics) return;
  DrawingSurface& s = *g.Graphics;
  const TPlotState& ps = g.Plot;
  s.SetPenColor(colour);
  s.SetPenStyle(PenStyle::Dash);
  s.SetPenWidthF(2.0 * ps.LineWidth * g.State.LineWidthUnit);
  count = std::min(count, 60);
  for (int k = 1; k < count; ++k) {
    const double x1 = ps.Xorigin + GDIToPixelX(ps, x[k]), y1 = ps.Yorigin - GDIToPixelY(ps, y[k]);
    const double x2 = ps.Xorigin + GDIToPixelX(ps, x[k + 1]), y2 = ps.Yorigin - GDIToPixelY(ps, y[k + 1]);
    // The sum is not finite as soon as one coordinate is not, so one test covers all four. With a
    // NaN at point 2 of 4, segments 1-2 and 2-3 are left out and 3-4 is drawn.
    if (std::isfinite(x1 + y1 + x2 + y2)) s.LineF(x1, y1, x2, y2);
  }
  s.SetPenStyle(PenStyle::Solid);
}

}  // namespace cambrel
