/*
 * Blends the grids of a fan's two streams into one mean map, node by node. The pressure ratios
 * have to be complete before the surge values are taken, because these are interpolated in the
 * mean grid just filled and not averaged from the streams' own surge values.
 */
#include "diagrams/MeanMap.h"

#include <algorithm>

namespace cambrel {

double ValueAtSurgeBeta(const MapModel& m, const TMapMatrix& matrix, int line) {
  const int nb = std::clamp<int>(m.NumBetaLines, 1, MaxPoints);
  if (nb < 2) return matrix[line][1];
  const double b = m.SurgeBeta[line];
  // Finds the interval j..j + 1 around b, with j ending in 1..nb - 1 so that j + 1 is a valid beta
  // line. For betas 0, 0.5 and 1 and b = 0.7 it stops at 3 and steps back to 2, giving a fraction
  // of 0.4. A b below the first beta line gives a negative fraction and extends the first interval
  // downwards.
  int j = 2;
  while (!(m.BetaValues[j] > b) && j < nb) ++j;
  --j;
  const double span = static_cast<double>(m.BetaValues[j + 1]) - m.BetaValues[j];
  if (span == 0) return matrix[line][j];
  const double fraction = (b - m.BetaValues[j]) / span;
  return matrix[line][j] + fraction * (static_cast<double>(matrix[line][j + 1]) - matrix[line][j]);
}

std::unique_ptr<MeanMap> MeanMapOf(const MapModel& m) {
  auto mean = std::make_unique<MeanMap>();
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  for (int i = 1; i <= ns; ++i) {
    const int points = std::min<int>(m.GridPointsPerLine[i], MaxPoints);
    for (int j = 1; j <= points; ++j) {
      const double b = m.GridBypassRatio[i][j];
      const float e1 = m.GridEfficiency[i][j], e2 = m.GridEfficiency2[i][j];
      if (1 + b == 0) {
        mean->PressureRatio[i][j] = m.GridPressureRatio[i][j];
        mean->Efficiency[i][j] = e1;
        continue;
      }
      // With B = 4 and pressure ratios 1.5 and 1.75 this is (1.5 + 4 * 1.75) / 5 = 1.7.
      mean->PressureRatio[i][j] =
          static_cast<float>((m.GridPressureRatio[i][j] + b * m.GridPressureRatio2[i][j]) / (1 + b));
      mean->Efficiency[i][j] = IsMissingEfficiency(e1) || IsMissingEfficiency(e2)
                                   ? MissingEfficiency
                                   : static_cast<float>((e1 + b * e2) / (1 + b));
    }
  }
  for (int i = 1; i <= ns; ++i)
    mean->SurgePressureRatio[i] = static_cast<float>(ValueAtSurgeBeta(m, mean->PressureRatio, i));
  return mean;
}

}  // namespace cambrel
