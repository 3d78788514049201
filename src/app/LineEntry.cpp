/*
 * Asks for and stores the value of a speed line, and writes the entered points of a line into the
 * measured map. InputLineValue takes its wording from LineWordOf and fills the box through
 * EditorNumberText. StoreMeasuredLine works without prompts. Lines and points count from 1 in the
 * map arrays, while the vector of entered points counts from 0.
 */
#include "app/LineEntry.h"

#include <algorithm>
#include <cmath>

#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "model/Prompts.h"
#include "model/Thermodynamics.h"

namespace cambrel {

LineWord LineWordOf(const MapModel& m) {
  if (!m.PropellerMap) return LineWord::Speed;
  return m.AdvanceRatioLines ? LineWord::AdvanceRatio : LineWord::Pitch;
}

std::string LineWordText(LineWord word) {
  switch (word) {
    case LineWord::Speed: return "Speed";
    case LineWord::AdvanceRatio: return "Advance Ratio";
    case LineWord::Pitch: return "Pitch";
  }
  return "Speed";
}

std::string EditorNumberText(double value, char separator) { return FormatGeneral(value, 5, separator, 2); }

void InputLineValue(MapModel& m, Prompter& prompts, const std::string& caption, int line, bool& cancelled) {
  cancelled = false;
  if (line < 1 || line > MaxLines) {
    cancelled = true;
    return;
  }
  const auto index = static_cast<std::size_t>(line);
  const LineWord word = LineWordOf(m);
  const char* prompt = word == LineWord::Speed ? "Speed Value" : word == LineWord::AdvanceRatio ? "Advace Ratio" : "Pitch Value";
  const char* zero = word == LineWord::Speed           ? " Speed = 0 is not allowed"
                     : word == LineWord::AdvanceRatio ? " Advance Ratio = 0 is not allowed"
                                                       : " Pitch = 0 is not allowed";
  // The text outlives a refused round, so the box comes back with what the user last typed.
  std::string text = line <= m.NumSpeedLines ? EditorNumberText(m.SpeedValues[index], m.DecimalSeparator) : "";
  for (;;) {
    if (!prompts.Input(caption, prompt, text)) {
      cancelled = true;
      return;
    }
    double value = 0;
    // The check is made on the float, because that is what the map stores: 1e39 is a finite double
    // but overflows to infinity as a float and is refused.
    if (!ParseNumber(text, value) || !std::isfinite(static_cast<float>(value))) {
      prompts.Message(text + " is not a valid number.\rDid you use the right decimal separator?");
      continue;
    }
    m.SpeedValues[index] = static_cast<float>(value);
    // A pitch of -20 is reported, stored as 20 and accepted without asking again.
    if (m.PropellerMap && value < 0) {
      prompts.Message(" Negative pitch is not allowed");
      m.SpeedValues[index] = static_cast<float>(-value);
    }
    // Tested after the narrowing, so 1e-60, which becomes 0 as a float, is refused too.
    if (m.SpeedValues[index] == 0) {
      prompts.Message(zero);
      continue;
    }
    return;
  }
}

void StoreMeasuredLine(MapModel& m, int line, const std::vector<EnteredPoint>& points, bool bypassColumn) {
  if (line < 1 || line > MaxLines) return;
  const auto L = static_cast<std::size_t>(line);
  m.PointsPerSpeedLine[L] = 0;
  if (points.empty()) return;
  const std::size_t count = std::min<std::size_t>(points.size(), MaxPoints);
  auto put = [](float& cell, const std::optional<double>& v) {
    if (v) cell = static_cast<float>(*v);
  };
  std::uint8_t surge = 0;
  for (std::size_t k = 1; k <= count; ++k) {
    const EnteredPoint& p = points[k - 1];
    put(m.MeasuredPressureRatio[L][k], p.PressureRatio);
    put(m.MeasuredMassFlow[L][k], p.MassFlow);
    // Must follow the flow's put: with an empty MassFlow the Mach number comes from the flow
    // already stored.
    m.MeasuredMach[L][k] = static_cast<float>(MachFromCorrectedFlow(m, m.MeasuredMassFlow[L][k]));
    put(m.MeasuredEfficiency[L][k], p.Efficiency);
    put(m.MeasuredPressureRatio2[L][k], p.PressureRatio2);
    put(m.MeasuredEfficiency2[L][k], p.Efficiency2);
    if (bypassColumn) {
      put(m.MeasuredBypassRatio[L][k], p.BypassRatio);
      // Looks at the stored cell, so a ratio kept from before counts as well as a new one.
      if (m.MeasuredBypassRatio[L][k] > 0) m.BypassRatioGiven = true;
    }
    // Later marks overwrite earlier ones: with points 2 and 5 marked, 5 remains.
    if (p.Surge) surge = static_cast<std::uint8_t>(k);
  }
  if (!bypassColumn) m.BypassRatioGiven = false;
  m.PointsPerSpeedLine[L] = static_cast<std::uint8_t>(count);
  m.SurgePointIndex[L] = surge;
  m.SpeedLineInterpolated[L] = false;
}

}  // namespace cambrel
