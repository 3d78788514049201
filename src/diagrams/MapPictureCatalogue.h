#pragma once
// The catalogue of the map pictures: one name for every picture the map
// diagrams draw, one request that says how to draw it, and one routine that
// fills the picture's arguments from the request, draws it with the cycle
// points, the reference marker and the arrow over it, and reports what the
// caller keeps (levels, info box, characteristic values). The windows' lists
// of pictures are tables of its forms.
//
// The requested ranges are the plot state's (min_x .. max_y, all 0:
// automatic; a fresh characteristica asks for 0 .. 1.2); the pictures that
// report the ranges they used write them back there. The model is only read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagrams/InfoBox.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/GDIState.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

// One value per picture. Variant, ContourKind, Isentropic and OverCoefficient
// of its form choose among a picture's forms where it has several.
enum class MapPicture : std::uint8_t {
  MeasuredSpeedLines,  // the measured points and lines, the surge points red (the data editor's view)
  SpeedLineContours,   // the grid's speed lines, one contour family (ContourKind 1..4) cut at the red surge line
  ContourMap,          // the compressor map with one contour family (ContourKind 1..3)
  PropellerMap,        // power coefficient over advance ratio with efficiency contours
  FlowOverSpeed,       // the beta lines' corrected flow over speed
  MachOverSpeed,       // their Mach number over speed
  WorkOverSpeedSquared,             // specific work over N² (Map 1 or 2)
  PressureRiseOverSpeedSquared,     // P/P - 1 over N² (Map 1 or 2)
  LossCharacteristic,               // Variant 1..5: the loss and torque characteristics
  WorkOverFlowCoefficient,          // psi (Isentropic: psi_is) over phi
  WorkPerFlowCoefficient,           // psi/phi over 1/phi
  WorkOverInverseFlowCoefficient,   // psi over 1/phi
  ConstantWorkCoefficientLines,     // Vax/N over speed with lines of constant H/N² (His/N²)
  MapCharacteristica,               // Variant 1 over relative flow, 2 over relative speed
  BypassRatio,                      // Variant 1 pressure ratios, 2 work
  Backbone,                         // Variant 1 loss and loading, 0 Vax/N
  ExitFlowOverFlow,
  ExitFlowOverPressureRatio,
  EfficiencyOverFlow,               // over flow, Mach number (OverMach) or flow coefficient (OverCoefficient)
  EfficiencyOverWork,               // over specific work or work coefficient (OverCoefficient)
  EfficiencyOverPressureRatio,      // pressure ratio over efficiency
  WorkOverFlow,                     // specific work over flow or Mach number
  WorkOverPressureRatio,            // with the isentropic work
  PressureRiseCoefficient,          // (P/P - 1)/W² over 1/phi
  TorqueCoefficient,                // H/(N W) over 1/phi
  CycleDeviations,                  // Variant 1 the efficiency, 2 the speed deviation of the cycle points
  BetaLineMap,                      // the measured map with grid, surge and beta lines (anti-aliased layer only)
  PeakEfficiency,                   // each grid line's peak efficiency over speed, the marked line's shifted by Shift
};

// Where the arrow points: 5 device units above a point of the marked line in
// the axes of the picture, with its tip down.
enum class ArrowAt : std::uint8_t {
  None,
  FirstGridPoint,  // the line's grid point on beta line 1
  LastGridPoint,   // its grid point on the last beta line
  SurgePoint,      // its surge point (SurgeFlow, SurgePressureRatio), over Mach number its Mach number
};

// Which picture, drawn how: a picture of the catalogue in one of its forms,
// with the cycle points over it in the axes of an overlay code. A row of a
// window's list of pictures is one, and so is the part of a request that
// chooses the drawing.
struct MapPictureForm {
  MapPicture Picture = MapPicture::ContourMap;
  std::uint16_t Variant = 0;     // the picture's form where it has several (0: its first)
  std::uint8_t ContourKind = 1;  // 1 efficiency, 2 work coefficient, 3 exit flow, 4 zero work
  bool Isentropic = false;       // the isentropic work coefficient
  bool OverCoefficient = false;  // efficiency over the flow or work coefficient
  int OverlayCode = -1;          // the cycle points in the axes of this overlay code; -1 none

  bool operator==(const MapPictureForm&) const = default;
};

// What else is drawn over the picture once it stands, in its scale.
struct PictureMarks {
  int ReferenceMarker = -1;  // the reference marker of this kind (0-5, 10); -1 none
  ArrowAt Arrow = ArrowAt::None;
  std::optional<TColor> ArrowColour;  // none: the pen the picture leaves
};

// A picture in its form, and where and for which lines and map the window draws it.
struct MapPictureRequest : MapPictureForm {
  RectF Page;       // the device rectangle; whole units on the canvas
  TLogFont LogFont;  // the window's font, template of every text
  // 1 the primary map, 2 the secondary map (with secondary data); 3 the mean
  // map of both streams, which only the contour map's efficiency contours
  // have (other pictures and contour kinds draw the primary map for it).
  std::uint16_t Map = 1;
  // The speed lines drawn (0: the map's first and last) and the line being
  // edited (0: none), drawn highlighted with its neighbours.
  int FirstLine = 0, LastLine = 0, MarkedLine = 0;
  std::uint16_t LabelMode = 1;  // where the curve numbers sit (DiagramLabelPlace)
  std::uint16_t GridMode = 1;   // 0 none, 1 coarse, 2 fine
  bool InitializePic = false;   // a fresh picture: default ranges and layout
  bool OnPrinter = false;
  // Over Mach number, for the pictures that have that form: the plot state's
  // PlotOverMachNumber is set for the length of the drawing.
  bool OverMach = false;
  // Values relative to the reference point. The loss characteristics and the
  // characteristica form them from the absolute grid themselves; for every
  // other picture the caller has made the grid relative around the drawing.
  bool Relativized = false;
  bool Polytropic = false;        // the efficiencies are polytropic (the contour map's caption)
  bool PeakEfficiencyLine = false, ChokeLine = false;  // the contour map's extra lines
  bool BetaLines = true;          // the beta-line map's beta lines
  bool StraightLines = true;      // false: splines where the picture offers them
  double RefCircleFactor = 1;     // the characteristica's reference circle
  std::string XTitle;             // the x-axis title where a list gives its own (empty: the picture's)
  std::string Title2;             // a second heading where the picture has one (the map kind shown)
  std::optional<TColor> PenColour;  // the pen the picture starts with (none: as it stands)
  double Shift = 0;               // the peak picture: the change previewed on the marked line
  InfoBoxArea InfoBoxPlace;      // where the window keeps the picture's info box
  PictureMarks Marks;
};

struct MapPictureReport {
  bool Drawn = false;          // false: the picture has no form on that layer
  std::vector<double> Levels;  // the contour levels drawn
  InfoBoxPlacement InfoBox;            // the box's place and whether one was shown
  std::optional<TMapCharacteristics> Characteristics;  // the characteristica's values
  // The cycle points' betas, with those that overlay code 8 placed: the
  // caller keeps them as CycleBeta.
  Parameter_Values CycleBetas{};
};

// A row of the catalogue's table.
struct MapPictureInfo {
  MapPicture Picture;
  const char* Name;  // the name the tools use (plotdump --picture NAME)
  bool Canvas;       // drawn on the canvas layer
  bool AntiAliased;  // drawn on the anti-aliased layer
  bool NeedsGrid;    // shows the smooth lines: nothing useful without them
  // Forms relative values from the absolute grid itself.
  bool RelativizesItself;
};

// The table: one row per picture, in the order of the enumeration.
const std::vector<MapPictureInfo>& MapPictures();
const MapPictureInfo& MapPictureInfoOf(MapPicture picture);
// The row of that name, or null.
const MapPictureInfo* FindMapPicture(std::string_view name);

// Draws the picture on the canvas layer, then its marks.
MapPictureReport DrawMapPicture(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                                const MapPictureRequest& request);

// The same on the anti-aliased layer (the picture area cleared first).
MapPictureReport DrawMapPicture(GDIGraphics& g, const MapModel& m, const TAxisTexts& texts,
                                const MapPictureRequest& request);

// The marks of the request over a picture already drawn in the plot state's
// scale, in the axes of request.Picture: for the pictures a window draws
// itself in the axes of a catalogue picture. The cycle betas placed go to
// `betas` when it is given.
void DrawPictureMarks(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const MapPictureRequest& request,
                      Parameter_Values* betas = nullptr);
void DrawPictureMarks(GDIGraphics& g, const MapModel& m, const MapPictureRequest& request,
                      Parameter_Values* betas = nullptr);

}  // namespace cambrel
