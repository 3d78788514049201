#pragma once
// The analysis pictures of the smoothing windows: the whole map in
// similarity form beside the speed line being edited, so that a badly shaped
// line stands out against its neighbours. A window keeps lists to choose
// them from and pictures of its fixed pages; each list is a table of items,
// each picture code a drawing: a form of a picture of the map picture
// catalogue, from which the window's request is made.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "diagrams/MapPictureCatalogue.h"
#include "model/MapModel.h"

namespace cambrel {

// A row of a list: its text (Windows-1252), the text for a propeller map, the
// picture code it draws, and the maps that offer it.
struct AnalysisItem {
  const char* Text;
  const char* PropellerText;
  int Code;
  bool CycleDataOnly;  // "Cycle Data Deviations": only while cycle data are loaded
  bool NotForPropeller;
};

// The items a list offers on this map, in order.
std::vector<const AnalysisItem*> OfferedItems(const std::vector<AnalysisItem>& list, const MapModel& m);
std::vector<std::string> ListTexts(const std::vector<AnalysisItem>& list, const MapModel& m);
// The picture code of item `index`; -1 for no item.
int ListCode(const std::vector<AnalysisItem>& list, const MapModel& m, int index);

// The lines a picture shows: the edited line, and its neighbours first..last.
struct AnalysisLines {
  int Line = 1, First = 1, Last = 1;
};

// How a picture code is drawn: the picture in its form, and how the window
// draws it around the edited line (the overlay only with cycle data and not
// over Mach number).
struct AnalysisDrawing : MapPictureForm {
  bool Neighbours = false;  // the edited line with its neighbours, else every line
  std::uint16_t LabelMode = 1;
  bool GridLineStyle = false;  // the window's grid style, else a coarse grid
  ArrowAt Arrow = ArrowAt::None;
  std::optional<TColor> Pen{}, ArrowColour{};
  enum class Mach : std::uint8_t { Never, Shared, Always } OverMach = Mach::Never;
  // The picture shows the map's peak-efficiency line.
  bool PeakLine = false;
  bool MarkLine = true;          // the edited line is marked (the arrow's line)
  const char* XTitle = nullptr;  // the x-axis title where the picture's own is not wanted
};

// The catalogue's request for a drawing over a box of width x height;
// overMach: the shared flag of the map pictures. The cycle points are left
// out over Mach number.
MapPictureRequest AnalysisRequest(const AnalysisDrawing& d, const MapModel& m, const AnalysisLines& lines,
                                  bool overMach, std::uint16_t gridLineStyle, const TLogFont& font, int width,
                                  int height);

}  // namespace cambrel
