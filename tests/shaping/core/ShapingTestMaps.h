#pragma once
// Small measured maps for the grid build and the beta-line grid window.

#include <initializer_list>
#include <memory>

#include "model/BetaGrid.h"
#include "model/GasModel.h"
#include "model/MapModel.h"
#include "model/SmoothGrid.h"
#include "model/SurgeLineOnGrid.h"
#include "model/Thermodynamics.h"

namespace cambrel::shapingmaps {

struct Point {
  double flow, pr, eff;
};

// Appends a measured line of the given speed, points from choke to surge; the
// last point is the surge point.
inline void AddLine(MapModel& m, double speed, std::initializer_list<Point> points) {
  const int i = ++m.NumSpeedLines;
  m.SpeedValues[i] = static_cast<float>(speed);
  int j = 0;
  for (const Point& p : points) {
    ++j;
    m.MeasuredMassFlow[i][j] = static_cast<float>(p.flow);
    m.MeasuredPressureRatio[i][j] = static_cast<float>(p.pr);
    m.MeasuredEfficiency[i][j] = static_cast<float>(p.eff);
    m.MeasuredSpecificWork[i][j] = static_cast<float>(WorkFromPressureRatio(m, p.pr, p.eff));
  }
  m.PointsPerSpeedLine[i] = static_cast<std::uint8_t>(j);
  m.SurgePointIndex[i] = static_cast<std::uint8_t>(j);
}

// A fresh model with the start gas model and measured data present.
inline std::unique_ptr<MapModel> EmptyMap() {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  m->MeasuredDataPresent = true;
  return m;
}

// Three speed lines of five points (0.5, 0.75, 1.0) that the straight limit
// lines P0 = 0.1 W + 0.6 and P1 = 0.3 W + 0.6 enclose.
inline std::unique_ptr<MapModel> ThreeLines(int betaLines) {
  auto m = EmptyMap();
  AddLine(*m, 0.5, {{5, 1.25, 0.75}, {4.75, 1.3125, 0.78125}, {4.5, 1.375, 0.8125}, {4.25, 1.4375, 0.796875},
                    {4, 1.5, 0.765625}});
  AddLine(*m, 0.75, {{7.5, 1.5, 0.75}, {7.25, 1.59375, 0.78125}, {7, 1.6875, 0.8125}, {6.75, 1.78125, 0.796875},
                     {6.5, 1.875, 0.765625}});
  AddLine(*m, 1.0, {{10, 1.875, 0.75}, {9.75, 2.03125, 0.78125}, {9.5, 2.1875, 0.8125}, {9.25, 2.34375, 0.796875},
                    {9, 2.5, 0.765625}});
  m->BetaLineParabola = {0, 0.1, 0.6, 0, 0.3, 0.6};
  m->NumBetaLines = static_cast<std::uint8_t>(betaLines);
  for (int k = 1; k <= betaLines; ++k) m->BetaValues[k] = static_cast<float>((k - 1) / double(betaLines - 1));
  return m;
}

// ThreeLines with a grid of five beta lines on the limit lines
// P = 0.6 + (0.1 + 0.2 b) W, flow Wc - b from choke to surge, efficiency
// 0.75 + 0.0625 b, the surge points at beta 0.75.
inline std::unique_ptr<MapModel> ThreeLinesOnFiveBetaLines() {
  auto m = ThreeLines(5);
  const double choke[4] = {0, 5, 7.5, 10};
  for (int i = 1; i <= 3; ++i) {
    m->GridPointsPerLine[i] = 5;
    for (int j = 1; j <= 5; ++j) {
      const double b = m->BetaValues[j], w = choke[i] - b;
      m->GridMassFlow[i][j] = static_cast<float>(w);
      m->GridPressureRatio[i][j] = static_cast<float>(0.6 + (0.1 + 0.2 * b) * w);
      m->GridEfficiency[i][j] = static_cast<float>(0.75 + 0.0625 * b);
    }
    m->SurgeBeta[i] = 0.75f;
  }
  m->SmoothDataPresent = true;
  SurgeLineFromGrid(*m, 1, 3);
  return m;
}

// Six speed lines of five points between the limit lines P0 = 0.1 W + 0.6
// and P1 = 0.3 W + 0.6.
inline std::unique_ptr<MapModel> SixLines() {
  auto m = EmptyMap();
  for (double n : {0.5, 0.625, 0.75, 0.875, 1.0, 1.125}) {
    const auto add = [&](int k) {
      const double w = 10 * n - 0.5 * n * k;
      return Point{w, 0.6 + (0.12 + 0.04 * k) * w, 0.8};
    };
    AddLine(*m, n, {add(0), add(1), add(2), add(3), add(4)});
  }
  m->BetaLineParabola = {0, 0.1, 0.6, 0, 0.3, 0.6};
  m->MapTitle = "Six lines";
  m->NumBetaLines = 10;
  for (int k = 1; k <= 10; ++k) m->BetaValues[k] = static_cast<float>((k - 1) / 9.0);
  return m;
}

// ThreeLines on 7 beta lines with the smoothed grid built from them.
inline std::unique_ptr<MapModel> ThreeLinesOnBuiltGrid() {
  auto m = ThreeLines(7);
  ScriptedPrompts prompts;
  InitializeSmoothData(*m, prompts);
  return m;
}

// Lines 0.5 and 1.0 on the two beta lines of the limit lines P0 = 0.1 W + 0.6
// and P1 = 0.3 W + 0.6: flow 10 N at beta 0, 8 N at beta 1; efficiency 0.75 at
// beta 0 and 0.8125 at beta 1 on both lines.
inline std::unique_ptr<MapModel> TwoLinesOnTwoBetaLines() {
  auto m = EmptyMap();
  m->NumBetaLines = 2;
  m->BetaValues[2] = 1;
  m->BetaLineParabola = {0, 0.1, 0.6, 0, 0.3, 0.6};
  m->NumSpeedLines = 2;
  for (int i = 1; i <= 2; ++i) {
    const double n = 0.5 * i;
    m->SpeedValues[i] = m->GridSpeedValues[i] = static_cast<float>(n);
    m->GridPointsPerLine[i] = 2;
    m->GridLineBuilt[i] = true;
    for (int j = 1; j <= 2; ++j) {
      const double w = n * (j == 1 ? 10 : 8), eff = j == 1 ? 0.75 : 0.8125;
      const double pr = BetaLineAt(m->BetaLineParabola, j - 1).PressureRatio(w);
      m->GridMassFlow[i][j] = static_cast<float>(w);
      m->GridPressureRatio[i][j] = static_cast<float>(pr);
      m->GridEfficiency[i][j] = static_cast<float>(eff);
      m->GridSpecificWork[i][j] = static_cast<float>(WorkFromPressureRatio(*m, pr, eff));
    }
    m->SurgeBeta[i] = 1;
  }
  m->SmoothDataPresent = true;
  SurgeLineFromGrid(*m, 1, 2);
  return m;
}

}  // namespace cambrel::shapingmaps
