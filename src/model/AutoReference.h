#pragma once
// The automatic choice of the map reference point on the smooth grid: a
// reference speed line, and on it the beta of the line's efficiency peak.

#include <cstdint>

#include "model/EfficiencyPeaks.h"
#include "model/MapModel.h"

namespace cambrel {

// What the automatic choice finds, without writing the model.
struct AutoReferenceChoice {
  std::uint8_t Line = 0;    // the reference speed line
  double FlowPerSpeed = 0;  // at the line's peak-efficiency beta line
  double Speed = 0, MassFlow = 0, Efficiency = 0, PressureRatio = 0, Work = 0, IsentropicWork = 0;
  double WorkPerSpeed = 0;
  // Each line's peak beta, kept off the outermost beta lines.
  Parameter_Values PeakBeta{};
  // The peaks the choice was made from.
  LinePeakEfficiencies Peaks;
};

// Chooses the reference line (when autoSelect is set or refLine is 0; a line
// of speed 1.0 or 100 always wins) and the grid values at its efficiency
// peak, linear between the two bracketing beta lines. False unless the grid
// has at least three speed lines of nonzero speed and at least three beta
// lines (and a given refLine is one of the lines).
bool ChooseAutoReferencePoint(const MapModel& m, bool autoSelect, std::uint8_t refLine, AutoReferenceChoice& choice);

// The same choice kept: chooses the reference line (when autoSelect is set or refLine is 0; a line
// of speed 1.0 or 100 always wins) and returns the grid values at its
// efficiency peak, linear between the two bracketing beta lines. Also sets
// RefWorkPerSpeed, RefValuesComputed, PeakEfficiencyOfLine and
// PeakEfficiencyBeta (each line's peak beta kept off the outermost beta
// lines). Callers pass the shared reference-point variables; flowPerSpeed is
// the flow per speed at the reference line's peak-efficiency beta line.
// False, with nothing changed, unless the grid has at least three speed lines
// of nonzero speed and at least three beta lines (and a given refLine is one
// of the lines).
bool AutoReferencePoint(MapModel& m, bool autoSelect, std::uint8_t& refLine, double& flowPerSpeed, double& speed,
                        double& massFlow, double& efficiency, double& pressureRatio, double& work,
                        double& isentropicWork);

}  // namespace cambrel
