#pragma once
// The levels of the contour families: the efficiency list stepped down from
// the peak of the peak line, the work-coefficient list relative to the
// reference lines' largest value, and the exit-flow list on axis steps.

#include <array>
#include <cstdint>

#include "model/MapTypes.h"

namespace cambrel {

inline constexpr int MaxContourLevels = 40;

// Levels 1..Count (element 0 is not used).
struct ContourLevelList {
  std::array<double, MaxContourLevels + 1> Value{};
  std::uint8_t Count = 0;
  void Add(double level) { Value[++Count] = level; }
};

struct PeakLine {
  int Line = 0;      // K
  double Peak = 0;   // P
};

// The peak line from the lines' peaks 1..numLines: from the top line down
// while the peaks do not fall; with more than 6 lines at least line
// numLines / 3 (the peak keeps its value).
PeakLine FindPeakLine(const std::array<double, 61>& linePeaks, int numLines);

// Efficiency levels for the peak P and the smallest valid efficiency: whole
// per cents stepping down from P, at least 8, ending with the first level
// below max(minimum, P / 2) (at least 0.5).
ContourLevelList EfficiencyLevels(double peak, double minimum);

// Work-coefficient levels of Z (lines 1..numLines, PointCount points): the
// first of the steps 0.0025 .. 0.5 of the reference lines' largest value that
// spans their smallest value to the overall largest in fewer than 40 levels.
// None when the reference value is not positive and finite.
ContourLevelList WorkCoefficientLevels(const TMapMatrix& z, const NumberofPoints& pointCount, int numLines);

// The same list as fractions of the reference value, for the smallest value
// q and the largest value top, both relative to it.
ContourLevelList RelativeWorkCoefficientLevels(double q, double top);

// Exit-flow levels of Z: the axis steps of its range, halved until there are
// at least 20, from the first tick to the first level beyond the last tick.
ContourLevelList ExitFlowLevels(const TMapMatrix& z, const NumberofPoints& pointCount, int numLines);

}  // namespace cambrel
