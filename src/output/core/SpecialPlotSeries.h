#pragma once
// What a special plot draws: the two formulas of the special-plot language
// evaluated at every point of the smoothed grid (one curve per speed line
// through its beta points) and at every measured point (the symbols).

#include "model/MapModel.h"
#include "output/core/SpecialPlotFormulas.h"

namespace cambrel {

// The variable values of grid point (speed line s, beta line j) and of
// measured point (speed line s, point k), by their index in the variable list.
void SetGridPointValues(const MapModel& m, int s, int j, all_i_values& values);
void SetMeasuredPointValues(const MapModel& m, int s, int k, all_i_values& values);

// X (formula 1) and Y (formula 2), [speed line][point], for lines
// 1..NumSpeedLines whatever range is shown.
struct SpecialPlotSeries {
  TMapMatrix GridX{}, GridY{};
  NumberofPoints GridPoints{};  // NumBetaLines on every line
  TMapMatrix MeasuredX{}, MeasuredY{};
  NumberofPoints MeasuredPoints{};  // PointsPerSpeedLine
};

// Fills series from the model's confirmed formulas, the grid pass first. A
// formula that cannot be evaluated at a point is 0 there; the other formula
// and the other points are not affected. The evaluation refills the model's
// compiled operand slots and leaves the last point's values in state.
void EvaluateSpecialPlotSeries(MapModel& m, SpecialPlotFormulaState& state, SpecialPlotSeries& series);

}  // namespace cambrel
