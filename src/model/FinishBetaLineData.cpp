#include <algorithm>
#include <cmath>

#include "model/BetaGrid.h"
#include "model/DerivedValues.h"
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

  for (int i = 1; i <= ns; ++i) {
    for (int k = 1; k <= nb; ++k) m.GridMach[i][k] = static_cast<float>(MachFromCorrectedFlow(m, m.GridMassFlow[i][k]));
    // The torques go by the speeds of the lines as read; the read derives
    // them again once the lines are paired with the measured ones.
    DeriveGridWork(m, i, m.GridSpeedValues[i]);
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
