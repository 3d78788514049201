#include "drawing/core/DiagramCurves.h"

#include <algorithm>
#include <cmath>

#include "drawing/core/AxisNumbers.h"
#include "drawing/core/DisplayList.h"
#include "drawing/core/FreePlace.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PictureLabels.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"
#include "model/Numerics.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

// A spline segment never gets more sub-points than this, however far
// outside the plot its ends lie.
constexpr int MaxSubPoints = 5000;

struct Device {
  double x = 0, y = 0;
};

// The drawn position of a world point: rounded device units.
Device DeviceOf(const TPlotState& ps, double x, double y) {
  return {ps.Xorigin + static_cast<double>(Round(ToPixelX(ps, x))),
          ps.Yorigin - static_cast<double>(Round(ToPixelY(ps, y)))};
}

bool Inside(const TPlotScale& s, Device p) { return InPlotArea(s, p.x, p.y); }

// The spline of one line through its points normalised to 0..1, points
// 1..count stored at 0..count-1.
struct LineSpline {
  int count = 0;
  double xMin = 0, xSpan = 1, yMin = 0, ySpan = 1;
  DoubleArray61 t{}, x{}, y{}, kx{}, ky{};
};

// False when the line is to be drawn with straight segments: an extent of 0
// in x or y, or two points at the same place.
bool PrepareSpline(const TMapMatrix& xs, const TMapMatrix& ys, int line, int count, LineSpline& s) {
  double xMin = xs[line][1], xMax = xMin, yMin = ys[line][1], yMax = yMin;
  for (int k = 2; k <= count; ++k) {
    xMin = std::min<double>(xMin, xs[line][k]);
    xMax = std::max<double>(xMax, xs[line][k]);
    yMin = std::min<double>(yMin, ys[line][k]);
    yMax = std::max<double>(yMax, ys[line][k]);
  }
  if (!(xMax - xMin > 0) || !(yMax - yMin > 0) || !std::isfinite(xMax - xMin) || !std::isfinite(yMax - yMin))
    return false;
  s.count = count;
  s.xMin = xMin, s.xSpan = xMax - xMin, s.yMin = yMin, s.ySpan = yMax - yMin;
  for (int k = 1; k <= count; ++k) {
    s.x[k - 1] = (xs[line][k] - xMin) / s.xSpan;
    s.y[k - 1] = (ys[line][k] - yMin) / s.ySpan;
  }
  const auto n = static_cast<std::uint8_t>(count - 1);
  SplineChordLengths(n, s.x, s.y, s.t);
  bool failedX = true, failedY = true;
  SplineCoefficients(n, s.t, s.x, s.kx, failedX);
  SplineCoefficients(n, s.t, s.y, s.ky, failedY);
  return !failedX && !failedY;
}

void ClippedLine(DrawingSurface& canvas, TPlotState& ps, Device a, Device b) {
  if (ClipToPlotArea(ps, a.x, a.y, b.x, b.y)) DrawLine(canvas, ps, a.x, a.y, b.x, b.y);
}

// The spline between points k - 1 and k (1-based) of the line, from the
// drawn position of point k - 1 to that of point k (where the spline ends);
// each piece is clipped on its own, so a curve that leaves the plot and comes
// back leaves no chord along the edge.
void SplineSegment(DrawingSurface& canvas, TPlotState& ps, const LineSpline& s, int k, Device from, Device to,
                   const TMapMatrix& xs, const TMapMatrix& ys, int line) {
  const double t0 = s.t[k - 2], t1 = s.t[k - 1];
  // The ends unrounded, for the number of sub-points. Offsets are clamped,
  // so the square cannot overflow.
  const double dx = ToPixelX(ps, xs[line][k]) - ToPixelX(ps, xs[line][k - 1]);
  const double dy = ToPixelY(ps, ys[line][k]) - ToPixelY(ps, ys[line][k - 1]);
  const double subPoints =
      ps.Xpixels > 0 ? static_cast<double>(Round(50 * std::sqrt(dx * dx + dy * dy) / ps.Xpixels)) : 2;
  if (!std::isfinite(subPoints)) return;
  const int n = static_cast<int>(std::clamp(subPoints, 2.0, static_cast<double>(MaxSubPoints)));
  const auto m = static_cast<std::uint8_t>(s.count);
  Device prev = from;
  for (int j = 1; j < n - 1; ++j) {
    const double t = t0 + (t1 - t0) * j / (n - 1);
    const double x = SplineValue(m, s.t, s.x, s.kx, t) * s.xSpan + s.xMin;
    const double y = SplineValue(m, s.t, s.y, s.ky, t) * s.ySpan + s.yMin;
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    const Device next = DeviceOf(ps, x, y);
    ClippedLine(canvas, ps, prev, next);
    prev = next;
  }
  ClippedLine(canvas, ps, prev, to);
}

std::uint8_t Shape(std::uint16_t c) { return static_cast<std::uint8_t>(c > 10 ? (c - 1) % 10 + 1 : c); }

void Symbol(DrawingSurface& canvas, TPlotState& ps, TColor fill, std::uint16_t kind, Device p) {
  if (kind == 0) return;
  DrawSymbol(canvas, ps, fill, Shape(kind), ps.SymbolSize, RoundPosition(p.x), RoundPosition(p.y));
}

void SmallCross(DrawingSurface& canvas, TPlotState& ps, Device p) {
  const InkSymbol symbol(canvas);
  DrawLine(canvas, ps, p.x - 1, p.y, p.x + 1, p.y);
  DrawLine(canvas, ps, p.x, p.y - 1, p.x, p.y + 1);
}

void SmallSquare(DrawingSurface& canvas, TPlotState& ps, Device p) {
  const std::int32_t x = RoundPosition(p.x), y = RoundPosition(p.y);
  const InkSymbol symbol(canvas);
  if (ps.RecordPlotCommands)
    RecordCommand(ps, "RT", {x - 2, y - 2, x + 2, y + 2});
  else
    canvas.Rectangle(x - 2, y - 2, x + 2, y + 2);
}

// The point's number: centred on it where the curves go through the points
// or no symbols are drawn, else right of the point's symbol; where that is
// taken or reaches beyond the plot, left of it, over it or under it.
// Nowhere else: moved, it would name another point.
void PointNumber(DrawingSurface& canvas, TPlotState& ps, const DiagramArgs& a, int k, Device p) {
  const double left = ps.Xorigin - 1.0, right = ps.Xorigin + static_cast<double>(ps.Xpixels) + 1;
  const double bottom = ps.Yorigin + 1.0, top = ps.Yorigin - static_cast<double>(ps.Ypixels) - 1;
  if (p.x < left || p.x > right || p.y < top || p.y > bottom) return;
  const std::string number = AxisNumberText(k);
  const bool centred = a.DrawCurves || a.SymbolKind == 0;
  const double reach = a.SymbolKind == 0 ? 0 : std::round(6 * std::max(ps.SymbolSize, 0.5)) + 1;
  const double h = ps.FontHeightSmall;
  LabelToPlace l;
  l.Font = a.LogFont;
  l.Text = number;
  if (centred) l.Spots.push_back({15, h, p.x, p.y, 0, 0});
  l.Spots.insert(l.Spots.end(), {LabelSpot{12, h, p.x + reach, p.y, 0, 0}, LabelSpot{18, h, p.x - reach, p.y, 0, 0},
                                 LabelSpot{14, h, p.x, p.y - reach, 0, 0}, LabelSpot{16, h, p.x, p.y + reach, 0, 0}});
  PlaceLabel(canvas, ps, std::move(l));
}

}  // namespace

std::uint16_t NextSymbolKind(std::uint16_t c) { return c == 10 ? 1 : static_cast<std::uint16_t>(c + 1); }

LineSymbol LineSymbolOf(std::uint16_t symbolKind, int lineOffset) {
  LineSymbol s;
  s.Kind = symbolKind;
  if (symbolKind >= 201 && symbolKind <= 299) {
    s.Kind = static_cast<std::uint16_t>(symbolKind - 200);
    s.FirstPointOnly = true;
    return s;
  }
  if (symbolKind > 100) {
    s.Kind = static_cast<std::uint16_t>(symbolKind > 300 ? symbolKind - 300 : symbolKind - 100);
    for (int i = 0; i < lineOffset; ++i) s.Kind = NextSymbolKind(s.Kind);
  }
  return s;
}

std::array<int, MaxLines + 1> DrawDiagramCurves(DrawingSurface& canvas, TPlotState& ps, const MapModel& model,
                                                const DiagramArgs& a) {
  std::array<int, MaxLines + 1> ids{};
  if (!a.XValues || !a.YValues || (a.FirstLine == 0 && a.LastLine == 0)) return ids;
  const TMapMatrix& xs = *a.XValues;
  const TMapMatrix& ys = *a.YValues;
  const TColor curveColour = a.OnPrinter && !ps.RecordPlotCommands ? 0 : a.LineColor;
  PlotPenColor(canvas, ps, curveColour);
  PlotPenWidth(canvas, ps, ps.CurveLineWidth * ps.PenScale);

  const bool advancePerPoint = a.SymbolKind > 300;
  const TColor fill = a.SymbolFillColor.value_or(model.SymbolFillColor);
  const True_or_false& interpolated = a.LineInterpolated ? *a.LineInterpolated : model.SpeedLineInterpolated;
  const int first = std::min<int>(a.FirstLine, MaxLines), last = std::min<int>(a.LastLine, MaxLines);
  LineSpline spline;
  for (int i = first; i <= last; ++i) {
    const int count = std::min<int>(a.PointCount[i], MaxPoints);
    if (count < 1) continue;
    InkDataLine data(canvas, a.LineValues[i]);
    ids[static_cast<std::size_t>(i)] = data.Id();
    const LineSymbol symbol = LineSymbolOf(a.SymbolKind, i - first);
    // A point without efficiency is left out and its line broken there.
    auto marked = [&](int k) { return IsMissingEfficiency(xs[i][k]) || IsMissingEfficiency(ys[i][k]); };
    bool anyMarked = false;
    for (int k = 1; k <= count; ++k) anyMarked = anyMarked || marked(k);
    const bool noSpline =
        anyMarked || a.StraightLines || !a.DrawCurves || !PrepareSpline(xs, ys, i, count, spline);

    Device prev;
    bool drawing = false;  // a point of the current piece of the line is drawn
    std::uint16_t c = symbol.Kind;
    for (int k = 1; k <= count; ++k) {
      if (marked(k)) {
        drawing = false;
        continue;
      }
      const Device p = DeviceOf(ps, xs[i][k], ys[i][k]);
      const bool inside = Inside(ps, p);
      if (a.DrawCurves) {
        if (!drawing) {
          if (inside) Symbol(canvas, ps, fill, count == 1 ? 5 : symbol.Kind, p);
          PlotPenColor(canvas, ps, curveColour);
          if (ps.RecordPlotCommands)
            RecordCommand(ps, "MT", {RoundPosition(p.x), RoundPosition(p.y)});
          else
            canvas.MoveTo(RoundPosition(p.x), RoundPosition(p.y));
        } else {
          PlotPenColor(canvas, ps, curveColour);
          if (noSpline)
            ClippedLine(canvas, ps, prev, p);
          else
            SplineSegment(canvas, ps, spline, k, prev, p, xs, ys, i);
          if (inside) Symbol(canvas, ps, fill, symbol.Kind, p);
        }
        if (inside) data.Point(p.x, p.y);
        prev = p;
        drawing = true;
      } else if (inside && !interpolated[i]) {
        data.Point(p.x, p.y);
        if (c < 11) {
          if (symbol.FirstPointOnly) {
            if (k == 1) Symbol(canvas, ps, fill, c, p);
            SmallCross(canvas, ps, p);
          } else {
            if (advancePerPoint) c = NextSymbolKind(c);
            Symbol(canvas, ps, fill, c, p);
          }
        } else if (c == 50) {
          SmallCross(canvas, ps, p);
        } else if (c == 51) {
          if (i == a.LastLine)
            SmallSquare(canvas, ps, p);
          else
            SmallCross(canvas, ps, p);
        }
      }
      if (a.NumberPoints) PointNumber(canvas, ps, a, k, p);
    }
  }
  return ids;
}

}  // namespace cambrel
