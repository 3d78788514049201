/*
 * Draws one speed line of a map in a chosen view, with its measured points, its grid line, its
 * beta marks and, when zoomed out, its neighbour lines, and works out the axis ranges such a
 * picture can be asked for. The plot state carries the scale through a drawing: the first diagram
 * call sets up the frame and writes the ranges it used back into it, and whatever is drawn later
 * turns world values into pixels from there. So nothing placed by world coordinates may come
 * before that first call. Range finding and drawing share the same masking of missing works, so
 * that a point left out of one is left out of the other. The drawing returns the pixel positions
 * of the line's grid points.
 */
#include "shaping/core/EfficiencyLinePicture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "diagrams/MapPictureCatalogue.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/DiagramRanges.h"
#include "drawing/core/Legend.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PictureLabels.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/RubberBand.h"
#include "drawing/core/Symbols.h"
#include "model/NeighbourLines.h"
#include "model/NumberFormat.h"
#include "model/Thermodynamics.h"
#include "shaping/core/EfficiencyViews.h"

namespace cambrel {

namespace {

// The values hold blue in the high byte and red in the low one, so 0xFF0000 is blue and 0x0000FF
// is red.
constexpr TColor Black = 0x000000, Blue = 0xFF0000, Red = 0x0000FF, Grey = 0x808080, Silver = 0xC0C0C0,
                 Yellow = 0x00FFFF, White = 0xFFFFFF;

std::string ValueText(const MapModel& m, double v) { return FormatGeneral(v, 5, m.DecimalSeparator); }

double DeviceX(const TPlotState& ps, double x) { return ps.Xorigin + ToPixelX(ps, x); }
// Device y grows downwards, hence the subtraction: with Yorigin at 400, a value 150 pixels up the
// axis lands at 250.
double DeviceY(const TPlotState& ps, double y) { return ps.Yorigin - ToPixelY(ps, y); }

bool WorkView(int plotType) { return ViewOf(plotType).Shows == ViewQuantity::SpecificWork; }
bool ShowsEfficiency(int plotType) { return ViewOf(plotType).Shows == ViewQuantity::Efficiency; }

// The measured y values as the view shows them: in the work views a point
// whose efficiency is missing gets the missing mark as its work, so that it
// is neither drawn nor ranged. The model keeps its values.
class ShownMeasuredY {
 public:
  // Outside the work views this only points at the model's matrix, so the model must outlive it.
  // Diagram arguments keep the address of what operator* gives, so the object itself must also
  // live until the last diagram using it is drawn.
  ShownMeasuredY(const MapModel& m, int plotType, const TMapMatrix& (*matrix)(const MapModel&, int),
                 const TMapMatrix& efficiency)
      : values_(&matrix(m, plotType)) {
    if (!WorkView(plotType)) return;
    copy_ = std::make_unique<TMapMatrix>(*values_);
    // The missing mark is judged on the efficiency matrix passed in, which has to belong to the
    // same data set as the y values: primary with primary, secondary with secondary.
    for (int s = 1; s <= std::min<int>(m.NumSpeedLines, MaxLines); ++s)
      for (int k = 1; k <= std::min<int>(m.PointsPerSpeedLine[s], MaxPoints); ++k)
        if (IsMissingEfficiency(efficiency[s][k])) (*copy_)[s][k] = MissingEfficiency;
    values_ = copy_.get();
  }
  const TMapMatrix& operator*() const { return *values_; }

 private:
  std::unique_ptr<TMapMatrix> copy_;
  const TMapMatrix* values_;
};

// The efficiency range of lines first..last: measured points and secondary
// points above pressure ratio 1 that have an efficiency, and grid points
// above pressure ratio 1. False when none counts.
bool EfficiencyRange(const MapModel& m, int first, int last, double& lo, double& hi) {
  // These starting values stay in place when nothing counts, so lo and hi mean something only
  // after a true return.
  lo = 1e30, hi = 0;
  bool found = false;
  const auto take = [&](double eff) {
    lo = std::min(lo, eff), hi = std::max(hi, eff);
    found = true;
  };
  for (int s = first; s <= last; ++s) {
    for (int k = 1; k <= std::min<int>(m.PointsPerSpeedLine[s], MaxPoints); ++k) {
      if (m.MeasuredPressureRatio[s][k] > 1 && !IsMissingEfficiency(m.MeasuredEfficiency[s][k]))
        take(m.MeasuredEfficiency[s][k]);
      if (m.SecondaryDataPresent && m.MeasuredPressureRatio2[s][k] > 1 &&
          !IsMissingEfficiency(m.MeasuredEfficiency2[s][k]))
        take(m.MeasuredEfficiency2[s][k]);
    }
    // Grid points are tested on pressure ratio alone; unlike the measured ones they get no check
    // for a missing efficiency.
    for (int j = 1; j <= std::min<int>(m.GridPointsPerLine[s], MaxPoints); ++j)
      if (m.GridPressureRatio[s][j] > 1) take(m.GridEfficiency[s][j]);
  }
  return found;
}

// The work range of the work views, lines first..last (at zoom < 1 the line
// twice): the measured works of the whole map scaled by the lines' speeds,
// or the grid works of the lines where both have grid points.
void WorkRange(const MapModel& m, int first, int last, double& yMin, double& yMax) {
  // At least 1, because line ns is read below even when the map has no lines.
  const int ns = std::clamp<int>(m.NumSpeedLines, 1, MaxLines);
  double lo = 1e20, hi = -1e20;
  for (int s = 1; s <= ns; ++s)
    for (int k = 1; k <= std::min<int>(m.PointsPerSpeedLine[s], MaxPoints); ++k) {
      const double h = m.MeasuredSpecificWork[s][k];
      if (IsMissingEfficiency(h) || IsMissingEfficiency(m.MeasuredEfficiency[s][k])) continue;
      lo = std::min(lo, h), hi = std::max(hi, h);
    }
  // Only the two ends of the top line's grid are looked at: its last point can raise hi, its first
  // can lower lo.
  const int top = m.GridPointsPerLine[ns];
  if (top > 0) {
    hi = std::max<double>(hi, m.GridSpecificWork[ns][std::min(top, MaxPoints)]);
    lo = std::min<double>(lo, m.GridSpecificWork[ns][1]);
  }
  // A margin of a fifth outwards for positive works: 100..200 becomes 80..240.
  lo *= 0.8, hi *= 1.2;
  const double nTop = m.SpeedValues[ns];
  // Work is taken to go with the square of speed. A line at half the top speed gets 0.25, so an
  // upper limit of 240 for the map becomes 60 for that line. A top speed of zero gives 1 instead
  // of a division by zero.
  const auto scale = [&](int s) {
    const double r = nTop != 0 ? m.SpeedValues[s] / nTop : 1.0;
    return r * r;
  };
  yMin = scale(first) * lo, yMax = scale(last) * hi;
  // Grid points on both end lines give the limits directly and replace the scaled estimate; with
  // grid points on just one of them the estimate stands.
  if (m.GridPointsPerLine[first] > 0 && m.GridPointsPerLine[last] > 0) {
    yMin = m.GridSpecificWork[first][1];
    yMax = m.GridSpecificWork[last][std::min<int>(m.GridPointsPerLine[last], MaxPoints)];
  }
  // Keeps a flat line from filling the height: the range spans at least a tenth of the map's. With
  // 80..240 for the map, anything narrower than 16 is opened to 8 on either side of its centre.
  if (0.1 * (hi - lo) > yMax - yMin) {
    const double centre = (yMin + yMax) / 2;
    yMin = centre - 0.05 * (hi - lo), yMax = centre + 0.05 * (hi - lo);
  }
}

// The diagram calls of one drawing: the first draws the frame in the
// requested ranges and writes back those used; later ones are overlaid.
class Frame {
 public:
  // Holds references only, so the canvas, plot state, model, texts and arguments must outlive the
  // frame.
  Frame(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
        const EfficiencyLinePlotArgs& a)
      : canvas_(canvas), ps_(ps), m_(m), texts_(texts), a_(a) {}

  // Stores the addresses of x and y, not copies; both matrices must still exist when the result is
  // passed to Draw. First and last line are the same, so one call covers one line.
  DiagramArgs Line(const TMapMatrix& x, const TMapMatrix& y, const NumberofPoints& counts, int line) const {
    DiagramArgs d;
    d.XValues = &x;
    d.YValues = &y;
    d.PointCount = counts;
    d.LineValues = m_.SpeedValues;
    d.LineLabels = m_.LineLabels;
    d.FirstLine = d.LastLine = static_cast<std::uint8_t>(line);
    return d;
  }
  void Draw(DiagramArgs& d) {
    d.LogFont = a_.Font;
    d.Right = a_.Width, d.Bottom = a_.Height;
    d.Overlay = framed_;
    d.XTitle = XTitle(texts_, a_.PlotType);
    d.YTitle = YTitle(texts_, a_.PlotType);
    d.GridMode = 1;
    d.XMin = ps_.min_x, d.XMax = ps_.max_x, d.YMin = ps_.min_y, d.YMax = ps_.max_y;
    Diagram(canvas_, ps_, m_, d);
    // Diagram may alter the ranges it was asked for. Taking them back after the first call gives
    // the overlays, and DeviceX and DeviceY, the scale of the frame actually drawn.
    if (!framed_) ps_.min_x = d.XMin, ps_.max_x = d.XMax, ps_.min_y = d.YMin, ps_.max_y = d.YMax;
    framed_ = true;
  }

 private:
  DrawingSurface& canvas_;
  TPlotState& ps_;
  const MapModel& m_;
  const TAxisTexts& texts_;
  const EfficiencyLinePlotArgs& a_;
  bool framed_ = false;
};

void DashedWorld(DrawingSurface& canvas, TPlotState& ps, double x1, double y1, double x2, double y2) {
  double ax = DeviceX(ps, x1), ay = DeviceY(ps, y1), bx = DeviceX(ps, x2), by = DeviceY(ps, y2);
  // One sum tests all four coordinates, since a NaN or an infinity in any of them makes it
  // non-finite. Such a segment is dropped before clipping.
  if (std::isfinite(ax + ay + bx + by) && ClipToPlotArea(ps, ax, ay, bx, by))
    DashLine(canvas, ps, ps.DashLength, 0, ps.DashGap, ax, ay, bx, by);
}

// A dashed vertical line over the plot height at world x, when x lies
// within the plot.
void VerticalMark(DrawingSurface& canvas, TPlotState& ps, double x) {
  const InkLines mark(canvas, LineInk::Marker);
  double ax = DeviceX(ps, x), ay = ps.Yorigin, bx = ax, by = ps.Yorigin - ps.Ypixels;
  if (std::isfinite(ax) && ClipToPlotArea(ps, ax, ay, bx, by))
    DashLine(canvas, ps, ps.DashLength, 0, ps.DashGap, ax, ay, bx, by);
}

// The beta lines of line k marked at their points, labelled at either end;
// the zero line and the pressure ratio 1 where they lie inside the plot.
void BetaMarks(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const EfficiencyLinePlotArgs& a) {
  const TColor before = canvas.PenColor();
  const int width = canvas.PenWidth();
  const int k = a.Line, nb = m.NumBetaLines;
  const int n = std::min<int>(m.GridPointsPerLine[k], MaxPoints);
  const bool overPR = ViewOf(a.PlotType).OverPressureRatio;
  const TMapMatrix& x = GridX(m, a.PlotType);
  // The strict comparison keeps the first of equal peaks. For ratios 1.5, 2.0, 2.0, 1.8 highest is
  // 2, so over the pressure ratio points 3 and 4 are marked silver, as lying past the peak.
  int highest = 1;
  for (int j = 2; j <= n; ++j)
    if (m.GridPressureRatio[k][j] > m.GridPressureRatio[k][highest]) highest = j;
  for (int j = 1; j <= n; ++j) {
    PlotPenColor(canvas, ps, overPR && j > highest ? Silver : Blue);
    PlotPenWidth(canvas, ps, (WideBetaMark(j, nb) ? 2 : 1) * ps.PenScale);
    VerticalMark(canvas, ps, x[k][j]);
  }
  // The width goes back before the labels, the colour only at the end, after the red reference
  // lines.
  PlotPenWidth(canvas, ps, width);
  // Each outside its mark's end of the bundle, at the foot of the plot, or
  // else at its head, or else on the mark's other side (the marks over the
  // pressure ratio turn back past its peak), or else with a leader.
  auto betaLabel = [&](double markX, bool leftOfMark, const char* text) {
    LabelToPlace l;
    l.Font = a.Font;
    l.Text = text;
    l.MoveInside = true;
    const double foot = ps.Yorigin - 2, head = ps.Yorigin - ps.Ypixels + 2;
    const double h = ps.FontHeightSmall;
    for (const bool left : {leftOfMark, !leftOfMark})
      for (const auto& [code, y] : {std::pair{left ? 17 : 11, foot}, std::pair{left ? 19 : 13, head}})
        l.Spots.push_back({code, h, markX, y, 0, 0});
    // Where the marks turn back over it, with a leader to its mark's foot or
    // head.
    l.LeaderFrom = {{markX, foot}, {markX, head}};
    PlaceLabel(canvas, ps, std::move(l));
  };
  if (n >= 1) betaLabel(DeviceX(ps, x[k][1]), overPR, overPR ? "beta = 0" : " beta = 0");
  // Needs a grid that reaches the last beta line; a shorter one gets no label at this end. The
  // sides swap against the label for beta = 0, so that the two texts point away from each other.
  if (nb >= 1 && n >= nb) betaLabel(DeviceX(ps, x[k][nb]), !overPR, overPR ? " beta = 1" : "beta = 1");
  // Strict comparisons: a reference value lying exactly on the plot's edge gets no line.
  const bool zero = a.PlotType >= 2 && ps.min_y < 0 && ps.max_y > 0;
  const bool pressureRatioOne = (a.PlotType == 1 || a.PlotType == 3) && ps.min_x < 1 && ps.max_x > 1;
  if (zero || pressureRatioOne) PlotPenColor(canvas, ps, Red);
  if (zero) DashedWorld(canvas, ps, ps.min_x, 0, ps.max_x, 0);
  if (pressureRatioOne) VerticalMark(canvas, ps, 1.0);
  PlotPenColor(canvas, ps, before);
}

// The isentropic work of line k, blue and dashed between its grid points
// (its legend goes in the lower left corner of the box, after the rest).
void IsentropicWork(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const EfficiencyLinePlotArgs& a) {
  const int k = a.Line;
  const TMapMatrix& x = GridX(m, a.PlotType);
  PlotPenColor(canvas, ps, Blue);
  // The work is worked out anew from each grid point's pressure ratio with 1.0 as the efficiency,
  // so the curve does not depend on the line's own efficiencies. Each piece starts its own dash
  // pattern.
  for (int j = 2; j <= std::min<int>(m.GridPointsPerLine[k], MaxPoints); ++j)
    DashedWorld(canvas, ps, x[k][j - 1], WorkFromPressureRatio(m, m.GridPressureRatio[k][j - 1], 1.0), x[k][j],
                WorkFromPressureRatio(m, m.GridPressureRatio[k][j], 1.0));
  PlotPenColor(canvas, ps, Black);
  PlotPenStyle(canvas, ps, PenStyle::Solid);
}

// Line k as its valid neighbours give it in similarity form, silver.
void InterpolatedComparison(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                            const EfficiencyLinePlotArgs& a) {
  std::uint8_t lo = 0, hi = 0;
  AdjacentValidLines(m, a.Line, m.GridPointsPerLine, lo, hi);
  // A zero means no valid neighbour on that side. Both are needed to interpolate, so the first and
  // last valid lines get no comparison.
  if (lo == 0 || hi == 0) return;
  auto out = std::make_unique<TMapMatrix>();
  if (InterpolateLineByWorkCoefficient(m, a.Line, lo, hi, static_cast<std::uint8_t>(a.PlotType), *out) !=
      SimilarityStatus::Done)
    return;
  const TColor before = canvas.PenColor();
  PlotPenColor(canvas, ps, Silver);
  const TMapMatrix& x = GridX(m, a.PlotType);
  const int k = a.Line;
  for (int j = 2; j <= std::min<int>(m.NumBetaLines, MaxPoints); ++j) {
    // One missing point takes out both segments that touch it: without point 5, neither 4-5 nor
    // 5-6 is drawn.
    if (IsMissingEfficiency((*out)[k][j - 1]) || IsMissingEfficiency((*out)[k][j])) continue;
    double x1 = DeviceX(ps, x[k][j - 1]), y1 = DeviceY(ps, (*out)[k][j - 1]);
    double x2 = DeviceX(ps, x[k][j]), y2 = DeviceY(ps, (*out)[k][j]);
    if (std::isfinite(x1 + y1 + x2 + y2) && ClipToPlotArea(ps, x1, y1, x2, y2)) DrawLine(canvas, ps, x1, y1, x2, y2);
  }
  PlotPenColor(canvas, ps, before);
}

}  // namespace

// Integer division picks the marks near the quarters: 5, 10 and 15 for nb = 20, but 7, 15 and 22
// for nb = 30.
bool WideBetaMark(int j, int nb) { return j == nb / 2 || j == nb / 4 || j == nb / 2 + nb / 4; }

// Finds the ranges in steps: the extent of the points, the efficiency limits in place of it where
// the view shows efficiency, then margins and zoom. From zoom 1 upwards lines first..last count,
// below that the current line alone, matching what DrawSpeedLinePlot shows.
PlotRange EfficiencyLineRanges(const MapModel& m, int plotType, std::uint8_t line, std::uint8_t first,
                               std::uint8_t last, double zoom) {
  PlotRange r;
  const std::uint8_t lo = zoom >= 1 ? first : line, hi = zoom >= 1 ? last : line;
  const ShownMeasuredY measuredY(m, plotType, &MeasuredY, m.MeasuredEfficiency);
  // This scan has to come first: it is the one called with true, while the later ones pass false
  // and carry on from the limits already in r.
  LinesMinMax(true, MeasuredX(m, plotType), *measuredY, m.PointsPerSpeedLine, lo, hi, r.XMin, r.XMax, r.YMin, r.YMax);
  if (zoom >= 1 && m.SecondaryDataPresent) {
    const ShownMeasuredY measuredY2(m, plotType, &MeasuredY2, m.MeasuredEfficiency2);
    LinesMinMax(false, MeasuredX(m, plotType), *measuredY2, m.PointsPerSpeedLine, lo, hi, r.XMin, r.XMax, r.YMin,
                r.YMax);
  }
  LinesMinMax(false, GridX(m, plotType), GridY(m, plotType), m.GridPointsPerLine, lo, hi, r.XMin, r.XMax, r.YMin,
              r.YMax);
  if (ShowsEfficiency(plotType)) {
    double effLo = 0, effHi = 0;
    if (EfficiencyRange(m, lo, hi, effLo, effHi)) {
      // Low efficiencies are cut off at 0.5 and a little headroom is added: 0.42..0.86 becomes
      // 0.5..0.89.
      r.YMin = std::max(effLo, 0.5);
      r.YMax = effHi + 0.03;
    }
  }
  // Below RubberBandZoom the limits go back as found, with no margin and no zoom applied.
  if (zoom < RubberBandZoom) return r;
  // A fifth of the width on either side: 10..20 becomes 8..22.
  const double dx = 0.2 * (r.XMax - r.XMin);
  r.XMin -= dx, r.XMax += dx;
  if (ShowsEfficiency(plotType)) r.YMin = std::max(r.YMin, 0.0), r.YMax = std::min(r.YMax, 1.2);
  if (WorkView(plotType)) WorkRange(m, lo, hi, r.YMin, r.YMax);
  // Zoom acts on y only, about the centre. For 0.5..0.89 the span is 0.468 around 0.695: zoom 1
  // gives 0.461..0.929, zoom 0.5 gives 0.578..0.812.
  const double span = 1.2 * (r.YMax - r.YMin), centre = (r.YMin + r.YMax) / 2;
  r.YMin = centre - 0.5 * span * zoom;
  r.YMax = centre + 0.5 * span * zoom;
  return r;
}

// The caller puts the requested ranges into ps beforehand, and finds the ranges used there
// afterwards. Layers go from back to front: neighbour lines, measured points, marks, the current
// line, then notes and legends.
EfficiencyLinePlotResult DrawSpeedLinePlot(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                           const TAxisTexts& texts, const EfficiencyLinePlotArgs& a) {
  EfficiencyLinePlotResult result;
  const int view = a.PlotType, k = a.Line;
  ps.CurveLineWidth = 1;
  canvas.SetPenMode(PenMode::Copy);
  PlotPenColor(canvas, ps, Red);
  {
    // The block limits the frame ink to the outer border; it ends before the pen turns black for
    // the diagram.
    const InkLines border(canvas, LineInk::Frame);
    canvas.Rectangle(0, 0, a.Width, a.Height);
  }
  PlotPenColor(canvas, ps, Black);

  const std::string prefix = m.PropellerMap ? (m.AdvanceRatioLines ? " Advance Ratio = " : " Pitch = ") : " Speed = ";
  // Declared at function level because the diagram arguments point into it until the last measured
  // points are drawn.
  const ShownMeasuredY measuredY(m, view, &MeasuredY, m.MeasuredEfficiency);
  const TMapMatrix &gridX = GridX(m, view), &gridY = GridY(m, view), &measuredX = MeasuredX(m, view);
  Frame frame(canvas, ps, m, texts, a);
  LineSymbolLegends legends;
  const auto measuredPoints = [&](int s, std::uint8_t symbol, TColor fill, bool labelled) {
    DiagramArgs d = frame.Line(measuredX, *measuredY, m.PointsPerSpeedLine, s);
    d.DrawCurves = false;
    d.SymbolKind = symbol;
    d.SymbolFillColor = fill;
    d.LabelMode = labelled ? LabelsLast : LabelsNone;
    frame.Draw(d);
  };
  if (a.Zoom >= 1) {
    for (int s = a.First; s <= a.Last; ++s) {
      // The current line is left out here and drawn by hand further down, on top of the marks.
      // Lines without grid points have nothing to draw.
      if (s == k || m.GridPointsPerLine[s] == 0) continue;
      DiagramArgs d = frame.Line(gridX, gridY, m.GridPointsPerLine, s);
      d.LineColor = Grey;
      d.StraightLines = true;
      d.LabelMode = LabelsLast;
      frame.Draw(d);
    }
    int other = 0;
    for (int s = a.First; s <= a.Last; ++s) {
      const bool current = s == k;
      const std::uint8_t symbol = current ? 1 : static_cast<std::uint8_t>(2 + other);
      const TColor fill = current ? Blue : Yellow;
      measuredPoints(s, symbol, fill, current);
      legends.Note(ps, current, other, fill, symbol, prefix + ValueText(m, m.SpeedValues[s]));
      if (!current) ++other;
    }
  } else {
    measuredPoints(k, 1, Blue, true);
  }

  MapPictureRequest over;
  over.LogFont = a.Font;
  // -1 asks for no overlay, and likewise for no reference marker below.
  over.OverlayCode = m.CycleDataPresent ? ViewOverlayCode(view) : -1;
  over.Marks.ReferenceMarker = m.ShowReferencePoint ? ViewMarkerKind(view) : -1;
  DrawPictureMarks(canvas, ps, m, over);
  BetaMarks(canvas, ps, m, a);

  // The zoom condition matches EfficiencyLineRanges, which counts secondary points only from zoom
  // 1 upwards.
  if (m.SecondaryDataPresent && !m.SpeedLineInterpolated[k] && a.Zoom >= 1) {
    const ShownMeasuredY measuredY2(m, view, &MeasuredY2, m.MeasuredEfficiency2);
    DiagramArgs d = frame.Line(measuredX, *measuredY2, m.PointsPerSpeedLine, k);
    d.DrawCurves = false;
    d.SymbolKind = 4;
    d.SymbolFillColor = White;
    frame.Draw(d);
  }
  const bool isentropicWork = WorkView(view);
  if (isentropicWork) IsentropicWork(canvas, ps, m, a);

  const int n = std::min<int>(m.GridPointsPerLine[k], MaxPoints);
  PlotPenColor(canvas, ps, Blue);
  PlotPenWidth(canvas, ps, ps.CurveLineWidth * ps.PenScale);
  // Positions are stored from index 1 and unclipped, so a point outside the plot still gets its
  // true place; the entries above n are not set here.
  for (int j = 1; j <= n; ++j) {
    result.ScreenX[j] = RoundPosition(DeviceX(ps, gridX[k][j]));
    result.ScreenY[j] = RoundPosition(DeviceY(ps, gridY[k][j]));
  }
  for (int j = 2; j <= n; ++j) {
    double x1 = DeviceX(ps, gridX[k][j - 1]), y1 = DeviceY(ps, gridY[k][j - 1]);
    double x2 = DeviceX(ps, gridX[k][j]), y2 = DeviceY(ps, gridY[k][j]);
    if (std::isfinite(x1 + y1 + x2 + y2) && ClipToPlotArea(ps, x1, y1, x2, y2)) DrawLine(canvas, ps, x1, y1, x2, y2);
  }
  PlotPenColor(canvas, ps, Black);

  // In this mode the pen shows its own colour on white and blends with whatever else lies beneath.
  // Copy mode must return before the legends are drawn.
  canvas.SetPenMode(PenMode::NotXor);
  if (m.SpeedLineInterpolated[k])
    DrawNote(canvas, ps, a.Font, ps.FontHeightSmall, 10, 15,
             " This line " + ValueText(m, m.SpeedValues[k]) + " is interpolated");
  if (a.ShowInterpolatedLine) InterpolatedComparison(canvas, ps, m, a);
  canvas.SetPenMode(PenMode::Copy);
  legends.Draw(canvas, ps, a.Font);
  if (isentropicWork) {
    PlotPenColor(canvas, ps, Blue);
    DrawLegend(canvas, ps, a.Font, ps.FontHeightSmall, LegendSample::Dashed, 10, 50, 55, a.Height - 10,
               "isentropic specific work");
    PlotPenColor(canvas, ps, Black);
    PlotPenStyle(canvas, ps, PenStyle::Solid);
  }
  // The width is left at 2 for whoever uses this plot state next; it is not the value found on
  // entry.
  ps.CurveLineWidth = 2;
  return result;
}

std::string EfficiencyCaption(const MapModel& m, std::uint8_t line) {
  std::string head = "Working on Efficiency, Work and Torque for Speed = ";
  // AdvanceRatioLines matters only for a propeller map; for other maps the speed text stands
  // whatever its value.
  if (m.PropellerMap)
    head = m.AdvanceRatioLines ? "Working on Efficiency for Advance Ratio = " : "Working on Efficiency for Pitch = ";
  return head + ValueText(m, m.SpeedValues.at(line));
}

}  // namespace cambrel
