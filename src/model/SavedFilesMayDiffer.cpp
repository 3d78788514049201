#include "model/SavedFilesMayDiffer.h"

#include <algorithm>
#include <cstring>

#include "model/SameBits.h"

namespace cambrel {

namespace {

// Elements first..last of two rows or arrays, by their bits.
template <class Row>
bool SameSpan(const Row& a, const Row& b, int first, int last) {
  if (last < first) return true;
  return std::memcmp(&a[first], &b[first], sizeof a[0] * static_cast<std::size_t>(last - first + 1)) == 0;
}

int Lines(const MapModel& m) { return std::clamp<int>(m.NumSpeedLines, 0, MaxLines); }
int Points(std::uint8_t count) { return std::min<int>(count, MaxPoints); }

// What the headers of the files say of the map, and what their reading is
// set up with.
bool SameFileSettings(const MapModel& a, const MapModel& b) {
  return a.NumSpeedLines == b.NumSpeedLines && a.NumBetaLines == b.NumBetaLines &&
         a.RelativizedMap == b.RelativizedMap && a.SecondaryDataPresent == b.SecondaryDataPresent &&
         a.PropellerMap == b.PropellerMap && a.AdvanceRatioLines == b.AdvanceRatioLines &&
         a.SmoothDataPresent == b.SmoothDataPresent && a.SurgeLineGiven == b.SurgeLineGiven &&
         a.CoreEffTablePresent == b.CoreEffTablePresent && a.PolytropicInput == b.PolytropicInput &&
         a.PressureRatioQuotientInput == b.PressureRatioQuotientInput && a.BypassRatioGiven == b.BypassRatioGiven &&
         a.DecimalSeparator == b.DecimalSeparator && a.MapTitle == b.MapTitle;
}

// The reference values of the smooth lines' header, the design point a
// relativized grid is written against, and the gas model that converts a
// propeller's pressure ratios and derives what reading computes.
bool SameHeaderValues(const MapModel& a, const MapModel& b) {
  const TGasModel &ga = a, &gb = b;
  return SameBits(a.RefSpeed, b.RefSpeed) && SameBits(a.RefBeta, b.RefBeta) && SameBits(a.RefMach, b.RefMach) &&
         SameBits(a.RefFlowCoeff, b.RefFlowCoeff) && SameBits(a.RefWorkCoeff, b.RefWorkCoeff) &&
         SameBits(a.DesignPressureRatio, b.DesignPressureRatio) && SameBits(a.DesignMassFlow, b.DesignMassFlow) &&
         SameBits(a.DesignPolytropicEfficiency, b.DesignPolytropicEfficiency) &&
         SameBits(a.DesignEfficiency, b.DesignEfficiency) && SameBits(a.DesignSpeed, b.DesignSpeed) &&
         ga.UnitsSI == gb.UnitsSI && ga.IdealGasMode == gb.IdealGasMode && SameBits(ga.GasGamma, gb.GasGamma) &&
         SameBits(ga.GasR, gb.GasR) && SameBits(ga.GasCp, gb.GasCp) && SameBits(ga.GasExponent, gb.GasExponent) &&
         SameBits(ga.InletTemperature, gb.InletTemperature) && SameBits(ga.InletEnthalpy, gb.InletEnthalpy) &&
         SameBits(ga.InletEntropyFunction, gb.InletEntropyFunction) && SameBits(ga.WorkUnitFactor, gb.WorkUnitFactor) &&
         SameBits(a.BetaLineParabola, b.BetaLineParabola) && SameSpan(a.BetaValues, b.BetaValues, 1, Points(a.NumBetaLines));
}

// Line i's header in both files and its surge point.
bool SameLineHeaders(const MapModel& a, const MapModel& b, int i) {
  const TSurgeLine &sa = a, &sb = b;
  for (const Parameter_Values TSurgeLine::*values :
       {&TSurgeLine::SurgePointFlow, &TSurgeLine::SurgePointPressureRatio, &TSurgeLine::SurgePointPressureRatio2,
        &TSurgeLine::SurgePointMach, &TSurgeLine::SurgeFlow, &TSurgeLine::SurgePressureRatio, &TSurgeLine::SurgeMach,
        &TSurgeLine::SurgeEfficiency, &TSurgeLine::SurgeWork, &TSurgeLine::SurgePressureRatio2,
        &TSurgeLine::SurgeEfficiency2, &TSurgeLine::SurgeWork2, &TSurgeLine::SurgeBeta})
    if (!SameBits((sa.*values)[i], (sb.*values)[i])) return false;
  return SameBits(a.SpeedValues[i], b.SpeedValues[i]) && a.PointsPerSpeedLine[i] == b.PointsPerSpeedLine[i] &&
         a.SurgePointIndex[i] == b.SurgePointIndex[i] && a.SpeedLineInterpolated[i] == b.SpeedLineInterpolated[i] &&
         SameBits(a.GridSpeedValues[i], b.GridSpeedValues[i]) && a.GridPointsPerLine[i] == b.GridPointsPerLine[i];
}

// The measured points of line i that the measured data file holds.
bool SameMeasuredPoints(const MapModel& a, const MapModel& b, int i) {
  const int n = Points(a.PointsPerSpeedLine[i]);
  const TMeasuredMap &ma = a, &mb = b;
  for (const TMapMatrix TMeasuredMap::*values :
       {&TMeasuredMap::MeasuredMassFlow, &TMeasuredMap::MeasuredPressureRatio, &TMeasuredMap::MeasuredEfficiency})
    if (!SameSpan((ma.*values)[i], (mb.*values)[i], 1, n)) return false;
  if (!a.SecondaryDataPresent) return true;
  for (const TMapMatrix TMeasuredMap::*values : {&TMeasuredMap::MeasuredPressureRatio2,
                                                 &TMeasuredMap::MeasuredEfficiency2, &TMeasuredMap::MeasuredBypassRatio})
    if (!SameSpan((ma.*values)[i], (mb.*values)[i], 1, n)) return false;
  return true;
}

// The grid nodes of line i that the smooth lines hold, and those the surge
// line written with them is laid anew from.
bool SameGridNodes(const MapModel& a, const MapModel& b, int i) {
  const int n = std::max(Points(a.GridPointsPerLine[i]), Points(a.NumBetaLines));
  const TBetaGrid &ga = a, &gb = b;
  for (const TMapMatrix TBetaGrid::*values : {&TBetaGrid::GridMassFlow, &TBetaGrid::GridPressureRatio,
                                              &TBetaGrid::GridEfficiency})
    if (!SameSpan((ga.*values)[i], (gb.*values)[i], 1, n)) return false;
  // Without secondary data the second efficiency is saved only as the
  // core-efficiency table.
  if (a.SecondaryDataPresent || a.CoreEffTablePresent)
    if (!SameSpan(ga.GridEfficiency2[i], gb.GridEfficiency2[i], 1, n)) return false;
  if (!a.SecondaryDataPresent) return true;
  return SameSpan(ga.GridPressureRatio2[i], gb.GridPressureRatio2[i], 1, n) &&
         SameSpan(ga.GridBypassRatio[i], gb.GridBypassRatio[i], 1, n);
}

}  // namespace

bool SavedFilesMayDiffer(const MapModel& a, const MapModel& b) {
  if (!SameFileSettings(a, b) || !SameHeaderValues(a, b)) return true;
  for (int i = 1; i <= Lines(a); ++i)
    if (!SameLineHeaders(a, b, i) || !SameMeasuredPoints(a, b, i) || !SameGridNodes(a, b, i)) return true;
  return false;
}

}  // namespace cambrel
