/*
 * Finds where each grid speed line has its best efficiency, by two methods that can give different
 * peaks. FindPeakEfficiencyPerLine fits a parabola through the best node and its direct neighbours
 * and yields beta and efficiency; LinePeaks fits one through the three best nodes, wherever they
 * lie, and yields flow and pressure ratio. Both only read the model. PeakEfficiencyPerLine runs
 * the first search and passes its result to StorePeakEfficiencies, which writes it to the model.
 */
#include "model/EfficiencyPeaks.h"

#include <algorithm>
#include <cmath>

#include "model/Numerics.h"

namespace cambrel {

LinePeakEfficiencies FindPeakEfficiencyPerLine(const MapModel& m, bool gridRelative) {
  LinePeakEfficiencies out;
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  const double threshold = gridRelative ? 0.001 : 1.001;
  auto relativeBeta = [nb](int j) { return nb > 1 ? static_cast<double>(j - 1) / (nb - 1) : 0.0; };
  const TMapMatrix& eff = m.GridEfficiency;
  for (int i = 1; i <= ns; ++i) {
    int k = 0;
    for (int j = 1; j <= nb; ++j) {
      const double e = eff[i][j];
      if (!(m.GridPressureRatio[i][j] > threshold) || IsMissingEfficiency(e)) continue;
      // The strict comparison against a start of 0 lets only positive efficiencies count and keeps
      // the first of equal nodes.
      if (e > out.Efficiency[i]) {
        out.Efficiency[i] = static_cast<float>(e);
        k = j;
        out.Beta[i] = static_cast<float>(relativeBeta(j));
      }
      // Taken from the nodes alone, so a peak refined below can lie slightly above it.
      if (e > out.OverallPeak) out.OverallPeak = e;
    }
    if (k == 0 || nb < 3) continue;

    // The peak and its neighbours, moved inward at the ends of the line.
    int k0 = k - 1, k1 = k, k2 = k + 1;
    // A peak at node 1 makes the trio 0, 1, 2, which shifts to 1, 2, 3. The test below then
    // compares the new middle node, and where that is no maximum the line keeps its best node
    // unrefined.
    if (k0 == 0) ++k0, ++k1, ++k2;
    if (k2 > nb) --k0, --k1, --k2;
    if (!(eff[i][k1] > eff[i][k0] && eff[i][k1] > eff[i][k2])) continue;
    double a = 0, b = 0, c = 0;
    std::uint8_t flag = 0;
    ParabolaThrough3Points(a, b, c, m.BetaValues[k0], eff[i][k0], m.BetaValues[k1], eff[i][k1], m.BetaValues[k2],
                           eff[i][k2], flag);
    out.ParabolaFitted = true;
    out.ParabolaFlag = flag;
    // Betas 0.25, 0.5, 0.75 with efficiencies 0.80, 0.84, 0.82 put the vertex at beta 0.542, with
    // a peak of 0.8408.
    double beta = (a != 0) ? -b / (2 * a) : relativeBeta(k1);
    if (!std::isfinite(beta)) beta = relativeBeta(k1);
    // std::clamp needs its lower bound not above the upper one, so BetaValues must not fall with
    // the index.
    beta = std::clamp(beta, static_cast<double>(m.BetaValues[k0]), static_cast<double>(m.BetaValues[k2]));
    out.Beta[i] = static_cast<float>(beta);
    out.Efficiency[i] = static_cast<float>((a * beta + b) * beta + c);
  }
  return out;
}

void PeakEfficiencyPerLine(MapModel& m, Parameter_Values& peakBeta, double& overallPeak, bool gridRelative) {
  const LinePeakEfficiencies peaks = FindPeakEfficiencyPerLine(m, gridRelative);
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  for (int i = 1; i <= ns; ++i) peakBeta[i] = peaks.Beta[i];
  overallPeak = peaks.OverallPeak;
  StorePeakEfficiencies(m, peaks);
}

void StorePeakEfficiencies(MapModel& m, const LinePeakEfficiencies& peaks) {
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  for (int i = 1; i <= ns; ++i) m.PeakEfficiencyOfLine[i] = peaks.Efficiency[i];
  // Without a fitted parabola LastErrorCode keeps what it held before.
  if (peaks.ParabolaFitted) m.LastErrorCode = peaks.ParabolaFlag;
}

LinePeakValues LinePeaks(const MapModel& m, const TMapMatrix& flow, const TMapMatrix& efficiency,
                         const TMapMatrix& pressureRatio, bool gridRelative) {
  LinePeakValues out;
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  // A relative pressure ratio (PR - 1)/(PRref - 1) is above 0 where PR is above 1.
  const double threshold = gridRelative ? 0.0 : 1.0;
  const Parameter_Values& beta = m.BetaValues;

  for (int i = 1; i <= ns; ++i) {
    const auto& P = efficiency[i];
    // The node of largest positive efficiency among the qualifying ones,
    // leaving out up to two nodes already taken; 0 when there is none.
    auto best = [&](int skip1, int skip2) {
      // Node numbers start at 1, so a skip argument of 0 leaves nothing out and a result of 0 can
      // mean none.
      int found = 0;
      double largest = 0;
      for (int j = 1; j <= nb; ++j) {
        if (j == skip1 || j == skip2) continue;
        if (!(pressureRatio[i][j] > threshold) || IsMissingEfficiency(P[j])) continue;
        if (P[j] > largest) {
          largest = P[j];
          found = j;
        }
      }
      return found;
    };
    auto takeNode = [&](int j) {
      out.Flow[i] = flow[i][j];
      out.PressureRatio[i] = pressureRatio[i][j];
    };

    const int j1 = best(0, 0);
    if (j1 == 0) continue;
    const int j2 = best(j1, 0);
    if (j2 == 0) {
      takeNode(j1);
      continue;
    }
    const int j3 = best(j1, j2);
    if (j3 == 0) {
      // j1 is never worse than j2, so j2 is taken only when both are equal, and it is then the
      // later node.
      takeNode(P[j1] > P[j2] ? j1 : j2);
      continue;
    }

    double a = 0, b = 0, c = 0;
    std::uint8_t flag = 0;
    ParabolaThrough3Points(a, b, c, beta[j1], P[j1], beta[j2], P[j2], beta[j3], P[j3], flag);
    if (flag != 0 || !std::isfinite(a) || !std::isfinite(b)) {
      takeNode(j1);
      continue;
    }
    // A nearly straight fit has no usable vertex; 2.1 lies beyond betas that end at 1, so the
    // clamp turns it into the highest of the three.
    double peak = std::abs(a) > 1e-20 ? -b / (2 * a) : 2.1;
    // The three nodes come in order of efficiency, not of beta, so the bounds have to be searched.
    const double lowest = std::min({beta[j1], beta[j2], beta[j3]});
    const double highest = std::max({beta[j1], beta[j2], beta[j3]});
    peak = std::clamp(peak, lowest, highest);

    // Starting at 2 and stepping back once keeps k from 1 to nb - 1, so node k + 1 exists. With
    // betas 0, 0.25, 0.5, 0.75, 1 and a peak at 0.55, k ends at 3 and t = 0.05 / 0.25 = 0.2; flows
    // 10 and 12 there give 10.4.
    int k = 2;
    while (k < nb && !(beta[k] > peak)) ++k;
    k -= 1;
    const double width = static_cast<double>(beta[k + 1]) - beta[k];
    // Two neighbouring nodes of equal beta would make t a division by zero.
    if (width == 0) {
      takeNode(j1);
      continue;
    }
    const double t = (peak - beta[k]) / width;
    out.Flow[i] = static_cast<float>(flow[i][k] + (static_cast<double>(flow[i][k + 1]) - flow[i][k]) * t);
    out.PressureRatio[i] = static_cast<float>(pressureRatio[i][k] +
                                              (static_cast<double>(pressureRatio[i][k + 1]) - pressureRatio[i][k]) * t);
  }
  return out;
}

}  // namespace cambrel
