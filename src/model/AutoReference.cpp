#include "model/AutoReference.h"

#include <algorithm>
#include <cmath>

#include "model/EfficiencyPeaks.h"
#include "model/Rounding.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

// A line in the upper half of the map: from the top down to the first line
// whose peak efficiency comes within 10 % of the map's best, then further down
// while the flow per speed at the middle beta line keeps growing and the flow
// stays within 5 % of the top line's.
int ChooseReferenceLine(const MapModel& m, int ns, int nb, const LinePeakEfficiencies& peaks) {
  int s = ns;
  while (s > ns / 2 && !(peaks.Efficiency[s] > 0.9 * peaks.OverallPeak)) --s;

  const int mid = nb / 2;
  double flowPerSpeed = -1e30;
  for (;;) {
    flowPerSpeed = std::max(flowPerSpeed, m.GridMassFlow[s][mid] / static_cast<double>(m.SpeedValues[s]));
    if (s <= 2) break;
    if (m.GridMassFlow[s][mid] < 0.95 * m.GridMassFlow[ns][mid]) break;
    if (m.GridMassFlow[s - 1][mid] / static_cast<double>(m.SpeedValues[s - 1]) < flowPerSpeed) break;
    --s;
  }

  // A nominal speed line (1.0, or 100 for maps in per cent) is the reference.
  for (int i = 1; i <= ns; ++i) {
    if (std::fabs(m.SpeedValues[i] - 1.0) < 1e-5 || std::fabs(m.SpeedValues[i] - 100.0) < 0.001) s = i;
  }
  return s;
}

}  // namespace

bool ChooseAutoReferencePoint(const MapModel& m, bool autoSelect, std::uint8_t refLine, AutoReferenceChoice& choice) {
  const int ns = m.NumSpeedLines;
  const int nb = m.NumBetaLines;
  if (ns < 3 || ns > MaxLines || nb < 3 || nb > MaxPoints) return false;
  for (int i = 1; i <= ns; ++i)
    if (m.SpeedValues[i] == 0) return false;
  const bool choose = autoSelect || refLine == 0;
  if (!choose && refLine > ns) return false;

  // The grid is absolute here: the reference point is chosen before anything
  // can be shown relative to it.
  choice.Peaks = FindPeakEfficiencyPerLine(m, false);
  const LinePeakEfficiencies& peaks = choice.Peaks;
  const int r = choose ? ChooseReferenceLine(m, ns, nb, peaks) : refLine;
  choice.Line = static_cast<std::uint8_t>(r);

  const double beta = peaks.Beta[r];
  const int kPeak = static_cast<int>(std::clamp<std::int64_t>(Trunc((nb - 1) * beta) + 1, 1, nb));
  choice.FlowPerSpeed = m.GridMassFlow[r][kPeak] / static_cast<double>(m.SpeedValues[r]);

  const double edge = 1.0 / (nb - 1);
  choice.PeakBeta = {};
  for (int i = 1; i <= ns; ++i) choice.PeakBeta[i] = static_cast<float>(std::clamp<double>(peaks.Beta[i], edge, 1 - edge));

  // A peak on the last beta line is the end of the last pair, not the start
  // of a pair beyond the grid.
  const int k = std::min(kPeak, nb - 1);
  const double w = (beta - (k - 1) / static_cast<double>(nb - 1)) * (nb - 1);
  auto at = [&](const TMapMatrix& g) {
    const double lower = g[r][k];
    return lower + (static_cast<double>(g[r][k + 1]) - lower) * w;
  };
  choice.Speed = m.SpeedValues[r];
  choice.MassFlow = at(m.GridMassFlow);
  choice.Efficiency = at(m.GridEfficiency);
  choice.PressureRatio = at(m.GridPressureRatio);
  choice.Work = at(m.GridSpecificWork);
  choice.WorkPerSpeed = at(m.GridTorque);
  choice.IsentropicWork = WorkFromPressureRatio(m, choice.PressureRatio, 1.0);
  return true;
}

bool AutoReferencePoint(MapModel& m, bool autoSelect, std::uint8_t& refLine, double& flowPerSpeed, double& speed,
                        double& massFlow, double& efficiency, double& pressureRatio, double& work,
                        double& isentropicWork) {
  AutoReferenceChoice c;
  if (!ChooseAutoReferencePoint(m, autoSelect, refLine, c)) return false;
  // The kept form leaves the peaks and the parabola flag in the model, as
  // every caller of it expects.
  StorePeakEfficiencies(m, c.Peaks);
  for (int i = 1; i <= m.NumSpeedLines; ++i) m.PeakEfficiencyBeta[i] = c.PeakBeta[i];
  m.RefValuesComputed = true;
  m.RefWorkPerSpeed = c.WorkPerSpeed;
  refLine = c.Line;
  flowPerSpeed = c.FlowPerSpeed;
  speed = c.Speed;
  massFlow = c.MassFlow;
  efficiency = c.Efficiency;
  pressureRatio = c.PressureRatio;
  work = c.Work;
  isentropicWork = c.IsentropicWork;
  return true;
}

}  // namespace cambrel
