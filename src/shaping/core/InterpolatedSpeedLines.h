#pragma once
// Speed lines added at a new speed value without measured points of their
// own. The grid line is interpolated in speed from two neighbouring grid lines
// in similarity form (flow and work per speed, isentropic work coefficient);
// in the measured data a one-point line holds its speed value.

#include <cstdint>

#include "model/MapModel.h"
#include "model/MapValueGuard.h"

namespace cambrel {

// A new line is built in the last line row first. Additions stop at this many
// lines, so that the grid lines moved up for a new one never reach that row.
inline constexpr int MaxLinesForInterpolation = 58;
inline constexpr int ScratchLine = MaxLines;

enum class GridLineInsertion {
  Done,
  TooFewLines,         // fewer than two grid lines to take the new line from
  UnusableNeighbours,  // the two neighbours have the same speed, or speed 0
  NotBuilt,            // the points give no grid line, or one beyond single precision
  LeavesNeighbours,    // on two beta lines, a node would not lie between its neighbours
};

// What refused a line that leaves its neighbours: the node (Line is the new
// line's number, Speed its speed) and the value it would take, and the
// neighbours' values at that node.
struct GridLineFault {
  ValueRefusal Node;
  double Lower = 0, Upper = 0;
};

// Inserts a grid line of `speed` at its place among grid lines
// 1..NumSpeedLines (the lines above it move up by one; NumSpeedLines stays for
// the caller to raise) and sets `line` to it. The neighbours are its direct
// neighbours, the two lowest lines below the lowest and the two highest above
// the highest, measured or interpolated alike. On every beta line: flow per
// speed, the isentropic work coefficient and the efficiency linear in speed
// (the work per speed where the efficiency is below 0.5 or the pressure ratio
// below 1.01), the flow never rising from one beta line to the next; the
// points are re-gridded onto the beta lines in the scratch row and copied to
// the line. The surge beta is interpolated likewise and the line's surge point
// computed from it.
// Whether a value of the line is possible the caller's guard decides (a new
// line is held where the lines it is made from are possible). On a grid of
// two beta lines the re-gridding extrapolates from two points, so a line
// between two others is refused unless, at both beta lines, its flow,
// pressure ratio and efficiency lie between the neighbours'. With more beta
// lines the re-gridding may move a node a little beyond its neighbours, as it
// moves any measured point onto the beta lines. `fault` (when given) names
// what refused it.
// Nothing changes unless Done. NumSpeedLines must be below
// MaxLinesForInterpolation.
GridLineInsertion InsertInterpolatedGridLine(MapModel& m, float speed, std::uint8_t& line,
                                             GridLineFault* fault = nullptr);

// A line of `speed` added to the map: with the smoothed grid its grid line
// (InsertInterpolatedGridLine, whose status goes to `status`), and its
// one-point measured line (AppendPlaceholderLine), under the guard of the
// map's values: refused, the map as it was, where a value would become
// impossible (a new line's value is held where both lines it is made from
// are possible).
GuardedEdit AddSpeedLine(MapModel& m, float speed, GridLineInsertion& status, GridLineFault* fault = nullptr);

// Takes grid line `line` out of lines 1..NumSpeedLines: the lines above it move
// down by one. NumSpeedLines stays for RemoveMeasuredLine to lower.
void RemoveGridLine(MapModel& m, int line);

// Measured line NumSpeedLines + 1 becomes the one-point line that stands for
// an interpolated line of `speed` (no surge point, point 1 zero) and
// NumSpeedLines grows by one.
void AppendPlaceholderLine(MapModel& m, float speed);

// Takes measured line `line` out: the lines above it move down by one with all
// their points, and NumSpeedLines shrinks by one. The row left free holds no
// points and no interpolated line.
void RemoveMeasuredLine(MapModel& m, int line);

}  // namespace cambrel
