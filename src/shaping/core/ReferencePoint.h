#pragma once
// The calculations behind the map reference point window: the automatic choice
// among the measured points, the speed and the efficiency at a point of the
// grid, the measured point nearest to a screen position, the locked grid nodes
// of a frozen reference and the checks of the typed values on closing. The
// screen geometry is the integer device positions of the last drawn map.

#include <cstdint>
#include <string>

#include "drawing/core/PlotState.h"
#include "model/GridCellGeometry.h"
#include "model/MapModel.h"

namespace cambrel {

struct MeasuredPointIndex {
  int line = 0, point = 0;  // 0: none
};

// The measured reference: the line nearest to speed 1.0 when it lies within
// 0.049999 of the speed range, else the lines from round(0.9 NS) up; on them
// the point of highest efficiency above pressure ratio 1. Points without an
// efficiency take no part. Without any such point: point 1 of the line near
// 1.0, or the point of highest pressure ratio on the first candidate line.
MeasuredPointIndex AutoSelectMeasuredReference(const MapModel& m);

// The speed of the grid at (beta, flow W), linear in flow along the two beta
// lines around beta and linear in beta between them; 0 for a beta outside
// 0..1. Where the flows of the grid lines coincide, `previous` is returned.
double SpeedAtMapPoint(const MapModel& m, double beta, double W, double previous);

// BetaBetweenLimitParabolas, or `previous` where the limit lines coincide.
double BetaOrPrevious(const MapModel& m, double flow, double pressureRatio, double previous);

// The device position of every grid node in scaling s.
void PlaceGridOnScreen(const MapModel& m, const TPlotScale& s, GridScreenPositions& screen);

// The efficiency of the grid at device point (x, y), interpolated in the
// triangles of the cell holding it, where `screen` placed the nodes; 0
// outside every cell.
double LocatePointInGrid(const MapModel& m, const GridScreenPositions& screen, int x, int y);

// The measured point whose device position lies nearest to (x, y) (the first
// of equal distances), and that position.
struct NearestPoint {
  MeasuredPointIndex index;
  int px = 0, py = 0;
};
NearestPoint NearestMeasuredPoint(const MapModel& m, const TPlotScale& s, int x, int y);

// The device position of a map point in scaling s.
TPoint DevicePoint(const TPlotScale& s, double flow, double pressureRatio);

// RefLockLine1/2 and RefLockBeta1..4 around (RefSpeed, RefBeta): the nodes of
// the grid cell that are near the reference (within 30 % of the cell).
void ComputeReferenceLock(MapModel& m);

// The texts of the window that closing reads.
struct ReferenceCloseTexts {
  std::string PressureRatio, MassFlow, Speed, FlowCoeff, WorkCoeff, Mach;
};

// Stores every value that reads as a number and returns the name of the last
// one that is wrong ("" when all are right). A speed outside 0.99 x the lowest
// to 1.03 x the highest line's speed is an error of the location.
std::string ReadReferenceCloseTexts(MapModel& m, const ReferenceCloseTexts& t);

// Whether the reference point lies on the grid at its speed and beta: its
// flow and pressure ratio are those the grid gives there. Its beta is then
// the one it was put there with, which a beta between the limit lines of its
// flow and pressure ratio would only come near.
bool ReferenceOnGrid(const MapModel& m);

// After a close without error: beta (unless the point lies on the grid at
// it), both works, work per speed, the marker and, for a frozen reference,
// the lock.
void CommitReference(MapModel& m, bool frozen);

inline constexpr TColor FrozenMarkerColor = 0x0000FF, FreeMarkerColor = 0xFF00FF;

}  // namespace cambrel
