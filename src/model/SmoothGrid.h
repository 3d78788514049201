#pragma once
// The smoothed grid: every speed line at the beta lines. Built from the
// measured lines once the beta lines are defined; lines made by interpolation
// are rebuilt from their neighbours in speed, the lowest one below speed 0.2
// from the line of zero speed (ZeroSpeedLine.h).

#include <array>
#include <cstdint>

#include "model/MapModel.h"
#include "model/Prompts.h"
#include "model/ZeroSpeedLine.h"

namespace cambrel {

// Builds the whole grid: for every line the point betas, then the grid row
// from the measured points; lines flagged interpolated are rebuilt from their
// neighbours; then the measured surge points and the surge line on the grid.
// A measured line whose row cannot be built shows "There are not enough
// measured data available" once and returns false with SmoothDataPresent and
// CurrentSpeedLine unchanged; so does a speed value below 0.001 times the
// highest (with its own message), which reading the smooth lines would raise.
// The grid speeds are rounded as that reading rounds them. On success SmoothDataPresent is set and the
// current line is 1; the error code of the measured surge points is left in
// LastErrorCode.
struct SmoothDataBuild {
  bool Built = false;
  // False when the surge line could not be laid across every line (those end
  // on beta 1).
  bool SurgeLineComplete = false;
};
SmoothDataBuild InitializeSmoothData(MapModel& m, Prompter& prompts, double zeroLineShape = DefaultZeroLineShape);

// MeasuredBeta[line][k] := the beta of measured point k between the limit
// lines. A line without grid points yet takes its grid speed from the measured
// speed and its first grid point from measured point 1 on the beta 0 line;
// grid speeds that exist are kept. False when a beta is not finite (limit
// lines that meet at a measured flow).
bool ComputePointBetas(MapModel& m, std::uint8_t line);

// A speed line computed from two neighbours in speed, not yet stored.
struct InterpolatedLine {
  std::uint8_t Lo = 0, Hi = 0;  // Lo 0: the zero-speed line
  double T = 0;                 // (N - N_lo) / (N_hi - N_lo)
  std::array<double, 61> Flow{}, PressureRatio{};  // beta lines 1..NumBetaLines
  // Row 0 as the zero-speed line would be built (Lo 0 only).
  bool ZeroLineFilled = false;
};

enum class InterpolationStatus {
  Done,
  NoNeighbours,       // no pair of usable neighbour lines
  EqualSpeeds,        // the neighbours have the same speed value
  NeighbourNotBuilt,  // a neighbour has no grid values of its own
  SimilarityFailed,   // efficiency or work could not be formed in similarity form
};

// The flows and pressure ratios of line `line` between its neighbours (the
// zero-speed line and line 2 for a first line below speed 0.2). Upwards
// extrapolation never lets the flow grow with beta. Changes nothing.
InterpolationStatus ComputeInterpolatedLine(const MapModel& m, std::uint8_t line, double zeroLineShape,
                                            InterpolatedLine& out);

// Rebuilds line `line` from its neighbours and stores it: flow, Mach number
// and pressure ratio on every beta line, efficiency and specific work in
// similarity form, the secondary quantities linearly in speed, torque. Builds
// the zero-speed line first when that is the lower neighbour. Nothing is
// stored unless the status is Done.
InterpolationStatus InterpolateSpeedLine(MapModel& m, std::uint8_t line, double zeroLineShape);

// SnapshotFlow and SnapshotEfficiency := the grid's flow and efficiency, lines
// 1..NumSpeedLines, beta lines 1..NumBetaLines.
void TakeFlowEffSnapshot(MapModel& m);

// A range narrower than 5 % of its top becomes +-2.5 % around its middle.
void WidenNarrowRange(double& lo, double& hi);

}  // namespace cambrel
