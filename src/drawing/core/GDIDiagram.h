#pragma once
// The complete x-y diagram of the anti-aliased layer: ranges, page layout,
// axes with numbers in the system's decimal separator, grid, headings, and the
// lines as cardinal-spline curves or straight segments with markers, point
// numbers and movable labels, clipped to the plot area. A picture is one
// complete diagram followed by any number of overlays.

#include <cstdint>
#include <string>

#include "drawing/core/GDIState.h"
#include "drawing/core/InkLog.h"
#include "model/MapTypes.h"

namespace cambrel {

// Line labels: 0 none, 1 at the first point, 2 at the last point, 3 at the
// first or the last point as the spacing of the lines suggests, 4 in the
// middle of the visible part of the line.
// Draw modes: 0 the complete diagram; 1 an overlay into the diagram drawn
// last (no ranges, layout, axes, grid or titles); 2 the frame without lines.
struct GDIDiagramArgs {
  // The lines: x and y of [line][point], points 1..PointCount[line].
  const TMapMatrix* XValues = nullptr;
  const TMapMatrix* YValues = nullptr;
  NumberofPoints PointCount{};
  Parameter_Values LineValues{};  // shown as the label of a line without label text
  TextArray LineLabels;           // label text per line; empty: the line's value
  bool LabelsAreValues = false;   // the label texts are the lines' values, written in a form of their own
  // What the lines are, for the labels that name them.
  LineFamily Family = LineFamily::Diagram;

  // Lines FirstLine..LastLine are drawn; both 0 draws the frame only.
  std::uint8_t FirstLine = 0, LastLine = 0;
  // With both ranges given: false passes the x range through WidenRange.
  bool YRangeFromAllLines = false;
  // 1 (also the axes count of the page layout); above 100 the automatic
  // ranges come from line 1 alone and the markers do not change by group.
  std::uint8_t GroupCount = 1;
  // Fractions of the span added at each end of an automatic range.
  double XMargin = 0, YMargin = 0;

  // The requested world ranges. XMin = XMax = 0 scales both axes from the
  // points and puts the movable labels back (their shifts are cleared); a
  // given x range with YMin = YMax = 0 takes the y range from the points in
  // the x window; both given are used, widened when narrower than a
  // thousandth of the data's range. GDIDiagram writes back the ranges used.
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;

  std::string Title1, Title2, Title3;  // heading lines
  // "#NoNumbers#" at the start of the x title leaves out ticks and numbers.
  std::string XTitle, YTitle;

  // The page, in device units (fractions allowed).
  double Left = 0, Top = 0, Right = 0, Bottom = 0;

  // Colour of the curves (its absolute value) and of point numbers and
  // labels; -2, -3, -4 give blue, red, grey markers in the markers-only mode.
  std::int32_t LineColor = 0;
  // Markers: 0 none; 1..100 one kind (50 small plus signs; 51 also small
  // squares on the last line); 101..200 kind - 100 on the first line and one
  // further per line, 10 followed by 1, with the fill changing each time the
  // kinds wrap; 201..299 kind - 200 at the first point; from 301 one further
  // per point in the markers-only mode.
  std::uint16_t SymbolKind = 0;
  std::uint16_t LabelMode = 0;
  std::uint16_t GridMode = 0;  // 0 the top and right borders, 1 coarse, 2 fine
  std::uint16_t DrawMode = 0;
  bool StraightLines = false;  // straight segments instead of the cardinal spline
  bool NumberPoints = false;   // each point's index beside it
  bool DrawCurves = true;      // false: markers only
};

// Draws the diagram on g and writes the ranges used back into args. When
// lines were drawn the plot-area clip stays set on the surface, so that the
// caller's further drawing is clipped too. A failure while drawing (a text
// size of 0, no surface) ends the drawing quietly; debug builds write it to
// standard error.
void GDIDiagram(GDIGraphics& g, GDIDiagramArgs& args);

}  // namespace cambrel
