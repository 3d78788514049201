#pragma once
// The propeller map on the canvas layer: power coefficient over advance ratio
// with efficiency contours, bounded by the last beta line.

#include <cstdint>
#include <string>

#include "diagrams/ContourLevels.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/MapModel.h"

namespace cambrel {

struct EfficiencyContourArgs {
  TLogFont LogFont;
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool OnPrinter = false;
  std::uint16_t GridMode = 0;
  std::string Title1, XTitle, YTitle;  // callers: "Advance Ratio", "Power Coefficient"
  std::uint8_t NumLines = 0;
  std::uint8_t NumPoints = 0;  // points of every line: the number of beta lines
  NumberofPoints PointCount{};
  Parameter_Values Speed{};
  // Efficiency, advance ratio and the pressure-ratio matrix the power
  // coefficient is formed from. Never written.
  const TMapMatrix* Z = nullptr;
  const TMapMatrix* X = nullptr;
  const TMapMatrix* Y = nullptr;
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;  // requested; the ranges used come back
};

// Draws the map; returns the efficiency levels (their count also in
// ps.ContourLevelCount). Without the matrices or 2 beta lines only the frame.
ContourLevelList EfficiencyContourDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                          EfficiencyContourArgs& a);

}  // namespace cambrel
