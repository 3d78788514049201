/*
 * Works out axis ranges for, and paints, one secondary quantity over beta for an edited speed line
 * and its neighbours. The task record supplies member pointers to the measured and grid matrices,
 * so the same code serves the different quantities. A caller puts ranges into the plot state, for
 * instance from SecAutoRange, and then paints. The first diagram drawn settles the ranges, later
 * ones are laid over it, and the direct drawing that follows relies on that scale. Lines and
 * points count from 1.
 */
#include "shaping/core/SecMapPictures.h"

#include <algorithm>
#include <memory>

#include "drawing/core/Diagram.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/RubberBand.h"
#include "model/MeasuredDataPreparation.h"
#include "model/NeighbourLines.h"
#include "model/NumberFormat.h"
#include "shaping/core/ReferencePoint.h"

namespace cambrel {

namespace {

// The bytes run blue, green, red from high to low, so 0xFF0000 is blue; a value in red-green-blue
// order would swap the two.
constexpr TColor Blue = 0xFF0000, Red = 0x0000FF, White = 0xFFFFFF, Teal = 0x808000, Green = 0x008000,
                 Silver = 0xC0C0C0;

// The speed note in the picture and the window caption both use this, so they agree in digits and
// decimal separator.
std::string SpeedText(const MapModel& m, double v) { return FormatGeneral(v, 5, m.DecimalSeparator); }

// Every row the grid's beta values: the abscissae of the grid curves.
std::unique_ptr<TMapMatrix> BetaRows(const MapModel& m) {
  // The range and diagram calls take abscissae as a matrix, while the grid has one beta row shared
  // by its lines. The painter hands out a raw pointer to this copy, so the owner must live until
  // the last diagram is drawn.
  auto x = std::make_unique<TMapMatrix>();
  for (auto& row : *x) row = m.BetaValues;
  return x;
}

// Clipping moves the ends, so it works on local copies and the caller's points keep their
// unclipped positions. A segment wholly outside draws nothing.
void ClippedSegment(DrawingSurface& canvas, TPlotState& ps, TPoint a, TPoint b) {
  double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
  if (ClipToPlotArea(ps, x1, y1, x2, y2)) DrawLine(canvas, ps, x1, y1, x2, y2);
}

}  // namespace

// The caller seeds lo high and hi low and may call this for several lines in turn. Efficiencies of
// 0.42 to 0.81 give 0.5 to 0.81. If the values stay below 0.5, lo ends above hi, which
// SecAutoRange takes as no usable range.
void SecEfficiencyRange(const MapModel& m, int line, double& lo, double& hi) {
  const auto widen = [&](double eff) {
    lo = std::min(lo, eff);
    hi = std::max(hi, eff);
  };
  for (int j = 1; j <= std::min<int>(m.PointsPerSpeedLine[line], MaxPoints); ++j)
    if (m.MeasuredPressureRatio2[line][j] > 1.0 && !IsMissingEfficiency(m.MeasuredEfficiency2[line][j]))
      widen(m.MeasuredEfficiency2[line][j]);
  for (int j = 1; j <= std::min<int>(m.GridPointsPerLine[line], MaxPoints); ++j)
    if (m.GridPressureRatio2[line][j] > 1.0) widen(m.GridEfficiency2[line][j]);
  lo = std::max(lo, 0.5);
}

bool SecAutoRange(const MapModel& m, const SecMapTaskInfo& task, std::uint8_t line, std::uint8_t first,
                  std::uint8_t last, double zoom, PlotRange& r) {
  if (zoom < RubberBandZoom) return false;
  // At zoom 1 and above the neighbours count too; below it the loop bounds collapse to the edited
  // line.
  const std::uint8_t lo = zoom >= 1 ? first : line, hi = zoom >= 1 ? last : line;
  const auto betas = BetaRows(m);
  MatrixRangePair(true, m.MeasuredBeta, m.*task.Measured, m.PointsPerSpeedLine, lo, hi, r.XMin, r.XMax, r.YMin,
                  r.YMax);
  // The same r goes through both calls, so measured and grid points share one range.
  MatrixRangePair(false, *betas, m.*task.Grid, m.GridPointsPerLine, lo, hi, r.XMin, r.XMax, r.YMin, r.YMax);
  if (zoom >= 1) r.XMin = std::min(r.XMin, 0.0), r.XMax = std::max(r.XMax, 1.0);
  if (task.Task == SecMapTask::Efficiency) {
    // The seeds are inverted on purpose: without a qualifying point effLo stays above effHi and
    // the test below leaves r alone.
    double effLo = 1e30, effHi = 0;
    for (int s = lo; s <= hi; ++s) SecEfficiencyRange(m, s, effLo, effHi);
    // Lines without an efficiency above a pressure ratio of 1 (or only below
    // 0.5) keep the range of their points.
    if (effLo <= effHi) r.YMin = effLo, r.YMax = effHi;
  }
  // Nothing to show: a range that the diagram can still draw.
  if (r.XMin > r.XMax) r.XMin = 0, r.XMax = 1;
  if (r.YMin > r.YMax) r.YMin = 0, r.YMax = 1;
  const double dx = 0.2 * (r.XMax - r.XMin);
  r.XMin -= dx, r.XMax += dx;
  // The limits apply before the margin, so the final range may reach slightly beyond them.
  // Efficiencies 0.5 to 0.9 give a span of 0.48 about 0.7, and at zoom 1 the axis runs from 0.46
  // to 0.94.
  if (task.Task == SecMapTask::Efficiency) r.YMin = std::max(r.YMin, 0.0), r.YMax = std::min(r.YMax, 1.2);
  const double span = 1.2 * (r.YMax - r.YMin), mid = (r.YMax + r.YMin) / 2;
  r.YMin = mid - 0.5 * span * zoom;
  r.YMax = mid + 0.5 * span * zoom;
  return true;
}

bool InterpolatedSecLine(const MapModel& m, const SecMapTaskInfo& task, std::uint8_t line,
                         std::array<double, 61>& values) {
  std::uint8_t lo = 0, hi = 0;
  AdjacentValidLines(m, line, m.GridPointsPerLine, lo, hi);
  // A line number of 0 means there is no valid neighbour on that side.
  if (lo == 0 || hi == 0) return false;
  const double nLo = m.GridSpeedValues[lo], span = m.GridSpeedValues[hi] - nLo;
  if (span == 0) return false;
  // Speed 0.9 between lines at 0.8 and 1.2 gives t = 0.25, so grid values 2.0 and 3.0 yield 2.25.
  // The zero-span return above protects this division.
  const double t = (m.GridSpeedValues[line] - nLo) / span;
  const TMapMatrix& g = m.*task.Grid;
  for (int j = 1; j <= std::min<int>(m.NumBetaLines, MaxPoints); ++j)
    values[static_cast<std::size_t>(j)] = g[lo][j] + t * (static_cast<double>(g[hi][j]) - g[lo][j]);
  return true;
}

// Layers are painted from back to front: frame, neighbour curves, measured points, beta lines, the
// edited line, the note and the comparison line. The returned pixel positions are what a drag
// later picks from.
SecMapPlotResult PaintSecMapDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                    const TAxisTexts& texts, const SecMapPlotArgs& a) {
  SecMapPlotResult result;
  const SecMapTaskInfo& task = SecMapTaskOf(a.PlotItem);
  const TMapMatrix& grid = m.*task.Grid;
  const auto betas = BetaRows(m);
  ps.CurveLineWidth = 1;
  canvas.SetPenMode(PenMode::Copy);
  PlotPenColor(canvas, ps, Red);
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.SetBrushColor(White);
  {
    const InkLines border(canvas, LineInk::Frame);
    canvas.Rectangle(0, 0, a.Width, a.Height);
  }

  bool framed = false;
  True_or_false labelled{};
  // The first call draws the axes and copies back the ranges Diagram settled on; from then on
  // Overlay is set and those ranges are reused. A neighbour passes through here twice, for its
  // curve and its points, and labelled keeps its label from being drawn twice.
  const auto draw = [&](DiagramArgs& d, int s) {
    d.LineValues = m.SpeedValues;
    d.LineLabels = m.LineLabels;
    d.FirstLine = d.LastLine = static_cast<std::uint8_t>(s);
    d.XMin = ps.min_x, d.XMax = ps.max_x, d.YMin = ps.min_y, d.YMax = ps.max_y;
    d.LogFont = a.Font;
    d.Right = a.Width, d.Bottom = a.Height;
    d.Overlay = framed;
    d.XTitle = "Beta";
    d.YTitle = SecMapYTitle(task, texts);
    d.GridMode = 1;
    if (!labelled[static_cast<std::size_t>(s)]) d.LabelMode = LabelsLast;
    labelled[static_cast<std::size_t>(s)] = true;
    Diagram(canvas, ps, m, d);
    if (!framed) ps.min_x = d.XMin, ps.max_x = d.XMax, ps.min_y = d.YMin, ps.max_y = d.YMax;
    framed = true;
  };
  const auto measuredPoints = [&](int s, std::uint8_t symbol, TColor fill) {
    DiagramArgs d;
    d.XValues = &m.MeasuredBeta;
    d.YValues = &(m.*task.Measured);
    d.PointCount = m.PointsPerSpeedLine;
    d.DrawCurves = false;
    d.SymbolKind = symbol;
    d.SymbolFillColor = fill;
    draw(d, s);
  };
  if (a.Zoom >= 1) {
    const TColor neighbourColours[] = {Teal, Green};
    int other = 0;
    for (int s = a.First; s <= a.Last; ++s) {
      // The edited line's own curve is drawn further down, segment by segment, because its pixel
      // positions have to be recorded.
      if (s == a.Line || m.GridPointsPerLine[s] == 0) continue;
      DiagramArgs d;
      d.XValues = betas.get();
      d.YValues = &grid;
      d.PointCount = m.GridPointsPerLine;
      d.StraightLines = true;
      d.LineColor = neighbourColours[std::min(other++, 1)];
      draw(d, s);
    }
    other = 0;
    for (int s = a.First; s <= a.Last; ++s) {
      if (s == a.Line) {
        measuredPoints(s, 1, Blue);
      } else {
        // Symbol 1 serves both the edited line and the first neighbour; the blue or white fill
        // tells them apart.
        measuredPoints(s, other == 0 ? 1 : 3, White);
        ++other;
      }
    }
  } else {
    measuredPoints(a.Line, 1, Blue);
  }

  // The beta lines of the grid, up from the axis.
  const int points = std::min<int>(m.GridPointsPerLine[a.Line], MaxPoints);
  const TColor pen = canvas.PenColor();
  PlotPenColor(canvas, ps, Blue);
  for (int j = 1; j <= points; ++j) {
    // Device y grows downwards, so y = 0 is the top edge of the picture.
    const double x = ps.Xorigin + RoundPosition(ToPixelX(ps, m.BetaValues[j]));
    DashLine(canvas, ps, ps.DashLength, 0, ps.DashGap, x, ps.Yorigin, x, 0);
  }
  PlotPenColor(canvas, ps, pen);

  canvas.SetPenMode(PenMode::Copy);
  PlotPenColor(canvas, ps, Blue);
  for (int j = 1; j <= points; ++j) {
    const TPoint p = DevicePoint(ps, m.BetaValues[j], grid[a.Line][j]);
    // The position is stored before clipping, even for a point outside the plot area, so index j
    // keeps matching grid point j.
    result.ScreenX[static_cast<std::size_t>(j)] = p.x;
    result.ScreenY[static_cast<std::size_t>(j)] = p.y;
    if (j > 1) ClippedSegment(canvas, ps, {result.ScreenX[j - 1], result.ScreenY[j - 1]}, p);
  }

  const InkTexts info(canvas, TextInk::Info);
  if (m.SpeedLineInterpolated[a.Line])
    WriteString(canvas, ps, a.Font, 12, ps.FontHeightSmall, 10, 15, 0, 0,
                " Speed Line " + SpeedText(m, m.SpeedValues[a.Line]) + " is interpolated");
  std::array<double, 61> compared{};
  if (a.ShowInterpolatedLine && InterpolatedSecLine(m, task, a.Line, compared)) {
    PlotPenColor(canvas, ps, Silver);
    for (int j = 2; j <= std::min<int>(m.NumBetaLines, MaxPoints); ++j)
      ClippedSegment(canvas, ps, DevicePoint(ps, m.BetaValues[j - 1], compared[j - 1]),
                     DevicePoint(ps, m.BetaValues[j], compared[j]));
    PlotPenColor(canvas, ps, Blue);
  }
  // In this mode a line drawn a second time restores the pixels beneath it, so drag feedback can
  // be erased without a repaint.
  canvas.SetPenMode(PenMode::NotXor);
  return result;
}

std::string SecMapCaption(const MapModel& m, std::uint8_t line) {
  return "Working on Efficiency, Work and Torque for Speed = " + SpeedText(m, m.SpeedValues[line]);
}

}  // namespace cambrel
