#pragma once
// The compressor map on the canvas layer (screen, printer, display list):
// pressure ratio over corrected flow or Mach number, the speed lines cut at
// the surge line, the surge line red and dashed, optionally the
// peak-efficiency and choke lines, the reference box and marker, and one
// contour family.

#include <cstdint>
#include <string>

#include "diagrams/ContourLevels.h"
#include "diagrams/InfoBox.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/MapModel.h"

namespace cambrel {

struct ContourMapArgs {
  TLogFont LogFont;  // the window's font
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;  // the device rectangle for Diagram
  // 1 efficiency, 2 work coefficient H/N², 3 exit corrected flow; any other
  // value draws no contours.
  std::uint8_t ContourKind = 1;
  bool RepositionInfoBox = false;  // the reference box to its default place
  bool RelativeValues = false;     // the matrices hold values relative to the reference point
  bool PolytropicEfficiency = false;  // the word in the efficiency contours' title
  bool OverMachNumber = false;     // x axis Mach number instead of corrected flow
  bool ShowPeakEfficiencyLine = false;
  bool ShowChokeLine = false;
  bool OnPrinter = false;
  // Into the existing frame: no contours, zero-work line or marker.
  bool Overlay = false;
  // Off where the caller draws its own reference marker over the picture.
  bool ShowReferenceMarker = true;
  std::uint16_t GridMode = 0;
  std::string Title1, Title2, XTitle, YTitle;

  std::uint8_t NumLines = 0;
  std::uint8_t NumPoints = 0;  // points per grid line: the number of beta lines
  std::uint8_t SurgePointCount = 0;
  NumberofPoints PointCount{};
  NumberofPoints ChokePointIndex{};  // per line its leading points at constant flow
  Parameter_Values Speed{};
  Parameter_Values SurgeFlow{}, SurgePressureRatio{};  // the surge curve
  // The contoured quantity (efficiency for kind 1, specific work for 2 and
  // 3), corrected flow and pressure ratio. Never written.
  const TMapMatrix* Z = nullptr;
  const TMapMatrix* X = nullptr;
  const TMapMatrix* Y = nullptr;
  // The efficiency whose peaks on each line make the peak-efficiency line
  // (null: GridEfficiency): the secondary or the mean map's own.
  const TMapMatrix* PeakEfficiency = nullptr;

  // Requested ranges (all 0: automatic); the ranges used are written back.
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};

// The primary grid of the model into the record: lines, points, choke
// points, speeds, the surge line on every line, and Z by a.ContourKind
// (efficiency for 1, specific work otherwise).
void SetContourMapGrid(ContourMapArgs& a, const MapModel& m);

// The x of a map point on this picture: its Mach number over Mach, else the
// corrected flow; y is the pressure ratio.
double ContourMapX(const MapModel& m, bool overMach, double flow);

// Draws the map. The reference box goes into `box`; the levels drawn are
// returned and their count left in ps.ContourLevelCount. Without the
// matrices or a line only the frame is drawn.
ContourLevelList ContourMapDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, InfoBoxPlacement& box,
                                   ContourMapArgs& a);

// The third heading of the map by contour kind.
std::string ContourMapTitle3(std::uint8_t contourKind, bool polytropic);

}  // namespace cambrel
