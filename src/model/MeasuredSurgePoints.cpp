#include <algorithm>
#include <cmath>

#include "model/BetaGrid.h"
#include "model/Rounding.h"
#include "model/SurgeLineOnGrid.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

bool Indexed(const MapModel& m, int i) { return m.SurgePointIndex[i] > 0; }

// The nearest line from `from` towards `to` (inclusive, either direction) that
// has a surge-point index; 0 when there is none.
int NearestIndexedLine(const MapModel& m, int from, int to) {
  const int step = to >= from ? 1 : -1;
  for (int i = from; step > 0 ? i <= to : i >= to; i += step)
    if (Indexed(m, i)) return i;
  return 0;
}

// The two indexed lines between which the surge point of line i is
// interpolated: the nearest above and the nearest below it; at the ends of the
// map the two nearest on the one side. lo < hi; 0 when there is no pair.
void SurgeNeighbours(const MapModel& m, int i, int ns, int& lo, int& hi) {
  lo = hi = 0;
  const int above = NearestIndexedLine(m, i + 1, ns);
  if (above > 0) {
    int partner = NearestIndexedLine(m, i - 1, 1);
    if (partner == 0) partner = NearestIndexedLine(m, above + 1, ns);
    if (partner == 0) return;
    lo = std::min(above, partner);
    hi = std::max(above, partner);
    return;
  }
  const int below = NearestIndexedLine(m, i - 1, 2);
  if (below == 0) return;
  const int partner = NearestIndexedLine(m, below - 1, 1);
  if (partner == 0) return;
  lo = partner;
  hi = below;
}

}  // namespace

void InterpolateOnSpeedLine(const MapModel& m, std::uint8_t line, std::uint8_t lo, std::uint8_t hi, double flowLo,
                            double pressureRatioLo, double flowHi, double pressureRatioHi, double& flow,
                            double& pressureRatio) {
  const int i = line;
  const double t = (static_cast<double>(m.SpeedValues[i]) - m.SpeedValues[lo]) /
                   (static_cast<double>(m.SpeedValues[hi]) - m.SpeedValues[lo]);
  flow = flowLo + (flowHi - flowLo) * t;
  pressureRatio = pressureRatioLo + (pressureRatioHi - pressureRatioLo) * t;
  const double beta = BetaBetweenLimitParabolas(m, flow, pressureRatio);

  // Never on the choke side of the line's last measured point.
  const int last = std::min<int>(m.PointsPerSpeedLine[i], MaxPoints);
  if (beta < m.MeasuredBeta[i][last]) {
    flow = m.MeasuredMassFlow[i][last];
    pressureRatio = m.MeasuredPressureRatio[i][last];
  }

  // Below the first indexed line, a surge point on the choke side of that
  // line's last point is taken from the grid at that line's beta instead.
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  const int k1 = NearestIndexedLine(m, 1, ns);
  if (k1 > 0 && i < k1) {
    const int lastOfK1 = std::min<int>(m.PointsPerSpeedLine[k1], MaxPoints);
    const double betaK1 = m.MeasuredBeta[k1][lastOfK1];
    if (beta < betaK1) {
      const int nb = std::clamp<int>(m.NumBetaLines, 1, MaxPoints);
      const int k = static_cast<int>(std::clamp<std::int64_t>(Round((nb - 1) * betaK1 + 1), 1, nb));
      flow = m.GridMassFlow[i][k];
      pressureRatio = m.GridPressureRatio[i][k];
    }
  }
}

void MeasuredSurgePoints(MapModel& m, std::int32_t& errorCode) {
  errorCode = 0;
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  int count = 0;
  for (int i = 1; i <= ns; ++i)
    if (Indexed(m, i)) ++count;
  if ((count < 2 && m.SurgeTableGiven) || count == 0) return;

  if (count == 1) {
    const int nb = std::clamp<int>(m.NumBetaLines, 1, MaxPoints);
    for (int i = 1; i <= ns; ++i) {
      m.SurgePointFlow[i] = m.GridMassFlow[i][nb];
      m.SurgePointMach[i] = static_cast<float>(MachFromCorrectedFlow(m, m.GridMassFlow[i][nb]));
      m.SurgePointPressureRatio[i] = m.GridPressureRatio[i][nb];
      m.SurgePointPressureRatio2[i] = m.GridPressureRatio2[i][nb];
      m.SurgeBeta[i] = 1.0f;
    }
    return;
  }

  for (int i = 1; i <= ns; ++i) {
    if (Indexed(m, i)) continue;
    int lo = 0, hi = 0;
    SurgeNeighbours(m, i, ns, lo, hi);
    if (lo == 0 || hi == 0) {
      errorCode = 1;
      return;
    }
    double flow = 0, pr = 0;
    InterpolateOnSpeedLine(m, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(lo),
                           static_cast<std::uint8_t>(hi), m.SurgePointFlow[lo], m.SurgePointPressureRatio[lo],
                           m.SurgePointFlow[hi], m.SurgePointPressureRatio[hi], flow, pr);
    double beta = BetaBetweenLimitParabolas(m, flow, pr);
    if (!std::isfinite(flow) || !std::isfinite(pr) || !std::isfinite(beta)) {
      errorCode = 1;
      return;
    }
    // Never on the choke side of any measured point of the line.
    const int np = std::min<int>(m.PointsPerSpeedLine[i], MaxPoints);
    for (int j = 1; j <= np; ++j) {
      if (m.MeasuredBeta[i][j] > beta) {
        beta = m.MeasuredBeta[i][j];
        flow = m.MeasuredMassFlow[i][j];
        pr = m.MeasuredPressureRatio[i][j];
      }
    }
    m.SurgePointFlow[i] = static_cast<float>(flow);
    m.SurgePointPressureRatio[i] = static_cast<float>(pr);
    m.SurgePointMach[i] = static_cast<float>(MachFromCorrectedFlow(m, flow));
  }
}

}  // namespace cambrel
