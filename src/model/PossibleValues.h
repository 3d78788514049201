#pragma once
// Values a compressor can have, and the one rule every operation that writes
// map values keeps: a value that was possible before is never made impossible.
// Possible: finite; flow and pressure ratio above 0; efficiency above 0 and at
// most 1, or the missing-value mark. A value that was impossible already (an
// extrapolated node below pressure ratio 1, say) is carried through as it is
// and is no reason to refuse anything.

#include <optional>
#include <string>

#include "model/MapModel.h"

namespace cambrel {

// CoreEfficiency: the core-stream efficiency derived for a map without
// secondary data, held where a fan keeps its secondary efficiency. The works
// and torques are derived values: any finite number is possible.
enum class MapQuantity {
  Flow,
  PressureRatio,
  Efficiency,
  PressureRatio2,
  Efficiency2,
  CoreEfficiency,
  SpecificWork,
  Torque,
  SpecificWork2,
  Torque2
};

bool PossibleFlow(double w);
bool PossiblePressureRatio(double pr);
bool PossibleEfficiency(double eff);
bool PossibleValue(MapQuantity q, double v);

// "flow", "pressure ratio", "efficiency", "secondary pressure ratio",
// "secondary efficiency", "core efficiency", "specific work", "torque"
// ("secondary ..." for the second stream's); a propeller's "advance ratio" and
// "power coefficient" for the first two.
const char* MapQuantityName(MapQuantity q, bool propeller = false);

// A node whose value an operation would make impossible.
struct ImpossibleValue {
  int Line = 0;      // speed line (row of the matrix)
  int BetaLine = 0;  // beta line or point (column); 0 for a per-line value
  MapQuantity Quantity = MapQuantity::Flow;
  double Value = 0;  // the value it would take
};

// The first node of rows 1..lines, columns 1..columns, where `source` holds a
// possible value and `result` does not. The source may be the same matrix
// before the operation, or the matrix a derived one is made from.
std::optional<ImpossibleValue> FirstNodeMadeImpossible(MapQuantity q, const TMapMatrix& source,
                                                       const TMapMatrix& result, int lines, int columns);

// The grid's flow, pressure ratio and efficiency, and with `secondStream` its
// second pressure ratio and efficiency (a fan's secondary stream or the core
// efficiency), compared node by node over lines 1..lines and beta lines
// 1..NumBetaLines of `after`.
std::optional<ImpossibleValue> FirstGridValueMadeImpossible(const TBetaGrid& before, const TBetaGrid& after,
                                                            int lines, bool secondStream);

// The surge line's flow, pressure ratio and efficiency (and the second
// stream's) of lines 1..lines; BetaLine is 0.
std::optional<ImpossibleValue> FirstSurgeValueMadeImpossible(const TSurgeLine& before, const TSurgeLine& after,
                                                             int lines, bool secondStream);

// The message part that names the line and what left the range, e.g.
// "Speed line 0.2, beta line 3: the efficiency would be 18.6"; the line is
// named by `speed`, its value, and the kind of line of `m` ("Pitch line",
// "Advance ratio line" on propeller maps).
std::string DescribeImpossibleValue(const ImpossibleValue& v, double speed, const TMeasuredMap& m);

}  // namespace cambrel
