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

void ClearLabelShifts(TGDIState& gs) {
  for (TTextPosition& e : gs.TextPositions) e.xPxlShift = e.yPxlShift = 0;
}

void AutomaticRanges(GDIDiagramCall& d, const NumberofPoints& counts, double xMargin, double yMargin, double& xMin,
                     double& xMax, double& yMin, double& yMax) {
  ClearLabelShifts(d.g.State);
  if (d.GroupCount <= 1) {
    GDILinesMinMax(true, d.X, d.Y, xMargin, yMargin, counts, d.FirstLine, d.LastLine, xMin, xMax, yMin, yMax);
  } else {
    // Line 1 sets both ranges; each further group line replaces the y range,
    // so x covers lines 1..g and y is that of line g.
    GDILinesMinMax(true, d.X, d.Y, xMargin, yMargin, counts, 1, 1, xMin, xMax, yMin, yMax);
    for (int k = 2; k <= std::min<int>(d.GroupCount, MaxLines); ++k) {
      yMin = 1e30, yMax = -1e30;
      GDILinesMinMax(false, d.X, d.Y, 0, yMargin, counts, static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k),
                     xMin, xMax, yMin, yMax);
    }
  }
  WidenRange(xMin, xMax);
  WidenRange(yMin, yMax);
}

}  // namespace

void GDIDiagram(GDIGraphics& g, const TMapMatrix* xValues, const TMapMatrix* yValues, const NumberofPoints& pointCount,
                const Parameter_Values& lineValues, const TextArray& lineLabels, std::uint8_t firstLine,
                std::uint8_t lastLine, bool yRangeFromAllLines, std::uint8_t groupCount, double xMargin,
                double yMargin, double& xMin, double& xMax, double& yMin, double& yMax, const std::string& title1,
                const std::string& title2, const std::string& title3, const std::string& xTitle,
                const std::string& yTitle, const double& left, const double& top, const double& right,
                const double& bottom, std::int32_t lineColor, std::uint16_t symbolKind, std::uint16_t labelMode,
                std::uint16_t gridMode, std::uint16_t drawMode, bool straightLines, bool numberPoints,
                bool drawCurves) {
  if (left == right || top == bottom) return;
  static const TMapMatrix noValues{};
  const double topFactor = title1.empty() && title2.empty() && title3.empty() ? 0.03 : 0.1;

  bool symbolsByGroup = true;
  if (groupCount > 100) {
    groupCount = static_cast<std::uint8_t>(groupCount - 100);
    symbolsByGroup = false;
  }
  firstLine = std::min<std::uint8_t>(firstLine, MaxLines);
  lastLine = std::min<std::uint8_t>(lastLine, MaxLines);

  GDIDiagramCall d{g,
                   xValues ? *xValues : noValues,
                   yValues ? *yValues : noValues,
                   pointCount,
                   lineValues,
                   lineLabels,
                   firstLine,
                   lastLine,
                   groupCount,
                   0,
                   0,
                   0,
                   title1,
                   title2,
                   title3,
                   xTitle,
                   yTitle,
                   lineColor,
                   symbolKind,
                   labelMode,
                   gridMode,
                   drawMode,
                   straightLines,
                   numberPoints,
                   drawCurves};

  TPlotState& ps = g.Plot;
  TGDIState& gs = g.State;
  SetLineWidthUnit(gs, right, left);
  try {
    if (drawMode != 1) {
      if (gs.Printing) {
        // A printed copy keeps the ranges of the picture on screen.
        xMin = PowerOfTen(ps.ExponentX) * ps.LowestX + ps.ScaleDeltaX;
        xMax = PowerOfTen(ps.ExponentX) * ps.HighestX + ps.ScaleDeltaX;
        const double dx = 0.01 * (xMax - xMin);
        xMin += dx, xMax -= dx;
        yMin = PowerOfTen(ps.ExponentY) * ps.LowestY + ps.ScaleDeltaY;
        yMax = PowerOfTen(ps.ExponentY) * ps.HighestY + ps.ScaleDeltaY;
        const double dy = 0.01 * (yMax - yMin);
        yMin += dy, yMax -= dy;
      }
      const NumberofPoints counts = symbolsByGroup ? pointCount : FirstLineOnly(pointCount);
      if (xMin == 0 && xMax == 0) {
        AutomaticRanges(d, counts, xMargin, yMargin, xMin, xMax, yMin, yMax);
        gs.GDIYSpan = yMax - yMin;
      } else if (yMin == 0 && yMax == 0) {
        std::uint8_t intervals = 0;
        GDIPrepareAxisNumbers(ps.Xpixels, false, xMin, xMax - xMin, ps.PageWidth, ps.DecimalSeparator, ps.LowestX,
                              ps.HighestX, ps.TickStepX, ps.ScaleDeltaX, ps.ExponentX, ps.XTickLabels,
                              gs.GDITickLabelCount, ps.XBaseText, ps.XAxisExponentText, intervals);
        RangeFromXWindow(gs, d.X, d.Y, counts, groupCount, xMin, xMax, yMin, yMax);
      } else {
        if (firstLine != 0 || lastLine != 0)
          WidenGivenRanges(d.X, d.Y, xMargin, yMargin, counts, firstLine, lastLine, xMin, xMax, yMin, yMax);
        if (!yRangeFromAllLines) WidenRange(xMin, xMax);
        gs.GDIYSpan = yMax - yMin;
      }
      d.XMin = xMin, d.XSpan = xMax - xMin, d.YMin = yMin;

      if (!g.Graphics) throw GDIAssertionFailure("Assertion failure");
      GDIPageLayout(g, static_cast<std::int8_t>(groupCount), left, topFactor, LayoutFactor, top, right, bottom);
    }
    if (d.FirstLine == d.LastLine) d.LabelMode = 0;
    GDIDrawFrame(d, symbolsByGroup, drawMode == 1);
  } catch (const std::exception& e) {
#ifndef NDEBUG
    std::fprintf(stderr, "GDIDiagram: %s\n", e.what());
#else
    (void)e;
#endif
  }
}

}  // namespace cambrel
