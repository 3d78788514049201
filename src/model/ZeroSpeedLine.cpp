/*
 * Finds where each beta line meets the parabola of zero speed and can store the result as row 0 of
 * the grid. ZeroSpeedLinePoints only fills the caller's arrays; BuildZeroSpeedLine calls it and
 * then copies the nodes marked as filled.
 */
#include "model/ZeroSpeedLine.h"

#include <algorithm>
#include <cmath>

#include "model/BetaGrid.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

BetaLineCoefficients BetaLine(const MapModel& m, int j) {
  const int nb = m.NumBetaLines;
  return BetaLineAt(m.BetaLineParabola, nb > 1 ? (j - 1) / static_cast<double>(nb - 1) : 0.0);
}

int BetaLineCount(const MapModel& m) { return std::min<int>(m.NumBetaLines, MaxPoints); }

}  // namespace

bool ZeroSpeedLinePoints(const MapModel& m, double shape, std::array<double, 61>& flow,
                         std::array<double, 61>& pressureRatio, std::array<bool, 61>& filled) {
  filled.fill(false);
  const int ns = std::clamp<int>(m.NumSpeedLines, 0, MaxLines);
  const double wTop = m.GridMassFlow[ns][1];
  if (wTop == 0) return false;
  const double f = 1.5 * std::max(shape, 0.01) + 0.2;
  const double s = std::pow(f * f * wTop, 2);
  for (int j = 1; j <= BetaLineCount(m); ++j) {
    const BetaLineCoefficients c = BetaLine(m, j);
    // Setting a W^2 + b W + c equal to 1 - W^2/s gives (a + 1/s) W^2 + b W + (c - 1) = 0, whose
    // discriminant is d.
    const double a = c.a + 1 / s;
    const double d = c.b * c.b - 4 * a * (c.c - 1);
    // A zero leading coefficient has no crossing of this form: the node keeps
    // its value.
    if (d <= 0 || a == 0) continue;
    const double w = (-c.b + std::sqrt(d)) / (2 * a);
    if (!std::isfinite(w)) continue;
    flow[static_cast<std::size_t>(j)] = w;
    pressureRatio[static_cast<std::size_t>(j)] = c.PressureRatio(w);
    filled[static_cast<std::size_t>(j)] = true;
  }
  return true;
}

bool BuildZeroSpeedLine(MapModel& m, double shape) {
  std::array<double, 61> flow{}, pressureRatio{};
  std::array<bool, 61> filled{};
  if (!ZeroSpeedLinePoints(m, shape, flow, pressureRatio, filled)) return false;
  for (int j = 1; j <= BetaLineCount(m); ++j) {
    const auto k = static_cast<std::size_t>(j);
    // Skipped nodes hold only the arrays' initial zeros, which must not reach the grid.
    if (!filled[k]) continue;
    m.GridMassFlow[0][j] = static_cast<float>(flow[k]);
    m.GridMach[0][j] = static_cast<float>(MachFromCorrectedFlow(m, flow[k]));
    m.GridPressureRatio[0][j] = static_cast<float>(pressureRatio[k]);
    m.GridSpecificWork[0][j] = 0;
  }
  return true;
}

}  // namespace cambrel
