/*
 * Draws lines and sets the pen, either on the canvas or, while RecordPlotCommands is set, as
 * commands in the plot state. Dashes are worked out here and issued as moves and strokes, so both
 * ways get the same rounded positions. The clipping functions shorten a segment in place in page
 * coordinates, with y growing downwards; DashLineInPlotArea clips first and dashes what is left.
 */
#include "drawing/core/Lines.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/core/DisplayList.h"
#include "drawing/core/PlotScale.h"
#include "model/Rounding.h"

namespace cambrel {

void PlotPenColor(DrawingSurface& canvas, TPlotState& ps, TColor colour) {
  if (ps.RecordPlotCommands)
    RecordCommand(ps, "PC", {static_cast<long long>(colour)});
  else
    canvas.SetPenColor(colour);
}

void PlotPenWidth(DrawingSurface& canvas, TPlotState& ps, int width) {
  if (ps.RecordPlotCommands)
    RecordCommand(ps, "PW", {width});
  else
    canvas.SetPenWidth(width);
}

void PlotPenStyle(DrawingSurface& canvas, TPlotState& ps, PenStyle style) {
  if (!ps.RecordPlotCommands) {
    canvas.SetPenStyle(style);
    return;
  }
  // A style other than dot or dash is recorded as solid.
  const char* word = style == PenStyle::Dot ? "psDot" : style == PenStyle::Dash ? "psDash" : "psSolid";
  RecordWord(ps, "PS", word);
}

void DrawLine(DrawingSurface& canvas, TPlotState& ps, double x1, double y1, double x2, double y2) {
  const std::int32_t ix1 = RoundPosition(x1), iy1 = RoundPosition(y1);
  const std::int32_t ix2 = RoundPosition(x2), iy2 = RoundPosition(y2);
  if (ps.RecordPlotCommands) {
    RecordCommand(ps, "MT", {ix1, iy1});
    RecordCommand(ps, "LT", {ix2, iy2});
    return;
  }
  canvas.MoveTo(ix1, iy1);
  canvas.LineTo(ix2, iy2);
}

namespace {

void PenTo(DrawingSurface& canvas, TPlotState& ps, bool draw, double x, double y) {
  const std::int32_t ix = RoundPosition(x), iy = RoundPosition(y);
  if (ps.RecordPlotCommands) {
    RecordCommand(ps, draw ? "LT" : "MT", {ix, iy});
  } else if (draw) {
    canvas.LineTo(ix, iy);
  } else {
    canvas.MoveTo(ix, iy);
  }
}

void GapCircle(DrawingSurface& canvas, TPlotState& ps, double x, double y) {
  // At least 1, so that a thin curve still gets a visible dot.
  const std::int64_t r = std::max<std::int64_t>(1, Round(ps.CurveLineWidth * ps.PenScale / 2.0));
  const std::int32_t cx = RoundPosition(x), cy = RoundPosition(y);
  const std::int32_t x1 = static_cast<std::int32_t>(cx - r), y1 = static_cast<std::int32_t>(cy - r);
  const std::int32_t x2 = static_cast<std::int32_t>(cx + r), y2 = static_cast<std::int32_t>(cy + r);
  if (ps.RecordPlotCommands)
    RecordCommand(ps, "EL", {x1, y1, x2, y2}, true);
  else
    canvas.Ellipse(x1, y1, x2, y2);
}

}  // namespace

void DashLine(DrawingSurface& canvas, TPlotState& ps, double dash, double circle, double gap, double x1, double y1,
              double x2, double y2) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  // Written so that a NaN length returns too, before the pen is touched.
  if (!(length > 0) || !std::isfinite(length)) return;

  // The gaps come from lifting the pen, so a patterned pen would break up the dashes themselves.
  // The pen stays solid afterwards.
  if (canvas.CurrentPenStyle() != PenStyle::Solid) {
    if (ps.RecordPlotCommands)
      RecordWord(ps, "PS", "psSolid");
    else
      canvas.SetPenStyle(PenStyle::Solid);
  }

  // A pattern that cannot be laid out gives an unbroken line; a gap of 0 is allowed.
  if (!(dash > 0) || !(gap >= 0) || !std::isfinite(dash + gap)) {
    DrawLine(canvas, ps, x1, y1, x2, y2);
    return;
  }
  std::optional<InkAsOneLine> whole;
  if (!ps.RecordPlotCommands) whole.emplace(canvas, x1, y1, x2, y2);

  // The pattern is stretched so that n dashes and n gaps fill the segment.
  const double n = std::trunc(length / (dash + gap)) + 1;
  // Length 100 with dash 6 and gap 4 gives n = 11, dashes of about 5.45 and gaps of 3.64. As n is
  // rounded up, a dash never exceeds the one asked for.
  const double d = length / ((gap / dash + 1) * n);
  const double g = gap * d / dash;
  const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
  // Positions along the segment; a little slack keeps the last dash that ends
  // exactly at the end point.
  const double limit = length * (1 + 1e-12);

  // Half a gap at each end makes the pattern symmetrical.
  double s = g / 2;
  PenTo(canvas, ps, false, x1 + s * ux, y1 + s * uy);
  for (;;) {
    const double e = s + d;
    if (e > limit) break;
    PenTo(canvas, ps, true, x1 + e * ux, y1 + e * uy);
    s = e + g;
    // After the last dash s lies half a gap past the end, so no circle or move follows it.
    if (s > limit) break;
    // The value serves as a switch; the size of the dot comes from the curve's width.
    if (circle > 0) {
      const double m = e + g / 2;
      GapCircle(canvas, ps, x1 + m * ux, y1 + m * uy);
    }
    PenTo(canvas, ps, false, x1 + s * ux, y1 + s * uy);
  }
  // Leaves the pen at the true end, so that a line drawn on from here starts there.
  PenTo(canvas, ps, false, x2, y2);
}

namespace {

// Moves end (ax, ay) along the segment onto x = edge.
void OntoX(double& ax, double& ay, double bx, double by, double edge) {
  // ay goes first, as it needs the old ax. The callers have one end beyond the edge and the other
  // not, so bx - ax is not zero.
  ay = ay + (by - ay) * (edge - ax) / (bx - ax);
  ax = edge;
}

void OntoY(double& ax, double& ay, double bx, double by, double edge) {
  ax = ax + (bx - ax) * (edge - ay) / (by - ay);
  ay = edge;
}

// One clip against an x edge and a y edge. beyondX(x) and beyondY(y) tell
// whether a coordinate lies outside the edge.
template <typename BeyondX, typename BeyondY>
void ClipAgainst(double xEdge, double yEdge, BeyondX beyondX, BeyondY beyondY, bool& visible, double& x1, double& y1,
                 double& x2, double& y2) {
  // Whatever the caller held here is overwritten, so a second clip must not run after a refusal.
  visible = true;
  const bool out1x = beyondX(x1), out2x = beyondX(x2), out1y = beyondY(y1), out2y = beyondY(y2);
  if (!out1x && !out2x && !out1y && !out2y) return;
  if ((out1x && out2x) || (out1y && out2y)) {
    visible = false;
    return;
  }
  if (out1x)
    OntoX(x1, y1, x2, y2, xEdge);
  else if (out2x)
    OntoX(x2, y2, x1, y1, xEdge);

  // Asked anew, because the step onto the x edge may have changed a y. With right 100 and top 0,
  // (90, -10) to (130, 10) meets the right edge at y = -5: both ends are now above the top, and
  // the segment passes outside the corner.
  const bool in1y = !beyondY(y1), in2y = !beyondY(y2);
  if (!in1y && !in2y) {
    visible = false;
    return;
  }
  if (!in1y) {
    OntoY(x1, y1, x2, y2, yEdge);
    if (beyondX(x1)) visible = false;
  } else if (!in2y) {
    OntoY(x2, y2, x1, y1, yEdge);
    if (beyondX(x2)) visible = false;
  }
}

}  // namespace

void ClipLineMax(const TPlotScale& s, bool& visible, double& x1, double& y1, double& x2, double& y2) {
  const double right = static_cast<double>(s.Xorigin) + s.Xpixels;
  // The top is the smaller y: Yorigin 500 and Ypixels 400 put it at 100. Points on an edge count
  // as inside.
  const double top = static_cast<double>(s.Yorigin) - s.Ypixels;
  ClipAgainst(
      right, top, [right](double x) { return x > right; }, [top](double y) { return y < top; }, visible, x1, y1, x2,
      y2);
}

void ClipLineMin(const TPlotScale& s, bool& visible, double& x1, double& y1, double& x2, double& y2) {
  const double left = s.Xorigin;
  const double bottom = s.Yorigin;
  ClipAgainst(
      left, bottom, [left](double x) { return x < left; }, [bottom](double y) { return y > bottom; }, visible, x1, y1,
      x2, y2);
}

// On false the ends may already have been moved, so they are of no use to the caller.
bool ClipToPlotArea(const TPlotScale& s, double& x1, double& y1, double& x2, double& y2) {
  bool visible = true;
  ClipLineMax(s, visible, x1, y1, x2, y2);
  if (visible) ClipLineMin(s, visible, x1, y1, x2, y2);
  return visible;
}

bool InPlotArea(const TPlotScale& s, double x, double y) {
  double x2 = x, y2 = y;
  // A segment of no length has both ends beyond an edge or neither, so it is refused or kept
  // before any division by its extent.
  return ClipToPlotArea(s, x, y, x2, y2);
}

void DashLineInPlotArea(DrawingSurface& canvas, TPlotState& ps, double x1, double y1, double x2, double y2) {
  // The pattern is fitted to the clipped piece, so it starts with half a gap at the plot's edge.
  if (ClipToPlotArea(ps, x1, y1, x2, y2)) DashLine(canvas, ps, ps.DashLength, 0, ps.DashGap, x1, y1, x2, y2);
}

void ClipCanvasToPlotArea(DrawingSurface& canvas, const TPlotScale& s) {
  // The added 1 takes in the right edge and the bottom axis: Xorigin 100 and Xpixels 400 give 501.
  canvas.SetClipRect(s.Xorigin, s.Yorigin - s.Ypixels, s.Xorigin + s.Xpixels + 1, s.Yorigin + 1);
}

}  // namespace cambrel
