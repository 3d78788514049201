#pragma once
// Ranges of the anti-aliased diagram: automatic ranges with margins, and the
// rules that widen a requested range that is too narrow.

#include <cstdint>

#include "drawing/core/GDIState.h"
#include "model/MapTypes.h"

namespace cambrel {

// The x and y ranges over the points of lines firstLine..lastLine (with
// init from 1e30 and -1e30, otherwise extending the given ranges); a range of
// one value becomes 10 % of it wide (1 when it is 0); then the minimum is
// lowered by margin x span unless it is 0 and the maximum raised by it.
// Nothing happens when firstLine or lastLine is 0. With init and no point at
// all the ranges become 0 .. 1.
void GDILinesMinMax(bool init, const TMapMatrix& xValues, const TMapMatrix& yValues, double xMargin, double yMargin,
                    const NumberofPoints& pointCount, std::uint8_t firstLine, std::uint8_t lastLine, double& xMin,
                    double& xMax, double& yMin, double& yMax);

// Orders the range and widens one narrower than 1e-4 of its larger magnitude
// to 20 % of that magnitude, around its middle. 0 .. 0 stays.
void WidenRange(double& min, double& max);

// The y range of the points whose x (of line 1) lies in xMin .. xMax, over
// the y values of line groupCount, with 1 % added at each end (not below a
// minimum of 0); gs.GDIYSpan receives its span.
void RangeFromXWindow(GDIState& gs, const TMapMatrix& xValues, const TMapMatrix& yValues,
                      const NumberofPoints& pointCount, std::uint8_t groupCount, double xMin, double xMax,
                      double& yMin, double& yMax);

// A requested range narrower than a thousandth of the data's range (lines
// firstLine..lastLine) is widened to that, from its minimum.
void WidenGivenRanges(const TMapMatrix& xValues, const TMapMatrix& yValues, double xMargin, double yMargin,
                      const NumberofPoints& pointCount, std::uint8_t firstLine, std::uint8_t lastLine, double& xMin,
                      double& xMax, double& yMin, double& yMax);

}  // namespace cambrel
