#pragma once
// The scale of a digitized chart: three points of the picture whose chart
// values the user gives (1 the origin, 2 a point on the x axis, 3 a point on
// the y axis) fix an oblique linear coordinate system, so that a scanned chart
// may be rotated or sheared in its picture. Pixels are those of the picture,
// y growing downwards. Plain C++.

#include <array>
#include <string>

#include "model/MapTypes.h"

namespace cambrel {

// What a chart shows, y over x; the efficiency is a relative value (0.85).
enum class ChartKind {
  PressureRatioFlow,        // pressure ratio over flow (propeller: power coefficient over advance ratio)
  EfficiencyFlow,           // efficiency over flow (advance ratio)
  PressureRatioEfficiency,  // pressure ratio (power coefficient) over efficiency
};

// The scale points, at 1..3 (0 is not used).
struct ScalePoints {
  std::array<bool, 4> pDefined{};
  std::array<double, 4> xotrue{}, yotrue{};  // chart values
  std::array<double, 4> xoScrn{0, 10, 50, 10}, yoScrn{0, 40, 40, 10};  // pixels, as confirmed

  bool AllDefined() const { return pDefined[1] && pDefined[2] && pDefined[3]; }
};

// Where the markers stand when the window opens: origin, max x, max y.
inline constexpr std::array<TPoint, 4> DefaultMarkerPositions{TPoint{0, 0}, TPoint{10, 40}, TPoint{50, 40},
                                                              TPoint{10, 10}};

// The chart values of pixel (X, Y): the pixel is written as origin + fx times
// the x axis (origin to point 2) + fy times the y axis (origin to point 3),
// whatever the angles of the axes, and fx, fy are applied to the true values.
// Both values are -1 when the three points do not span a plane.
void PixelToChart(const ScalePoints& s, double X, double Y, double& x, double& y);

// The marker (1..3) within reach of a click: squared distance at most 8 pixels,
// the nearest, ties to the lower number; 0 for none.
int PickScaleMarker(const std::array<TPoint, 4>& markers, int X, int Y);

// Why scale point `point` cannot be dropped at (X, Y): on another defined
// point, or on one line with the two others when both are defined (the
// transform would be singular). Empty when it can.
std::string ScalePlacementError(const ScalePoints& s, int point, int X, int Y);

// Why scale point `point` cannot stand for the chart values (x, y): an axis
// whose two ends stand for one value has no scale, and every point read on it
// would get that value. Empty when it can.
std::string ScaleValueError(const ScalePoints& s, int point, double x, double y);

// "origin + max x defined" and the like; empty while no point is defined.
std::string DefinedPointsText(const ScalePoints& s);

// The efficiency among true values (x, y) must be relative: 0 <= value < 2.
bool EfficiencyTrueValueValid(ChartKind kind, double x, double y);

// The value entry of a scale point: the values that the other defined points
// fix (the origin shares its y with point 2 and its x with point 3) are filled
// in and locked; the others are free.
struct ScaleEntry {
  bool Edit1Enabled = false, Edit2Enabled = false;
  bool Edit1Filled = false, Edit2Filled = false;
  double Edit1Value = 0, Edit2Value = 0;
};
ScaleEntry ScaleEntryFor(const ScalePoints& s, int point);

// "define origin:", "define max x:", "define max y:".
std::string ScaleEntryHeading(int point);
// The labels of the x and y edits for the chart kind.
std::array<std::string, 2> ScaleEntryLabels(ChartKind kind, bool propeller);

// The guide line of an efficiency chart through the chart position of a
// point's known quantity (the flow over which efficiency is drawn, or the
// pressure ratio beside which it lies), parallel to the other axis and as long
// as it: false for a pressure-ratio-over-flow chart or when the scale gives no
// position.
bool GuideLine(const ScalePoints& s, ChartKind kind, double knownValue, TPoint& from, TPoint& to);

}  // namespace cambrel
