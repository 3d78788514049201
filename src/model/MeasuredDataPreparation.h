#pragma once
// Puts the measured speed lines into the canonical form every later step
// relies on: lines by ascending speed value, the points of each line from the
// choke end (large flow, low pressure ratio) to the surge end, a surge point on
// every line, specific work and work per unit speed on every point, and no
// defined efficiency strictly between -0.05 and 0.05.

#include <cstdint>
#include <string>

#include "model/MapModel.h"

namespace cambrel {

enum class PrepareStatus {
  Done,
  CountOutOfRange,      // the line count or a point count is above 60
  NotFinite,            // a speed value, or a point's ordering key, is not a finite number
  TooFewMeasuredLines,  // a line is interpolated but there are not two measured lines to take it from
  ZeroSpeed,            // an interpolated line below every measured line would be scaled by a speed of 0
  EqualSpeeds,          // the two measured lines an interpolated line is taken from have the same speed
  UnitPressureRatio,    // the largest pressure ratio is 1
  ZeroFlow,             // the largest flow, or the top line's choke flow, is 0 where it scales a comparison
};

// Prepares lines 1..lineCount in place. The arrays are those of the measured
// map, in this order: point counts, surge-point indices, speed values, surge
// flows, surge pressure ratios, second surge pressure ratios; the matrices
// mass flow, pressure ratio, efficiency, specific work, torque, beta, second
// pressure ratio, second efficiency, second specific work, second torque,
// bypass ratio. Also reads SecondaryDataPresent, SpeedLineInterpolated (by
// line position), SurgeTableGiven and the gas model; writes SurgeLineGiven.
//
// Every row of every matrix moves with its line and every point with its
// point, so values that are not recomputed (the beta, the torque of a point
// without efficiency or on a line of speed 0) stay with the point they belong
// to. The preconditions are checked first: on any status but Done nothing at
// all has changed. A line count of 0 changes nothing and is Done.
PrepareStatus PrepareMeasuredData(MapModel& m, std::uint8_t lineCount, NumberofPoints& pointCounts,
                                  NumberofPoints& surgeIndex, Parameter_Values& speeds, Parameter_Values& surgeFlow,
                                  Parameter_Values& surgePressureRatio, Parameter_Values& surgePressureRatio2,
                                  TMapMatrix& massFlow, TMapMatrix& pressureRatio, TMapMatrix& efficiency,
                                  TMapMatrix& specificWork, TMapMatrix& torque, TMapMatrix& beta,
                                  TMapMatrix& pressureRatio2, TMapMatrix& efficiency2, TMapMatrix& specificWork2,
                                  TMapMatrix& torque2, TMapMatrix& bypassRatio);

// The same on the model's own measured map (NumSpeedLines lines): what every
// caller passes. Done, every measured line's works and torques are derived
// afresh from its values and speed; with a grid an interpolated line's point
// is its grid point (not the means of its neighbours) and the grid lines'
// torques go by the measured lines that stand for them (DerivedValues.h).
PrepareStatus PrepareMeasuredData(MapModel& m);

// Why the data were refused, for a message: "the largest pressure ratio is 1".
const char* PrepareRefusalText(PrepareStatus status);
// The message that tells the user: "The measured data cannot be put in
// order:\r" and the reason.
std::string PrepareRefusalMessage(PrepareStatus status);

// Value ranges of two matrices over points 1..counts[line] of lines
// first..last, skipping the missing-value mark. With reset the minima start at
// 1e30 and the maxima at -1e30; otherwise the ranges passed in are widened.
void MatrixRangePair(bool reset, const TMapMatrix& a, const TMapMatrix& b, const NumberofPoints& counts,
                     std::uint8_t first, std::uint8_t last, double& minA, double& maxA, double& minB, double& maxB);

// Per grid line, the number of leading points after the first whose flow stays
// within 0.001 of the top line's first grid flow (GridMassFlow[NS][1]) of the
// line's first flow: the choked part of the line. All 60 counts are written;
// the pressure-ratio matrix is not read.
void CountConstantFlowPoints(const MapModel& m, const TMapMatrix& flow, const TMapMatrix& pressureRatio,
                             NumberofPoints& counts);

}  // namespace cambrel
