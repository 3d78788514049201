/*
 * Converts the design values between the model and the dialog's texts and decides whether the
 * dialog may close. The polytropic flag of the model selects which efficiency is shown, labelled
 * and written back, so these three choices must stay in step.
 */
#include "app/DsPtInputLogic.h"

#include <algorithm>

#include "app/LineEntry.h"
#include "model/NumberText.h"
#include "model/Prompts.h"
#include "model/TextUtils.h"

namespace cambrel {

namespace {

bool Read(const std::string& text, double& value) { return ParseNumber(text, value); }

// The largest measured efficiency, without the missing-value mark; 0 without
// points.
double LargestMeasuredEfficiency(const MapModel& m) {
  // The arrays are used from index 1, and both counts are capped at the array limits so that a
  // larger count in the model cannot lead past them.
  double largest = 0;
  const int lines = std::min<int>(m.NumSpeedLines, MaxLines);
  for (std::size_t i = 1; i <= static_cast<std::size_t>(lines); ++i)
    for (std::size_t j = 1; j <= std::min<std::size_t>(m.PointsPerSpeedLine[i], MaxPoints); ++j)
      if (!IsMissingEfficiency(m.MeasuredEfficiency[i][j])) largest = std::max<double>(largest, m.MeasuredEfficiency[i][j]);
  return largest;
}

}  // namespace

DesignPointFields DesignPointFieldsOf(const MapModel& m) {
  const char s = m.DecimalSeparator;
  return {EditorNumberText(m.DesignPressureRatio, s), EditorNumberText(m.DesignMassFlow, s),
          EditorNumberText(m.PolytropicInput ? m.DesignPolytropicEfficiency : m.DesignEfficiency, s),
          EditorNumberText(m.DesignSpeed, s)};
}

std::string DesignEfficiencyLabel(const MapModel& m) {
  return m.PolytropicInput ? "Polytropic Efficiency" : "Isentropic Efficiency";
}

// Each failing check overwrites pending, so one message appears however many fields are wrong:
// with pressure ratio 0.9 and an unreadable mass flow, only "Mass Flow format error." is shown.
// Values are stored before their range check, so a refused number stays in the model until it is
// corrected; only the speed is stored after passing its check.
bool DesignPointCloseQuery(const DesignPointFields& f, MapModel& m, Prompter& prompts) {
  std::string pending;
  double v = 0;
  if (Read(f.PressureRatio, v)) {
    m.DesignPressureRatio = v;
    if (!(v > 1.0001)) pending = "Pressure Ratio is too low.";
  } else {
    pending = "#Pressure Ratio";
  }
  if (Read(f.MassFlow, v)) {
    m.DesignMassFlow = v;
    if (!(v > 0)) pending = "Mass Flow must be greater than 0";
  } else {
    pending = "#Mass Flow";
  }
  if (Read(f.Efficiency, v)) {
    (m.PolytropicInput ? m.DesignPolytropicEfficiency : m.DesignEfficiency) = v;
    // The design efficiency multiplies the relative measured ones. With a largest measured value
    // of 0.95, a design value of 1.04 gives 0.988 and passes, while 1.05 gives 0.9975 and is
    // refused. Without points the product is 0, so the upper limit never applies.
    if (!(v > 0))
      pending = "Efficiency must be greater than 0";
    else if (LargestMeasuredEfficiency(m) * v > 0.99)
      pending = "This setting yields efficiency>0.99";
  } else {
    pending = "#Efficiency";
  }
  // The design speed scales the speed values: it must be a positive number.
  if (Read(f.Speed, v) && v > 0)
    m.DesignSpeed = v;
  else
    pending = "#Speed";
  if (pending.empty()) return true;
  // The leading # marks an unreadable field and is replaced by the format message; range messages
  // are shown as they are.
  if (pending[0] == '#') pending = pending.substr(1) + " format error.";
  prompts.Message(pending, MessageKind::Error);
  return false;
}

void FilterDesignPointKey(char32_t& key, char decimalSeparator, Prompter& prompts) {
  // The other separator and the minus sign pass the general number filter but
  // not these fields.
  const char32_t other = decimalSeparator == ',' ? U'.' : U',';
  if (key == U'-' || key == other) {
    key = 0;
    prompts.Beep();
    return;
  }
  FilterNumericKey(key, decimalSeparator, prompts);
}

}  // namespace cambrel
