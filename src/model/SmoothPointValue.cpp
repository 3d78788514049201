/*
 * Sets one quantity at a grid point, or takes the one it holds, and brings the values that depend
 * on it into line. Both entry points check the indices first and then share one routine, which
 * differs only in whether the new value is stored. Work and torque are not written here: they are
 * turned into an efficiency, from which they are derived again elsewhere.
 */
#include "model/SmoothPointValue.h"

#include <stdexcept>

#include "model/BetaGrid.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

void CheckPoint(const MapModel& m, std::uint8_t line, int j) {
  // Comes first because it limits the beta line count to 60, which in turn bounds j below.
  CheckSmoothLine(m, line);
  if (j < 1 || j > m.NumBetaLines) throw std::out_of_range("beta point out of range");
}

// Stores value into point j's quantity when `store`, then recomputes the
// point's dependents from its values as `rules` say.
void ApplyPoint(MapModel& m, std::uint8_t L, int j, SmoothedQuantity q, double value, bool store,
                const DependentRules& rules) {
  // The windows fit and drag the torque as specific work over the line's
  // speed value.
  const double N = m.SpeedValues[L];
  const auto f = [](double v) { return static_cast<float>(v); };
  const auto work = [&](double w) { return rules.WorkFloor && w == 0 ? 1e-6 : w; };
  switch (q) {
    case SmoothedQuantity::Flow: {
      if (store) {
        m.GridMassFlow[L][j] = f(value);
        m.GridMach[L][j] = f(MachFromCorrectedFlow(m, m.GridMassFlow[L][j]));
      }
      // The divisor is at least 1, as the checks demand two beta lines. Of 5 lines, point 3 lies
      // at 2/4 = 0.5.
      const double t = (j - 1) / double(m.NumBetaLines - 1);
      m.GridPressureRatio[L][j] = f(BetaLineAt(m.BetaLineParabola, t).PressureRatio(m.GridMassFlow[L][j]));
      break;
    }
    case SmoothedQuantity::Efficiency:
      if (store) m.GridEfficiency[L][j] = f(value);
      break;
    case SmoothedQuantity::SpecificWork: {
      const double w = store ? work(value) : double(m.GridSpecificWork[L][j]);
      m.GridEfficiency[L][j] = f(EfficiencyFromWork(m, m.GridPressureRatio[L][j], f(w)));
      break;
    }
    case SmoothedQuantity::Torque: {
      // A new torque is narrowed to float first, the precision of the matrix. Times the speed
      // value it gives the work: 0.5 at speed 0.8 is 0.4.
      const double t = store ? double(f(value)) : double(m.GridTorque[L][j]);
      m.GridEfficiency[L][j] = f(EfficiencyFromWork(m, m.GridPressureRatio[L][j], f(work(t * N))));
      break;
    }
    case SmoothedQuantity::PressureRatio2:
    case SmoothedQuantity::Efficiency2:
      // Nothing else is recomputed in this case; the second work and torque are left to the guard.
      if (store) (q == SmoothedQuantity::PressureRatio2 ? m.GridPressureRatio2 : m.GridEfficiency2)[L][j] = f(value);
      break;
    case SmoothedQuantity::BypassRatio:
      if (store) m.GridBypassRatio[L][j] = f(value);
      break;
    case SmoothedQuantity::Torque2: {
      const double t = store ? double(f(value)) : double(m.GridTorque2[L][j]);
      m.GridEfficiency2[L][j] = f(EfficiencyFromWork(m, m.GridPressureRatio2[L][j], f(t * N)));
      break;
    }
    case SmoothedQuantity::SpecificWork2: {
      const double w = store ? value : double(m.GridSpecificWork2[L][j]);
      m.GridEfficiency2[L][j] = f(EfficiencyFromWork(m, m.GridPressureRatio2[L][j], f(w)));
      break;
    }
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
