#pragma once
// The values the map derives from its other values, each by one routine here
// and nowhere else, so that a map holds the same derived values whichever
// way it came to be:
//
// - work and torque of every point of both streams (a measured point, a grid
//   node) and the work of each surge point: the specific work from the
//   point's pressure ratio and efficiency in the model's gas and units, the
//   torque that work over the speed value of its line (SpeedValues): for a
//   grid line that of the measured line that stands for it (GridLineSpeed),
//   whatever the order the lines stand in; a line of speed 0 has no torque to
//   give and keeps its cells.
//   A point whose efficiency is missing has neither: its work and its torque
//   hold the missing-value mark, and no number is ever made from the mark.
//   On a grid row the node nearest to a pressure ratio of 1, where pressure
//   ratio and efficiency say little about the work, takes the work of its
//   neighbours (their mean; the first node, within 0.0001 of 1, their
//   extension), as the reading of smooth lines gives it;
// - the one measured point of an interpolated line: its grid point 1 (flow,
//   Mach number, both streams' pressure ratio and efficiency, bypass ratio)
//   at beta 0, and its speed the grid line's, wherever its measured line
//   stands;
// - the surge point of a grid line, the secondary pressure ratio with it:
//   SurgeLineFromGrid at the line's SurgeBeta.
// And the map holds each value an operation sets as its files give it back
// (GridLineAsFileGivesIt, SurgePointAsFileGivesIt), before the rest derives
// from it: saved and opened again, it is the map as it stands.
//
// A read derives them over the whole map; every operation has them follow
// what it changed (DeriveChangedValues, which the guard runs before it holds
// the result to the rule), also where it only moved lines, and a picture only
// reads them. Which measured line stands for which grid line goes by their
// speeds, not by their places: while lines are added the measured lines stand
// in another order than the grid's until the dialog puts them in order.

#include <optional>

#include "model/MapModel.h"

namespace cambrel {

struct PointWork {
  float Work = 0;
  // Nothing on a line of speed 0 (the torque cell keeps what it holds).
  std::optional<float> Torque;
  // Stores the work and, where there is one, the torque.
  void StoreIn(float& work, float& torque) const {
    work = Work;
    if (Torque) torque = *Torque;
  }
};

// The work and torque of a point of pressure ratio `pressureRatio` and
// efficiency `efficiency` on a line of speed value `speed`.
PointWork DerivedWork(const MapModel& m, double pressureRatio, float efficiency, double speed);
// The torque of a point of that work; nothing at speed 0.
std::optional<float> TorqueOfWork(float work, double speed);

// The measured line that stands for grid line `line`: the line of the same
// number, as once the lines are in order (also where the grid's speed has not
// followed a speed of the measured line yet); but where that one pairs in
// speed with another grid line (SpeedPairingTolerance over the speeds of
// both), as while lines are added and stand last, the line nearest in speed
// that pairs with this one, or 0 when none does.
int MeasuredLineOfGridLine(const MapModel& m, int line);
// The speed value the torques of grid line `line` go by: that of its measured
// line, else the grid line's own.
double GridLineSpeed(const MapModel& m, int line);

// Work and torque of the measured points of `line`, both streams.
void DeriveMeasuredWork(MapModel& m, int line);
// Work and torque of the grid row of `line`, both streams, with its node
// next to a pressure ratio of 1; the torque by `speed` where the row has no
// measured line yet (a line being added), else by GridLineSpeed.
void DeriveGridWork(MapModel& m, int line, double speed);
void DeriveGridWork(MapModel& m, int line);
// SurgeWork (and SurgeWork2) of `line` from its surge point.
void DeriveSurgeWork(MapModel& m, int line);
// The measured point of the interpolated grid line `line` from its grid
// point 1, and its speed from the grid line's, where its grid row is complete
// and its measured line (a line of one point) stands anywhere; its work and
// torque follow.
void InterpolatedLinePoint(MapModel& m, int line);

// Every work and torque of the map: the measured points, the grid rows and
// the surge points (after a read, a change of the gas model or of the units).
void RecomputeSpecificWork(MapModel& m);

// What derives from the values an operation changed since `before`: the
// values as the map's files give them back, the points of the
// interpolated lines, the works and torques, the surge points of the grid
// lines whose rows or surge betas changed; every work and torque where the
// gas model or the units changed.
void DeriveChangedValues(MapModel& m, const MapModel& before);

}  // namespace cambrel
