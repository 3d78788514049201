#pragma once
// Whole smoothed maps for the tests of the pictures, the shaping windows and
// the output: measured lines and the grid on straight beta limit lines, the
// surge line, the line peaks and a seated reference point, as a load of a
// measured-data and smooth-line file leaves them.
//
// Compressor: 7 speed lines 0.5 .. 1.1, 11 beta lines between
// P0 = 0.1 W + 0.5 and P1 = 0.16 W + 0.6, W = 20 N (1 - 0.12 beta); the
// efficiency is an island 0.876 - 0.0015 (W - 15)^2 - 0.08 (PR - 2.5)^2; the
// surge line lies on beta 0.9.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "model/BetaGrid.h"
#include "model/EfficiencyPeaks.h"
#include "model/MapFilesLoad.h"
#include "model/MapModel.h"
#include "model/MeasuredDataPreparation.h"
#include "model/SurgeLineOnGrid.h"
#include "model/Thermodynamics.h"

namespace cambrel::testmaps {

struct MapSwitches {
  bool RelativeValues = false;     // RelativizedOutput: pictures show values relative to the reference
  bool InterpolatedLine = false;   // line 3 made by interpolation (one measured point, flagged)
  bool CyclePoints = false;        // five cycle points inside the map
  bool SurgeLineGiven = true;      // the surge line counts as given by the data
};

inline constexpr int TestLines = 7;
inline constexpr int TestBetaLines = 11;
inline constexpr double IslandPeak = 0.876, IslandFlow = 15, IslandPressureRatio = 2.5;
inline constexpr double IslandFlowFactor = 0.0015, IslandPressureFactor = 0.08;
inline constexpr double TestSurgeBeta = 0.9;

inline double TestSpeed(int i) { return 0.4 + 0.1 * i; }
inline double TestFlow(double speed, double beta) { return 20 * speed * (1 - 0.12 * beta); }
inline double TestPressureRatio(double flow, double beta) {
  const double p0 = 0.1 * flow + 0.5, p1 = 0.16 * flow + 0.6;
  return p0 + beta * (p1 - p0);
}
inline double IslandEfficiency(double flow, double pressureRatio) {
  return IslandPeak - IslandFlowFactor * (flow - IslandFlow) * (flow - IslandFlow) -
         IslandPressureFactor * (pressureRatio - IslandPressureRatio) * (pressureRatio - IslandPressureRatio);
}

namespace detail {

inline void Node(MapModel& m, int i, int k, double flow, double pr, double eff) {
  m.GridMassFlow[i][k] = static_cast<float>(flow);
  m.GridPressureRatio[i][k] = static_cast<float>(pr);
  m.GridEfficiency[i][k] = static_cast<float>(eff);
  m.MeasuredMassFlow[i][k] = static_cast<float>(flow);
  m.MeasuredPressureRatio[i][k] = static_cast<float>(pr);
  m.MeasuredEfficiency[i][k] = static_cast<float>(eff);
}

// What the load computes from the grid: work, Mach numbers, limits, betas,
// surge line, peaks, choke points, the reference point at line 5, beta 0.5.
inline void Finish(MapModel& m, const MapSwitches& s, bool propeller) {
  m.NumSpeedLines = m.FileLineCount = TestLines;
  for (int i = 1; i <= TestLines; ++i) {
    m.GridPointsPerLine[i] = m.PointsPerSpeedLine[i] = TestBetaLines;
    m.SurgePointIndex[i] = 10;
  }
  if (s.InterpolatedLine) {
    m.SpeedLineInterpolated[3] = true;
    m.PointsPerSpeedLine[3] = 1;
    m.SurgePointIndex[3] = 0;
    m.MeasuredMassFlow[3][1] = m.GridMassFlow[3][TestBetaLines];
    m.MeasuredPressureRatio[3][1] = m.GridPressureRatio[3][TestBetaLines];
    m.MeasuredEfficiency[3][1] = m.GridEfficiency[3][TestBetaLines];
  }
  m.MeasuredDataPresent = true;
  m.NumBetaLines = TestBetaLines;
  for (int k = 1; k <= TestBetaLines; ++k) m.BetaValues[k] = static_cast<float>((k - 1) / double(TestBetaLines - 1));
  m.BetaLineParabola = {0, 0.1, 0.5, 0, 0.16, 0.6};
  if (propeller) ComputeBetaLimitParabolas(m);
  for (int i = 1; i <= TestLines; ++i)
    for (int k = 1; k <= m.PointsPerSpeedLine[i]; ++k) {
      m.MeasuredSpecificWork[i][k] =
          static_cast<float>(WorkFromPressureRatio(m, m.MeasuredPressureRatio[i][k], m.MeasuredEfficiency[i][k]));
      m.MeasuredMach[i][k] = static_cast<float>(MachFromCorrectedFlow(m, m.MeasuredMassFlow[i][k]));
    }
  FinishBetaLineData(m);
  MeasuredBetas(m, TestLines);
  // A propeller map's boundary is its last beta line.
  for (int i = 1; i <= TestLines; ++i) {
    const double beta = propeller ? 1.0 : TestSurgeBeta;
    const double w = propeller ? m.GridMassFlow[i][TestBetaLines] : TestFlow(m.GridSpeedValues[i], beta);
    m.SurgeFlow[i] = static_cast<float>(w);
    m.SurgePressureRatio[i] =
        propeller ? m.GridPressureRatio[i][TestBetaLines] : static_cast<float>(TestPressureRatio(w, beta));
    m.SurgeBeta[i] = static_cast<float>(beta);
  }
  SurgeLineFromGrid(m, 1, TestLines);
  m.SurgeLineGiven = s.SurgeLineGiven;
  m.SurgeLineChecked = true;
  const LinePeakValues peaks = LinePeaks(m, m.GridMassFlow, m.GridEfficiency, m.GridPressureRatio, false);
  m.MapLineArrayA = peaks.Flow;
  m.MapLineArrayB = peaks.PressureRatio;
  CountConstantFlowPoints(m, m.GridMassFlow, m.GridPressureRatio, m.ConstFlowPoints);
  m.SmoothDataPresent = true;
  SeatReference(m, TestSpeed(5), 0.5);
  m.RelativizedOutput = s.RelativeValues;
  if (s.CyclePoints) {
    m.CycleDataPresent = true;
    m.CyclePointCount = 5;
    for (int c = 1; c <= 5; ++c) {
      const double speed = TestSpeed(c + 1) + 0.05, beta = 0.15 * c;
      const double w = TestFlow(speed, beta), pr = TestPressureRatio(w, beta);
      m.CycleSpeed[c] = static_cast<float>(speed);
      m.CycleMassFlow[c] = static_cast<float>(w);
      m.CyclePressureRatio[c] = static_cast<float>(pr);
      m.CycleEfficiency[c] = static_cast<float>(IslandEfficiency(w, pr));
      m.CycleBeta[c] = static_cast<float>(beta);
      m.CyclePointNames[c] = "CP" + std::to_string(c);
    }
  }
}

inline std::unique_ptr<MapModel> Fresh() {
  auto m = NewMapModel();
  SetMainWindowStartValues(*m);
  m->MapTitle = "Test compressor";
  return m;
}

}  // namespace detail

// The compressor map described at the top.
inline std::unique_ptr<MapModel> CompressorTestMap(const MapSwitches& s = {}) {
  auto m = detail::Fresh();
  for (int i = 1; i <= TestLines; ++i) {
    m->SpeedValues[i] = m->FileSpeedValues[i] = m->GridSpeedValues[i] = static_cast<float>(TestSpeed(i));
    for (int k = 1; k <= TestBetaLines; ++k) {
      const double beta = (k - 1) / double(TestBetaLines - 1);
      const double w = TestFlow(TestSpeed(i), beta), pr = TestPressureRatio(w, beta);
      detail::Node(*m, i, k, w, pr, IslandEfficiency(w, pr));
    }
  }
  detail::Finish(*m, s, false);
  return m;
}

// A fan map: the compressor map with a second pressure ratio 1 + 0.8 (PR - 1)
// and a second efficiency 0.02 below the first; with the bypass ratio
// 1.5 - 0.4 beta given, or without it.
inline std::unique_ptr<MapModel> FanTestMap(bool bypassRatio, const MapSwitches& s = {}) {
  auto m = CompressorTestMap(s);
  m->MapTitle = "Test fan";
  m->SecondaryDataPresent = true;
  m->BypassRatioGiven = bypassRatio;
  for (int i = 1; i <= TestLines; ++i)
    for (int k = 1; k <= TestBetaLines; ++k) {
      const double beta = m->BetaValues[k];
      const auto pr2 = static_cast<float>(1 + 0.8 * (m->GridPressureRatio[i][k] - 1));
      const auto eff2 = static_cast<float>(m->GridEfficiency[i][k] - 0.02);
      m->GridPressureRatio2[i][k] = pr2;
      m->GridEfficiency2[i][k] = eff2;
      m->GridSpecificWork2[i][k] = static_cast<float>(WorkFromPressureRatio(*m, pr2, eff2));
      m->GridTorque2[i][k] = static_cast<float>(m->GridSpecificWork2[i][k] / m->GridSpeedValues[i]);
      if (k <= m->PointsPerSpeedLine[i]) {
        m->MeasuredPressureRatio2[i][k] = pr2;
        m->MeasuredEfficiency2[i][k] = eff2;
      }
      if (bypassRatio) {
        const auto bpr = static_cast<float>(1.5 - 0.4 * beta);
        m->GridBypassRatio[i][k] = bpr;
        if (k <= m->PointsPerSpeedLine[i]) m->MeasuredBypassRatio[i][k] = bpr;
      }
    }
  SurgeLineFromGrid(*m, 1, TestLines);
  return m;
}

// A propeller map of 7 lines of constant advance ratio 0.5 .. 1.1: advance
// ratio in the flow matrices, power coefficient 0.04 + 0.1 J - 0.05 beta in
// the pressure-ratio matrices, efficiency 0.85 - 0.5 (beta - 0.5)^2 - 0.1 (J - 0.8)^2.
inline std::unique_ptr<MapModel> PropellerTestMap(const MapSwitches& s = {}) {
  auto m = detail::Fresh();
  m->MapTitle = "Test propeller";
  m->PropellerMap = true;
  m->AdvanceRatioLines = true;
  for (int i = 1; i <= TestLines; ++i) {
    const double j = TestSpeed(i);
    m->SpeedValues[i] = m->FileSpeedValues[i] = m->GridSpeedValues[i] = static_cast<float>(j);
    for (int k = 1; k <= TestBetaLines; ++k) {
      const double beta = (k - 1) / double(TestBetaLines - 1);
      const double eff = 0.85 - 0.5 * (beta - 0.5) * (beta - 0.5) - 0.1 * (j - 0.8) * (j - 0.8);
      detail::Node(*m, i, k, j * (1 + 0.01 * beta), 0.04 + 0.1 * j - 0.05 * beta, eff);
    }
  }
  detail::Finish(*m, s, true);
  return m;
}

}  // namespace cambrel::testmaps
