/*
 * Holds the fixed table that ties a task number to its texts, its measured and grid matrices and
 * the matrices that depend on it. Callers look a task up by number and apply its member pointers
 * to their own model, so the table holds no map data.
 */
#include "shaping/core/SecMapTasks.h"

#include <algorithm>

namespace cambrel {

namespace {

using G = TBetaGrid;
using M = TMeasuredMap;
using Q = SmoothedQuantity;
using T = SecMapTask;

}  // namespace

const std::array<SecMapTaskInfo, 5>& SecMapTasks() {
  // Built on the first call and kept until the program ends, so references to entries stay valid.
  // The entries must follow the enum's numbering, because lookup goes by position.
  static const std::array<SecMapTaskInfo, 5> tasks{{
      {T::PressureRatio, Q::PressureRatio2, " Press Rat = ", "Modify Press Ratio", &TAxisTexts::PressureRatioAxisText,
       "", &M::MeasuredPressureRatio2, &G::GridPressureRatio2, {&G::GridSpecificWork2, &G::GridTorque2}},
      {T::Efficiency, Q::Efficiency2, " Eff = ", "Modify Efficiency", &TAxisTexts::EfficiencyAxisText, "",
       &M::MeasuredEfficiency2, &G::GridEfficiency2, {&G::GridSpecificWork2, &G::GridTorque2}},
      {T::BypassRatio, Q::BypassRatio, " BPR = ", "Modify Bypass Ratio", nullptr, "Bypass Ratio",
       &M::MeasuredBypassRatio, &G::GridBypassRatio, {}},
      {T::Torque, Q::Torque2, " Trq = ", "Modify Torque", nullptr, "Torque/(W*sqrt(T))", &M::MeasuredTorque2,
       &G::GridTorque2, {&G::GridSpecificWork2, &G::GridEfficiency2}},
      {T::SpecificWork, Q::SpecificWork2, " Spec. Work = ", "Modify Sp. Work", &TAxisTexts::WorkAxisText, "",
       &M::MeasuredSpecificWork2, &G::GridSpecificWork2, {&G::GridTorque2, &G::GridEfficiency2}},
  }};
  return tasks;
}

const SecMapTaskInfo& SecMapTaskOf(int plotItem) {
  const auto& tasks = SecMapTasks();
  // Number 4 gives index 3, the torque task; 0 or 6 falls back to index 0.
  return tasks[static_cast<std::size_t>(plotItem >= 1 && plotItem <= 5 ? plotItem - 1 : 0)];
}

std::string SecMapYTitle(const SecMapTaskInfo& task, const TAxisTexts& texts) {
  return task.AxisText ? texts.*task.AxisText : std::string(task.FixedYTitle);
}

}  // namespace cambrel
