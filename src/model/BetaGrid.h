#pragma once
// The beta-line grid: the smooth map holds, for every speed line, one point on
// each of NumBetaLines auxiliary "beta lines" laid between two limit parabolas
// in the corrected-flow / pressure-ratio plane (beta 0 on the choke side, beta 1
// on the surge side). Beta line k of NB interpolates the six coefficients of
// BetaLineParabola linearly with t = (k-1)/(NB-1).
//
// A grid line is not an intersection of the measured line with the beta lines:
// every grid point takes flow and specific work linearly in beta between the two
// measured points of its line that lie nearest in beta, and the pressure ratio of
// its beta line at that flow.

#include <array>
#include <cstdint>
#include <limits>

#include "model/MapModel.h"

namespace cambrel {

// Coefficients of one beta line, PR = (a W + b) W + c.
struct BetaLineCoefficients {
  double a = 0, b = 0, c = 0;
  double PressureRatio(double flow) const { return (a * flow + b) * flow + c; }
};

// The beta line with relative position t (0 = choke-side limit, 1 = surge-side).
inline BetaLineCoefficients BetaLineAt(const BetaParabolas& limits, double t) {
  const BetaParabolas& p = limits;
  return {p.a0 + (p.a1 - p.a0) * t, p.b0 + (p.b1 - p.b0) * t, p.c0 + (p.c1 - p.c0) * t};
}

// (PR - P0(W)) / (P1(W) - P0(W)): 0 on the beta 0 line, 1 on the beta 1 line,
// outside 0..1 beyond them. Coinciding limit lines give a non-finite result.
double BetaBetweenLimitParabolas(const MapModel& m, double flow, double pressureRatio);

// The beta between the limit parabolas into cell, unless it is not finite
// (coinciding limit lines give none).
void SetBetaIfFinite(float& cell, const MapModel& m, double flow, double pressureRatio);
// Every point of measured lines 1..lines gets its beta (MeasuredBeta).
void MeasuredPointBetas(MapModel& m, int lines);
// Every cycle point gets its beta (CycleBeta).
void CycleBetas(MapModel& m);

// The two measured points that give the value of one beta line: the nearest in
// beta, and the nearest of those that lie more than minSeparation away from it
// in beta (0 when there is none, and the line is then held at the nearest
// point). Of points equally near, the first. Points whose beta is not a number
// are never chosen; p1 is 0 when no point is left.
struct PointPair {
  int p1 = 0;
  int p2 = 0;
};

// The point betas of one line (points 1..count) in ascending order, built once
// for all beta lines of the line.
class SortedPointBetas {
 public:
  SortedPointBetas(const Parameter_Values& betas, int count);

  struct Entry {
    double beta;
    int point;
    int sameBetaFrom;  // the first entry of those with this beta: the lowest point
  };
  // What one target leaves for the next.
  struct Walk {
    int cursor = 0;  // where the last target went among the betas
    // The points far enough below and above the last nearest point, which the
    // next beta lines mostly share: entries [0, belowEnd) and [aboveBegin, count_).
    int runsOf = -1;
    double runsSeparation = 0;
    int belowEnd = 0, aboveBegin = 0;
  };

 private:
  friend bool ChoosePoints(const SortedPointBetas& sorted, const double* targets, int count, double minSeparation,
                           PointPair* pairs);
  std::array<Entry, MaxPoints> entries_;
  int count_ = 0;
  bool exact_ = true;  // every beta a float whose distance to a target can be exact
  double leastGap_ = std::numeric_limits<double>::infinity();  // between neighbouring betas
  mutable Walk walk_;
};

// The pairs of targets[0..count-1], in one pass; false, with the pairs after
// it not chosen, at the first target that has no point.
bool ChoosePoints(const SortedPointBetas& sorted, const double* targets, int count, double minSeparation,
                  PointPair* pairs);
inline PointPair ChoosePoints(const SortedPointBetas& sorted, double target, double minSeparation) {
  PointPair pair;
  ChoosePoints(sorted, &target, 1, minSeparation, &pair);
  return pair;
}

// Builds grid line `line` from measured speed line `line`, whose points (in
// canonical order, choke to surge) have the betas pointBetas[1..count]. failed
// is set on entry and cleared when the line is complete. The line is refused
// (failed stays set, nothing is changed but the line's grid point count) when
// the line index or NumBetaLines is outside 2..60 or the line has no points.
// Neither the grid speed value nor the grid Mach numbers are set here.
void GridLineFromMeasuredPoints(MapModel& m, std::uint8_t line, const Parameter_Values& pointBetas, bool& failed);

// Completes a grid read from a smooth-line file: absolute values for a
// relativized map, BetaValues, specific work, torque and Mach number of every
// node, the work next to pressure ratio 1, and the reference values at
// (RefSpeed, RefBeta) when there is a reference point (RefSpeed above 0).
// False, with nothing changed, when the lines do not all
// hold the same number of grid points between 2 and 60.
bool FinishBetaLineData(MapModel& m);

// Rebuilds BetaLineParabola from the first and last points of the grid lines
// (straight lines when the parabolas are straight within 0.001). The flag of the
// last fit goes to LastErrorCode. Needs two grid lines of at least two points;
// otherwise nothing changes and LastErrorCode is 1.
void ComputeBetaLimitParabolas(MapModel& m);

// The value of grid matrix `matrix` at (speed, beta), bilinear between the two
// bracketing speed lines (found in SpeedValues, weighted with GridSpeedValues)
// and beta lines; linear extrapolation outside the grid. With a single line, or
// bracketing lines of equal grid speed, the lower line's value.
double InterpolateInGrid(const MapModel& m, const TMapMatrix& matrix, double speed, double beta);

}  // namespace cambrel
