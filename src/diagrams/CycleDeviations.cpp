/*
 * Measures how far the map lies from each cycle point and plots the differences over cycle speed.
 * CycleDeviations turns a point's flow and pressure ratio into a beta, reads the grid at that beta
 * on two neighbouring speed lines and interpolates by flow to the map's efficiency and speed.
 * CycleDeviationsDiagram calls it for each point and hands the usable results to Diagram as lines
 * of one point each. Names and speed marks are placed with the scaling in the plot state, so
 * Diagram has to run before them.
 */
#include "diagrams/CycleDeviations.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "drawing/core/Diagram.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PictureLabels.h"
#include "drawing/core/PlotScale.h"
#include "model/BetaGrid.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

constexpr TColor Blue = 0xFF0000;    // $BBGGRR
constexpr TColor Yellow = 0x00FFFF;

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

}  // namespace

bool CycleDeviations(const MapModel& m, double& effDeviation, double& speedDeviation, double w, double pr, double eff,
                     double n) {
  effDeviation = speedDeviation = 1.0;
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines), nb = std::min<int>(m.NumBetaLines, MaxPoints);
  if (ns < 2 || nb < 2) return false;
  const double beta = BetaBetweenLimitParabolas(m, w, pr);
  if (!std::isfinite(beta)) return false;

  // The beta interval k..k+1 holding the point (extrapolated beyond either
  // end) and the position f inside it.
  const double scaled = (nb - 1) * beta;
  // Bounds the value before the cast to int, which is undefined for a double outside the int
  // range.
  if (!(std::fabs(scaled) < 1e9)) return false;
  // With 11 beta lines, beta 0.34 gives scaled 3.4, k = 4 and f = 0.4. Beta 1.2 is held at k = 10
  // with f = 3, which extends the last interval; beta -0.1 gives k = 0 and is refused.
  const int k = std::min(static_cast<int>(std::trunc(scaled)) + 1, nb - 1);
  if (k < 1) return false;
  const double f = (beta - (k - 1) / double(nb - 1)) * (nb - 1);
  auto at = [&](const TMapMatrix& matrix, int line) {
    return matrix[line][k] + (double(matrix[line][k + 1]) - matrix[line][k]) * f;
  };

  int j = 0;
  // Stops at the first line whose flow exceeds w, or at ns. The step back makes j the lower line
  // of the pair and keeps j + 1 within ns. For flows 10, 20, 30 and w = 25, j goes to 3, back to
  // 2, and t is 0.5; w = 35 uses the same pair with t = 1.5.
  do ++j;
  while (!(at(m.GridMassFlow, j) > w) && j != ns);
  if (j > 1) --j;

  const double f1 = at(m.GridMassFlow, j), f2 = at(m.GridMassFlow, j + 1);
  const double t = std::fabs(f1 - f2) > 1e-30 ? (w - f1) / (f2 - f1) : 0.0;
  const double e1 = at(m.GridEfficiency, j), e2 = at(m.GridEfficiency, j + 1);
  const double s1 = m.SpeedValues[j], s2 = m.SpeedValues[j + 1];
  const double effDev = eff - (e1 + (e2 - e1) * t), speedDev = n - (s1 + (s2 - s1) * t);
  // Checked before the outputs are written, so a refused point keeps 1.0 in both.
  if (!Finite(effDev, speedDev)) return false;
  effDeviation = effDev;
  speedDeviation = speedDev;
  return true;
}

void CycleDeviationsDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                            const CycleDeviationsArgs& args) {
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  const int count = std::min<int>(m.CyclePointCount, MaxPoints);
  auto x = std::make_unique<TMapMatrix>(), y = std::make_unique<TMapMatrix>();

  DiagramArgs a;
  a.LogFont = args.LogFont;
  a.Left = args.Left, a.Top = args.Top, a.Right = args.Right, a.Bottom = args.Bottom;
  a.XValues = x.get();
  a.YValues = y.get();
  a.Title1 = "Deviations";
  a.XTitle = m.PropellerMap ? "Cycle Pitch" : "Cycle Speed";
  a.YTitle = args.Kind == 1 ? "Cycle Eff - Map Eff" : m.PropellerMap ? "Cycle Pitch - Map Pitch" : "Cycle Speed - Map Speed";
  a.LineColor = Blue;
  a.SymbolKind = 1;
  a.LabelMode = LabelsNone;
  a.GridMode = args.GridMode;
  a.OnPrinter = args.OnPrinter;
  a.StraightLines = true;
  a.DrawCurves = false;
  a.SymbolFillColor = Yellow;
  a.LineInterpolated = True_or_false{};  // every point gets its symbol

  // Kept points are numbered 1..kept; source[] remembers their cycle point.
  std::array<std::uint8_t, MaxPoints + 1> source{};
  int kept = 0;
  // Starting from the first and last speed line keeps the speed marks inside the frame even where
  // the cycle points cover a narrower range.
  double xMin = ns >= 1 ? m.SpeedValues[1] : 0, xMax = ns >= 1 ? m.SpeedValues[ns] : 1;
  double yMin = 1e30, yMax = -1e30;
  if (ns >= 2 && m.NumBetaLines >= 2) {
    for (int i = 1; i <= count; ++i) {
      const double speed = m.CycleSpeed[i];
      double effDev = 0, speedDev = 0;
      if (!std::isfinite(speed) ||
          !CycleDeviations(m, effDev, speedDev, m.CycleMassFlow[i], m.CyclePressureRatio[i], m.CycleEfficiency[i],
                           speed))
        continue;
      const double value = args.Kind == 1 ? effDev : speedDev;
      ++kept;
      // Refused points leave no gap in the numbering: if cycle point 2 of 3 is refused, kept point
      // 2 is cycle point 3, and its name is found through source[2].
      source[kept] = static_cast<std::uint8_t>(i);
      (*x)[kept][1] = static_cast<float>(speed);
      (*y)[kept][1] = static_cast<float>(value);
      a.PointCount[kept] = 1;
      a.LineValues[kept] = 1.0f;
      xMin = std::min(xMin, speed), xMax = std::max(xMax, speed);
      yMin = std::min(yMin, value), yMax = std::max(yMax, value);
    }
  }
  if (kept == 0) yMin = -1, yMax = 1;  // nothing to show: a frame around zero
  a.FirstLine = kept > 0 ? 1 : 0;
  a.LastLine = static_cast<std::uint8_t>(kept);
  a.XMin = xMin, a.XMax = xMax, a.YMin = yMin, a.YMax = yMax;
  Diagram(canvas, ps, m, a);
  if (kept == 0) return;

  const double d = static_cast<double>(Round(0.01 * ps.Xpixels));
  const double labelShift = static_cast<double>(Round(1.2 * d));
  for (int k = 1; k <= kept; ++k) {
    const std::string& name = m.CyclePointNames[source[k]];
    if (name.empty()) continue;
    // The name right of the point, or left of it where another text lies.
    const InkTexts kind(canvas, TextInk::Label);
    const double px = ps.Xorigin + ToPixelX(ps, (*x)[k][1]), py = ps.Yorigin - ToPixelY(ps, (*y)[k][1]);
    WritePointLabel(canvas, ps, args.LogFont, ps.FontHeightSmaller, px, py, labelShift, name);
  }
  for (int l = 1; l <= ns; ++l) {
    const double px = ps.Xorigin + ToPixelX(ps, m.SpeedValues[l]);
    const double height = l == args.CurrentLine ? ps.Ypixels : 0.02 * ps.Ypixels;
    DrawLine(canvas, ps, px, ps.Yorigin, px, ps.Yorigin - height);
  }
}

}  // namespace cambrel
