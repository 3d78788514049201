#pragma once
// The rules that every way into the measured map applies to the values it
// read (measured-data and smooth-line files, the cycle program's maps and
// synthesis tables), so that a map saved and read again comes back the same.

#include "model/MapModel.h"

namespace cambrel {

// A pressure ratio of (nearly) 0 would break the later divisions: magnitudes
// below 1e-4 become 1e-4.
double RaisedPressureRatio(double pressureRatio);

// The pressure ratio a propeller measured-data file (type 21) gives with the
// value 200 (PR^GasExponent - 1) of its pressure-ratio column, before it is
// raised.
double PropellerPressureRatioOfColumn(const MapModel& m, double value);

// True when two of speeds 1..count differ by less than 1e-5 of the largest.
// Throws ReadFailure when the largest of two or more speeds is 0.
bool HasDuplicateSpeeds(const Parameter_Values& speeds, int count);

// A flow of (nearly) 0 would break the later divisions by flow: flows of
// lines 1..count below 1e-4 of the largest are raised to that, both as a map
// file gives them back (NumberOfField), so that a map saved and read again
// keeps its flows.
void RaiseSmallFlows(TMapMatrix& flow, const NumberofPoints& points, int count);

}  // namespace cambrel
