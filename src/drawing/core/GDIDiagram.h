#pragma once
// The complete x-y diagram of the anti-aliased layer: ranges, page layout,
// axes with numbers in the system's decimal separator, grid, headings, and the
// lines as cardinal-spline curves or straight segments with markers, point
// numbers and movable labels, clipped to the plot area.

#include <cstdint>
#include <string>

#include "drawing/core/GDIState.h"
#include "model/MapTypes.h"

namespace cambrel {

// Draws lines firstLine..lastLine of the matrices [line][point] (both 0: no
// lines).
//
// Ranges: xMin = xMax = 0 scales both axes automatically (margins xMargin,
// yMargin of the span at each end) and clears the shifts of the movable
// labels; a given x range with yMin = yMax = 0 takes the y range from the
// points inside the x window; both given are used, widened when narrower than
// a thousandth of the data range, and the x range through WidenRange unless
// yRangeFromAllLines. The ranges used are written back.
//
// groupCount: 1 (also the axes count of the page layout); above 100 the
// ranges come from line 1 alone and markers do not change by group.
// lineColor: colour of the curves (its absolute value) and point numbers;
// -2, -3, -4 select blue, red, grey markers in the markers-only mode.
// symbolKind: 0 none; 1..100 one kind; 101..200 from kind - 100, one further
// per line; 201..299 kind - 200 at the first point; from 301 one further per
// point in the markers-only mode. labelMode: 0 none, 1 first point, 2 last
// point, 3 automatic, 4 middle. gridMode: 0 borders, 1 coarse, 2 fine.
// drawMode: 0 complete diagram, 1 overlay into the last one (no ranges,
// layout, axes, grid or titles), 2 frame without lines. An x title holding
// "#NoNumbers#" leaves out the x numbers.
//
// When lines were drawn the plot-area clip stays set on the surface, so that
// the caller's further drawing is clipped too. A failure while drawing (a
// text size of 0, no surface) ends the drawing quietly; debug builds write it
// to standard error.
void GDIDiagram(GDIGraphics& g, const TMapMatrix* xValues, const TMapMatrix* yValues, const NumberofPoints& pointCount,
                const Parameter_Values& lineValues, const TextArray& lineLabels, std::uint8_t firstLine,
                std::uint8_t lastLine, bool yRangeFromAllLines, std::uint8_t groupCount, double xMargin,
                double yMargin, double& xMin, double& xMax, double& yMin, double& yMax, const std::string& title1,
                const std::string& title2, const std::string& title3, const std::string& xTitle,
                const std::string& yTitle, const double& left, const double& top, const double& right,
                const double& bottom, std::int32_t lineColor, std::uint16_t symbolKind, std::uint16_t labelMode,
                std::uint16_t gridMode, std::uint16_t drawMode, bool straightLines, bool numberPoints,
                bool drawCurves);

}  // namespace cambrel
