#pragma once
// The point formulas of the efficiency pictures: the efficiency shown at a
// point, the horizontal quantity of a point, and each line's peak.

#include <cstdint>

#include "model/MapModel.h"

namespace cambrel {

// What the horizontal axis of an efficiency picture shows.
enum class EfficiencyAxis : std::uint8_t {
  Flow,             // corrected flow
  Mach,             // the Mach number of the flow
  FlowCoefficient,  // Vax / N, not scaled to the reference point
  Work,             // specific work
  WorkCoefficient,  // H / N² scaled so that the reference point shows RefWorkCoeff
};

// The efficiency where the pressure ratio counts as a compressor point, else 0.
double ShownEfficiency(const MapModel& m, bool relativized, double efficiency, double pressureRatio);

// The horizontal quantity of a point of flow W and specific work H on a line
// of speed N; workScale is the work coefficient's factor.
double EfficiencyAxisValue(const MapModel& m, EfficiencyAxis axis, double flow, double work, double speed,
                           double workScale);

// The best efficiency of a grid line among beta lines 2 .. its last, at a
// valid pressure ratio; the first of equal maxima wins. Beta 0: none.
struct LineEfficiencyPeak {
  int Beta = 0;
  double Efficiency = -1e30;
};
LineEfficiencyPeak EfficiencyPeakOfLine(const MapModel& m, bool relativized, const TMapMatrix& efficiency,
                                        const TMapMatrix& pressureRatio, int line);

}  // namespace cambrel
