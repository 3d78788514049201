#pragma once
// What each contour family contours and at which levels: the plotted grid and
// the quantity Z (efficiency with its pressure-ratio repair, work coefficient
// H/N², exit corrected flow, specific work), the level list and, for
// efficiency, the peak line the sweep starts from. Shared by the canvas and
// the anti-aliased routines.

#include <cstdint>

#include "diagrams/ContourEngine.h"
#include "diagrams/ContourLevels.h"
#include "drawing/core/DrawingSurface.h"
#include "model/MapModel.h"

namespace cambrel {

// The named arguments of the contour routines. The matrices are indexed
// [speed line][point], both from 1.
struct ContourArgs {
  TLogFont LogFont;  // the window's font, template of the labels (canvas layer)
  // S: efficiency (efficiency and zero-work families) or specific work
  // (work-coefficient and exit-flow families); X: corrected flow or Mach
  // number; Y: pressure ratio.
  const TMapMatrix* S = nullptr;
  const TMapMatrix* X = nullptr;
  const TMapMatrix* Y = nullptr;
  NumberofPoints PointCount{};
  std::uint8_t NumLines = 0;
  // Points converted on every line, the number of beta lines (all families
  // but efficiency).
  std::uint8_t NumPoints = 0;
  const Parameter_Values* Speed = nullptr;  // work coefficient: each line's speed
  // The boundary curve (the surge line, or a propeller map's last beta line):
  // CurvePointCount points for efficiency, NumLines points for the others.
  const Parameter_Values* CurveX = nullptr;
  const Parameter_Values* CurveY = nullptr;
  std::uint8_t CurvePointCount = 0;
  bool Relativized = false;  // the pressure-ratio validity rule of relative values
  bool DrawLabels = true;    // efficiency
  bool OnPrinter = false;    // zero work: black instead of red
};

// A family prepared for the sweep.
struct ContourPlan {
  ContourField Field;
  ContourLevelList Levels;
  int PeakLine = 1;
  bool NegativeWork = false;  // zero work: some work value is below 0
};

// Each family's grid and levels; false (nothing to draw) when the arguments
// lack a matrix or have fewer than 2 lines. overMach: X is converted to Mach
// numbers first (the anti-aliased efficiency family).
bool PlanEfficiencyContours(const MapModel& m, const ContourArgs& a, bool overMach, ContourPlan& plan);
bool PlanWorkCoefficientContours(const ContourArgs& a, ContourPlan& plan);
bool PlanExitFlowContours(const MapModel& m, const ContourArgs& a, ContourPlan& plan);
bool PlanZeroWorkLine(const MapModel& m, const ContourArgs& a, ContourPlan& plan);

}  // namespace cambrel
