/*
 * Traces levels of relative work coefficient across the speed lines and joins their crossings in a
 * plot of flow coefficient over speed. Work over speed squared goes into z and axial velocity into
 * v; z is then divided by a reference value, the same one the levels are relative to. Diagram
 * draws the frame before any level, since the segments are placed with the plot state it used. The
 * boundary curves come last because they reuse z and v as storage and destroy the grid values.
 */
#include "diagrams/ConstantWorkCoefficientLines.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "diagrams/CoefficientScales.h"
#include "diagrams/RememberedVelocities.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"
#include "model/BetaGrid.h"
#include "model/Rounding.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

constexpr TColor Blue = 0xFF0000;  // $BBGGRR
constexpr TColor Grey = 0x808080;

// t of `level` between a and b; 0.5 where they (nearly) coincide.
double Fraction(double level, double a, double b) { return std::fabs(b - a) <= 1e-30 ? 0.5 : (level - a) / (b - a); }

struct Segment {
  LevelOnLine from, to;
};

// A point of the level between lines i and i + 1 along beta line j, where
// the level leaves the grid between them.
LevelOnLine AlongBetaLine(const TMapMatrix& z, const TMapMatrix& v, const Parameter_Values& speed, int i, int j,
                           double level, double k) {
  // With z at 0.8 and 1.0 a level of 0.9 gives t = 0.5, so speeds of 0.6 and 0.8 yield 0.7. Each
  // velocity is divided by its own line's speed before interpolating, because the speed varies
  // along a beta line.
  const double t = Fraction(level, z[i][j], z[i + 1][j]);
  const double pi = v[i][j] / speed[i], pj = v[i + 1][j] / speed[i + 1];
  return {true, speed[i] + t * (speed[i + 1] - speed[i]), (pi + t * (pj - pi)) * k};
}

void ClippedSolid(DrawingSurface& canvas, TPlotState& ps, double n1, double phi1, double n2, double phi2) {
  double x1 = ps.Xorigin + static_cast<double>(Round(ToPixelX(ps, n1)));
  double y1 = ps.Yorigin - static_cast<double>(Round(ToPixelY(ps, phi1)));
  double x2 = ps.Xorigin + static_cast<double>(Round(ToPixelX(ps, n2)));
  double y2 = ps.Yorigin - static_cast<double>(Round(ToPixelY(ps, phi2)));
  if (ClipToPlotArea(ps, x1, y1, x2, y2)) DrawLine(canvas, ps, x1, y1, x2, y2);
}

// The level down to zero speed along phi = c + a N² through the two lowest
// real lines' points, dashed, grey.
void ZeroSpeedParabola(DrawingSurface& canvas, TPlotState& ps, const LevelOnLine& pa, const LevelOnLine& pb) {
  // Points at speed 0.5, phi 0.5 and speed 0.7, phi 0.62 give a = -0.12 / -0.24 = 0.5 and c = 0.62
  // - 0.245 = 0.375, the value at zero speed. Two equal speeds would divide by zero; a = 0 then
  // makes the curve flat at pb's phi.
  const double den = pa.Speed * pa.Speed - pb.Speed * pb.Speed;
  const double a = std::fabs(den) <= 1e-30 ? 0 : (pa.Phi - pb.Phi) / den;
  const double c = pb.Phi - a * pb.Speed * pb.Speed;
  // The pen stays grey on return, so the caller has to set its colour again.
  PlotPenColor(canvas, ps, Grey);
  double n0 = 0, phi0 = c;
  // Draws 19 chords from speed 0 up to pa.Speed, each starting where the last one ended.
  for (int k = 2; k <= 20; ++k) {
    const double n = (k - 1) * pa.Speed / 19, phi = c + a * n * n;
    double x1 = ps.Xorigin + ToPixelX(ps, n0), y1 = ps.Yorigin - ToPixelY(ps, phi0);
    double x2 = ps.Xorigin + ToPixelX(ps, n), y2 = ps.Yorigin - ToPixelY(ps, phi);
    DashLineInPlotArea(canvas, ps, x1, y1, x2, y2);
    n0 = n, phi0 = phi;
  }
}

// Also false for NaN and infinity.
bool Positive(double v) { return v > 0 && std::isfinite(v); }

}  // namespace

LevelOnLine FindLevelOnLine(const TMapMatrix& z, const TMapMatrix& v, const Parameter_Values& speed, int nb,
                             int line, double level, double k) {
  LevelOnLine r;
  // Written as a negation so that a NaN at either end counts as not found. Two beta lines are the
  // least that can bracket a level.
  if (nb < 2 || !(z[line][1] <= level && level <= z[line][nb])) return r;
  // For z values 0.7, 0.8, 0.9, 1.0 and level 0.85 the first larger one is at 3, so j ends as 2
  // and t as 0.5. A level equal to the last value finds none larger; j then goes from nb to nb -
  // 1, which keeps j + 1 inside the line, and t becomes 1.
  int j = nb;
  for (int b = 1; b <= nb; ++b)
    if (z[line][b] > level) {
      j = b;
      break;
    }
  if (j > 1) --j;
  const double t = Fraction(level, z[line][j], z[line][j + 1]);
  r.Found = true;
  r.Speed = speed[line];
  r.Phi = (v[line][j] + t * (v[line][j + 1] - v[line][j])) / speed[line] * k;
  return r;
}

WorkCoefficientLinesReport ConstantWorkCoefficientLinesDiagram(DrawingSurface& canvas, TPlotState& ps,
                                                                const MapModel& m, const TAxisTexts& texts,
                                                                const WorkCoefficientLinesArgs& args,
                                                                RangeRefs ranges) {
  WorkCoefficientLinesReport report;
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  const int first = std::max<int>(args.FirstLine, 1), last = std::min<int>(args.LastLine, ns);
  // Read before anything is drawn, so that the colour can be put back after the grey curves and at
  // the end.
  const TColor entryColour = canvas.PenColor();

  DiagramArgs a;
  a.LogFont = args.LogFont;
  a.Title1 = m.MapTitle;
  a.Title2 = args.Title2;
  a.Title3 = args.Isentropic ? "lines of constant isentropic Work Coefficient #$Y#\xA7is"
                             : "lines of constant Work Coefficient #$Y";
  a.XTitle = texts.SpeedAxisText;
  a.YTitle = "Flow Coefficient #$F";
  a.Left = args.Left, a.Top = args.Top, a.Right = args.Right, a.Bottom = args.Bottom;
  a.LineColor = Blue;
  a.GridMode = args.GridMode;
  a.OnPrinter = args.OnPrinter;
  a.StraightLines = true;
  a.XMin = ranges.XMin, a.XMax = ranges.XMax, a.YMin = ranges.YMin, a.YMax = ranges.YMax;
  // Used for the early exits, before any curve data is attached to the arguments; the ranges still
  // go back to the caller.
  auto frameOnly = [&] {
    Diagram(canvas, ps, m, a);
    ranges.XMin = a.XMin, ranges.XMax = a.XMax, ranges.YMin = a.YMin, ranges.YMax = a.YMax;
    return report;
  };
  // The pointers are tested here because W and Speed are dereferenced right below.
  if (!args.W || !args.PR || !args.H || !args.Speed || ns < 2 || nb < 2 || first > last) return frameOnly();
  const TMapMatrix& w = *args.W;
  const Parameter_Values& speed = *args.Speed;
  const CoefficientScaleFactors scales = CoefficientScales(m);
  if (!scales.FlowDefined) return frameOnly();
  const double k = scales.Flow;

  // The work coefficient of every grid point and the axial velocities.
  auto z = std::make_unique<TMapMatrix>();
  auto v = std::make_unique<TMapMatrix>();
  PointVelocities& velocities = RememberedVelocities(m);
  double largest = -1e10;
  for (int i = 1; i <= ns; ++i) {
    // The speed is a divisor for both coefficients. Lines outside first to last are tested too, as
    // the levels are derived from the whole grid.
    if (!Positive(std::fabs(speed[i]))) return frameOnly();
    const double n2 = static_cast<double>(speed[i]) * speed[i];
    for (int j = 1; j <= nb; ++j) {
      // An efficiency of 1.0 turns the pressure ratio into isentropic work.
      const double work = args.Isentropic ? WorkFromPressureRatio(m, (*args.PR)[i][j], 1.0) : (*args.H)[i][j];
      (*z)[i][j] = static_cast<float>(work / n2);
      (*v)[i][j] = static_cast<float>(RememberedVelocity(velocities, m, GridVelocitySlot(i, j), w[i][j]));
      largest = std::max<double>(largest, (*z)[i][j]);
    }
  }
  double reference = -1e10, smallest = 1e10;
  for (int i : {std::max(ns / 4, 1), ns - 1})
    for (int j = 1; j <= nb; ++j) {
      reference = std::max<double>(reference, (*z)[i][j]);
      smallest = std::min<double>(smallest, (*z)[i][j]);
    }
  if (!Positive(reference)) return frameOnly();
  report.Levels = RelativeWorkCoefficientLevels(smallest / reference, largest / reference);
  const ContourLevelList& levels = report.Levels;
  // From here on z is in the unit of the levels and can be compared with them directly.
  for (int i = 1; i <= ns; ++i)
    for (int j = 1; j <= nb; ++j) (*z)[i][j] = static_cast<float>((*z)[i][j] / reference);

  // Each line's flow-coefficient extent, from the map shown; the y range
  // from the points inside the levels when automatic.
  const bool autoRange = args.AutoRange || (a.XMin == 0 && a.XMax == 0 && a.YMin == 0 && a.YMax == 0);
  Parameter_Values lineMin{}, lineMax{};
  // The y limits start inverted so that the first accepted point sets both.
  if (autoRange) a.XMin = 0, a.XMax = speed[ns], a.YMin = 1e30, a.YMax = -1e30;
  const double lowest = levels.Count > 0 ? levels.Value[1] : 0;
  const double highest = levels.Count > 0 ? levels.Value[levels.Count] : 0;
  for (int i = first; i <= last; ++i) {
    float lo = 1e30f, hi = -1e30f;
    for (int j = 1; j <= nb; ++j) {
      const double phi = (*v)[i][j] / speed[i] * k;
      lo = std::min(lo, static_cast<float>(phi));
      hi = std::max(hi, static_cast<float>(phi));
      // Only points strictly between the outermost levels widen the y range, while the line's own
      // extent above takes in all its points.
      if (autoRange && (*z)[i][j] > lowest && (*z)[i][j] < highest) {
        a.YMin = std::min(a.YMin, phi);
        a.YMax = std::max(a.YMax, phi);
      }
    }
    lineMin[i] = lo, lineMax[i] = hi;
  }
  // No point was accepted, so the inverted limits must not reach Diagram.
  if (autoRange && a.YMin > a.YMax) a.YMin = a.YMax = 0;
  Diagram(canvas, ps, m, a);
  ranges.XMin = a.XMin, ranges.XMax = a.XMax, ranges.YMin = a.YMin, ranges.YMax = a.YMax;

  // The two lowest lines not made by interpolation carry the levels to
  // zero speed; only a picture that starts at line 1 shows that.
  int lineA = 0, lineB = 0;
  for (int i = 1; i <= ns && lineB == 0; ++i)
    if (!m.SpeedLineInterpolated[i]) (lineA == 0 ? lineA : lineB) = i;
  bool marksDue = false;

  PlotPenWidth(canvas, ps, ps.PenScale);
  for (int n = 1; n <= levels.Count; ++n) {
    const double level = levels.Value[n];
    // Works on pairs i and i + 1, hence the stop before last.
    for (int i = first; i < last; ++i) {
      LevelOnLine p = FindLevelOnLine(*z, *v, speed, nb, i, level, k);
      LevelOnLine q = FindLevelOnLine(*z, *v, speed, nb, i + 1, level, k);
      // Noted before a missing end is filled in, so a segment needs at least one crossing found on
      // a speed line itself.
      const bool held = p.Found || q.Found;
      if (p.Found && !q.Found) {
        if ((*z)[i + 1][1] > level && level > (*z)[i][1])
          q = AlongBetaLine(*z, *v, speed, i, 1, level, k);
        else if ((*z)[i + 1][nb] < level && level < (*z)[i][nb])
          q = AlongBetaLine(*z, *v, speed, i, nb, level, k);
      } else if (q.Found && !p.Found) {
        if ((*z)[i][1] > level && level > (*z)[i + 1][1])
          p = AlongBetaLine(*z, *v, speed, i, 1, level, k);
        else if ((*z)[i][nb] < level && level < (*z)[i + 1][nb])
          p = AlongBetaLine(*z, *v, speed, i, nb, level, k);
      }
      // An end that could be neither found nor filled in still has its default Phi of 0, and the
      // segment is left out.
      if (held && p.Phi != 0 && q.Phi != 0) ClippedSolid(canvas, ps, p.Speed, p.Phi, q.Speed, q.Phi);

      if (i != 1 || lineB == 0) continue;
      const LevelOnLine pa = FindLevelOnLine(*z, *v, speed, nb, lineA, level, k);
      const LevelOnLine pb = FindLevelOnLine(*z, *v, speed, nb, lineB, level, k);
      if (!pa.Found || !pb.Found) continue;
      ZeroSpeedParabola(canvas, ps, pa, pb);
      // Without this the following segments would come out in the parabola's grey.
      PlotPenColor(canvas, ps, entryColour);
      // The marks and their note appear only if at least one level was extended.
      marksDue = true;
    }
  }

  if (marksDue) {
    bool any = false;
    for (int i = first; i <= last; ++i) {
      if (!m.SpeedLineInterpolated[i]) continue;
      any = true;
      DrawPlotSymbol(canvas, ps, m.SymbolFillColor, 5, ps.SymbolSize,
                 static_cast<std::int32_t>(Round(ToPixelX(ps, speed[i]) + ps.Xorigin)), ps.Yorigin);
    }
    const InkTexts info(canvas, TextInk::Info);
    if (any)
      WriteString(canvas, ps, args.LogFont, 17, ps.FontHeightSmall, ps.Xorigin + ps.Xpixels,
                  ps.Yorigin - 1.05 * ps.Ypixels, 1, 0, "interpolated speeds are marked");
  }

  // The boundary curves: each line's smallest and largest flow coefficient.
  TMapMatrix& bx = *z;
  TMapMatrix& by = *v;
  NumberofPoints counts{};
  counts[1] = counts[2] = static_cast<std::uint8_t>(last - first + 1);
  for (int i = first; i <= last; ++i) {
    // Speed lines become points counted from 1: with first = 3 and last = 7 they fill points 1 to
    // 5 of both curves.
    bx[1][i - first + 1] = bx[2][i - first + 1] = speed[i];
    by[1][i - first + 1] = lineMin[i];
    by[2][i - first + 1] = lineMax[i];
  }
  a.XValues = &bx;
  a.YValues = &by;
  a.PointCount = counts;
  a.FirstLine = 1, a.LastLine = 2;
  // Draws onto the existing picture with the ranges left by the first call.
  a.Overlay = true;
  const std::uint8_t curveWidth = ps.CurveLineWidth;
  // The width belongs to the shared plot state, so it is changed for this one call and then
  // restored.
  ps.CurveLineWidth = 2;
  Diagram(canvas, ps, m, a);
  ps.CurveLineWidth = curveWidth;
  PlotPenColor(canvas, ps, entryColour);
  return report;
}

}  // namespace cambrel
