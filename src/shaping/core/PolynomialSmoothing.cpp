#include "shaping/core/PolynomialSmoothing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "model/DerivedValues.h"
#include "model/Numerics.h"

namespace cambrel {

namespace {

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
  // Work and torque follow the pressure ratio and the efficiency.
  switch (q) {
    case SmoothedQuantity::Flow:
      return any({&G::GridMassFlow, &G::GridMach, &G::GridPressureRatio, &G::GridSpecificWork, &G::GridTorque});
    case SmoothedQuantity::Efficiency:
    case SmoothedQuantity::SpecificWork:
    case SmoothedQuantity::Torque: return any({&G::GridEfficiency, &G::GridSpecificWork, &G::GridTorque});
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

// The efficiencies a smoothing or a drop of `q` computes with or writes: the
// primary or the secondary stream's, or none.
const TMapMatrix* EfficienciesOf(const MapModel& m, SmoothedQuantity q) {
  switch (q) {
    case SmoothedQuantity::Efficiency:
    case SmoothedQuantity::SpecificWork:
    case SmoothedQuantity::Torque: return &m.GridEfficiency;
    case SmoothedQuantity::Efficiency2:
    case SmoothedQuantity::SpecificWork2:
    case SmoothedQuantity::Torque2: return &m.GridEfficiency2;
    default: return nullptr;
  }
}

bool RowsFinite(const MapModel& m, std::uint8_t line, int nb) {
  for (Member matrix : SmoothedMatrices)
    for (int j = 1; j <= nb; ++j)
      if (!std::isfinite((m.*matrix)[line][j])) return false;
  return true;
}

}  // namespace

bool MissingEfficiencyOf(const MapModel& m, std::uint8_t line, int j, SmoothedQuantity quantity) {
  const TMapMatrix* efficiencies = EfficienciesOf(m, quantity);
  return efficiencies && IsMissingEfficiency((*efficiencies)[line][j]);
}

std::optional<ValueRefusal> MissingEfficiencyRefusal(const MapModel& m, std::uint8_t line, int j,
                                                     SmoothedQuantity quantity) {
  if (!MissingEfficiencyOf(m, line, j, quantity)) return std::nullopt;
  ValueRefusal r;
  r.BetaLine = j;
  r.Quantity = EfficienciesOf(m, quantity) == &m.GridEfficiency ? MapQuantity::Efficiency : MapQuantity::Efficiency2;
  r.Before = r.After = MissingEfficiency;
  r.Speed = m.SpeedValues[line];
  return r;
}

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

SmoothingStatus SmoothSpeedLine(MapModel& m, std::uint8_t line, SmoothedQuantity quantity, int order,
                                std::optional<ValueRefusal>* refusal) {
  CheckSmoothLine(m, line);
  const int nb = m.NumBetaLines;
  // A missing efficiency is no number to fit through or to fill in.
  for (int j = 1; j <= nb; ++j)
    if (auto missing = MissingEfficiencyRefusal(m, line, j, quantity)) {
      if (refusal) *refusal = missing;
      return SmoothingStatus::Refused;
    }
  // Taken before the fit: Undo after a failed fit writes back the same values.
  // A smoothing refused, or whose values came out unusable, leaves the undo
  // of the last smoothing as it was.
  const std::uint8_t undoLine = m.FitUndoLine;
  const auto undoRows = std::make_unique<decltype(m.FitUndoRows)>(m.FitUndoRows);
  const auto keepUndo = [&](SmoothingStatus status) {
    m.FitUndoLine = undoLine;
    m.FitUndoRows = *undoRows;
    return status;
  };
  KeepRowsForUndo(m, line);
  if (nb > MaxFitBetaLines) {
    m.LastErrorCode = 3;  // the fit's code for arguments out of range
    return SmoothingStatus::FitFailed;
  }
  SmoothingStatus status = SmoothingStatus::Done;
  const GuardedEdit smoothed = GuardMapValues(m, [&] {
    DoubleArray61 q{};
    for (int j = 1; j <= nb; ++j) q[j] = SmoothedValue(m, line, j, quantity);
    SetUpFit(m, q, order);
    std::int32_t fit = 0;
    MinimaxPolyFit(m.FitX, m.FitY, static_cast<std::uint8_t>(nb + 2),
                   static_cast<std::uint8_t>(std::clamp(order, 0, 255)), m.FitCoefficients, fit);
    m.LastErrorCode = fit;
    if (fit != 0) {
      status = SmoothingStatus::FitFailed;
      return false;
    }
    // Every value first, then all of them together: a line is never left
    // half smoothed.
    DoubleArray61 v{};
    for (int j = 1; j <= nb; ++j) {
      v[j] = PolynomialValue(static_cast<std::uint8_t>(order), m.FitCoefficients, m.FitX[j + 1]);
      if (!std::isfinite(v[j])) {
        status = SmoothingStatus::ApplyFailed;
        return false;
      }
    }
    try {
      for (int j = 1; j <= nb; ++j)
        if (v[j] != 0.0)
          SetSmoothPointValue(m, line, j, quantity, v[j], SmoothingRules);
        else
          RecomputeSmoothPointDependents(m, line, j, quantity, SmoothingRules);
    } catch (const std::exception&) {
      status = SmoothingStatus::ApplyFailed;
      return false;
    }
    // The line is held to finite values with the work and torque it derives.
    DeriveGridWork(m, line);
    if (!RowsFinite(m, line, nb)) {
      status = SmoothingStatus::ApplyFailed;
      return false;
    }
    return true;
  });
  if (smoothed.Refusal) {
    if (refusal) *refusal = smoothed.Refusal;
    return keepUndo(SmoothingStatus::Refused);
  }
  if (status == SmoothingStatus::ApplyFailed) return keepUndo(status);
  return status;
}

std::optional<ValueRefusal> UndoSmoothing(MapModel& m, std::uint8_t line, SmoothedQuantity quantity) {
  CheckSmoothLine(m, line);
  if (m.FitUndoLine != line) return std::nullopt;
  // The values before the smoothing come back as they were: recomputing the
  // dependents from them would not give the rows back (a pressure ratio read
  // from a file lies on its beta line only within the file's digits).
  return GuardMapValues(m, [&] { RestoreKeptRows(m, quantity); }).Refusal;
}

double PointValue(const MapModel& m, std::uint8_t line, int j, SmoothedQuantity quantity) {
  return quantity == SmoothedQuantity::Torque ? double(m.GridTorque[line][j]) : SmoothedValue(m, line, j, quantity);
}

std::string SmoothingRefusalText(int order, const ValueRefusal& r, const MapModel& m) {
  return RefusalText("The line cannot be smoothed with a polynomial of order " + std::to_string(order) + ".", r, m);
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
