#pragma once
// The neighbours of a speed line that the smoothing windows work with, the
// interpolation of a grid line from two others in similarity form, and the
// node of largest corrected flow.

#include <cstdint>

#include "model/MapModel.h"

namespace cambrel {

// The first and last of the three lines shown around `line`: (1, 3) for line 1,
// for line 0 and for a line above NumSpeedLines; (NS - 2, NS) for line NS;
// (line - 1, line + 1) otherwise. With fewer than three lines the range reaches
// past the existing lines.
void NeighbourSpeedLines(const MapModel& m, std::uint8_t line, std::uint8_t& first, std::uint8_t& last);

// The two grid lines from which `line` is interpolated or extrapolated; counts
// are the grid point counts per line (callers pass GridPointsPerLine). A line
// is usable when it is not flagged SpeedLineInterpolated and has NumBetaLines
// points. Lo = Hi = 0 when fewer than two lines are usable (or a partner cannot
// be found, or `line` is not one of the map's lines).
void AdjacentValidLines(const MapModel& m, std::uint8_t line, const NumberofPoints& counts, std::uint8_t& lo,
                        std::uint8_t& hi);

// What InterpolateLineByWorkCoefficient writes into its target row.
enum class SimilarityOutput : std::uint8_t {
  Efficiency = 0,     // 0 and 1: isentropic efficiency 1 - loss/work coefficient
  SpecificWork = 2,   // 2 and 3: N^2 times the work coefficient
  WorkPerSpeed = 4,   // 4 and 5: N times the work coefficient
};

enum class SimilarityStatus {
  Done,
  LineOutOfRange,     // a line number above 60
  EqualSpeeds,        // the two neighbour lines have the same speed value
  ZeroWorkCoefficient,  // efficiency asked where the work coefficient is 0
  NotFinite,          // a value would not be a finite single-precision number
};

// Row `target` of `out`, beta lines 1..NumBetaLines, from grid lines lo and hi:
// work coefficient (specific work / N^2) and loss coefficient (work coefficient
// minus isentropic work / N^2) interpolated linearly in speed. kind as in
// SimilarityOutput (1, 3, 5 act like 0, 2, 4; any other kind writes nothing).
// Where either neighbour's efficiency is the missing-value mark the output is
// the mark. On any status other than Done the row is left unchanged.
SimilarityStatus InterpolateLineByWorkCoefficient(const MapModel& m, std::uint8_t target, std::uint8_t lo,
                                                  std::uint8_t hi, std::uint8_t kind, TMapMatrix& out);

// MaxFlowLine, MaxFlowPoint := the grid node of the largest GridMassFlow (the
// first of equal maxima); (1, NumBetaLines) when no flow is positive.
void FindGridFlowMaximum(MapModel& m);
// The same over the measured points; (1, 1) when no flow is positive.
void FindMeasuredFlowMaximum(MapModel& m);

}  // namespace cambrel
