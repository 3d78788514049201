#include "model/MeasuredReadRules.h"

#include <algorithm>
#include <cmath>

#include "model/ReaderText.h"

namespace cambrel {

double RaisedPressureRatio(double pressureRatio) { return std::fabs(pressureRatio) < 1e-4 ? 1e-4 : pressureRatio; }

bool HasDuplicateSpeeds(const Parameter_Values& speeds, int count) {
  double top = -1e30;
  for (int l = 1; l <= count; ++l) top = std::max<double>(top, speeds[l]);
  bool duplicate = false;
  for (int l = 1; l <= count; ++l)
    for (int k = l + 1; k <= count; ++k) {
      if (top == 0) throw ReadFailure{};
      if (std::fabs(static_cast<double>(speeds[l]) - speeds[k]) / top < 1e-5) duplicate = true;
    }
  return duplicate;
}

void RaiseSmallFlows(TMapMatrix& flow, const NumberofPoints& points, int count) {
  count = std::min(count, MaxLines);
  double top = -1e30;
  for (int l = 1; l <= count; ++l)
    for (int p = 1; p <= std::min<int>(points[l], MaxPoints); ++p) top = std::max<double>(top, flow[l][p]);
  const float floor = static_cast<float>(1e-4 * top);
  for (int l = 1; l <= count; ++l)
    for (int p = 1; p <= std::min<int>(points[l], MaxPoints); ++p)
      if (std::fabs(static_cast<double>(flow[l][p])) < 1e-4 * top) flow[l][p] = floor;
}

}  // namespace cambrel
