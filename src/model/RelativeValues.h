#pragma once
// Relative map values: every quantity divided by its value at a reference,
// except the pressure ratio, which becomes (PR - 1)/(PR_ref - 1).
//
// Two references occur. Data that arrive relative to the design point are made
// absolute once, on input, for good (DeRelativize...). The map reference point
// serves relativized output: pictures and tables see the map relative to it
// for the time they draw or write. Use RelativizedView (MapViews.h) for
// that: it converts a copy and leaves the absolute map as it is, where a
// Relativize/Absolute pair in place drifts by rounding with every use.
//
// The missing-value mark is never converted: an efficiency or specific work
// holding it still holds it afterwards.

#include <functional>

#include "model/MapModel.h"
#include "model/SurgeLineOnGrid.h"

namespace cambrel {

// Called when the map becomes relative (true) or absolute again (false), so
// that the pictures' axis titles follow; typically
// [&](bool rel) { SetAxisTextsForMap(texts, model, rel); }. May be empty.
using AxisTitleUpdate = std::function<void(bool relativized)>;

// Why the reference point cannot serve as a divisor.
enum class ReferenceStatus {
  Done,
  ZeroRefSpeed,
  ZeroRefMassFlow,
  ZeroRefMach,
  ZeroRefEfficiency,     // RefPolytropicEfficiency with polytropic input, else RefEfficiency
  ZeroRefWork,           // the work at the reference point, or that work per speed
  UnitRefPressureRatio,  // RefPressureRatio is 1: no relative pressure ratio
};

// Measured data given relative to the design point made absolute: speeds
// (FileSpeedValues, then SpeedValues), flows, pressure ratios (PR times the
// design pressure ratio when quotientForm, else (PRd - 1) PR + 1) and
// efficiencies (DesignPolytropicEfficiency for polytropic input, else
// DesignEfficiency), with secondary data also the second pressure ratio and
// efficiency.
void DeRelativizeMeasuredData(MapModel& m, bool quotientForm);

// A grid read relative to the design point made absolute: grid speeds, the
// surge line and grid points 1..GridPointsPerLine (flows at least 1e-20 in
// magnitude before scaling, Mach numbers from the new flows), with secondary
// data the second pressure ratios and efficiencies. Efficiencies use
// DesignEfficiency whatever the input was; work and torque are not converted
// (the grid work is recomputed from pressure ratio and efficiency afterwards).
void DeRelativizeGrid(MapModel& m);

// The inverse, for the copy of a map that a relativized smooth-line file is
// written from: each value becomes the float that DeRelativizeGrid, reading
// it from the file, turns back into the value (where there is one), so that
// the smooth lines read and saved again are the same to the last digit.
void RelativizeGridToDesignPoint(MapModel& m);
// Grid line `line` of a map relative to its design point as its smooth-line
// file gives it back: its speed, flows, pressure ratios and efficiencies (with
// secondary data the second stream's) and its surge point, each the value its
// relative number reads back as, the Mach numbers from the flows; and a
// measured line's speed as its measured-data file gives it back. A value
// that no relative number reads back as becomes one that one does, so that
// the map saved and opened again is the map as it stands.
void GridLineAsRelativizedFileGivesIt(MapModel& m, int line);
void MeasuredSpeedAsRelativizedFileGivesIt(MapModel& m, int line);

// The same for the copy of a map that a relativized measured-data file is
// written from: speeds, flows, pressure ratios and efficiencies of the
// measured lines (with secondary data the second stream's too) become the
// floats that reading the file (DeRelativizeMeasuredData of an isentropic
// map, as the program writes it) turns back into them.
void RelativizeMeasuredToDesignPoint(MapModel& m);
// What such a file gives back for the absolute surge value v of this kind.
double DesignRelativeWrittenBack(const MapModel& m, SurgeValue kind, float v);

// The whole map in place relative to the reference point: grid speeds (copied
// into SpeedValues), surge line, grid, measured points and cycle points; the
// axis titles switch to their relative forms. RefWork and RefWorkPerSpeed are
// recomputed from RefPressureRatio and RefEfficiency. The reference values are
// checked first: on any status but Done nothing has changed and the axis
// titles are not touched. Efficiencies are relative to ReferenceEfficiency,
// or to the isentropic RefEfficiency when isentropicReference is set (the
// tables state and use that one).
ReferenceStatus RelativizeMapData(MapModel& m, const AxisTitleUpdate& axisTitles, bool isentropicReference = false);

// The inverse of RelativizeMapData, up to single-precision rounding.
ReferenceStatus AbsoluteMapData(MapModel& m, const AxisTitleUpdate& axisTitles, bool isentropicReference = false);

// The reference efficiency of relative efficiencies.
double ReferenceEfficiency(const MapModel& m);

}  // namespace cambrel
