#pragma once
// The demo grid of the output tests: three speed lines (.5, .75, 1) over five
// beta lines, every value exact in binary, the surge line on beta line 5, an
// ideal gas of gamma 1.4 and R 287.

#include <cstring>
#include <memory>

#include "model/GasModel.h"
#include "model/MapModel.h"

namespace cambrel::test {

inline std::unique_ptr<MapModel> DemoMap() {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  m->IdealGasMode = true;
  m->GasGamma = 1.4;
  m->GasR = 287;
  UpdateGasModelDerived(*m);

  m->MapTitle = "Demo";
  m->NumSpeedLines = 3;
  m->NumBetaLines = 5;
  const float speeds[] = {0.5f, 0.75f, 1.0f};
  const float flowDrop[] = {0, 0.125f, 0.25f, 0.5f, 0.75f};
  const float pr[3][5] = {{1.125f, 1.25f, 1.375f, 1.4375f, 1.5f},
                          {1.25f, 1.5f, 1.75f, 1.875f, 2.0f},
                          {1.5f, 2.0f, 2.5f, 2.75f, 3.0f}};
  const float eff[3][5] = {{0.75f, 0.8125f, 0.84375f, 0.8125f, 0.75f},
                           {0.78125f, 0.84375f, 0.875f, 0.84375f, 0.78125f},
                           {0.75f, 0.8125f, 0.859375f, 0.8125f, 0.75f}};
  for (int j = 1; j <= 5; ++j) m->BetaValues[j] = 0.25f * static_cast<float>(j - 1);
  for (int i = 1; i <= 3; ++i) {
    m->SpeedValues[i] = m->GridSpeedValues[i] = m->FileSpeedValues[i] = speeds[i - 1];
    m->GridPointsPerLine[i] = 5;
    for (int j = 1; j <= 5; ++j) {
      m->GridMassFlow[i][j] = 6.0f + 3.0f * static_cast<float>(i - 1) - flowDrop[j - 1];
      m->GridPressureRatio[i][j] = pr[i - 1][j - 1];
      m->GridEfficiency[i][j] = eff[i - 1][j - 1];
    }
    m->SurgeBeta[i] = 1.0f;
    m->SurgeFlow[i] = m->GridMassFlow[i][5];
    m->SurgePressureRatio[i] = m->GridPressureRatio[i][5];
    m->SurgeEfficiency[i] = m->GridEfficiency[i][5];
  }
  m->SmoothDataPresent = true;
  m->SurgeLineGiven = true;
  return m;
}

// The demo grid as a fan map: secondary pressure ratios 1 + (PR - 1)/2,
// secondary efficiencies 0.0625 below the primary ones, bypass ratio 2.
inline std::unique_ptr<MapModel> DemoFanMap() {
  auto m = DemoMap();
  m->SecondaryDataPresent = true;
  m->BypassRatioGiven = true;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 5; ++j) {
      m->GridPressureRatio2[i][j] = 1.0f + (m->GridPressureRatio[i][j] - 1.0f) / 2.0f;
      m->GridEfficiency2[i][j] = m->GridEfficiency[i][j] - 0.0625f;
      m->GridBypassRatio[i][j] = 2.0f;
    }
    m->SurgePressureRatio2[i] = m->GridPressureRatio2[i][5];
    m->SurgeEfficiency2[i] = m->GridEfficiency2[i][5];
  }
  return m;
}

// Every grid matrix, line array and surge value of two maps, byte for byte:
// what a view or a copy must leave as it was.
inline bool SameMapValues(const MapModel& a, const MapModel& b) {
  auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
  const TBetaGrid &ga = a, &gb = b;
  const TSurgeLine &sa = a, &sb = b;
  return same(ga.GridMassFlow, gb.GridMassFlow) && same(ga.GridEfficiency, gb.GridEfficiency) &&
         same(ga.GridPressureRatio, gb.GridPressureRatio) && same(ga.GridSpecificWork, gb.GridSpecificWork) &&
         same(ga.GridTorque, gb.GridTorque) && same(ga.GridMach, gb.GridMach) &&
         same(a.GridPressureRatio2, b.GridPressureRatio2) && same(a.GridEfficiency2, b.GridEfficiency2) &&
         same(a.GridBypassRatio, b.GridBypassRatio) && same(ga.GridSpeedValues, gb.GridSpeedValues) &&
         same(a.SpeedValues, b.SpeedValues) && same(sa, sb) && same(a.MeasuredPressureRatio, b.MeasuredPressureRatio) &&
         same(a.MeasuredMassFlow, b.MeasuredMassFlow) && same(a.MeasuredEfficiency, b.MeasuredEfficiency) &&
         same(a.RefWork, b.RefWork) && same(a.RefMassFlow, b.RefMassFlow) && a.MapTitle == b.MapTitle &&
         a.SecondaryDataPresent == b.SecondaryDataPresent;
}

}  // namespace cambrel::test
