#pragma once
// Small maps shared by the grid, surge-line, reference-point and deviation
// tests.

#include <memory>

#include "model/BetaGrid.h"
#include "model/GasModel.h"
#include "model/MapModel.h"

namespace cambrel::testmaps {

// A fresh model with the start gas model and nb beta lines between the limit
// lines P0 = 0.1 W + 0.6 and P1 = 0.3 W + 0.6 (which meet at W = 0).
inline std::unique_ptr<MapModel> StraightLimits(int nb) {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  m->BetaLineParabola = {0, 0.1, 0.6, 0, 0.3, 0.6};
  m->NumBetaLines = static_cast<std::uint8_t>(nb);
  for (int k = 1; k <= nb; ++k) m->BetaValues[k] = static_cast<float>((k - 1) / double(nb - 1));
  return m;
}

// Sets measured point j of line i and its beta between the limit lines.
inline void SetPoint(MapModel& m, int i, int j, double flow, double pr, double work) {
  m.MeasuredMassFlow[i][j] = static_cast<float>(flow);
  m.MeasuredPressureRatio[i][j] = static_cast<float>(pr);
  m.MeasuredSpecificWork[i][j] = static_cast<float>(work);
  m.MeasuredBeta[i][j] = static_cast<float>(BetaBetweenLimitParabolas(m, flow, pr));
  if (m.PointsPerSpeedLine[i] < j) m.PointsPerSpeedLine[i] = static_cast<std::uint8_t>(j);
}

// Point betas of measured line i, as the grid build passes them.
inline Parameter_Values PointBetas(const MapModel& m, int i) { return m.MeasuredBeta[i]; }

}  // namespace cambrel::testmaps
