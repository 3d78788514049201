#pragma once
// The six views of the efficiency window's speed-line picture: efficiency,
// specific work or torque, each over corrected flow or over pressure ratio.
// A view says what the picture shows, which quantity smoothing and dragging
// change, and which of the line's values follow.

#include <array>
#include <cstdint>
#include <string>

#include "model/AxisTexts.h"
#include "model/MapModel.h"
#include "shaping/core/PolynomialSmoothing.h"

namespace cambrel {

enum class ViewQuantity : std::uint8_t { Efficiency, SpecificWork, Torque };

struct EfficiencyView {
  const char* Button;  // the view button's caption
  const char* Hint;
  ViewQuantity Shows;
  bool OverPressureRatio;  // x: pressure ratio; otherwise corrected flow
  SmoothedQuantity Smoothed;
  // The grid, measured and secondary measured matrices of the y quantity.
  TMapMatrix TBetaGrid::*Grid;
  TMapMatrix TMeasuredMap::*Measured;
  TMapMatrix TMeasuredMap::*Measured2;
  // What may follow a change of the quantity; flow and pressure ratio
  // never change.
  std::array<TMapMatrix TBetaGrid::*, 2> Dependents;
  // The prefix of a picked point's value in the status bar.
  const char* Description;
};

inline constexpr int ViewCount = 6;
const std::array<EfficiencyView, ViewCount>& EfficiencyViews();
// The view of plot_type 0..5; others are a range error (std::out_of_range).
const EfficiencyView& ViewOf(int plotType);

// A propeller map whose lines are advance-ratio lines shows efficiency over
// pressure ratio (the power coefficient) only: any view asked for becomes 1.
int ShownView(const MapModel& m, int requested);

// The axes of a view: the x and y matrices, grid and measured, and the titles.
const TMapMatrix& GridX(const MapModel& m, int plotType);
const TMapMatrix& MeasuredX(const MapModel& m, int plotType);
const TMapMatrix& GridY(const MapModel& m, int plotType);
const TMapMatrix& MeasuredY(const MapModel& m, int plotType);
const TMapMatrix& MeasuredY2(const MapModel& m, int plotType);
std::string XTitle(const TAxisTexts& texts, int plotType);
std::string YTitle(const TAxisTexts& texts, int plotType);

// The cycle-point overlay and the reference-marker kind of a view.
inline int ViewOverlayCode(int plotType) { return 100 + plotType; }
inline int ViewMarkerKind(int plotType) { return plotType; }

}  // namespace cambrel
