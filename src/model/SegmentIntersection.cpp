/*
 * Finds where the straight lines through two point pairs cross. Near-vertical lines are handled
 * apart, so that no slope is divided by a width close to zero. The crossing may lie outside both
 * segments.
 */
#include <cmath>

#include "model/SurgeLineOnGrid.h"

namespace cambrel {

void SegmentIntersection(double& X, double& Y, std::uint8_t& Status, double x1, double y1, double x2, double y2,
                         double x3, double y3, double x4, double y4, double tolerance) {
  Status = SegmentsMeet;
  const bool aVertical = std::fabs(x1 - x2) < tolerance;
  const bool bVertical = std::fabs(x3 - x4) < tolerance;
  if (aVertical && bVertical) {
    Status = BothVertical;
    return;
  }
  if (aVertical) {
    X = x1;
    Y = y3 + (X - x3) * (y4 - y3) / (x4 - x3);
    return;
  }
  if (bVertical) {
    X = x3;
    Y = y1 + (X - x1) * (y2 - y1) / (x2 - x1);
    return;
  }
  const double m1 = (y2 - y1) / (x2 - x1);
  const double m2 = (y4 - y3) / (x4 - x3);
  // Equal slopes would make the divisor below zero; coincident lines end here as well.
  if (m1 == m2) {
    Status = Parallel;
    return;
  }
  X = ((y3 - y1) + x1 * m1 - x3 * m2) / (m1 - m2);
  Y = y1 + (X - x1) * m1;
}

}  // namespace cambrel
