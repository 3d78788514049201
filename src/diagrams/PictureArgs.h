#pragma once
// What the pictures of the whole map share around their named arguments:
// the diagram arguments they start from, their line range, the frame alone
// when there is nothing to draw, the reference marker and the colours.

#include <cstdint>

#include "diagrams/MapPictureArgs.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/DrawingSurface.h"

namespace cambrel {

// Colours $BBGGRR the pictures share.
inline constexpr TColor PictureGrey = 0x808080;
inline constexpr TColor PictureBlue = 0xFF0000;
inline constexpr TColor PictureWhite = 0xFFFFFF;
inline constexpr TColor PictureYellow = 0x00FFFF;

// A DiagramArgs with the picture's rectangle, font, grid mode, printer flag,
// line range and requested ranges filled in, straight lines, no labels.
DiagramArgs PictureDiagramArgs(const MapPictureArgs& a, const AxisRanges& ranges);

// Every speed line of the map as flow against pressure ratio, with the
// speeds as line values: the measured points or, with grid, the grid's.
void SetSpeedLineMap(DiagramArgs& d, const MapModel& m, bool grid);

// The line range of a picture within the map's lines: false when the map has
// none or the range is empty.
bool PictureLineRange(const MapModel& m, const MapPictureArgs& a, std::uint8_t& first, std::uint8_t& last);

// The line range to draw; when there is none, or the grid has fewer than 2
// beta lines, the frame alone is drawn with d and the result is false.
bool PictureLinesOrFrame(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const MapPictureArgs& a,
                         DiagramArgs& d, std::uint8_t& first, std::uint8_t& last);

// The reference marker: a circle of the symbol size in the marker colour at
// the nearest device point of (x, y), when the point is finite.
void DrawReferenceMarker(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, double x, double y);

}  // namespace cambrel
