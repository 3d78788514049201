#pragma once
// Cardinal splines as cubic Bezier pieces, and Bezier pieces as polylines for
// back ends that cannot draw curves.

#include <span>
#include <vector>

#include "model/MapTypes.h"

namespace cambrel {

// The tension of a curve through points when none is given.
inline constexpr double DefaultCurveTension = 0.5;

// The cardinal spline through the points as Bezier pieces (start point, then
// control, control, end per piece). The curve leaves each inner point along
// the chord of its two neighbours; tension 0 gives straight segments. Fewer
// than two points give nothing.
std::vector<TRealPoint> CardinalSplineBeziers(std::span<const TRealPoint> points,
                                              double tension = DefaultCurveTension);

// The Bezier pieces as a polyline that stays within about `tolerance` of the
// curve (at most 100 segments per piece).
std::vector<TRealPoint> FlattenBeziers(std::span<const TRealPoint> pieces, double tolerance);

}  // namespace cambrel
