/*
 * Gives a map model its start values and puts groups of its data back to an empty state in place.
 * Clearing the measured data also clears the cycle points but leaves the grid matrices alone, so
 * emptying both takes two calls. The surge-line flag is derived from the surge indices and the
 * table flag, and follows a change to them only when recomputed.
 */
#include "model/MapModel.h"

namespace cambrel {

namespace {
// The low byte is red, so this is blue 00, green FF, red FF.
constexpr TColor Yellow = 0x00FFFF;  // $BBGGRR
}

MapModel::MapModel() {
  // Every member starts as zero, false or empty; only these differ.
  UnitsSI = true;
  ProgramClosing = false;
  AdvanceRatioLines = false;
  BetaIntersectionFlow = 0;
  BetaIntersectionPressureRatio = 0;
}

std::unique_ptr<MapModel> NewMapModel() { return std::make_unique<MapModel>(); }

void ClearCycleData(TCycleData& c) {
  c.CycleDataPresent = false;
  c.CyclePointCount = 0;
  for (int k = 1; k <= MaxPoints; ++k) {
    c.CycleMassFlow[k] = 0;
    c.CyclePressureRatio[k] = 0;
    c.CycleEfficiency[k] = 0;
    c.CycleSpeed[k] = 0;
    c.CyclePointNames[k].clear();
  }
}

void ClearMeasuredData(MapModel& m) {
  m.MapTitle.clear();

  m.RefPressureRatio = 0;
  m.RefMassFlow = 0;
  m.RefEfficiency = 0;
  m.RefPolytropicEfficiency = 0;
  m.RefSpeed = 0;
  m.RefWork = 0;

  // The design point restarts from non-zero values, unlike the reference point above, where speed
  // 0 means undefined.
  m.DesignPressureRatio = 2.0;
  m.DesignMassFlow = 1.0;
  m.DesignPolytropicEfficiency = 0.9;
  m.DesignEfficiency = 0.9;
  m.DesignSpeed = 1.0;

  m.NumSpeedLines = 0;
  m.TakeFlowSnapshot = true;
  m.EffDefFirstActivation = true;
  m.MeasuredDataPresent = false;
  m.SurgeLineChecked = false;
  m.BypassRatioGiven = false;
  m.SurgeTableGiven = false;

  ClearCycleData(m);

  m.AutoReferenceSelection = true;
  m.SymbolFillColor = Yellow;

  // Covers the full capacity because NumSpeedLines is already 0 here and could not bound the loop;
  // element 0 keeps its value.
  for (int i = 1; i <= MaxLines; ++i) {
    m.PointsPerSpeedLine[i] = 0;
    m.SurgePointIndex[i] = 0;
    m.SurgePointFlow[i] = 0;
    m.SurgePointPressureRatio[i] = 0;
    m.SurgePointPressureRatio2[i] = 0;
    m.SpeedValues[i] = 0;
    m.FileSpeedValues[i] = 0;
    m.LineLabels[i].clear();
    m.SpeedLineInterpolated[i] = false;
    for (int j = 1; j <= MaxPoints; ++j) {
      m.MeasuredMassFlow[i][j] = 0;
      m.MeasuredEfficiency[i][j] = 0;
      m.MeasuredPressureRatio[i][j] = 0;
      m.MeasuredBeta[i][j] = 0;
      m.MeasuredSpecificWork[i][j] = 0;
      m.MeasuredTorque[i][j] = 0;
      m.MeasuredPressureRatio2[i][j] = 0;
      m.MeasuredEfficiency2[i][j] = 0;
      m.MeasuredSpecificWork2[i][j] = 0;
      m.MeasuredTorque2[i][j] = 0;
      m.MeasuredBypassRatio[i][j] = 0;
    }
  }
}

void ClearGridData(MapModel& m) {
  m.SmoothDataPresent = false;
  m.SurgeLineChecked = false;
  m.RefValuesComputed = false;
  m.SymbolFillColor = Yellow;

  // Row 0 holds the zero-speed line that the grid build adds; it goes too.
  for (int i = 0; i <= MaxLines; ++i) {
    m.GridPointsPerLine[i] = 0;
    m.GridSpeedValues[i] = 0;
    m.SpeedLineInterpolated[i] = false;
    m.FileLineInterpolated[i] = false;
    for (int j = 0; j <= MaxPoints; ++j) {
      // Column 0 is cleared in row 0 only: [0][0] becomes 0, [3][0] keeps its value.
      if (i == 0 || j > 0) {
        m.GridMassFlow[i][j] = 0;
        m.GridMach[i][j] = 0;
        m.GridEfficiency[i][j] = 0;
        m.GridPressureRatio[i][j] = 0;
        m.GridSpecificWork[i][j] = 0;
        m.GridTorque[i][j] = 0;
        m.GridPressureRatio2[i][j] = 0;
        m.GridEfficiency2[i][j] = 0;
        m.GridSpecificWork2[i][j] = 0;
        m.GridTorque2[i][j] = 0;
        m.GridBypassRatio[i][j] = 0;
      }
    }
  }
}

void UpdateSurgeLineGiven(MapModel& m) {
  bool given = m.SurgeTableGiven;
  for (int i = 1; i <= m.NumSpeedLines && i <= MaxLines; ++i) {
    if (m.SurgePointIndex[i] != 0) given = true;
  }
  m.SurgeLineGiven = given;
}

}  // namespace cambrel
