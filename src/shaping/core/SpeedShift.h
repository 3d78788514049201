#pragma once
// Moving the speed value of one grid speed line: the shift a track-bar
// position asks for, its limits between the neighbouring lines, the preview
// that holds the shifted value only while a picture is drawn, and the label
// that shows old and new value.

#include <cstdint>
#include <memory>
#include <string>

#include "model/MapModel.h"

namespace cambrel {

// The track bar runs from -SpeedTrackMax to SpeedTrackMax; its end asks for
// 5 % of the top line's speed value.
inline constexpr int SpeedTrackMax = 100;

struct SpeedShiftRange {
  double Lower = 0, Upper = 0;
};

// The shifts line k may take: 0.9 of the distance to either neighbour of
// line m (m = k, but NS - 1 for the top line; line 1's lower neighbour is the
// zero-speed line 0). The top line may also not fall below line NS - 1:
// its lower limit is at least 0.9 (N(NS-1) - N(NS)).
SpeedShiftRange SpeedShiftLimits(const MapModel& m, std::uint8_t k);

// The shift for a track position, clamped to the limits (lower first).
double SpeedShiftForTrack(const MapModel& m, std::uint8_t k, int position);

// "Old Speed=0.75   New Speed =0.775" (Pitch or Advance Ratio for
// propeller maps).
std::string SpeedShiftLabel(const MapModel& m, double oldSpeed, double newSpeed);

// The name of the line parameter: "Speed", "Pitch" or "Advance Ratio".
std::string SpeedParameterName(const MapModel& m);

// The map with line k at the shifted speed value, for the pictures that
// preview the shift: a copy in which N(k) is base + shift and the torque row
// follows from the specific work (not when the shifted value is 0). The map
// itself is only read.
class SpeedShiftPreview {
 public:
  SpeedShiftPreview(const MapModel& m, std::uint8_t k, double base, double shift);
  const MapModel& Map() const { return *shown_; }

 private:
  std::unique_ptr<MapModel> shown_;
};

// Apply: N(k) := base + shift when that is above 0 (else the line keeps its
// value), the grid line's speed with it, and the torques follow;
// FileSpeedValues[k] := N(k) either way. True when the value changed.
bool ApplySpeedShift(MapModel& m, std::uint8_t k, double base, double shift);

}  // namespace cambrel
