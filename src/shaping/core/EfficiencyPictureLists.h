#pragma once
// The analysis pictures of the efficiency window: the two lists the user
// chooses from, the picture codes 0-17 they lead to, and the pictures of the
// window's fixed pages, each a row of requests over the map picture
// catalogue (the picture, its options, the cycle-point overlay, the arrow).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "diagrams/MapPictureCatalogue.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

// How a picture's x axis is chosen where the map can be drawn over Mach
// number.
enum class MachAxis : std::uint8_t { Flow, Mach, AsSet };

// One picture: a request over the catalogue.
struct AuxiliaryPicture {
  MapPicture Picture;
  std::uint16_t Variant = 0;
  std::uint8_t ContourKind = 1;
  bool Lines = false;          // the current line with its neighbours, marked
  bool MarkCurrent = false;    // all lines, the current one marked
  bool LabelOption = false;    // the window's label option (markPa)
  bool GridLineStyle = false;  // the plot state's grid style; otherwise coarse
  bool Isentropic = false, OverCoefficient = false;
  MachAxis Axis = MachAxis::Flow;
  // The peak-efficiency line, found into MapLineArrayA/B first (compressor
  // and fan maps).
  bool PeakLine = false;
  ArrowAt Arrow = ArrowAt::None;
  int Overlay = -1;  // the cycle-point overlay with cycle data; -1 none
};

inline constexpr int PictureCodes = 18;
inline constexpr int CycleDeviationsCode = 17;
// The picture of code 0..17 on this map (a propeller map draws its own map
// for 11 and 12 as 17); other codes are a range error (std::out_of_range).
AuxiliaryPicture AuxiliaryPictureOf(const MapModel& m, int code);

// The pictures of the fixed pages 3, 4, 6, 7 and 8.
AuxiliaryPicture PagePicture(int page);

// An entry of a list: its text and the picture code it draws.
struct PictureListEntry {
  std::string Name;  // Windows-1252
  int Code;
};
// The first list, whose index is the code: every entry (18 with cycle data;
// a propeller map's ends with its map, code 11), or only the first eight.
std::vector<PictureListEntry> FirstPictureList(const MapModel& m, bool firstEight = false);
// The second list, under the peak-efficiency shift (with cycle data ten
// entries).
std::vector<PictureListEntry> SecondPictureList(const MapModel& m);
// The code of entry `index` of a list; the first entry's when the index is
// outside the list (nothing chosen).
int PictureCode(const std::vector<PictureListEntry>& list, int index);

// What a picture needs of the model before it is drawn: the map pictures
// (11, 12 on compressor and fan maps) find the peak-efficiency line into
// MapLineArrayA/B and leave the plot state over Mach number (12) or over
// flow (11) for the other pictures of the program.
void PrepareAuxiliaryPicture(MapModel& m, TPlotState& ps, const AuxiliaryPicture& picture);

// Where and how the window draws a picture.
struct AuxiliaryPlace {
  int Width = 0, Height = 0;
  TLogFont Font;
  int Line = 1, First = 1, Last = 1;  // the current line and the lines shown with it
  std::uint16_t LabelOption = 1;     // markPa
  double Shift = 0;                  // the peak picture's previewed shift
};

// The request of a picture in the plot state's requested ranges.
MapPictureRequest AuxiliaryRequest(const MapModel& m, const TPlotState& ps, const AuxiliaryPicture& picture,
                                   const AuxiliaryPlace& place);

}  // namespace cambrel
