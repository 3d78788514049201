/*
 * Plots one value per speed line as a single curve over speed. The lines that have a value are
 * packed into row 1 of two matrices, which are drawn as they stand, then with the marked value
 * shifted, then refilled for an optional second curve. The first diagram call sets the frame and
 * the later ones overlay it; stems and arrow follow with the resulting scale. The argument struct
 * works both ways: ranges and data line numbers are written back into it.
 */
#include "diagrams/PeakOverSpeed.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "drawing/core/Diagram.h"
#include "drawing/core/Lines.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"

namespace cambrel {

namespace {

// Bounds the line count to 0..MaxLines so that the loops below stay within the per-line arrays.
int Lines(const MapModel& m) { return std::clamp<int>(m.NumSpeedLines, 0, MaxLines); }

double Shown(const PeakOverSpeedArgs& a, int s, bool shifted) {
  return a.Values.Value[s] + (shifted && s == a.MarkedLine ? a.Shift : 0.0);
}

void AutomaticRanges(const MapModel& m, PeakOverSpeedArgs& a) {
  const int ns = Lines(m);
  // Start values turned the wrong way round, so lo stays above hi when no line has a value.
  double lo = 1e30, hi = -1e30;
  for (int s = 1; s <= ns; ++s) {
    if (!a.Values.Has[s]) continue;
    for (bool shifted : {false, true}) {
      lo = std::min(lo, Shown(a, s, shifted));
      hi = std::max(hi, Shown(a, s, shifted));
    }
    if (a.Second && a.Second->Has[s]) {
      lo = std::min<double>(lo, a.Second->Value[s]);
      hi = std::max<double>(hi, a.Second->Value[s]);
    }
  }
  if (lo > hi) return;  // no value: the diagram scales its empty frame
  const double first = m.SpeedValues[1], last = m.SpeedValues[ns];
  // Leaves one speed step free at either side: speeds 0.5, 0.6 up to 1.0 give 0.4 to 1.1, and a
  // single speed of 0.8 gives 0.72 to 0.88.
  const double step = ns > 1 ? double(m.SpeedValues[2]) - first : 0.1 * std::abs(first);
  a.XMin = first - step, a.XMax = last + step;
  a.YMin = lo, a.YMax = hi;
}

}  // namespace

LineValues GridPeakEfficiencies(const MapModel& m) {
  LineValues peaks;
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  for (int s = 1; s <= Lines(m); ++s) {
    double peak = -1e30;
    for (int j = 1; j <= nb; ++j) {
      const double eff = m.GridEfficiency[s][j];
      // A node that is not a number fails these comparisons and is passed over as well.
      // Efficiencies 0.82, 0.87 and 1.0 at pressure ratios above 1 give a peak of 0.87.
      if (eff < 1 && m.GridPressureRatio[s][j] > 1) peak = std::max(peak, eff);
    }
    // A peak still at its start value means that no node qualified; the stored value is then 0 and
    // Has tells it from a real one.
    peaks.Has[s] = peak > -1e30;
    peaks.Value[s] = peaks.Has[s] ? static_cast<float>(peak) : 0.0f;
  }
  return peaks;
}

void PeakOverSpeedDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                          PeakOverSpeedArgs& a) {
  // One range value other than 0 is enough to keep all four as given. As the ranges are written
  // back, a caller reusing the struct must set them to 0 again to get automatic ones.
  if (a.XMin == 0 && a.XMax == 0 && a.YMin == 0 && a.YMax == 0) AutomaticRanges(m, a);
  // The diagram arguments hold plain pointers to these matrices, so both must live until the last
  // Diagram call.
  auto x = std::make_unique<TMapMatrix>(), y = std::make_unique<TMapMatrix>();
  int n = 0;
  for (int s = 1; s <= Lines(m); ++s) {
    if (!a.Values.Has[s]) continue;
    ++n;
    (*x)[1][n] = m.SpeedValues[s];
    (*y)[1][n] = static_cast<float>(Shown(a, s, false));
  }
  DiagramArgs d;
  d.LogFont = a.LogFont;
  d.XValues = x.get();
  d.YValues = y.get();
  d.PointCount[1] = static_cast<std::uint8_t>(n);
  d.FirstLine = d.LastLine = n > 0 ? 1 : 0;
  d.XMin = a.XMin, d.XMax = a.XMax, d.YMin = a.YMin, d.YMax = a.YMax;
  d.Left = a.Left, d.Top = a.Top, d.Right = a.Right, d.Bottom = a.Bottom;
  d.Title1 = a.Title1;
  d.XTitle = a.XTitle.value_or(texts.SpeedAxisText);
  d.YTitle = a.YTitle.value_or(texts.EfficiencyAxisText);
  d.LineColor = a.ValueColour;
  d.StraightLines = true;
  d.GridMode = a.GridMode;
  d.OnPrinter = a.OnPrinter;
  // The values and their shifted copy are one curve, the second another.
  d.LineValues[1] = 1;
  Diagram(canvas, ps, m, d);
  a.XMin = d.XMin, a.XMax = d.XMax, a.YMin = d.YMin, a.YMax = d.YMax;
  a.ValuesLine = d.DataLines[1], a.SecondLine = 0;
  // Without values the empty frame is the whole picture, and SecondLine stays 0.
  if (n == 0) return;

  // Counts the points as in the first pass to find the marked line's point, and replaces just its
  // y value. The whole curve is then drawn again in the shifted colour.
  for (int s = 1, point = 0; s <= Lines(m); ++s) {
    if (!a.Values.Has[s]) continue;
    ++point;
    if (s == a.MarkedLine) (*y)[1][point] = static_cast<float>(Shown(a, s, true));
  }
  d.Overlay = true;
  d.LineColor = a.ShiftedColour;
  Diagram(canvas, ps, m, d);
  if (a.Second) {
    int count = 0;
    for (int s = 1; s <= Lines(m); ++s) {
      if (!a.Second->Has[s]) continue;
      ++count;
      (*x)[1][count] = m.SpeedValues[s];
      (*y)[1][count] = a.Second->Value[s];
    }
    // The matrices now hold the second curve, whose count may differ from the first, so the count
    // and line range have to be set again.
    d.PointCount[1] = static_cast<std::uint8_t>(count);
    d.FirstLine = d.LastLine = count > 0 ? 1 : 0;
    d.LineColor = a.SecondColour;
    d.LineValues[1] = 2;
    Diagram(canvas, ps, m, d);
    a.SecondLine = d.DataLines[1];
  }

  const auto deviceX = [&](double v) { return ps.Xorigin + ToPixelX(ps, v); };
  const auto deviceY = [&](double v) { return ps.Yorigin - ToPixelY(ps, v); };
  if (a.Stems) {
    // The pen colour is put back after the stems so that later drawing does not inherit it.
    const TColor before = canvas.PenColor();
    PlotPenColor(canvas, ps, a.StemColour);
    for (int s = 1; s <= Lines(m); ++s) {
      if (!a.Values.Has[s]) continue;
      double x1 = deviceX(m.SpeedValues[s]), y1 = ps.Yorigin, x2 = x1, y2 = deviceY(Shown(a, s, a.StemsToShifted));
      // The sum is finite only if each term is, so one test catches a bad speed or value. Clipping
      // then shortens a stem that leaves the plot area and drops one that lies outside it.
      if (std::isfinite(x1 + y1 + y2) && ClipToPlotArea(ps, x1, y1, x2, y2)) DrawLine(canvas, ps, x1, y1, x2, y2);
    }
    PlotPenColor(canvas, ps, before);
  }
  const int marked = a.MarkedLine;
  if (marked >= 1 && marked <= Lines(m) && a.Values.Has[marked]) {
    const double ax = deviceX(m.SpeedValues[marked]), ay = deviceY(Shown(a, marked, true));
    // Device y grows downwards, so the arrow is placed 5 pixels above the shifted value.
    if (std::isfinite(ax + ay)) DrawPlotArrow(canvas, ps, RoundPosition(ax), RoundPosition(ay) - 5, 1.0);
  }
}

}  // namespace cambrel
