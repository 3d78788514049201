#pragma once
// A small axial map for the scaling tests, built from formulas so that its
// peak line and surge margins are known.

#include <memory>

#include "DemoMap.h"

namespace cambrel::test {

inline constexpr int NS = 5, NB = 9;

// An axial map of five speed lines (0.6 to 1 of the reference speed) on nine
// beta lines: flow 12 N (1 - 0.12 beta), pressure ratio 1 + N^2 (0.8 + 0.4
// beta), efficiency 0.88 - 0.3 (beta - 0.5)^2 with its peak on beta line 5.
// The reference point is line 5's peak: flow 11.28, pressure ratio 2, so each
// line's relative peak flow is its speed and its relative pressure rise N^2.
// The surge line lies on beta line 9.
inline std::unique_ptr<MapModel> AxialMap() {
  auto m = DemoMap();
  m->MapTitle = "Axial";
  m->NumSpeedLines = NS;
  m->NumBetaLines = NB;
  for (int j = 1; j <= NB; ++j) m->BetaValues[j] = static_cast<float>(j - 1) / (NB - 1);
  for (int i = 1; i <= NS; ++i) {
    const double N = 0.5 + 0.1 * i;
    m->SpeedValues[i] = m->GridSpeedValues[i] = static_cast<float>(N);
    m->GridPointsPerLine[i] = NB;
    for (int j = 1; j <= NB; ++j) {
      const double beta = m->BetaValues[j];
      m->GridMassFlow[i][j] = static_cast<float>(12 * N * (1 - 0.12 * beta));
      m->GridPressureRatio[i][j] = static_cast<float>(1 + N * N * (0.8 + 0.4 * beta));
      m->GridEfficiency[i][j] = static_cast<float>(0.88 - 0.3 * (beta - 0.5) * (beta - 0.5));
    }
    m->SurgeFlow[i] = m->GridMassFlow[i][NB];
    m->SurgePressureRatio[i] = m->GridPressureRatio[i][NB];
  }
  m->RefSpeed = 1;
  m->RefMassFlow = m->GridMassFlow[5][5];
  m->RefPressureRatio = m->GridPressureRatio[5][5];
  m->RefEfficiency = m->GridEfficiency[5][5];
  return m;
}

// The same as a fan: secondary pressure rise half the primary, secondary
// efficiency 0.05 below, bypass ratio 2.
inline std::unique_ptr<MapModel> AxialFan() {
  auto m = AxialMap();
  m->SecondaryDataPresent = m->BypassRatioGiven = true;
  for (int i = 1; i <= NS; ++i)
    for (int j = 1; j <= NB; ++j) {
      m->GridPressureRatio2[i][j] = 1 + (m->GridPressureRatio[i][j] - 1) / 2;
      m->GridEfficiency2[i][j] = m->GridEfficiency[i][j] - 0.05f;
      m->GridBypassRatio[i][j] = 2;
    }
  return m;
}

}  // namespace cambrel::test
