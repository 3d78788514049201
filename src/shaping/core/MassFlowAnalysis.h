#pragma once
// The mass-flow window's analysis pictures: the whole map in similarity form
// (work coefficient over flow coefficient and its inverse, work per flow
// coefficient, flow and Mach number over speed, pressure rise over speed
// squared, the map with contours), so that a badly shaped speed line stands
// out against its neighbours. Two lists to choose them from (the side
// pictures of the map's page, the lower pictures of the speed-shift page) and
// the fixed pictures of pages 3 to 7, each a table of requests over the map
// picture catalogue.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "diagrams/MapPictureCatalogue.h"
#include "model/MapModel.h"

namespace cambrel {

enum class PictureList {
  Side,       // the side pictures of the map's page
  ShiftPage,  // the lower pictures of the speed-shift page
};

// A row of a list: its text (Windows-1252), the text for a propeller map, the
// picture code it draws, and the maps that offer it.
struct AnalysisItem {
  const char* Text;
  const char* PropellerText;
  int Code;
  bool CycleDataOnly;   // "Cycle Data Deviations": only while cycle data are loaded
  bool NotForPropeller;
};
const std::vector<AnalysisItem>& AnalysisItems(PictureList list);

// The items a list offers on this map, in order.
std::vector<const AnalysisItem*> OfferedItems(PictureList list, const MapModel& m);
std::vector<std::string> PictureListTexts(PictureList list, const MapModel& m);
// The picture code of item `index`; -1 for no item.
int PictureCode(PictureList list, const MapModel& m, int index);

// The items chosen on every activation: the three side pictures, and the
// speed-shift page's left and right pictures.
inline constexpr int SideDefaults[3] = {6, 8, 4};
struct ShiftPageDefaults {
  int Left, Right;
};
ShiftPageDefaults ShiftPageDefaultsOf(const MapModel& m);

// The lines a picture shows: the edited line, and its neighbours first..last.
struct AnalysisLines {
  int Line = 1, First = 1, Last = 1;
};

// How a picture code is drawn. Codes outside 0..10 draw nothing; nor does
// "Cycle Data Deviations" (10) without cycle data.
struct AnalysisDrawing {
  MapPicture Picture;
  bool WorkFirst;   // the work and torque of the grid brought up to date first
  bool Neighbours;  // the edited line with its neighbours, else every line
  std::uint16_t LabelMode;
  bool GridLineStyle;  // the window's grid style, else a coarse grid
  ArrowAt Arrow;
  std::optional<TColor> Pen, ArrowColour;
  std::uint8_t ContourKind;
  enum class Mach : std::uint8_t { Never, Shared, Always } OverMach;
  bool Isentropic;
  std::uint16_t Variant;
};
std::optional<AnalysisDrawing> CodeDrawing(int code, const MapModel& m);
// Pages 3 to 7.
std::optional<AnalysisDrawing> PageDrawing(int page);

// The catalogue's request for a drawing over a box of width x height;
// overMach: the shared flag of the map pictures.
MapPictureRequest AnalysisRequest(const AnalysisDrawing& d, const MapModel& m, const AnalysisLines& lines,
                                  bool overMach, std::uint16_t gridLineStyle, const TLogFont& font, int width,
                                  int height);

// The specific work of every grid node from its pressure ratio and
// efficiency, and the torque for a speed not 0.
void RecomputeGridWork(MapModel& m);

}  // namespace cambrel
