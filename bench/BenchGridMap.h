#pragma once
// The grid map the file and output benchmarks write and read: `lines` speed
// lines on 60 beta lines in the default gas, with the secondary stream and
// bypass ratio for a fan, its surge line on the last beta line. Works are
// left to the benchmark that needs them.
#include <memory>

#include "model/GasModel.h"
#include "model/MapModel.h"

namespace cambrel {

inline std::unique_ptr<MapModel> BenchGridMap(int lines, bool fan) {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  m->MapTitle = fan ? "Bench fan" : "Bench compressor";
  m->NumSpeedLines = static_cast<std::uint8_t>(lines);
  m->NumBetaLines = MaxPoints;
  m->SecondaryDataPresent = m->BypassRatioGiven = fan;
  m->SurgeLineGiven = true;
  for (int j = 1; j <= MaxPoints; ++j) m->BetaValues[j] = static_cast<float>(j - 1) / (MaxPoints - 1);
  const float speedStep = 0.75f / static_cast<float>(lines);
  for (int i = 1; i <= lines; ++i) {
    const float speed = 0.3f + speedStep * static_cast<float>(i);
    m->SpeedValues[i] = m->GridSpeedValues[i] = speed;
    m->GridPointsPerLine[i] = MaxPoints;
    for (int j = 1; j <= MaxPoints; ++j) {
      const float beta = m->BetaValues[j];
      m->GridMassFlow[i][j] = 20.0f * speed * (1.0f - 0.1f * beta);
      m->GridPressureRatio[i][j] = 1.0f + speed * speed * (0.5f + beta);
      m->GridEfficiency[i][j] = 0.8f + 0.05f * beta * (1.0f - beta);
      m->GridPressureRatio2[i][j] = 1.0f + 0.5f * (m->GridPressureRatio[i][j] - 1.0f);
      m->GridEfficiency2[i][j] = m->GridEfficiency[i][j] - 0.02f;
      m->GridBypassRatio[i][j] = 5.0f - beta;
    }
    m->SurgeFlow[i] = m->GridMassFlow[i][MaxPoints];
    m->SurgePressureRatio[i] = m->GridPressureRatio[i][MaxPoints];
    m->SurgeEfficiency[i] = m->GridEfficiency[i][MaxPoints];
    m->SurgePressureRatio2[i] = m->GridPressureRatio2[i][MaxPoints];
    m->SurgeEfficiency2[i] = m->GridEfficiency2[i][MaxPoints];
  }
  return m;
}

}  // namespace cambrel
