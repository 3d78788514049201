/*
 * Carries out one diagram request: it settles the world ranges, lays out the page and hands over
 * to the frame drawing. The ranges come from the points, from the caller or, in print, from the
 * scale kept in the plot state, and they are written back into the arguments. The layout follows
 * the ranges, and an overlay skips both and goes straight to the drawing with the scale already
 * there. Standard exceptions from these steps end in one handler, so the caller gets no error
 * back.
 */
#include "drawing/core/GDIDiagram.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "drawing/core/GDIAxisNumbers.h"
#include "drawing/core/GDIDiagramFrame.h"
#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/GDIRanges.h"
#include "drawing/core/GDITransforms.h"
#include "drawing/core/PlotScale.h"

namespace cambrel {

namespace {

constexpr double LayoutFactor = 0.11;

// Point counts for the ranges of the first-line-only mode: only line 1 counts.
NumberofPoints FirstLineOnly(const NumberofPoints& counts) {
  NumberofPoints only{};
  only[1] = counts[1];
  return only;
}

void ClearLabelShifts(GDIState& gs) {
  for (TTextPosition& e : gs.TextPositions) e.xPxlShift = e.yPxlShift = 0;
}

void AutomaticRanges(GDIDiagramCall& d, const NumberofPoints& counts, GDIDiagramArgs& a) {
  ClearLabelShifts(d.g.State);
  if (d.GroupCount <= 1) {
    GDILinesMinMax(true, d.X, d.Y, a.XMargin, a.YMargin, counts, d.FirstLine, d.LastLine, a.XMin, a.XMax, a.YMin,
                   a.YMax);
  } else {
    // Line 1 sets both ranges; each further group line replaces the y range,
    // so x covers lines 1..g and y is that of line g.
    GDILinesMinMax(true, d.X, d.Y, a.XMargin, a.YMargin, counts, 1, 1, a.XMin, a.XMax, a.YMin, a.YMax);
    for (int k = 2; k <= std::min<int>(d.GroupCount, MaxLines); ++k) {
      a.YMin = 1e30, a.YMax = -1e30;
      GDILinesMinMax(false, d.X, d.Y, 0, a.YMargin, counts, static_cast<std::uint8_t>(k),
                     static_cast<std::uint8_t>(k), a.XMin, a.XMax, a.YMin, a.YMax);
    }
  }
  WidenRange(a.XMin, a.XMax);
  WidenRange(a.YMin, a.YMax);
}

// A printed copy keeps the ranges of the picture on screen.
void RangesFromTheScale(const TPlotState& ps, GDIDiagramArgs& a) {
  // Turns scaled numbers back into world values: 0 to 5 with exponent 2 and an offset of 1000
  // gives 1000 to 1500.
  a.XMin = PowerOfTen(ps.ExponentX) * ps.LowestX + ps.ScaleDeltaX;
  a.XMax = PowerOfTen(ps.ExponentX) * ps.HighestX + ps.ScaleDeltaX;
  // Each end is drawn in by a hundredth of the span, so 1000 to 1500 becomes 1005 to 1495. The
  // amount is taken before either end moves, which keeps both cuts equal.
  const double dx = 0.01 * (a.XMax - a.XMin);
  a.XMin += dx, a.XMax -= dx;
  a.YMin = PowerOfTen(ps.ExponentY) * ps.LowestY + ps.ScaleDeltaY;
  a.YMax = PowerOfTen(ps.ExponentY) * ps.HighestY + ps.ScaleDeltaY;
  const double dy = 0.01 * (a.YMax - a.YMin);
  a.YMin += dy, a.YMax -= dy;
}

void Ranges(GDIDiagramCall& d, GDIDiagramArgs& a, bool firstLineOnly) {
  TPlotState& ps = d.g.Plot;
  GDIState& gs = d.g.State;
  if (gs.Printing) RangesFromTheScale(ps, a);
  const NumberofPoints counts = firstLineOnly ? FirstLineOnly(a.PointCount) : a.PointCount;
  // Two zeros mean that no range was given. In print the ranges were filled just above, so the
  // tests see those and not what the caller passed.
  if (a.XMin == 0 && a.XMax == 0) {
    AutomaticRanges(d, counts, a);
    gs.GDIYSpan = a.YMax - a.YMin;
  } else if (a.YMin == 0 && a.YMax == 0) {
    std::uint8_t intervals = 0;
    GDIPrepareAxisNumbers(ps.Xpixels, false, a.XMin, a.XMax - a.XMin, ps.PageWidth, ps.DecimalSeparator, ps.LowestX,
                          ps.HighestX, ps.TickStepX, ps.ScaleDeltaX, ps.ExponentX, ps.XTickLabels,
                          gs.GDITickLabelCount, ps.XBaseText, ps.XAxisExponentText, intervals);
    RangeFromXWindow(gs, d.X, d.Y, counts, d.GroupCount, a.XMin, a.XMax, a.YMin, a.YMax);
  } else {
    // With both line numbers 0 just the frame is drawn, and the given ranges are not compared with
    // any points.
    if (d.FirstLine != 0 || d.LastLine != 0)
      WidenGivenRanges(d.X, d.Y, a.XMargin, a.YMargin, counts, d.FirstLine, d.LastLine, a.XMin, a.XMax, a.YMin,
                       a.YMax);
    if (!a.YRangeFromAllLines) WidenRange(a.XMin, a.XMax);
    gs.GDIYSpan = a.YMax - a.YMin;
  }
  d.XSpan = a.XMax - a.XMin;
}

}  // namespace

void GDIDiagram(GDIGraphics& g, GDIDiagramArgs& a) {
  if (a.Left == a.Right || a.Top == a.Bottom) return;
  static const TMapMatrix noValues{};
  const double topFactor = a.Title1.empty() && a.Title2.empty() && a.Title3.empty() ? 0.03 : 0.1;

  GDIDiagramCall d{g, a, a.XValues ? *a.XValues : noValues, a.YValues ? *a.YValues : noValues, a.LineLabels};
  d.FirstLine = std::min<std::uint8_t>(a.FirstLine, MaxLines);
  d.LastLine = std::min<std::uint8_t>(a.LastLine, MaxLines);
  d.GroupCount = a.GroupCount;
  d.LabelMode = a.LabelMode;
  const bool symbolsByGroup = a.GroupCount <= 100;
  // Values above 100 carry a flag besides the count: 101 means one group, with markers that do not
  // change by group.
  if (!symbolsByGroup) d.GroupCount = static_cast<std::uint8_t>(a.GroupCount - 100);

  SetLineWidthUnit(g.State, a.Right, a.Left);
  try {
    if (a.DrawMode != 1) {
      Ranges(d, a, !symbolsByGroup);
      // Thrown after the ranges are settled, so a caller without a surface still gets them back;
      // the handler below catches it.
      if (!g.Graphics) throw GDIAssertionFailure("Assertion failure");
      GDIPageLayout(g, static_cast<std::int8_t>(d.GroupCount), a.Left, topFactor, LayoutFactor, a.Top, a.Right,
                    a.Bottom);
    }
    // A single line gets no label, and neither does a frame without lines, where both numbers are
    // 0.
    if (d.FirstLine == d.LastLine) d.LabelMode = 0;
    GDIDrawFrame(d, symbolsByGroup, a.DrawMode == 1);
  } catch (const std::exception& e) {
#ifndef NDEBUG
    std::fprintf(stderr, "GDIDiagram: %s\n", e.what());
#else
    (void)e;
#endif
  }
}

}  // namespace cambrel
