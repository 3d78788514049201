/*
 * Draws one y quantity of the map over speed or speed squared. DrawTrend lays the grid out by beta
 * line and draws those curves, then refills the same two matrices with the measured points by
 * speed line, draws them as symbols in that frame, and ends with the reference marker. SourceOf
 * picks the matrices and YOf converts their values, so that grid and measured points are treated
 * alike. The public functions only choose the trend.
 */
#include "diagrams/SpeedTrendDiagrams.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "drawing/core/Diagram.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"
#include "model/Rounding.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

constexpr TColor Blue = 0xFF0000;  // $BBGGRR
constexpr TColor Grey = 0x808080;
constexpr TColor Yellow = 0x00FFFF;

enum class Trend { Flow, Mach, Work, PressureRise };

// Decides more than the x axis: these two trends can also show the secondary map, carry its name
// as second title and use grey symbols.
bool OverSpeedSquared(Trend t) { return t == Trend::Work || t == Trend::PressureRise; }

// What a trend shows of the map: the grid and measured matrix of its y
// quantity and how a value of them is turned into y.
struct TrendSource {
  const TMapMatrix* grid = nullptr;
  const TMapMatrix* measured = nullptr;
  bool mach = false;
  // Added to each value unless mach is set; -1 turns a pressure ratio of 1.8 into a rise of 0.8.
  double offset = 0;
};

TrendSource SourceOf(const MapModel& m, Trend t, bool primary) {
  switch (t) {
    // Flow and Mach read the same matrices and ignore `primary`; only the conversion in YOf
    // differs.
    case Trend::Flow: return {&m.GridMassFlow, &m.MeasuredMassFlow};
    case Trend::Mach: return {&m.GridMassFlow, &m.MeasuredMassFlow, true};
    case Trend::Work:
      return primary ? TrendSource{&m.GridSpecificWork, &m.MeasuredSpecificWork}
                     : TrendSource{&m.GridSpecificWork2, &m.MeasuredSpecificWork2};
    case Trend::PressureRise:
      return primary ? TrendSource{&m.GridPressureRatio, &m.MeasuredPressureRatio, false, -1}
                     : TrendSource{&m.GridPressureRatio2, &m.MeasuredPressureRatio2, false, -1};
  }
  return {};
}

double YOf(const MapModel& m, const TrendSource& s, double v) {
  return s.mach ? MachFromCorrectedFlow(m, v) : v + s.offset;
}

std::string MapName(const MapModel& m, bool primary) {
  if (!m.SecondaryDataPresent) return "";
  return primary ? "Primary Map" : "Secondary Map";
}

void ReferenceMarker(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, double x, double y) {
  const double px = ToPixelX(ps, x), py = ToPixelY(ps, y);
  // Tested before the conversion to integers, which is undefined for NaN and infinity. One test of
  // the sum covers both coordinates.
  if (!std::isfinite(px + py)) return;
  DrawPlotSymbol(canvas, ps, m.ReferenceMarkerColor, 5, ps.SymbolSize, ps.Xorigin + static_cast<std::int32_t>(Round(px)),
             ps.Yorigin - static_cast<std::int32_t>(Round(py)));
}

void DrawTrend(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
               const MapPictureArgs& args, RangeRefs ranges, Trend trend) {
  // Map counts only over speed squared, where 1 is the primary map and any other value the
  // secondary one.
  const bool primary = args.Map == 1 || !OverSpeedSquared(trend);
  const TrendSource source = SourceOf(m, trend, primary);
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  auto speedX = [&](int s) {
    // Speed 0.9 is plotted at 0.81 over speed squared, and at 0.9 otherwise.
    const double n = m.SpeedValues[s];
    return OverSpeedSquared(trend) ? n * n : n;
  };

  // The grid transposed: curve j runs along beta line j over speed lines
  // 1..n, n counting the lines that have grid points (every line for Mach).
  int n = ns;
  // The count then serves as the last line index, which relies on the lines with grid points
  // coming first. The + 1 skips the unused index 0.
  if (trend != Trend::Mach)
    n = static_cast<int>(std::count_if(m.GridPointsPerLine.begin() + 1, m.GridPointsPerLine.begin() + 1 + ns,
                                       [](std::uint8_t c) { return c > 0; }));
  auto x = std::make_unique<TMapMatrix>();
  auto y = std::make_unique<TMapMatrix>();
  NumberofPoints counts{};
  for (int j = 1; j <= nb; ++j) {
    counts[j] = static_cast<std::uint8_t>(n);
    for (int k = 1; k <= n; ++k) {
      (*x)[j][k] = static_cast<float>(speedX(k));
      (*y)[j][k] = static_cast<float>(YOf(m, source, (*source.grid)[k][j]));
    }
  }

  // Default ranges replace the caller's before the first Diagram call; without InitializePic the
  // ranges passed in are used.
  if (args.InitializePic) {
    switch (trend) {
      case Trend::Flow:
        ranges.XMin = 0, ranges.XMax = m.SpeedValues[ns];
        ranges.YMin = 0, ranges.YMax = m.MeasuredMassFlow[ns][1];
        break;
      case Trend::Mach:
        ranges.XMin = 0, ranges.XMax = m.SpeedValues[ns];
        ranges.YMin = 0.001, ranges.YMax = MachFromCorrectedFlow(m, m.GridMassFlow[ns][1]);
        break;
      case Trend::Work:
      case Trend::PressureRise:
        // Without grid points the ranges are found from the measured points.
        ranges.XMin = ranges.XMax = ranges.YMin = ranges.YMax = 0;
        if (n > 0 && nb > 0) {
          // The top right corner is the last beta line at the highest speed with grid points. The
          // lower limit leaves room for values below zero: a highest work of 50 gives -5, while
          // the pressure rise uses a fixed -0.1.
          ranges.XMax = (*x)[1][n];
          ranges.YMax = (*y)[nb][n];
          ranges.YMin = trend == Trend::Work ? -0.1 * ranges.YMax : -0.1;
        }
        break;
    }
  }

  DiagramArgs a;
  a.LogFont = args.LogFont;
  a.XValues = x.get();
  a.YValues = y.get();
  a.PointCount = counts;
  // The curves are beta lines here, so their values are betas and not speeds.
  a.LineValues = m.BetaValues;
  a.LineLabels = m.LineLabels;
  a.FirstLine = nb > 0 ? 1 : 0;
  a.LastLine = static_cast<std::uint8_t>(nb);
  a.XMin = ranges.XMin, a.XMax = ranges.XMax, a.YMin = ranges.YMin, a.YMax = ranges.YMax;
  a.Title1 = m.MapTitle;
  if (OverSpeedSquared(trend)) a.Title2 = MapName(m, primary);
  a.XTitle = OverSpeedSquared(trend) ? texts.SpeedSquaredAxisText : texts.SpeedAxisText;
  a.YTitle = trend == Trend::Flow    ? texts.FlowAxisText
             : trend == Trend::Mach  ? "Mach No"
             : trend == Trend::Work  ? texts.WorkAxisText
                                     : "P/P - 1";
  a.Left = args.Left, a.Top = args.Top, a.Right = args.Right, a.Bottom = args.Bottom;
  a.LineColor = Blue;
  a.SymbolKind = 0;
  a.LabelMode = LabelsNone;
  a.GridMode = args.GridMode;
  a.OnPrinter = args.OnPrinter;
  a.StraightLines = true;
  // Before the grid exists the frame is drawn with the measured points, so
  // that an automatic range is theirs.
  const bool grid = n > 0 && nb > 0;
  // Thin for the grid curves only; the width is set to 2 before the measured points and stays so
  // for the caller.
  ps.CurveLineWidth = 1;
  if (grid) {
    Diagram(canvas, ps, m, a);
    // Diagram leaves the ranges it used in `a`. They go back to the caller and also stay in `a`
    // for the second pass, so that both passes share one scale.
    ranges.XMin = a.XMin, ranges.XMax = a.XMax, ranges.YMin = a.YMin, ranges.YMax = a.YMax;
  }
  ps.CurveLineWidth = 2;

  // The measured points of every speed line, as symbols in the same frame.
  for (int s = 1; s <= ns; ++s)
    for (int p = 1; p <= std::min<int>(m.PointsPerSpeedLine[s], MaxPoints); ++p) {
      (*x)[s][p] = static_cast<float>(speedX(s));
      (*y)[s][p] = static_cast<float>(YOf(m, source, (*source.measured)[s][p]));
    }
  // `a` still points at x and y, whose rows are now speed lines, so the counts and the line range
  // must change with them. The refill has to wait until the grid curves are drawn.
  a.PointCount = m.PointsPerSpeedLine;
  a.FirstLine = ns > 0 ? 1 : 0;
  a.LastLine = static_cast<std::uint8_t>(ns);
  a.SymbolFillColor = OverSpeedSquared(trend) ? Grey : Yellow;
  // Reads the fill colour set just above, so the two lines must keep their order.
  a.LineColor = *a.SymbolFillColor;
  a.SymbolKind = 1;
  // With a grid the symbols go into the frame already drawn; without one this call draws the frame
  // as well.
  a.Overlay = grid;
  a.DrawCurves = false;
  Diagram(canvas, ps, m, a);
  // After a grid pass the caller already has its ranges, so only the pass without a grid hands
  // them back here.
  if (!grid) ranges.XMin = a.XMin, ranges.XMax = a.XMax, ranges.YMin = a.YMin, ranges.YMax = a.YMax;

  // The marker uses absolute reference values, which would not fit the axes of a relative map.
  if (!m.ShowReferencePoint || m.RelativizedOutput) return;
  switch (trend) {
    case Trend::Flow: ReferenceMarker(canvas, ps, m, m.RefSpeed, m.RefMassFlow); break;
    case Trend::Mach: ReferenceMarker(canvas, ps, m, m.RefSpeed, m.RefMach); break;
    case Trend::Work:
      // With secondary data present neither map gets a marker, here or for the pressure rise.
      if (!m.SecondaryDataPresent) ReferenceMarker(canvas, ps, m, m.RefSpeed * m.RefSpeed, m.RefWork);
      break;
    case Trend::PressureRise:
      // The reference takes the same - 1 as the plotted values, so a reference pressure ratio of 1
      // would sit at zero.
      if (!m.SecondaryDataPresent) ReferenceMarker(canvas, ps, m, m.RefSpeed * m.RefSpeed, m.RefPressureRatio - 1);
      break;
  }
}

}  // namespace

// args.Map has no effect on this picture or on the Mach one.
void FlowOverSpeedDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                          const MapPictureArgs& args, RangeRefs ranges) {
  DrawTrend(canvas, ps, m, texts, args, ranges, Trend::Flow);
}

void MachOverSpeedDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                          const MapPictureArgs& args, RangeRefs ranges) {
  DrawTrend(canvas, ps, m, texts, args, ranges, Trend::Mach);
}

void WorkOverSpeedSquaredDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                                 const MapPictureArgs& args, RangeRefs ranges) {
  DrawTrend(canvas, ps, m, texts, args, ranges, Trend::Work);
}

void PressureRiseOverSpeedSquaredDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                         const TAxisTexts& texts, const MapPictureArgs& args, RangeRefs ranges) {
  DrawTrend(canvas, ps, m, texts, args, ranges, Trend::PressureRise);
}

}  // namespace cambrel
