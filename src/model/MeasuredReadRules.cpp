#include "model/MeasuredReadRules.h"

#include <algorithm>
#include <cmath>

#include "model/NumberFormat.h"
#include "model/ReadBackValue.h"
#include "model/ReaderText.h"
#include "model/Thermodynamics.h"

namespace cambrel {

double RaisedPressureRatio(double pressureRatio) { return std::fabs(pressureRatio) < 1e-4 ? 1e-4 : pressureRatio; }

double PropellerPressureRatioOfColumn(const MapModel& m, double value) {
  return PropellerPressureRatioFromWork(m, 1.0, PropellerWorkPerPowerCoefficient * value);
}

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
  float largest = -1e30f;
  for (int l = 1; l <= count; ++l)
    for (int p = 1; p <= std::min<int>(points[l], MaxPoints); ++p) largest = std::max(largest, flow[l][p]);
  // The largest flow as a map file gives it back, and the least flow that a
  // file gives back as itself at a ten-thousandth of it or more: the flows
  // raised here come back as they are when the map is saved and read again.
  const double top = count > 0 ? NumberOfField(largest) : -1e30;
  float least = static_cast<float>(1e-4 * top);
  if (least < 1e-4 * top) least = std::nextafter(least, 1e30f);
  auto readBack = [](float f) { return static_cast<float>(NumberOfField(f)); };
  const float floor = std::max(least, readBack(ValueReadingBackAs(least, least, true, readBack)));
  // A file gives a flow back within 5e-5 of it (five significant digits
  // at the least): one clearly above the least flow needs no look at its field.
  const float clearlyAbove = least * 1.0001f;
  for (int l = 1; l <= count; ++l)
    for (int p = 1; p <= std::min<int>(points[l], MaxPoints); ++p) {
      const float f = std::fabs(flow[l][p]);
      if (!(f >= clearlyAbove) && std::fabs(static_cast<float>(NumberOfField(flow[l][p]))) < least) flow[l][p] = floor;
    }
}

}  // namespace cambrel
