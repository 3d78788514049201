#pragma once
// The map the shaping benchmarks work on.

#include <cstdlib>
#include <memory>

#include "model/BetaLimits.h"
#include "model/GasModel.h"
#include "model/MapModel.h"
#include "model/Prompts.h"
#include "model/SmoothGrid.h"
#include "model/SurgeLineOnGrid.h"
#include "model/Thermodynamics.h"

namespace benchmaps {

using namespace cambrel;

// 60 measured speed lines of 60 points, choke to surge, on 60 beta lines
// (or fewer).
inline std::unique_ptr<MapModel> SixtyLines(int betaLines = 60) {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  m->NumSpeedLines = 60;
  m->NumBetaLines = static_cast<std::uint8_t>(betaLines);
  m->MeasuredDataPresent = true;
  for (int i = 1; i <= 60; ++i) {
    const double n = 0.4 + 0.7 * i / 60;
    m->SpeedValues[i] = static_cast<float>(n);
    m->PointsPerSpeedLine[i] = 60;
    m->SurgePointIndex[i] = 60;
    for (int k = 1; k <= 60; ++k) {
      const double s = (k - 1) / 59.0, w = 20 * n * (1 - 0.1 * s);
      const double pr = 1 + 0.08 * w * n + 0.5 * s * n;
      const double eff = 0.85 - 0.1 * (s - 0.6) * (s - 0.6);
      m->MeasuredMassFlow[i][k] = static_cast<float>(w);
      m->MeasuredPressureRatio[i][k] = static_cast<float>(pr);
      m->MeasuredEfficiency[i][k] = static_cast<float>(eff);
      m->MeasuredSpecificWork[i][k] = static_cast<float>(WorkFromPressureRatio(*m, pr, eff));
    }
    m->SurgePointFlow[i] = m->MeasuredMassFlow[i][60];
    m->SurgePointPressureRatio[i] = m->MeasuredPressureRatio[i][60];
  }
  for (int j = 1; j <= betaLines; ++j) m->BetaValues[j] = static_cast<float>((j - 1) / double(betaLines - 1));
  return m;
}

// The same map with its 60 x 60 grid built on the default beta lines and the
// surge line on beta 0.9 of every line.
inline std::unique_ptr<MapModel> SixtyLinesOnAGrid() {
  auto m = SixtyLines();
  m->BetaLineParabola = SetDefaultBetaLines(*m, false);
  ScriptedPrompts prompts;
  if (!InitializeSmoothData(*m, prompts).Built) std::abort();
  for (int i = 1; i <= 60; ++i) m->SurgeBeta[i] = 0.9f;
  SurgeLineFromGrid(*m, 1, 60);
  return m;
}

}  // namespace benchmaps
