/*
 * Supplies the numbers behind the cycle overlay: the values of a cycle point, its coordinates for
 * a picture code, and the speed line or speed window it belongs to. CyclePointValues comes first,
 * since CycleTablePlace only combines the values it filled in. ValueAtCycleBeta instead reads the
 * map at the beta stored in the model, not at the one CyclePointValues computes.
 */
#include "diagrams/CyclePointPlaces.h"

#include <algorithm>
#include <cmath>

#include "diagrams/ExitFlowDiagrams.h"
#include "model/BetaGrid.h"
#include "model/RelativeValues.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

bool Finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

}  // namespace

MapPointValues CyclePointValues(const MapModel& m, int i, bool relative) {
  MapPointValues p;
  p.Flow = m.CycleMassFlow[i];
  p.PressureRatio = m.CyclePressureRatio[i];
  p.Efficiency = m.CycleEfficiency[i];
  p.Speed = m.CycleSpeed[i];
  // Work comes from absolute values; relative values are multiples of the
  // reference work, as the relative grid holds them.
  double pr = p.PressureRatio, eff = p.Efficiency, workScale = 1, prRise = 1;
  // Relative pressure ratios are scaled on the rise above 1: with a reference of 5, a relative 0.5
  // becomes 0.5 * 4 + 1 = 3.
  if (relative) {
    prRise = m.RefPressureRatio - 1;
    pr = pr * prRise + 1;
    eff *= ReferenceEfficiency(m);
    workScale = m.RefWork;
  }
  const double work = WorkFromPressureRatio(m, pr, eff), isentropic = WorkFromPressureRatio(m, pr, 1.0);
  // Inverts the actual work at efficiency 1, giving the pressure ratio that work would reach
  // without losses.
  const double isentropicPr = PressureRatioFromWork(m, 1.0, work);
  p.Work = work / workScale;
  p.IsentropicWork = isentropic / workScale;
  p.IsentropicPressureRatio = relative ? (isentropicPr - 1) / prRise : isentropicPr;
  // The limit lines are met with absolute flow and pressure ratio, so relative flow is scaled back
  // here; pr already is.
  p.Beta = BetaBetweenLimitParabolas(m, relative ? p.Flow * m.RefMassFlow : p.Flow, pr);
  return p;
}

bool CodeNeedsPictureFormula(int code, bool relative) {
  switch (code) {
    case 7: case 11: case 12: case 26: case 27:
    case 117: case 118: case 121: case 122:
      return true;
    case 1: case 4: case 5: case 6: case 17: case 18: case 19: case 20: case 21: case 111:
    case 100: case 101: case 102: case 103: case 104: case 105:
      return false;
    // Codes 8, 9, 10, 13, 14, 119 and 120 land here: CycleTablePlace can place them, but only from
    // absolute values.
    default:
      return relative;
  }
}

bool CycleTablePlace(const MapModel& m, int code, const MapPointValues& p, double& x, double& y) {
  const double w = p.Flow, pr = p.PressureRatio, n = p.Speed, h = p.Work;
  // The exit flow of a map split by its bypass ratio is the stream's share,
  // which a cycle point does not know.
  const bool splitStreams = m.SecondaryDataPresent && m.BypassRatioGiven;
  if ((code == 13 || code == 14) && splitStreams) return false;
  switch (code) {
    case 1: case 111: x = w, y = pr; break;
    case 4: x = n, y = w; break;
    case 5: x = n * n, y = h; break;
    case 6: x = n * n, y = pr - 1; break;
    case 8: x = p.Beta, y = 1 - pr / p.IsentropicPressureRatio; break;
    case 9: case 119: x = w, y = h / n; break;
    case 10: case 120: x = w, y = h * w / n; break;
    case 13: x = w, y = TemperatureRatioRoot(m, h) * w / pr; break;
    case 14: x = pr, y = TemperatureRatioRoot(m, h) * w / pr; break;
    case 17: x = w, y = p.Efficiency; break;
    case 18: x = p.Efficiency, y = pr; break;
    case 19: x = w, y = h; break;
    case 20: x = pr, y = h; break;
    case 21: x = n, y = p.Efficiency; break;
    default: return false;
  }
  return Finite(x, y);
}

bool ValueAtCycleBeta(const MapModel& m, int point, int line, const TMapMatrix& matrix, double& value) {
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  if (nb < 2) return false;
  const double beta = m.CycleBeta[point];
  // Beyond these the interval would need beta lines outside 1..NB.
  if (!(beta > -2.0 / (nb - 1) && beta < 1 + 1.0 / (nb - 1))) return false;
  const double b = (nb - 1) * beta + 1;
  // With 11 beta lines, beta 0.34 gives b = 4.4, so k = 4 and a fraction of 0.4. Beta 1 gives k =
  // 11, moved back to 10 with a fraction of 1, the last beta line itself. The range test keeps b
  // below nb + 1, so one step back is enough.
  int k = static_cast<int>(std::trunc(b));
  if (k < 1) k = 1;
  if (k >= nb) k -= 1;
  value = matrix[line][k] + (double(matrix[line][k + 1]) - matrix[line][k]) * (b - k);
  return std::isfinite(value);
}

std::uint8_t LineOfSpeed(const MapModel& m, double speed) {
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  if (ns < 1) return 0;
  // For speeds from 0.5 to 1.0 the tolerance is 0.0005. With a single line the span is 0 and only
  // an exact match counts.
  const double span = std::fabs(double(m.SpeedValues[ns]) - m.SpeedValues[1]);
  for (int i = 1; i <= ns; ++i)
    if (std::fabs(speed - m.SpeedValues[i]) <= 0.001 * span) return static_cast<std::uint8_t>(i);
  return 0;
}

bool SpeedWindowOfLine(const MapModel& m, int s, double& lo, double& hi) {
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  if (s < 1 || s > ns) return false;
  const double n = m.SpeedValues[s];
  lo = s == 1 ? 0.0 : n - 0.75 * (n - m.SpeedValues[s - 1]);
  hi = s == ns ? 2.0 * m.SpeedValues[ns] : n + 0.75 * (m.SpeedValues[s + 1] - n);
  return true;
}

}  // namespace cambrel
