#pragma once
// Propeller maps: the synthesis tables over the speed lines (pitch or advance
// ratio lines) and the cycle program's map file resampled onto 20 rows of
// advance ratio. Both are written from absolute values and never marked
// relativized.

#include <array>
#include <memory>

#include "model/MapModel.h"
#include "output/core/DecimalPasses.h"
#include "output/core/TableOutputOptions.h"

namespace cambrel {

// "99" title line, a line of three blanks, then "Power Coefficient = f(Advance
// Ratio)" (isentropic work / 0.005, that is 200 (PR^GasExponent - 1)) and
// "Efficiency = f(Advance Ratio)" over all speed lines, written with the marks
// of the decimal pass that the file gets (by default none).
TableFile WritePropellerTables(const MapModel& m, const TableOutputOptions& options, const DecimalMarks& marks = {});

inline constexpr int PropellerMapRows = 20;

// The grid resampled onto PropellerMapRows rows of advance ratio J[1..20],
// evenly from the first to the last speed value; rows 1..20 of the matrices,
// beta lines as in the grid.
struct PropellerResampling {
  std::array<double, PropellerMapRows + 1> AdvanceRatio{};
  std::unique_ptr<TMapMatrix> Efficiency = std::make_unique<TMapMatrix>();
  std::unique_ptr<TMapMatrix> PowerCoefficient = std::make_unique<TMapMatrix>();
};

// Each grid line stands at its speed value (its grid flows are not used and
// the grid is not changed). Efficiency: parabolas through four neighbouring
// lines where they fit and the row lies inside its interval, else linear;
// power coefficient linear in the pressure ratio. Lines of equal advance ratio
// interpolate with t = 0.
PropellerResampling ResamplePropellerMap(const MapModel& m);

// The resampled file: "99" title line, three blanks, "Efficiency = f(Advance
// Ratio)" and "Power Coefficient = f(Advance Ratio)" of 20 rows each; it always
// carries decimal points.
TableFile WritePropellerCyclanMap(const MapModel& m, const TableOutputOptions& options);

}  // namespace cambrel
