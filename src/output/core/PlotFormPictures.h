#pragma once
// The pictures of the picture collection: its table of picture types 0-31
// over the map-picture catalogue (the picture drawn, its layer, its options,
// the cycle-point overlay, the readout labels and their propeller forms), and
// DrawPicture, the one dispatch through that table. A drawing reads the map
// as const, viewing it polytropic or relative (a converted copy) where the
// type asks; the contour maps leave their pick grid for reading values off
// them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "diagrams/InfoBox.h"
#include "diagrams/MapPictureCatalogue.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/GDIState.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"
#include "model/MapViews.h"
#include "output/core/PictureReadout.h"

namespace cambrel {

inline constexpr int CollectionTypes = 32;  // types 0..31

enum class CollectionLayer : std::uint8_t {
  ContourMap,   // types 0-2: anti-aliased, or the canvas for a fan's streams and a propeller
  AntiAliased,  // the anti-aliased layer only
  Canvas,
};

// What the readout shows as the caption of a value: one of the map's axis
// texts, or a text of its own with its forms for propeller maps with pitch
// and with advance-ratio lines (null: the compressor's).
enum class AxisTextOf : std::uint8_t {
  None,
  Own,
  Flow,
  PressureRatio,
  Efficiency,
  Work,
  Speed,
  SpeedSquared,
  ExitFlow
};
struct ReadoutLabel {
  AxisTextOf Axis = AxisTextOf::None;
  const char* Text = "";
  const char* Pitch = nullptr;
  const char* AdvanceRatio = nullptr;
  bool MachOverMach = false;  // "Mach No" while the picture is drawn over Mach number
};

// The options of a type, as bits.
enum CollectionOption : unsigned {
  LineRange = 1,           // the "from line" .. "to line" range is drawn
  Numbers = 2,             // curve numbers that Rearrange/Move Numbers place
  Selector = 4,            // the secondary map of a fan when it is shown
  Relativized = 8,         // the picture relativizes its values itself
  RelativizedAround = 16,  // the map is made relative around the drawing
  HideSecondary = 32,      // no Secondary Map button
  NumbersAtTwoWhenFresh = 64,
  NoAdvanceRatio = 128,  // nothing on a propeller map with advance-ratio lines
  MapKindTitle = 256,    // the map-kind text as the second heading
};

// A type: its picture in its form (the cycle points of the overlay code over
// the primary stream's picture, with cycle data), and what the collection
// alone has of it.
struct CollectionPicture : MapPictureForm {
  int Type = 0;
  CollectionLayer Layer = CollectionLayer::Canvas;
  unsigned Options = 0;
  ReadoutLabel X, Y;
};

// The table, one row per type 0..31 in order.
const std::array<CollectionPicture, CollectionTypes>& CollectionPictures();
// The row of a type as this map draws it (types 30 and 31 are the bypass
// ratio pictures of a fan with bypass ratio, else the characteristica); null
// outside 0..31.
const CollectionPicture* CollectionPictureOf(int type, const MapModel& m);
// The value caption of a contour-map type (none for other types).
ReadoutLabel ContourLabelOf(int type);
// The caption of a readout label for this map.
std::string ReadoutText(const ReadoutLabel& label, const MapModel& m, const TAxisTexts& texts, bool overMach);

// What the window keeps between drawings and hands to each.
struct PlotFormSettings {
  int CurrentPicture = 0;          // 0..31; -1 after a folder was clicked
  std::uint8_t plot_type = 1;      // 1 primary, 2 secondary, 3 mean map
  int FromLine = 1, ToLine = 1;    // the spin edits
  bool ShowReferencePoint = true;  // the check box
  bool CycleData = false;          // "Cycle Data" enabled and ticked
  int RefCircle = 100;             // per cent
  TLogFont ALogFont;
  // What a drawing keeps of itself for the next one, written by the drawing:
  // whether it starts from automatic ranges, the curve numbers' placement (1
  // or 2; a fresh drawing of some pictures places them at 2) and the info
  // box's place (InfoBoxShown is InfoBoxLines).
  mutable bool initializePic = true;
  mutable std::uint16_t markPa = 1;
  mutable InfoBoxPlacement InfoBox;
};

// What a drawing leaves for the window.
struct PictureDrawn {
  bool Drawn = false;
  bool GDIPlot = false;       // drawn on the anti-aliased layer
  bool WithContours = false;  // a contour map that the pick grid reads
  bool NumbersEnabled = false;
  bool SecondaryButtonVisible = false;
  bool StoreVisible = false;  // "Store" and "Ref Circle"
  bool PolytropicButtonVisible = false;
  std::string MapKindText;  // "Primary Map" ...; " " without secondary data
  std::string XText, YText, ContourText;
  std::vector<double> Levels;
  // Relative values were asked for but the reference point cannot serve.
  bool RelativeRefused = false;
  // The axes carry no base or exponent texts: a readout reads them as drawn.
  bool Pickable = false;
  // The contour map's pick grid (all values 0 where there is none).
  PickGrid Pick;
  // The map characteristica's values, where the picture computed them.
  std::optional<TMapCharacteristics> Characteristics;
};

// What a drawing draws with.
struct CollectionTarget {
  const MapModel& Model;
  TPlotState& Plot;
  GDIState& GDI;
  TAxisTexts& AxisTexts;
  // The polytropic grid of the last drawing, for the next one (may be null).
  PolytropicMemo* Polytropic = nullptr;
};

// The catalogue's request for a row drawn into `page` with the window's
// settings.
MapPictureRequest CollectionRequest(const CollectionTarget& t, const PlotFormSettings& s, const CollectionPicture& row,
                                    const RectF& page);

// The speed lines of the range: from and to, swapped when to is the smaller,
// within 1..NumSpeedLines.
void ReadSpeedLineRange(const MapModel& m, int from, int to, int& nl1, int& nl2);

// Whether settings.CurrentPicture is drawn on the anti-aliased layer for this
// map (a fan's streams and a propeller map draw the contour maps on the
// canvas).
bool PictureIsAntiAliased(const MapModel& m, const PlotFormSettings& settings);

// Draws settings.CurrentPicture into the device rectangle `page` of the
// canvas (the anti-aliased pictures through the same surface). What could
// not be drawn as asked (a reference point that cannot relativize, a
// failure of a routine) is added to Plot.DrawingErrors for the caller to
// show after painting. The map is only read.
PictureDrawn DrawPicture(DrawingSurface& canvas, const CollectionTarget& target, const PlotFormSettings& settings,
                         const RectF& page);

// The contour quantity of a contour-map type at grid node (i, j) of the map
// as it is now: 0 the efficiency (pressure ratio and efficiency of the map
// shown given), 1 H/N², 2 exit corrected flow.
struct ShownStream {
  const TMapMatrix* PressureRatio = nullptr;
  const TMapMatrix* Efficiency = nullptr;
  const TMapMatrix* Work = nullptr;
};
// The pick grid of a contour map: the device position of each node in the
// current scaling, and the quantity of `type` there.
void FillPickGrid(const MapModel& m, const TPlotScale& scale, int type, bool overMach, const ShownStream& shown,
                  PickGrid& pick);

}  // namespace cambrel
