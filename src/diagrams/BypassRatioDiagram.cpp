#include "diagrams/BypassRatioDiagram.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "drawing/core/Diagram.h"

namespace cambrel {

namespace {

// The finite points of each line, packed from point 1.
struct PackedLines {
  TMapMatrix X{}, Y{};
  NumberofPoints Count{};
  void Add(int line, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    const int k = ++Count[line];
    X[line][k] = static_cast<float>(x);
    Y[line][k] = static_cast<float>(y);
  }
};

}  // namespace

double StreamRatio(double secondary, double primary) {
  return primary == 0 ? std::numeric_limits<double>::quiet_NaN() : secondary / primary;
}

void BypassRatioDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts&,
                        const TBypassRatioArgs& a) {
  TDiagramArgs d = PictureDiagramArgs(a);
  if (a.InitializePic) d.XMin = d.XMax = d.YMin = d.YMax = 0;
  const bool pressure = a.Variant == 1;
  d.Title1 = m.MapTitle;
  d.XTitle = "Bypass Ratio";
  d.YTitle = pressure ? "Press,sec/Press,prim" : "Work,sec/Work,prim";
  std::uint8_t first = 0, last = 0;
  if (!PictureLineRange(m, a, first, last)) {
    d.FirstLine = d.LastLine = 0;
    Diagram(canvas, ps, m, d);
    return;
  }

  const auto grid = std::make_unique<PackedLines>();
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  for (int s = first; s <= last; ++s)
    for (int j = 1; j <= nb; ++j)
      grid->Add(s, m.GridBypassRatio[s][j],
                pressure ? StreamRatio(m.GridPressureRatio2[s][j], m.GridPressureRatio[s][j])
                         : StreamRatio(m.GridSpecificWork2[s][j], m.GridSpecificWork[s][j]));
  d.XValues = &grid->X;
  d.YValues = &grid->Y;
  d.PointCount = grid->Count;
  d.LineValues = m.SpeedValues;
  d.LineLabels = m.LineLabels;
  d.FirstLine = first, d.LastLine = last;
  d.LineColor = PictureBlue;
  d.LabelMode = LabelsFirst;
  Diagram(canvas, ps, m, d);

  const auto measured = std::make_unique<PackedLines>();
  for (int s = first; s <= last; ++s)
    for (int p = 1; p <= std::min<int>(m.PointsPerSpeedLine[s], MaxPoints); ++p)
      measured->Add(s, m.MeasuredBypassRatio[s][p],
                    pressure ? StreamRatio(m.MeasuredPressureRatio2[s][p], m.MeasuredPressureRatio[s][p])
                             : StreamRatio(m.MeasuredSpecificWork2[s][p], m.MeasuredSpecificWork[s][p]));
  TDiagramArgs points = d;
  points.Title1 = points.XTitle = points.YTitle = "";
  points.XValues = &measured->X;
  points.YValues = &measured->Y;
  points.PointCount = measured->Count;
  points.SymbolKind = 101;
  points.LabelMode = LabelsNone;
  points.Overlay = true;
  points.DrawCurves = false;
  Diagram(canvas, ps, m, points);
}

}  // namespace cambrel
