#include "shaping/core/PolynomialSmoothing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <tuple>

#include "model/BetaGrid.h"
#include "model/Numerics.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

void CheckLine(const MapModel& m, std::uint8_t line) {
  if (line < 1 || line > 60 || m.NumBetaLines < 2 || m.NumBetaLines > 60)
    throw std::out_of_range("speed line or beta-line count out of range");
}

// Every grid matrix a smoothing may write, in the order of FitUndoRows.
using Member = TMapMatrix TBetaGrid::*;
constexpr std::array<Member, 11> SmoothedMatrices{
    &TBetaGrid::GridMassFlow,       &TBetaGrid::GridMach,          &TBetaGrid::GridPressureRatio,
    &TBetaGrid::GridEfficiency,     &TBetaGrid::GridSpecificWork,  &TBetaGrid::GridTorque,
    &TBetaGrid::GridPressureRatio2, &TBetaGrid::GridEfficiency2,   &TBetaGrid::GridSpecificWork2,
    &TBetaGrid::GridTorque2,        &TBetaGrid::GridBypassRatio};
static_assert(SmoothedMatrices.size() == std::tuple_size_v<decltype(TSmoothingSession::FitUndoRows)>);

// The matrices a smoothing of `q` writes: the quantity and its dependents.
bool Writes(SmoothedQuantity q, Member matrix) {
  using G = TBetaGrid;
  const auto any = [matrix](std::initializer_list<Member> list) {
    return std::find(list.begin(), list.end(), matrix) != list.end();
  };
  switch (q) {
    case SmoothedQuantity::Flow: return any({&G::GridMassFlow, &G::GridMach, &G::GridPressureRatio});
    case SmoothedQuantity::Efficiency:
    case SmoothedQuantity::SpecificWork: return any({&G::GridEfficiency, &G::GridSpecificWork});
    case SmoothedQuantity::Torque: return any({&G::GridTorque, &G::GridSpecificWork, &G::GridEfficiency});
    case SmoothedQuantity::PressureRatio2:
    case SmoothedQuantity::Efficiency2:
    case SmoothedQuantity::Torque2:
    case SmoothedQuantity::SpecificWork2:
      return any({&G::GridPressureRatio2, &G::GridEfficiency2, &G::GridSpecificWork2, &G::GridTorque2});
    case SmoothedQuantity::BypassRatio: return matrix == &G::GridBypassRatio;
  }
  return false;
}

// The line's rows as they are now become what Undo puts back.
void KeepRowsForUndo(MapModel& m, std::uint8_t line) {
  m.FitUndoLine = line;
  for (std::size_t i = 0; i < SmoothedMatrices.size(); ++i) m.FitUndoRows[i] = (m.*SmoothedMatrices[i])[line];
}

// Puts the kept rows of the matrices `q` writes back into the line.
void RestoreKeptRows(MapModel& m, SmoothedQuantity q) {
  for (std::size_t i = 0; i < SmoothedMatrices.size(); ++i)
    if (Writes(q, SmoothedMatrices[i])) (m.*SmoothedMatrices[i])[m.FitUndoLine] = m.FitUndoRows[i];
}

bool RowsFinite(const MapModel& m, std::uint8_t line, int nb) {
  for (Member matrix : SmoothedMatrices)
    for (int j = 1; j <= nb; ++j)
      if (!std::isfinite((m.*matrix)[line][j])) return false;
  return true;
}

// Stores value into point j's quantity when `store`, then recomputes the
// point's dependents from its values as `rules` say.
void ApplyPoint(MapModel& m, std::uint8_t L, int j, SmoothedQuantity q, double value, bool store,
                const DependentRules& rules = SmoothingRules) {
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

int MaximumFitOrder(int nb) { return std::min(nb, std::max(MinimumFitOrder, std::min(9, nb - 4))); }

void SetUpFit(MapModel& m, const DoubleArray61& q, int order) {
  const int nb = m.NumBetaLines;
  if (nb < 2 || nb > MaxFitBetaLines) throw std::out_of_range("beta-line count out of range");
  m.FitX.fill(0);
  m.FitY.fill(0);
  m.FitCoefficients.fill(0);
  m.FitOrder = order;
  const double step = double(m.BetaValues[2]) - m.BetaValues[1];
  m.FitX[1] = -step;
  m.FitY[1] = q[1] - (q[2] - q[1]);
  for (int j = 1; j <= nb; ++j) {
    m.FitX[j + 1] = m.BetaValues[j];
    m.FitY[j + 1] = q[j];
  }
  m.FitX[nb + 2] = 1 + step;
  m.FitY[nb + 2] = q[nb] + (q[nb] - q[nb - 1]);
}

double SmoothedValue(const MapModel& m, std::uint8_t L, int j, SmoothedQuantity q) {
  switch (q) {
    case SmoothedQuantity::Flow: return m.GridMassFlow[L][j];
    case SmoothedQuantity::Efficiency: return m.GridEfficiency[L][j];
    case SmoothedQuantity::SpecificWork: return m.GridSpecificWork[L][j];
    case SmoothedQuantity::Torque: {
      const double N = m.SpeedValues[L];
      return N != 0 ? m.GridSpecificWork[L][j] / N : 0.0;
    }
    case SmoothedQuantity::PressureRatio2: return m.GridPressureRatio2[L][j];
    case SmoothedQuantity::Efficiency2: return m.GridEfficiency2[L][j];
    case SmoothedQuantity::BypassRatio: return m.GridBypassRatio[L][j];
    case SmoothedQuantity::Torque2: return m.GridTorque2[L][j];
    case SmoothedQuantity::SpecificWork2: return m.GridSpecificWork2[L][j];
  }
  return 0;
}

SmoothingStatus SmoothSpeedLine(MapModel& m, std::uint8_t line, SmoothedQuantity quantity, int order) {
  CheckLine(m, line);
  const int nb = m.NumBetaLines;
  // Taken before the fit: Undo after a failed fit writes back the same values.
  KeepRowsForUndo(m, line);
  if (nb > MaxFitBetaLines) {
    m.LastErrorCode = 3;  // the fit's code for arguments out of range
    return SmoothingStatus::FitFailed;
  }
  DoubleArray61 q{};
  for (int j = 1; j <= nb; ++j) q[j] = SmoothedValue(m, line, j, quantity);
  SetUpFit(m, q, order);
  std::int32_t status = 0;
  MinimaxPolyFit(m.FitX, m.FitY, static_cast<std::uint8_t>(nb + 2), static_cast<std::uint8_t>(std::clamp(order, 0, 255)),
                 m.FitCoefficients, status);
  m.LastErrorCode = status;
  if (status != 0) return SmoothingStatus::FitFailed;

  // Every value first, then all of them together: a line is never left half
  // smoothed.
  DoubleArray61 v{};
  for (int j = 1; j <= nb; ++j) {
    v[j] = PolynomialValue(static_cast<std::uint8_t>(order), m.FitCoefficients, m.FitX[j + 1]);
    if (!std::isfinite(v[j])) return SmoothingStatus::ApplyFailed;
  }
  try {
    for (int j = 1; j <= nb; ++j) ApplyPoint(m, line, j, quantity, v[j], v[j] != 0.0);
  } catch (const std::exception&) {
    RestoreKeptRows(m, quantity);
    return SmoothingStatus::ApplyFailed;
  }
  if (!RowsFinite(m, line, nb)) {
    RestoreKeptRows(m, quantity);
    return SmoothingStatus::ApplyFailed;
  }
  return SmoothingStatus::Done;
}

void UndoSmoothing(MapModel& m, std::uint8_t line, SmoothedQuantity quantity) {
  CheckLine(m, line);
  // The values before the smoothing come back as they were: recomputing the
  // dependents from them would not give the rows back (a pressure ratio read
  // from a file lies on its beta line only within the file's digits).
  if (m.FitUndoLine == line) RestoreKeptRows(m, quantity);
}

void SetSmoothPointValue(MapModel& m, std::uint8_t line, int j, SmoothedQuantity quantity, double value,
                         const DependentRules& rules) {
  CheckLine(m, line);
  if (j < 1 || j > m.NumBetaLines) throw std::out_of_range("beta point out of range");
  ApplyPoint(m, line, j, quantity, value, true, rules);
}

double PointValue(const MapModel& m, std::uint8_t line, int j, SmoothedQuantity quantity) {
  return quantity == SmoothedQuantity::Torque ? double(m.GridTorque[line][j]) : SmoothedValue(m, line, j, quantity);
}

std::string NoPolynomialMessage(int order) {
  return "Sorry, no polynominal of order " + std::to_string(order) +
         " could be found.\rTry with a different polynominal order.";
}

void ApplySmoothingEvent(SmoothingAvailability& a, SmoothingEvent e, bool workingMode) {
  switch (e) {
    case SmoothingEvent::WindowActivated:
    case SmoothingEvent::QuantityChanged: a.Undo = false; break;
    case SmoothingEvent::ZoomModeEntered:
      a.SmoothButton = false;
      a.OrderBox = false;
      a.Undo = false;
      break;
    case SmoothingEvent::WorkingModeEntered:
      a.SmoothButton = true;
      a.OrderBox = true;
      break;
    case SmoothingEvent::SmoothingStarted: a.Undo = true; break;
    case SmoothingEvent::SmoothingCompleted:
      a.SmoothButton = a.SmoothMenuItem = false;
      a.Undo = true;
      break;
    case SmoothingEvent::Undone:
    case SmoothingEvent::OrderChanged:
      // An order change undoes first when Undo was available, so Undo ends off.
      a.SmoothButton = a.SmoothMenuItem = true;
      a.Undo = false;
      break;
    case SmoothingEvent::LineChanged:
      a.SmoothButton = workingMode;
      a.OrderBox = workingMode;
      a.Undo = false;
      break;
    case SmoothingEvent::Drop: a.SmoothButton = a.SmoothMenuItem = true; break;
  }
}

}  // namespace cambrel
