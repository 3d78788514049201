#pragma once
// The main window's status bar: panel 0 the map kind, panel 1 the map title,
// panel 2 the file name. Texts are Windows-1252; widths in pixels. Plain C++.

#include <array>
#include <string>

namespace cambrel {

struct MapModel;

struct StatusPanels {
  std::array<std::string, 3> text{"FileType", "MapTitle", "FileName"};
  std::array<int, 3> width{209, 350, 50};
  int statusBarWidth = 0;  // kept up to date by the window
  unsigned revision = 0;

  void SetText(int panel, std::string t) {
    text[panel] = std::move(t);
    ++revision;
  }
};

// Panel 0 as wide as the tool panel, every text emptied.
void ClearStatusBar(StatusPanels& s, int toolPanelWidth);
// Shares the width beside panel 0 between panels 1 and 2 by the lengths of
// their texts; only while panel 2 has a text.
void LayoutStatusBar(StatusPanels& s);
// "Relativized Fan Map - SI Units" and the like; empty without measured data.
std::string GetMapKindText(const MapModel& m);

}  // namespace cambrel
