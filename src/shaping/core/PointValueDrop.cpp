#include "shaping/core/PointValueDrop.h"

#include "shaping/core/LineDrag.h"
#include "shaping/core/PolynomialSmoothing.h"

namespace cambrel {

GuardedEdit DropPointValue(MapModel& m, std::uint8_t line, int nb, SmoothedQuantity quantity, double value,
                           bool lineWorking, const DependentRules& rules) {
  CheckSmoothLine(m, line);
  // A missing efficiency is no number to move from; in line working the
  // points whose efficiency is missing stay as they are.
  if (auto missing = MissingEfficiencyRefusal(m, line, nb, quantity)) return {false, missing};
  const int count = m.NumBetaLines;
  const double move = value - PointValue(m, line, nb, quantity);
  return GuardMapValues(m, [&] {
    for (int h = 1; h <= count; ++h) {
      if (h != nb && (!lineWorking || MissingEfficiencyOf(m, line, h, quantity))) continue;
      const double v = h == nb ? value : PointValue(m, line, h, quantity) + move * LineWeight(h, nb, count);
      SetSmoothPointValue(m, line, h, quantity, v, rules);
    }
  });
}

}  // namespace cambrel
