#pragma once
// The efficiency peak of every grid speed line: for the reference point, the
// peak-efficiency line of the pictures, the map characteristics and the
// secondary-map window.
//
// Whether the grid holds relative values is passed in by the caller (from the
// relativized-view guard), not read from the user's output switch: the grid may
// be absolute while that switch is on.

#include "model/MapModel.h"

namespace cambrel {

// Each grid speed line's efficiency peak, found without writing the model.
struct LinePeakEfficiencies {
  Parameter_Values Beta{};        // relative beta 0..1 of the peak
  Parameter_Values Efficiency{};  // the peak efficiency
  double OverallPeak = 0;         // the largest unrefined efficiency of the map
  bool ParabolaFitted = false;    // some peak was refined by a parabola
  std::uint8_t ParabolaFlag = 0;  // the flag of the last parabola fitted
};

// Per grid speed line: the largest GridEfficiency among the nodes whose
// pressure ratio exceeds 1.001 (0.001 for a relative grid) and its relative
// beta (j - 1)/(NB - 1), refined by the vertex of the parabola through the
// peak and its two neighbours when the middle one of these is a maximum. A
// line without a qualifying node gets peak 0 and beta 0.
LinePeakEfficiencies FindPeakEfficiencyPerLine(const MapModel& m, bool gridRelative);

// The same, kept in the model: the peak betas into peakBeta, the peaks into
// PeakEfficiencyOfLine, the overall peak into overallPeak and the last
// parabola's flag into LastErrorCode.
void PeakEfficiencyPerLine(MapModel& m, Parameter_Values& peakBeta, double& overallPeak, bool gridRelative);

// Keeps peaks found by FindPeakEfficiencyPerLine in the model as
// PeakEfficiencyPerLine does: PeakEfficiencyOfLine and LastErrorCode.
void StorePeakEfficiencies(MapModel& m, const LinePeakEfficiencies& peaks);

// Flow and pressure ratio of each line's efficiency peak: the peak-efficiency
// line of the map.
struct LinePeakValues {
  Parameter_Values Flow{};
  Parameter_Values PressureRatio{};
};

// Per grid speed line: the three largest positive efficiencies among the nodes
// whose pressure ratio exceeds 1 (relative value 0 for a relative grid), the
// vertex in beta of the parabola through them (kept within their betas), and
// flow and pressure ratio interpolated at that beta. A line with one or two
// qualifying nodes takes the better node, a line with none gets 0 and 0, and a
// parabola that cannot be formed falls back to the best node.
LinePeakValues LinePeaks(const MapModel& m, const TMapMatrix& flow, const TMapMatrix& efficiency,
                         const TMapMatrix& pressureRatio, bool gridRelative);

}  // namespace cambrel
