#include "app/ManualInputPictures.h"

namespace cambrel {

std::vector<std::string> EditorPlotItems(const MapModel& m, bool cycleMode) {
  if (cycleMode && m.PropellerMap) {
    std::vector<std::string> items = {"Efficiency = f (AdvRatio)", "Power Coeff = f (AdvRatio)"};
    if (!m.AdvanceRatioLines) items.insert(items.end(), {"Efficiency = f (Pitch)", "AdvRatio = f (Pitch)"});
    return items;
  }
  if (cycleMode)
    return {"Efficiency = f (Flow)", "Press Ratio = f (Flow)", "Efficiency = f (Speed)", "Flow = f (Speed)"};
  if (m.PropellerMap)
    return {"Efficiency = f (Adv Ratio)", "Efficiency = f (Pow Coeff)", "Power Coeff = f (Adv Ratio)"};
  std::vector<std::string> items = {"Efficiency = f (Flow)", "Efficiency = f (Press Ratio)", "Press Ratio = f (Flow)"};
  if (m.SecondaryDataPresent && m.BypassRatioGiven) items.push_back("Bypass Ratio = f (Flow)");
  return items;
}

}  // namespace cambrel
