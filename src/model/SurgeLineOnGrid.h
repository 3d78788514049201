#pragma once
// The surge line exists twice: the measured surge points (one per measured
// speed line, from the data) and the surge line of the grid, one point on each
// grid line located by its beta, SurgeBeta. SurgeBeta is the state that
// survives; every other surge-line value follows from it (SurgeLineFromGrid).

#include <cstdint>
#include <functional>

#include "model/MapModel.h"
#include "model/MapValueGuard.h"

namespace cambrel {

// Fills the measured surge points of the lines without a surge-point index,
// from the indexed lines around them (or, with a single indexed line and no
// surge table, makes every line's grid end its surge point). errorCode := 0, or
// 1 when a value could not be computed (equal speeds of the neighbour lines,
// coinciding limit lines); the lines from that one on are left unchanged.
void MeasuredSurgePoints(MapModel& m, std::int32_t& errorCode);

// Surge point of line `line` interpolated in speed between the surge points of
// lines lo and hi, kept on the surge side of the line's last measured point.
void InterpolateOnSpeedLine(const MapModel& m, std::uint8_t line, std::uint8_t lo, std::uint8_t hi, double flowLo,
                            double pressureRatioLo, double flowHi, double pressureRatioHi, double& flow,
                            double& pressureRatio);

// The surge line of every grid line: where the grid line crosses the polyline
// through the measured surge points (extended in speed below the lowest and
// above the highest line), or the last grid point with SurgeBeta 1.0 where it
// does not. False when a line could not be computed; that line and all after
// it then get the last-grid-point fallback as well.
bool IntersectSurgeLine(MapModel& m);

// The grid as a window leaves it for another that works on the whole grid:
// the grid speed values take the lines' speed values, and a surge line not
// yet checked is built again from the measured surge points on the grid
// (MeasuredSurgePoints, whose error code goes to surgeError, then
// IntersectSurgeLine). surgeError is left alone when the surge line stays.
void CommitGridSpeedsAndSurgeLine(MapModel& m, std::int32_t& surgeError);
// What a window says when the map refuses that commit (under the guard), in
// front of the value it names.
inline constexpr const char* GridCommitRefusal = "The grid cannot take the lines' speed values and surge line.";

// Status of SegmentIntersection.
enum SegmentStatus : std::uint8_t { SegmentsMeet = 0, BothVertical = 1, Parallel = 2 };

// Where the (unbounded) lines through segment A (x1,y1)-(x2,y2) and segment B
// (x3,y3)-(x4,y4) meet; a segment whose end points lie within `tolerance` in
// flow counts as vertical. X and Y are left unchanged unless Status is 0.
void SegmentIntersection(double& X, double& Y, std::uint8_t& Status, double x1, double y1, double x2, double y2,
                         double x3, double y3, double x4, double y4, double tolerance);

// The surge-line values of grid line `line` at `beta`, as SurgeLineFromGrid
// computes them (the second stream's only with secondary data; all 0 with
// fewer than 2 beta lines): linear between the grid points that bracket
// beta, except that an efficiency is never interpolated with the missing
// mark: the other point's efficiency stands for it.
struct SurgePointOnGrid {
  float Flow = 0, PressureRatio = 0, Efficiency = 0, PressureRatio2 = 0, Efficiency2 = 0;
  bool operator==(const SurgePointOnGrid&) const = default;
};
SurgePointOnGrid SurgePointAtBeta(const MapModel& m, std::uint8_t line, double beta);

// Recomputes the surge-line values of lines first..last (nothing when last <
// first) from their SurgeBeta, linearly between the bracketing grid points; a
// beta outside the grid is extrapolated from the first or last pair.
void SurgeLineFromGrid(MapModel& m, std::uint8_t first, std::uint8_t last);

// Moves the surge point of grid line `line` to `beta` (SurgeBeta, then
// SurgeLineFromGrid); the map has a surge line from then on (SurgeLineGiven).
// A surge point that would not be finite, or would make
// a possible value impossible (the refusal names it), is not taken: the
// map stays as it was. Done when the point moved.
GuardedEdit MoveSurgePoint(MapModel& m, std::uint8_t line, double beta);

// The inverse of SurgeLineFromGrid on grid line `line`: the beta of the point
// of the polyline through the line's grid points (its end segments extended)
// nearest to (flow, pressureRatio), in flow and pressure ratio scaled by the
// line's ranges. A surge point read from a file thus keeps its place when the
// surge line is recomputed from its beta, and a file saved again is the same.
// NaN when the grid has fewer than 2 beta lines or the line's points coincide.
double SurgeBetaOnGridLine(const MapModel& m, std::uint8_t line, double flow, double pressureRatio);

// The number a file gives back for a surge value of this kind as the map's
// writer writes it (NumberOfField where it is written as it is).
enum class SurgeValue { Flow, PressureRatio, Efficiency };
using SurgeValueWrittenBack = std::function<double(SurgeValue, float)>;

// The float surge beta, nearest to `beta`, at which SurgePointAtBeta gives
// the values `read` (or, where no beta does, the numbers their file gives
// back for them: writtenBack), on the grid segment of beta or the nearest one
// where there are such betas; beta itself when there is none (values the
// grid does not reproduce). Unless allValues, only the flow and the pressure
// ratio are compared (a surge table holds no more).
float SurgeBetaReadingBackAs(const MapModel& m, std::uint8_t line, double beta, const SurgePointOnGrid& read,
                             bool allValues, const SurgeValueWrittenBack& writtenBack);

}  // namespace cambrel
