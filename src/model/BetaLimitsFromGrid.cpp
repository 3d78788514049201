#include <algorithm>
#include <cmath>

#include "model/BetaGrid.h"
#include "model/Numerics.h"
#include "model/Thermodynamics.h"

namespace cambrel {

void ComputeBetaLimitParabolas(MapModel& m) {
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  const int last = std::min<int>(m.GridPointsPerLine[1], MaxPoints);
  if (ns < 2 || last < 2) {
    m.LastErrorCode = 1;
    return;
  }
  int mid = ns / 2;
  if (mid == 1) mid = 2;

  auto W = [&](int i, int k) { return static_cast<double>(m.GridMassFlow[i][k]); };
  auto P = [&](int i, int k) { return static_cast<double>(m.GridPressureRatio[i][k]); };

  BetaParabolas& p = m.BetaLineParabola;
  std::uint8_t flag = 0;
  ParabolaThrough3Points(p.a0, p.b0, p.c0, W(1, 1), P(1, 1), W(mid, 1), P(mid, 1), W(ns, 1), P(ns, 1), flag);
  m.LastErrorCode = flag;
  ParabolaThrough3Points(p.a1, p.b1, p.c1, W(1, last), P(1, last), W(mid, last), P(mid, last), W(ns, last),
                         P(ns, last), flag);
  m.LastErrorCode = flag;

  double la0 = 0, lb0 = 0, lc0 = 0, la1 = 0, lb1 = 0, lc1 = 0;
  LineThrough2Points(la0, lb0, lc0, W(1, 1), P(1, 1), W(mid, 1), P(mid, 1), W(ns, 1), P(ns, 1), flag);
  m.LastErrorCode = flag;
  LineThrough2Points(la1, lb1, lc1, W(1, last), P(1, last), W(mid, last), P(mid, last), W(ns, last), P(ns, last),
                     flag);
  m.LastErrorCode = flag;

  // Both limits are tested at one flow, the surge end of the middle line. A
  // propeller's pressure ratios stand for power coefficients and lie only a
  // few thousandths above 1: its limits are straight within a thousandth of
  // the power coefficient, or every curved limit would be read back straight.
  const double w = W(mid, last);
  const auto deviation = [&m](double onParabola, double onLine) {
    if (!m.PropellerMap) return std::fabs(onParabola - onLine);
    return std::fabs(WorkFromPressureRatio(m, onParabola, 1.0) - WorkFromPressureRatio(m, onLine, 1.0)) /
           PropellerWorkPerPowerCoefficient;
  };
  const double dev0 = deviation((p.a0 * w + p.b0) * w + p.c0, lb0 * w + lc0);
  const double dev1 = deviation((p.a1 * w + p.b1) * w + p.c1, lb1 * w + lc1);
  if (dev0 < 0.001 && dev1 < 0.001) {
    p.a0 = 0;
    p.b0 = lb0;
    p.c0 = lc0;
    p.a1 = 0;
    p.b1 = lb1;
    p.c1 = lc1;
  }
}

}  // namespace cambrel
