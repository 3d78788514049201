#pragma once
// The peak-efficiency shift of the efficiency window: every efficiency of
// the current speed line raised or lowered together by up to 0.05, shown as
// a preview before the user applies it. The shift starts from the line's
// saved efficiencies, which the window takes again after every change of
// the line.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/MapModel.h"
#include "model/MapValueGuard.h"
#include "model/StepsWhilePossible.h"

namespace cambrel {

// The track bar runs from -100 (top, +0.05) to 100 (bottom, -0.05).
inline constexpr int PeakTrackMax = 100;
inline constexpr double MaxPeakShift = 0.05;
double PeakShiftForTrack(int position);

// The efficiencies of one line, element j for beta line j.
using SavedEfficiencyRow = std::array<float, 61>;
SavedEfficiencyRow LineEfficiencies(const MapModel& m, std::uint8_t line);

// The map as the shift would leave it, for the pictures that preview it: a
// copy in which the line holds its saved efficiencies plus the shift, with
// the specific work from pressure ratio and efficiency and the torque as
// work / N (not at N = 0). The map itself is only read.
class PeakShiftPreview {
 public:
  PeakShiftPreview(const MapModel& m, std::uint8_t line, const SavedEfficiencyRow& saved, double shift);
  const MapModel& Map() const { return *shown_; }

 private:
  std::unique_ptr<MapModel> shown_;
};

// Commits the shift: the line's efficiencies become the saved ones plus the
// shift (a missing one stays missing), its specific work and torque follow
// them. Refused, the map as it
// was, where a possible value would become impossible.
GuardedEdit ApplyPeakShift(MapModel& m, std::uint8_t line, const SavedEfficiencyRow& saved, double shift);

// The track position reached from `from` towards `to`, one step at a time,
// stopping at the last step whose shift keeps every value possible, and the
// refusal of the step after it where it stopped short.
SteppedControl PossiblePeakTrack(MapModel& m, std::uint8_t line, const SavedEfficiencyRow& saved, int from, int to);

// The efficiency window's message for a refused shift.
std::string PeakShiftRefusalText(const ValueRefusal& r, const MapModel& m);

}  // namespace cambrel
