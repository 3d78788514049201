#pragma once
// The tasks of the secondary map window of a fan: which secondary quantity
// the user edits along a speed line, how the window names it, and which
// other secondary matrices follow an edited point.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/AxisTexts.h"
#include "model/MapModel.h"
#include "shaping/core/PolynomialSmoothing.h"

namespace cambrel {

// The tasks, numbered as the window numbers them (PlotItem).
enum class SecMapTask : std::uint8_t { PressureRatio = 1, Efficiency = 2, BypassRatio = 3, Torque = 4, SpecificWork = 5 };

struct SecMapTaskInfo {
  SecMapTask Task;
  SmoothedQuantity Quantity;  // what smoothing and dragging change
  const char* Description;    // prefix of a picked point's status text
  const char* PageCaption;    // caption of the first page
  // The y-axis title: one of the map's axis texts, or a fixed text where
  // AxisText is null.
  std::string TAxisTexts::* AxisText;
  const char* FixedYTitle;
  TMapMatrix TMeasuredMap::* Measured;
  TMapMatrix TBetaGrid::* Grid;
  // The other grid matrices an edited point recomputes.
  std::vector<TMapMatrix TBetaGrid::*> Dependents;
};

// The five tasks in the order of their numbers.
const std::array<SecMapTaskInfo, 5>& SecMapTasks();
// The task of number 1..5 (PlotItem); any other number is the pressure-ratio task.
const SecMapTaskInfo& SecMapTaskOf(int plotItem);
std::string SecMapYTitle(const SecMapTaskInfo& task, const TAxisTexts& texts);

}  // namespace cambrel
