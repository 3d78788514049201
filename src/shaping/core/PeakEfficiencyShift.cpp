/*
 * Rebuilds one speed line's efficiencies as a saved row plus a single shift, then has work and
 * torque derived again. Preview, commit and track stepping share WriteShifted and differ in the
 * map they give it: the preview its own copy, the other two the caller's map, under the value
 * guards.
 */
#include "shaping/core/PeakEfficiencyShift.h"

#include <algorithm>
#include <stdexcept>

#include "model/DerivedValues.h"

namespace cambrel {

namespace {

void CheckLine(std::uint8_t line) {
  if (line > MaxLines) throw std::out_of_range("speed line out of range");
}

// Efficiency saved + shift on every beta line, work and torque following.
void WriteShifted(MapModel& m, std::uint8_t line, const SavedEfficiencyRow& saved, double shift) {
  for (int j = 1; j <= std::min<int>(m.NumBetaLines, MaxPoints); ++j)
    // A missing efficiency stays missing: the mark is no number to shift.
    m.GridEfficiency[line][j] = IsMissingEfficiency(saved[j]) ? saved[j] : static_cast<float>(saved[j] + shift);
  DeriveGridWork(m, line);
}

}  // namespace

// The sign makes the top of the track a raise: 50 gives -50 / 100 * 0.05 = -0.025, and 150 is held
// at 100.
double PeakShiftForTrack(int position) {
  return -std::clamp(position, -PeakTrackMax, PeakTrackMax) / double(PeakTrackMax) * MaxPeakShift;
}

SavedEfficiencyRow LineEfficiencies(const MapModel& m, std::uint8_t line) {
  CheckLine(line);
  SavedEfficiencyRow row{};
  for (int j = 1; j <= std::min<int>(m.NumBetaLines, MaxPoints); ++j) row[j] = m.GridEfficiency[line][j];
  return row;
}

PeakShiftPreview::PeakShiftPreview(const MapModel& m, std::uint8_t line, const SavedEfficiencyRow& saved,
                                   double shift) {
  CheckLine(line);
  shown_ = std::make_unique<MapModel>(m);
  WriteShifted(*shown_, line, saved, shift);
}

GuardedEdit ApplyPeakShift(MapModel& m, std::uint8_t line, const SavedEfficiencyRow& saved, double shift) {
  CheckLine(line);
  return GuardMapValues(m, [&] { WriteShifted(m, line, saved, shift); });
}

SteppedControl PossiblePeakTrack(MapModel& m, std::uint8_t line, const SavedEfficiencyRow& saved, int from, int to) {
  CheckLine(line);
  return StepWhilePossible(from, std::clamp(to, -PeakTrackMax, PeakTrackMax), [&](int position) {
    // Each trial adds its whole shift to the saved row, so steps do not add up.
    return TryMapValues(m, [&] { WriteShifted(m, line, saved, PeakShiftForTrack(position)); });
  });
}

std::string PeakShiftRefusalText(const ValueRefusal& r, const MapModel& m) {
  return RefusalText("The efficiency cannot be shifted that far.", r, m);
}

}  // namespace cambrel
