/*
 * Computes corrected flow at the compressor exit and draws it over the inlet flow or the pressure
 * ratio. The two public diagrams differ only in the titles and the point formula they hand to
 * ExitFlowDiagram, which applies that formula to grid points, measured points, the surge line and
 * the reference point alike. One pair of matrices is filled for the grid, drawn, and then filled
 * again for the measured points, so the order of those steps matters.
 */
#include "diagrams/ExitFlowDiagrams.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "diagrams/RedCurve.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/Lines.h"

namespace cambrel {

namespace {

// Both conditions are needed: a bypass ratio without secondary data leaves the flow undivided.
bool SplitStreams(const MapModel& m) { return m.SecondaryDataPresent && m.BypassRatioGiven; }

// The stream actually shown: the secondary one only where there is one.
std::uint16_t StreamShown(const MapModel& m, std::uint16_t map) {
  // Any request other than 2 also ends up as the primary stream.
  return map == 2 && m.SecondaryDataPresent ? 2 : 1;
}

// The values are listed in the field order of ExitFlowPointData; reordering that struct would
// silently mix up the quantities here, in MeasuredPoint and in the surge and reference points.
ExitFlowPointData GridPoint(const MapModel& m, int i, int j) {
  return {m.GridMassFlow[i][j],      m.GridPressureRatio[i][j],  m.GridSpecificWork[i][j],
          m.GridPressureRatio2[i][j], m.GridSpecificWork2[i][j], m.GridBypassRatio[i][j]};
}

ExitFlowPointData MeasuredPoint(const MapModel& m, int i, int j) {
  return {m.MeasuredMassFlow[i][j],      m.MeasuredPressureRatio[i][j],  m.MeasuredSpecificWork[i][j],
          m.MeasuredPressureRatio2[i][j], m.MeasuredSpecificWork2[i][j], m.MeasuredBypassRatio[i][j]};
}

using PointFormula = TRealPoint (*)(const MapModel&, std::uint16_t, const ExitFlowPointData&);

// Both pictures: grid curves, measured points, surge line, reference marker.
void ExitFlowDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const ExitFlowTitles& titles,
                     const ExitFlowArgs& a, PointFormula point) {
  const std::uint16_t map = StreamShown(m, a.Map);
  DiagramArgs d = PictureDiagramArgs(a, a.Ranges);
  d.Title1 = m.MapTitle;
  d.Title2 = !m.SecondaryDataPresent ? " " : map == 1 ? "Primary Map" : "Secondary Map";
  d.XTitle = titles.X;
  d.YTitle = titles.Y;
  std::uint8_t first = 0, last = 0;
  if (!PictureLinesOrFrame(canvas, ps, m, a, d, first, last)) return;

  const auto x = std::make_unique<TMapMatrix>();
  const auto y = std::make_unique<TMapMatrix>();
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  // Converts one line with the picture's formula; pointOf selects whether the grid or the measured
  // data are read.
  auto fill = [&](auto pointOf, int count, int i) {
    for (int j = 1; j <= count; ++j) {
      const TRealPoint p = point(m, map, pointOf(m, i, j));
      (*x)[i][j] = static_cast<float>(p.x);
      (*y)[i][j] = static_cast<float>(p.y);
    }
  };

  for (int i = 1; i <= ns; ++i) fill(GridPoint, nb, i);
  d.XValues = x.get();
  d.YValues = y.get();
  d.PointCount = m.GridPointsPerLine;
  d.LineValues = m.SpeedValues;
  d.LineLabels = m.LineLabels;
  d.FirstLine = first, d.LastLine = last;
  d.LineColor = PictureGrey;
  d.LabelMode = a.LabelMode;
  Diagram(canvas, ps, m, d);

  // Reuses the matrices of the grid curves, which are already drawn. The copy of d below keeps the
  // same pointers and so sees the measured points.
  for (int i = 1; i <= ns; ++i) fill(MeasuredPoint, std::min<int>(m.PointsPerSpeedLine[i], MaxPoints), i);
  DiagramArgs measured = d;
  measured.Title1 = measured.Title2 = measured.XTitle = measured.YTitle = "";
  measured.PointCount = m.PointsPerSpeedLine;
  measured.LineColor = PictureBlue;
  measured.SymbolKind = 101;
  measured.LabelMode = LabelsNone;
  measured.Overlay = true;
  measured.DrawCurves = false;
  Diagram(canvas, ps, m, measured);

  // With the flow split into streams the surge line belongs to neither.
  if (!m.BypassRatioGiven) {
    Parameter_Values sx{}, sy{};
    // The bypass ratio passed as 0 is never used, since this block runs only when none is given
    // and the share is then 1.
    for (int i = 1; i <= ns; ++i) {
      const TRealPoint p = point(m, map, {m.SurgeFlow[i], m.SurgePressureRatio[i], m.SurgeWork[i],
                                          m.SurgePressureRatio2[i], m.SurgeWork2[i], 0});
      sx[i] = static_cast<float>(p.x);
      sy[i] = static_cast<float>(p.y);
    }
    DrawRedCurve(canvas, ps, first, last, sx, sy);
    PlotPenColor(canvas, ps, 0);
  }

  // Without secondary data the point of the whole compressor is the
  // reference point's.
  if (m.ShowReferencePoint && !m.RelativizedOutput && !m.SecondaryDataPresent) {
    // Stream 1 with zeros for the second stream is enough, because this case has no secondary
    // data.
    const TRealPoint p = point(m, 1, {m.RefMassFlow, m.RefPressureRatio, m.RefWork, 0, 0, 0});
    DrawReferenceMarker(canvas, ps, m, p.x, p.y);
  }
}

}  // namespace

// Work equal to 0.44 times GasCp gives sqrt(1.44) = 1.2. The absolute value keeps the root real
// for work below -GasCp.
double TemperatureRatioRoot(const MapModel& m, double work) { return std::sqrt(std::fabs(work / m.GasCp + 1)); }

// The inlet flow is multiplied by the temperature ratio root and the stream's share, then divided
// by its pressure ratio. With a bypass ratio of 4 the shares are 0.8 secondary and 0.2 primary. A
// flow of 100, a root of 1.2 and a pressure ratio of 2 then give a primary exit flow of 12.
double ExitFlowOfPoint(const MapModel& m, std::uint16_t map, const ExitFlowPointData& p) {
  const bool split = SplitStreams(m);
  if (StreamShown(m, map) == 2) {
    const double share = split ? p.BypassRatio / (1 + p.BypassRatio) : 1.0;
    return TemperatureRatioRoot(m, p.Work2) * p.Flow * share / p.PressureRatio2;
  }
  const double share = split ? 1 / (1 + p.BypassRatio) : 1.0;
  return TemperatureRatioRoot(m, p.Work) * p.Flow * share / p.PressureRatio;
}

TRealPoint ExitFlowOverFlowPoint(const MapModel& m, std::uint16_t map, const ExitFlowPointData& p) {
  const double y = ExitFlowOfPoint(m, map, p);
  // Asking for stream 1 gives the primary exit flow of the same point as x, so this picture sets
  // the two streams against each other.
  if (StreamShown(m, map) == 2 && SplitStreams(m)) return {ExitFlowOfPoint(m, 1, p), y};
  return {p.Flow, y};
}

TRealPoint ExitFlowOverPressureRatioPoint(const MapModel& m, std::uint16_t map, const ExitFlowPointData& p) {
  return {StreamShown(m, map) == 2 ? p.PressureRatio2 : p.PressureRatio, ExitFlowOfPoint(m, map, p)};
}

// The cases must match those of ExitFlowOverFlowPoint, or the titles would name other quantities
// than the axes show.
ExitFlowTitles ExitFlowOverFlowTitles(const MapModel& m, std::uint16_t map, const TAxisTexts& t) {
  if (!m.SecondaryDataPresent) return {t.FlowAxisText, t.ExitFlowAxisText};
  if (StreamShown(m, map) == 2 && m.BypassRatioGiven) return {"Prim " + t.ExitFlowAxisText, "Sec " + t.ExitFlowAxisText};
  return {"Total " + t.FlowAxisText, (map == 1 && m.BypassRatioGiven ? "Prim " : "Total ") + t.ExitFlowAxisText};
}

ExitFlowTitles ExitFlowOverPressureRatioTitles(const MapModel& m, std::uint16_t map, const TAxisTexts& t) {
  if (!m.SecondaryDataPresent) return {t.PressureRatioAxisText, t.ExitFlowAxisText};
  const bool secondary = StreamShown(m, map) == 2;
  const std::string x = (secondary ? "Sec " : "Prim ") + t.PressureRatioAxisText;
  // Without a bypass ratio the whole flow is used for either stream, so only the pressure ratio is
  // named after its stream.
  if (!m.BypassRatioGiven) return {x, "Total " + t.ExitFlowAxisText};
  return {x, (secondary ? "Sec " : "Prim ") + t.ExitFlowAxisText};
}

void ExitFlowOverFlowDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                             const ExitFlowArgs& a) {
  ExitFlowDiagram(canvas, ps, m, ExitFlowOverFlowTitles(m, a.Map, texts), a, ExitFlowOverFlowPoint);
}

void ExitFlowOverPressureRatioDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                      const TAxisTexts& texts, const ExitFlowArgs& a) {
  ExitFlowDiagram(canvas, ps, m, ExitFlowOverPressureRatioTitles(m, a.Map, texts), a,
                  ExitFlowOverPressureRatioPoint);
}

}  // namespace cambrel
