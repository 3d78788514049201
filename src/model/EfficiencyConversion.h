#pragma once
// Map-wide services around efficiency and specific work: which pressure
// ratios count as compressor points and the polytropic/isentropic conversion
// of whole matrices. The specific work that follows from pressure ratio and
// efficiency (RecomputeSpecificWork) is DerivedValues.h's, which comes with
// this header.
//
// The missing-value mark is never converted: an efficiency holding it keeps
// it.

#include "model/DerivedValues.h"
#include "model/MapModel.h"
#include "model/Prompts.h"

namespace cambrel {

// A point counts as a compressor point: pressure ratio at least 1, a relative
// one at least 0; any value on a propeller map.
bool IsValidPressureRatio(const MapModel& m, bool relativized, double x);

// Polytropic into isentropic efficiencies, in place, for points 1..counts[i]
// of lines 1..NumSpeedLines; with secondary data the second efficiency with
// the second pressure ratio too. Constant isentropic exponent in IdealGasMode,
// else the air polynomials. A value whose conversion fails (pressure ratio 1,
// efficiency 0, no finite result) stays as it was. With showNote the user is
// told first.
void ConvertPolytropicInput(const MapModel& m, Prompter& prompts, bool showNote, const NumberofPoints& counts,
                            const TMapMatrix& pressureRatio, const TMapMatrix& pressureRatio2, TMapMatrix& efficiency,
                            TMapMatrix& efficiency2);

// Isentropic into polytropic efficiencies, the same way; shows nothing.
void ConvertToPolytropic(const MapModel& m, const NumberofPoints& counts, const TMapMatrix& pressureRatio,
                         const TMapMatrix& pressureRatio2, TMapMatrix& efficiency, TMapMatrix& efficiency2);

// One isentropic efficiency at pressure ratio pr in its polytropic form, the
// same way; false (polytropic untouched) where the conversion has no finite
// result.
bool PolytropicEfficiencyAt(const MapModel& m, double pr, double isentropic, double& polytropic);

// The reference efficiency from the isentropic efficiency the map holds at
// the reference: RefEfficiency, and for a map given with polytropic
// efficiencies RefPolytropicEfficiency too, converted at pressure ratio pr
// (the isentropic one where the conversion has no value, pressure ratio 1).
// The works at the reference follow from RefEfficiency.
void SetReferenceEfficiency(MapModel& m, double isentropic, double pr);

}  // namespace cambrel
