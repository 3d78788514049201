#pragma once
// The compressor map on the anti-aliased layer: the speed lines cut at the
// surge line, the surge line as a thick dashed red line, and the contour
// family of ps.ContourKind. Never recorded into the display list.

#include <cstdint>
#include <string>

#include "diagrams/ContourLevels.h"
#include "drawing/core/GDIState.h"
#include "model/MapModel.h"

namespace cambrel {

struct GDIContourMapArgs {
  bool Relativized = false;  // the pressure-ratio validity rule of the efficiency contours
  double Left = 0, Top = 0, Right = 0, Bottom = 0;  // the picture rectangle
  std::uint16_t GridMode = 0;
  // Title2 is the contour caption the caller chooses ("Polytropic
  // Efficiency", "Lines of Constant H/N²", ...).
  std::string Title1, Title2, XTitle, YTitle;
  std::uint8_t NumLines = 0;
  std::uint8_t NumPoints = 0;
  std::uint8_t SurgePointCount = 0;
  NumberofPoints PointCount{};
  Parameter_Values Speed{};
  Parameter_Values SurgeFlow{}, SurgePressureRatio{};
  // The contoured quantity (efficiency for kind 1, specific work otherwise),
  // corrected flow and pressure ratio. Never written.
  const TMapMatrix* S = nullptr;
  const TMapMatrix* X = nullptr;
  const TMapMatrix* Y = nullptr;
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;  // requested; the ranges used come back
};

// The primary grid of the model into the record, S by ps.ContourKind.
void SetGDIContourMapGrid(GDIContourMapArgs& a, const MapModel& m, std::uint8_t contourKind);

// The speed-line labels: each speed with 3 significant digits, the top
// line's as "N«/ÖQ»=" and its value (N over the root of theta).
TextArray ContourMapLineLabels(const Parameter_Values& speed, int numLines, char decimalSeparator);

// Draws the map over Mach numbers while g.Plot.PlotOverMachNumber is set.
// GDIMarkerMode is 0 while drawing and as before afterwards. Returns the
// levels (their count also in ContourLevelCount). Without the matrices or a
// line only the frame is drawn.
ContourLevelList GDIContourMap(GDIGraphics& g, const MapModel& m, GDIContourMapArgs& a);

// The polyline through world points 1..count, one line per segment, dashed,
// two line widths wide.
void GDIThickLine(GDIGraphics& g, TColor colour, int count, const Parameter_Values& x, const Parameter_Values& y);

}  // namespace cambrel
