/*
 * Composes the status bar's contents, raising revision after each change of texts or widths, and
 * builds the map-kind wording that callers put into panel 0.
 */
#include "app/StatusPanels.h"

#include "model/MapModel.h"
#include "model/Rounding.h"

namespace cambrel {

void ClearStatusBar(StatusPanels& s, int toolPanelWidth) {
  s.width[0] = toolPanelWidth;
  for (auto& t : s.text) t.clear();
  ++s.revision;
}

void LayoutStatusBar(StatusPanels& s) {
  if (s.text[2].empty()) return;
  double len1 = static_cast<double>(s.text[1].size());
  double len2 = static_cast<double>(s.text[2].size());
  // With a bar 809 wide, panel 0 at 209 and texts of 10 and 20 bytes, panel 1 gets 600 * 10 / 30 =
  // 200. The divisor is above 0 because panel 2 has a text here.
  s.width[1] = static_cast<int>(Round((s.statusBarWidth - s.width[0]) * len1 / (len1 + len2)));
  ++s.revision;
}

std::string GetMapKindText(const MapModel& m) {
  if (!m.MeasuredDataPresent) return {};
  std::string text;
  if (m.RelativizedMap) text += "Relativized ";
  text += m.SecondaryDataPresent ? "Fan" : "Compressor";
  text += " Map";
  text += m.UnitsSI ? " - SI" : " - US";
  text += " Units";
  return text;
}

}  // namespace cambrel
