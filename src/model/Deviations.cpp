/*
 * Compares measured points with the smooth grid in two separate steps. ComputeDeviations writes
 * per cent deviations into the model, and PlotDeviations turns the deviation matrix its caller
 * passes into rows of text without changing the model. The list is only as current as that matrix,
 * so deviations have to be computed before they are listed.
 */
#include "model/Deviations.h"

#include <algorithm>
#include <cmath>

#include "model/NumberFormat.h"

namespace cambrel {

namespace {

// Per cent deviation of `measured` from `grid`; 0 when it cannot be formed.
float PercentDeviation(double measured, double grid) {
  if (grid == 0) return 0;
  const double d = (measured - grid) / grid * 100;
  return std::isfinite(d) ? static_cast<float>(d) : 0.0f;
}

}  // namespace

void ComputeDeviations(MapModel& m, std::uint8_t first, std::uint8_t last) {
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  if (nb < 2) return;
  auto betaOf = [nb](int k) { return (k - 1) / static_cast<double>(nb - 1); };
  const int lastLine = std::min<int>(last, MaxLines);
  for (int i = std::max<int>(first, 1); i <= lastLine; ++i) {
    if (m.SpeedLineInterpolated[i]) continue;
    const int np = std::min<int>(m.PointsPerSpeedLine[i], MaxPoints);
    for (int j = 1; j <= np; ++j) {
      const double beta = m.MeasuredBeta[i][j];
      // k becomes the upper of the two beta lines around the point. With 5 beta lines and beta 0.6
      // the search stops at k = 4 (0.75), and t = (0.6 - 0.5) / 0.25 = 0.4.
      int k = 1;
      while (k < nb && !(betaOf(k) > beta)) ++k;
      // A beta below 0 stops the search at k = 1; moving to 2 keeps k - 1 on the grid and makes t
      // negative, which extrapolates.
      if (k == 1) k = 2;
      const double t = (beta - betaOf(k - 1)) / (1.0 / (nb - 1));
      auto gridAt = [&](const TMapMatrix& g) {
        const double lower = g[i][k - 1];
        return lower + (static_cast<double>(g[i][k]) - lower) * t;
      };
      m.FlowDeviation[i][j] = PercentDeviation(m.MeasuredMassFlow[i][j], gridAt(m.GridMassFlow));
      m.EfficiencyDeviation[i][j] = IsMissingEfficiency(m.MeasuredEfficiency[i][j])
                                        ? 0.0f
                                        : PercentDeviation(m.MeasuredEfficiency[i][j], gridAt(m.GridEfficiency));
    }
  }
}

DeviationTable PlotDeviations(const MapModel& m, const std::string& title, const TMapMatrix& measured,
                              const TMapMatrix& deviation, double thresholdPercent) {
  DeviationTable table;
  table.Header = {"Speed", title, "Deviations [%]"};
  const char separator = m.DecimalSeparator;
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  for (int i = 1; i <= ns; ++i) {
    if (m.SpeedLineInterpolated[i]) continue;
    const int np = std::min<int>(m.PointsPerSpeedLine[i], MaxPoints);
    for (int j = 1; j <= np; ++j) {
      if (IsMissingEfficiency(measured[i][j])) continue;
      // Written as a negation so that a NaN deviation is skipped too; one equal to the threshold
      // is not listed.
      if (!(std::fabs(deviation[i][j]) > thresholdPercent)) continue;
      table.Rows.push_back({FormatGeneral(m.SpeedValues[i], 7, separator), FormatGeneral(measured[i][j], 7, separator),
                            FormatFixed(deviation[i][j], 7, 3, separator)});
    }
  }
  return table;
}

}  // namespace cambrel
