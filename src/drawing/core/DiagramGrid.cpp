/*
 * Draws the grid outwards from the origin in device units: fine lines first in mode 2, then the
 * grey tick lines and borders, and last the two axes in colour 0, so that later lines cover
 * earlier ones. Positions are rounded multiples of the device length of one tick interval, added
 * to Xorigin and subtracted from Yorigin, because y falls towards the top. A direction whose
 * interval has no usable length gets its border and axis but no grid lines.
 */
#include "drawing/core/DiagramGrid.h"

#include <cmath>
#include <optional>

#include "drawing/core/DisplayList.h"
#include "drawing/core/Lines.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

constexpr TColor Grey = 0x808080;
constexpr TColor FineColor = 0xFFFF00;  // cyan
constexpr int MaxIntervals = 1000;      // whatever the scale holds

// Fine lines per tick interval: a step of 2 x 10^k is split into eighths,
// every other step into tenths.
int Subdivisions(double tickStep) {
  double m = std::fabs(tickStep);
  // Zero would never leave the second loop, nor infinity the first. Otherwise the step ends
  // between 0.1 and 1: 20 becomes 0.2 and gives 8, 50 becomes 0.5 and gives 10.
  if (!(m > 0) || !std::isfinite(m)) return 10;
  while (m >= 1 - 1e-9) m /= 10;
  while (m < 0.1 - 1e-9) m *= 10;
  return std::fabs(m - 0.2) < 1e-6 ? 8 : 10;
}

// Sets the pen colour only when it changes, so that a grid of hundreds of
// lines does not fill the display list with colour lines.
struct GridPen {
  DrawingSurface& canvas;
  TPlotState& ps;
  // While false, the first colour is sent even if it equals the initial 0.
  bool known = false;
  TColor colour = 0;
  void Colour(TColor c) {
    if (known && c == colour) return;
    PlotPenColor(canvas, ps, c);
    known = true;
    colour = c;
  }
};

// Device length of one tick interval; 0 when the scale gives none.
double IntervalLength(double scale, double tickStep) {
  const double l = scale * tickStep;
  return std::isfinite(l) && l > 0 ? l : 0;
}

}  // namespace

void DrawGrid(DrawingSurface& canvas, TPlotState& ps, std::uint16_t gridMode, bool /*onPrinter*/) {
  if (ps.RecordPlotCommands)
    RecordWord(ps, "PS", "psSolid");
  else
    canvas.SetPenStyle(PenStyle::Solid);
  PlotPenWidth(canvas, ps, ps.LineWidth * ps.PenScale);

  const double x0 = ps.Xorigin, y0 = ps.Yorigin;
  const double right = x0 + ps.Xpixels, top = y0 - ps.Ypixels;
  const double lx = IntervalLength(ps.ScaleX, ps.TickStepX);
  const double ly = IntervalLength(ps.ScaleY, ps.TickStepY);
  GridPen pen{canvas, ps};
  // emplace destroys the old InkLines before it builds the next, so two kinds never overlap.
  std::optional<InkLines> kind(std::in_place, canvas, LineInk::Grid);

  if (gridMode == 2) {
    if (lx > 0) {
      const int sub = Subdivisions(ps.TickStepX);
      // Only whole intervals are subdivided, with one unit of tolerance: at lx 100 and Xpixels 450
      // the fine lines end at 390.
      for (int j = 0; j < MaxIntervals && (j + 1) * lx <= ps.Xpixels + 1; ++j)
        for (int k = 0; k < sub; ++k) {
          const double offset = static_cast<double>(Round(lx * (static_cast<double>(k) / sub + j)));
          // Offset 0 is the axis itself, drawn at the end.
          if (offset == 0) continue;
          pen.Colour(k == 0 ? Grey : FineColor);
          DrawLine(canvas, ps, x0 + offset, y0, x0 + offset, top);
        }
    }
    if (ly > 0) {
      const int sub = Subdivisions(ps.TickStepY);
      for (int j = 0; j < MaxIntervals && (j + 1) * ly <= ps.Ypixels + 1; ++j)
        for (int k = 0; k < sub; ++k) {
          const double offset = static_cast<double>(Round(ly * (static_cast<double>(k) / sub + j)));
          if (offset == 0) continue;
          pen.Colour(k == 0 ? Grey : FineColor);
          DrawLine(canvas, ps, x0, y0 - offset, right, y0 - offset);
        }
    }
  }

  pen.Colour(Grey);
  if (lx > 0)
    for (int j = 1; j < MaxIntervals; ++j) {
      // Multiplied afresh from j, so that rounding errors do not add up.
      const double offset = static_cast<double>(Round(j * lx));
      if (offset > ps.Xpixels) break;
      DrawLine(canvas, ps, x0 + offset, y0, x0 + offset, top);
    }
  kind.emplace(canvas, LineInk::Frame);
  DrawLine(canvas, ps, right, y0, right, top);
  kind.emplace(canvas, LineInk::Grid);
  if (ly > 0)
    for (int j = 1; j < MaxIntervals; ++j) {
      const double offset = static_cast<double>(Round(j * ly));
      if (offset > ps.Ypixels) break;
      DrawLine(canvas, ps, x0, y0 - offset, right, y0 - offset);
    }
  kind.emplace(canvas, LineInk::Frame);
  DrawLine(canvas, ps, x0, top, right, top);
  kind.emplace(canvas, LineInk::Axis);

  // Bypasses the GridPen, whose remembered colour is stale from here on.
  PlotPenColor(canvas, ps, 0);
  PlotPenWidth(canvas, ps, ps.AxisLineWidth * ps.PenScale);
  DrawLine(canvas, ps, x0, y0, right, y0);
  DrawLine(canvas, ps, x0, y0, x0, top);
  PlotPenWidth(canvas, ps, ps.LineWidth * ps.PenScale);
}

}  // namespace cambrel
