#include "model/SmoothPointValue.h"

#include <stdexcept>

#include "model/BetaGrid.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

void CheckPoint(const MapModel& m, std::uint8_t line, int j) {
  CheckSmoothLine(m, line);
  if (j < 1 || j > m.NumBetaLines) throw std::out_of_range("beta point out of range");
}

// Stores value into point j's quantity when `store`, then recomputes the
// point's dependents from its values as `rules` say.
void ApplyPoint(MapModel& m, std::uint8_t L, int j, SmoothedQuantity q, double value, bool store,
                const DependentRules& rules) {
  const double N = m.SpeedValues[L];
  const auto f = [](double v) { return static_cast<float>(v); };
  const auto work = [&](double w) { return rules.WorkFloor && w == 0 ? 1e-6 : w; };
  const auto torqueFromWork = [&] {
    if (rules.TorqueFollows && N != 0) m.GridTorque[L][j] = f(m.GridSpecificWork[L][j] / N);
  };
  switch (q) {
    case SmoothedQuantity::Flow: {
      if (store) {
        m.GridMassFlow[L][j] = f(value);
        m.GridMach[L][j] = f(MachFromCorrectedFlow(m, m.GridMassFlow[L][j]));
      }
      const double t = (j - 1) / double(m.NumBetaLines - 1);
      m.GridPressureRatio[L][j] = f(BetaLineAt(m.BetaLineParabola, t).PressureRatio(m.GridMassFlow[L][j]));
      break;
    }
    case SmoothedQuantity::Efficiency:
      if (store) m.GridEfficiency[L][j] = f(value);
      m.GridSpecificWork[L][j] = f(WorkFromPressureRatio(m, m.GridPressureRatio[L][j], m.GridEfficiency[L][j]));
      torqueFromWork();
      break;
    case SmoothedQuantity::SpecificWork:
      if (store) m.GridSpecificWork[L][j] = f(work(value));
      torqueFromWork();
      m.GridEfficiency[L][j] = f(EfficiencyFromWork(m, m.GridPressureRatio[L][j], m.GridSpecificWork[L][j]));
      break;
    case SmoothedQuantity::Torque:
      if (store) m.GridTorque[L][j] = f(value);
      m.GridSpecificWork[L][j] = f(work(double(m.GridTorque[L][j]) * N));
      m.GridEfficiency[L][j] = f(EfficiencyFromWork(m, m.GridPressureRatio[L][j], m.GridSpecificWork[L][j]));
      break;
    case SmoothedQuantity::PressureRatio2:
    case SmoothedQuantity::Efficiency2:
      if (store) (q == SmoothedQuantity::PressureRatio2 ? m.GridPressureRatio2 : m.GridEfficiency2)[L][j] = f(value);
      m.GridSpecificWork2[L][j] = f(WorkFromPressureRatio(m, m.GridPressureRatio2[L][j], m.GridEfficiency2[L][j]));
      if (N != 0) m.GridTorque2[L][j] = f(m.GridSpecificWork2[L][j] / N);
      break;
    case SmoothedQuantity::BypassRatio:
      if (store) m.GridBypassRatio[L][j] = f(value);
      break;
    case SmoothedQuantity::Torque2:
      if (store) m.GridTorque2[L][j] = f(value);
      m.GridSpecificWork2[L][j] = f(double(m.GridTorque2[L][j]) * N);
      m.GridEfficiency2[L][j] = f(EfficiencyFromWork(m, m.GridPressureRatio2[L][j], m.GridSpecificWork2[L][j]));
      break;
    case SmoothedQuantity::SpecificWork2:
      if (store) m.GridSpecificWork2[L][j] = f(value);
      if (N != 0) m.GridTorque2[L][j] = f(m.GridSpecificWork2[L][j] / N);
      m.GridEfficiency2[L][j] = f(EfficiencyFromWork(m, m.GridPressureRatio2[L][j], m.GridSpecificWork2[L][j]));
      break;
  }
}

}  // namespace

void CheckSmoothLine(const MapModel& m, std::uint8_t line) {
  if (line < 1 || line > 60 || m.NumBetaLines < 2 || m.NumBetaLines > 60)
    throw std::out_of_range("speed line or beta-line count out of range");
}

void SetSmoothPointValue(MapModel& m, std::uint8_t line, int j, SmoothedQuantity quantity, double value,
                         const DependentRules& rules) {
  CheckPoint(m, line, j);
  ApplyPoint(m, line, j, quantity, value, true, rules);
}

void RecomputeSmoothPointDependents(MapModel& m, std::uint8_t line, int j, SmoothedQuantity quantity,
                                    const DependentRules& rules) {
  CheckPoint(m, line, j);
  ApplyPoint(m, line, j, quantity, 0, false, rules);
}

}  // namespace cambrel
