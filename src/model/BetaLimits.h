#pragma once
// The limit lines of the beta grid as the grid window proposes and measures
// them: the default lines fitted to the measured data, the plot range they
// span, the area under a line and the work coefficient along a grid line.

#include <array>
#include <cstdint>

#include "model/BetaGrid.h"
#include "model/MapModel.h"

namespace cambrel {

// Default limit parabolas: the upper line through PR 1 at zero flow, bent to
// stay above every line's last point with the least summed deviation; the
// lower line through PR 0.9 below every line's first point. Propeller maps
// get a flat lower line at 1.00001. Lines flagged interpolated, and a line
// with a first (last) flow of 0, take no part in the first (last) ratios.
BetaParabolas FitDefaultBetaParabolas(const MapModel& m);

// Default straight limit lines (a0 = a1 = 0), each the best of eleven trials
// of its intercept.
BetaParabolas FitDefaultBetaLines(const MapModel& m);

// The default straight or parabolic limit lines.
BetaParabolas SetDefaultBetaLines(const MapModel& m, bool linearBeta);

// The plot range of the limit lines: flow 0 to the top line's first flow,
// pressure ratio from the lowest beta 0 value to the highest beta 1 value
// over 21 flows in that range.
struct BetaPlotRange {
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};
BetaPlotRange GetBetaPlotRange(const MapModel& m);

// The grid window's limit lines as drawn, through 20 flows over wLo..wHi.
std::array<TRealPoint, 20> LimitLinePoints(const MapModel& m, int which, double wLo, double wHi);

// The given range widened to take in both limit lines over wLo..wHi, where
// they end and where their handles are: every handle stays in reach. No
// flows to span (wHi not above wLo): the range as given.
BetaPlotRange TakeInLimitLines(const MapModel& m, BetaPlotRange r, double wLo, double wHi);

// Area under PR = (a W + b) W + c between wLo and wHi.
double BetaLineArea(const BetaLineCoefficients& line, double wLo, double wHi);

// The work coefficient (specific work / N^2) of grid line `line` at `beta`,
// linear between the two grid points that bracket it; betas[j] is the beta
// of grid point j against the current limit lines. Reads grid points 1 to the
// line's count (at least the first two).
double WorkCoefficientAtBeta(const MapModel& m, std::uint8_t line, const Parameter_Values& betas, double beta);

}  // namespace cambrel
