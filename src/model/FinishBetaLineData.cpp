#include <algorithm>
#include <cmath>

#include "model/BetaGrid.h"
#include "model/EfficiencyConversion.h"
#include "model/RelativeValues.h"
#include "model/Thermodynamics.h"

namespace cambrel {

bool FinishBetaLineData(MapModel& m) {
  const int ns = m.NumSpeedLines;
  if (ns < 1 || ns > MaxLines) return false;
  const int nb = m.GridPointsPerLine[1];
  if (nb < 2 || nb > MaxPoints) return false;
  for (int i = 2; i <= ns; ++i)
    if (m.GridPointsPerLine[i] != nb) return false;

  if (m.RelativizedMap) DeRelativizeGrid(m);

  m.NumBetaLines = static_cast<std::uint8_t>(nb);
  for (int k = 1; k <= nb; ++k) m.BetaValues[k] = static_cast<float>((k - 1) / static_cast<double>(nb - 1));

  auto setTorque = [&m](int i, int k) {
    if (m.GridSpeedValues[i] != 0) m.GridTorque[i][k] = m.GridSpecificWork[i][k] / m.GridSpeedValues[i];
  };

  for (int i = 1; i <= ns; ++i) {
    // The node nearest to pressure ratio 1, where the work from pressure ratio
    // and efficiency means nothing.
    double nearest = 1e30;
    int k1 = 1;
    for (int k = 1; k <= nb; ++k) {
      const double pr = m.GridPressureRatio[i][k];
      m.GridSpecificWork[i][k] = static_cast<float>(WorkFromPressureRatio(m, pr, m.GridEfficiency[i][k]));
      setTorque(i, k);
      m.GridMach[i][k] = static_cast<float>(MachFromCorrectedFlow(m, m.GridMassFlow[i][k]));
      if (m.SecondaryDataPresent) {
        m.GridSpecificWork2[i][k] =
            static_cast<float>(WorkFromPressureRatio(m, m.GridPressureRatio2[i][k], m.GridEfficiency2[i][k]));
        if (m.GridSpeedValues[i] != 0) m.GridTorque2[i][k] = m.GridSpecificWork2[i][k] / m.GridSpeedValues[i];
      }
      if (std::fabs(pr - 1) < nearest) {
        nearest = std::fabs(pr - 1);
        k1 = k;
      }
    }
    // There the work follows from its neighbours instead.
    if (k1 == 1 && nearest < 0.0001 && nb >= 3) {
      m.GridSpecificWork[i][1] = 2 * m.GridSpecificWork[i][2] - m.GridSpecificWork[i][3];
      setTorque(i, 1);
    } else if (k1 > 1 && k1 < nb) {
      m.GridSpecificWork[i][k1] = (m.GridSpecificWork[i][k1 - 1] + m.GridSpecificWork[i][k1 + 1]) / 2;
      setTorque(i, k1);
    }
  }

  // Without a reference point (speed 0) there is nothing to interpolate: the
  // values at speed 0 would pass for a reference.
  if (!(m.RefSpeed > 0)) return true;
  m.RefPressureRatio = InterpolateInGrid(m, m.GridPressureRatio, m.RefSpeed, m.RefBeta);
  m.RefMassFlow = InterpolateInGrid(m, m.GridMassFlow, m.RefSpeed, m.RefBeta);
  m.RefWork = InterpolateInGrid(m, m.GridSpecificWork, m.RefSpeed, m.RefBeta);
  m.RefIsentropicWork = WorkFromPressureRatio(m, m.RefPressureRatio, 1.0);
  SetReferenceEfficiency(m, InterpolateInGrid(m, m.GridEfficiency, m.RefSpeed, m.RefBeta), m.RefPressureRatio);
  return true;
}

}  // namespace cambrel
