/*
 * Draws the ratio of secondary to primary values over the bypass ratio in two passes: grid curves
 * first, then the measured points as symbols on top. One lambda supplies the points of both
 * passes, so they follow the same choice of pressure or work and the same rule for leaving points
 * out. The second pass copies its arguments after the first Diagram call, which makes both use the
 * same ranges.
 */
#include "diagrams/BypassRatioDiagram.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "diagrams/PictureLines.h"
#include "drawing/core/Diagram.h"

namespace cambrel {

namespace {

// DiagramArgs keeps pointers to X and Y, so an object of this type must outlive the Diagram call
// that draws it.
struct PictureLines {
  TMapMatrix X{}, Y{};
  NumberofPoints Count{};
};

}  // namespace

double StreamRatio(double secondary, double primary) {
  // A secondary value of 1.8 over a primary one of 1.5 gives 1.2. The NaN for a zero primary value
  // is what the finite test in the point lambda catches.
  return primary == 0 ? std::numeric_limits<double>::quiet_NaN() : secondary / primary;
}

void BypassRatioDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts&,
                        const BypassRatioArgs& a) {
  DiagramArgs d = PictureDiagramArgs(a, a.Ranges);
  // Four zeros request automatic ranges in place of the ones passed in.
  if (a.InitializePic) d.XMin = d.XMax = d.YMin = d.YMax = 0;
  const bool pressure = a.Variant == 1;
  d.Title1 = m.MapTitle;
  d.XTitle = "Bypass Ratio";
  d.YTitle = pressure ? "Press,sec/Press,prim" : "Work,sec/Work,prim";
  std::uint8_t first = 0, last = 0;
  if (!PictureLineRange(m, a, first, last)) {
    // With no line to show, the titles and the frame are still drawn.
    d.FirstLine = d.LastLine = 0;
    Diagram(canvas, ps, m, d);
    return;
  }

  // A point whose primary value is 0 has no ratio and is left out.
  auto ratio = [pressure](const TMapMatrix& bypass, const TMapMatrix& pr, const TMapMatrix& pr2,
                          const TMapMatrix& work, const TMapMatrix& work2, int s) {
    // The returned lambda is used after this one has ended, so it captures these local pointers
    // and s by value; the matrices themselves belong to the map.
    const TMapMatrix* numerator = pressure ? &pr2 : &work2;
    const TMapMatrix* denominator = pressure ? &pr : &work;
    const TMapMatrix* x = &bypass;
    return [numerator, denominator, x, s](int k, double& px, double& py) {
      px = (*x)[s][k];
      py = StreamRatio((*numerator)[s][k], (*denominator)[s][k]);
      return std::isfinite(px) && std::isfinite(py);
    };
  };
  const auto grid = std::make_unique<PictureLines>();
  for (int s = first; s <= last; ++s)
    FillPictureLine(grid->X, grid->Y, grid->Count, s, m.NumBetaLines,
                    ratio(m.GridBypassRatio, m.GridPressureRatio, m.GridPressureRatio2, m.GridSpecificWork,
                          m.GridSpecificWork2, s));
  d.XValues = &grid->X;
  d.YValues = &grid->Y;
  d.PointCount = grid->Count;
  d.LineValues = m.SpeedValues;
  d.LineLabels = m.LineLabels;
  d.FirstLine = first, d.LastLine = last;
  d.LineColor = PictureBlue;
  d.LabelMode = LabelsFirst;
  Diagram(canvas, ps, m, d);

  const auto measured = std::make_unique<PictureLines>();
  for (int s = first; s <= last; ++s)
    FillPictureLine(measured->X, measured->Y, measured->Count, s, m.PointsPerSpeedLine[s],
                    ratio(m.MeasuredBypassRatio, m.MeasuredPressureRatio, m.MeasuredPressureRatio2,
                          m.MeasuredSpecificWork, m.MeasuredSpecificWork2, s));
  // Copied after the first call so that the points land on the scale of the grid curves. The
  // titles are emptied because they are already on the picture.
  DiagramArgs points = d;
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
