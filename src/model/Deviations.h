#pragma once
// How far each measured point lies from the smooth grid, in per cent, and the
// list of points beyond a threshold that the smoothing windows show.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/MapModel.h"

namespace cambrel {

// FlowDeviation and EfficiencyDeviation of every measured point of lines
// first..last that are not interpolated: the measured value against the grid
// line at the point's MeasuredBeta (linear between the two bracketing beta
// lines, extrapolated outside them). A grid value of 0 gives deviation 0, and
// so does a point without a measured efficiency (for the efficiency).
void ComputeDeviations(MapModel& m, std::uint8_t first, std::uint8_t last);

// The deviation list: header cells and one row per listed point (speed value,
// measured value, deviation in per cent). The list control shows at most
// DeviationRowsShown rows and is hidden while Rows is empty.
struct DeviationTable {
  std::array<std::string, 3> Header;
  std::vector<std::array<std::string, 3>> Rows;
};
inline constexpr int DeviationRowsShown = 24;

// Every measured point (lines in order, interpolated lines and points without a
// measured value skipped) whose |deviation| exceeds thresholdPercent. Speed and
// measured value in general format (7 digits), the deviation with 3 decimals,
// all with the program's decimal separator.
DeviationTable PlotDeviations(const MapModel& m, const std::string& title, const TMapMatrix& measured,
                              const TMapMatrix& deviation, double thresholdPercent);

}  // namespace cambrel
