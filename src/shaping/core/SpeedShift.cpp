/*
 * Works out how far the value of one speed line may move, turns a track-bar position into such a
 * shift, and previews or applies it. A shift is an amount added to a base value that the caller
 * supplies. Limits take effect only in SpeedShiftForTrack; the preview and ApplySpeedShift use the
 * shift exactly as given. The preview changes its own copy of the map, while ApplySpeedShift edits
 * the map itself through GuardMapValues.
 */
#include "shaping/core/SpeedShift.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "model/DerivedValues.h"
#include "model/MapValueGuard.h"
#include "model/NumberFormat.h"

namespace cambrel {

namespace {
void CheckLine(const MapModel& m, std::uint8_t k) {
  if (k < 1 || k > 60 || k > m.NumSpeedLines) throw std::out_of_range("speed line out of range");
}
}  // namespace

SpeedShiftRange SpeedShiftLimits(const MapModel& m, std::uint8_t k) {
  CheckLine(m, k);
  const int ns = m.NumSpeedLines;
  const auto N = [&](int s) { return double(m.SpeedValues[s]); };
  // A single line has no upper neighbour, so only the way down is limited: with N(0) = 0 and N(1)
  // = 0.8 the lower limit is -0.72.
  if (ns == 1) return {0.9 * (N(0) - N(1)), std::numeric_limits<double>::infinity()};
  // The top line borrows the range of the line below it. For values 0.5, 0.8 and 1.0 and k = 3
  // that gives -0.27 to 0.18, and the check below raises the lower limit to -0.18.
  const int line = k == ns ? ns - 1 : k;
  SpeedShiftRange r{0.9 * (N(line - 1) - N(line)), 0.9 * (N(line + 1) - N(line))};
  // Limits taken from line NS - 1 alone would let the top line pass below it.
  if (k == ns) r.Lower = std::max(r.Lower, 0.9 * (N(ns - 1) - N(ns)));
  return r;
}

double SpeedShiftForTrack(const MapModel& m, std::uint8_t k, int position) {
  const SpeedShiftRange r = SpeedShiftLimits(m, k);
  // Position 50 with a top value of 1.0 asks for 0.5 * 0.05 = 0.025. The conversion to double
  // keeps the division from truncating to 0.
  double shift = double(position) / SpeedTrackMax * 0.05 * m.SpeedValues[m.NumSpeedLines];
  if (shift < r.Lower) shift = r.Lower;
  if (shift > r.Upper) shift = r.Upper;
  return shift;
}

std::string SpeedParameterName(const MapModel& m) {
  if (!m.PropellerMap) return "Speed";
  return m.AdvanceRatioLines ? "Advance Ratio" : "Pitch";
}

std::string SpeedShiftLabel(const MapModel& m, double oldSpeed, double newSpeed) {
  const std::string name = SpeedParameterName(m);
  return "Old " + name + "=" + FormatGeneral(oldSpeed, 6, m.DecimalSeparator) + "   New " + name + " =" +
         FormatGeneral(newSpeed, 4, m.DecimalSeparator);
}

SpeedShiftPreview::SpeedShiftPreview(const MapModel& m, std::uint8_t k, double base, double shift)
    : shown_(std::make_unique<MapModel>(m)) {
  MapModel& shown = *shown_;
  // Rounded to float as ApplySpeedShift does, so the preview shows the value that would be stored.
  const float n = static_cast<float>(base + shift);
  shown.SpeedValues.at(k) = n;
  // Where TorqueOfWork yields no value the copied torque stays in place.
  for (int j = 1; j <= std::min<int>(shown.NumBetaLines, 60); ++j)
    if (const auto torque = TorqueOfWork(shown.GridSpecificWork[k][j], n)) shown.GridTorque[k][j] = *torque;
}

bool ApplySpeedShift(MapModel& m, std::uint8_t k, double base, double shift) {
  CheckLine(m, k);
  const bool changed = base + shift > 0;
  // The grid line goes by the new speed at once; its torques follow it, as
  // the preview showed them.
  const GuardedEdit edit = GuardMapValues(m, [&] {
    if (changed) m.SpeedValues[k] = m.GridSpeedValues[k] = static_cast<float>(base + shift);
    // Runs even when the new value is rejected, so the file value then takes over the line's
    // current speed.
    m.FileSpeedValues[k] = m.SpeedValues[k];
  });
  return changed && edit.Done;
}

}  // namespace cambrel
