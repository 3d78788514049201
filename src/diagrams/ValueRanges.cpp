/*
 * Finds the smallest and largest grid values over chosen speed lines. The public functions reset
 * min and max to an inverted range, and the line helpers then widen it over the first stream and,
 * if present, the second.
 */
#include "diagrams/ValueRanges.h"

#include <algorithm>

#include "model/EfficiencyConversion.h"

namespace cambrel {

namespace {

int BetaLines(const MapModel& m) { return std::min<int>(m.NumBetaLines, MaxPoints); }
bool IsLine(std::uint8_t line) { return line >= 1 && line <= MaxLines; }

void LineEfficiencyRange(const MapModel& m, bool relativized, int line, const TMapMatrix& eff,
                         const TMapMatrix& pr, double& min, double& max) {
  for (int j = 1; j <= BetaLines(m); ++j) {
    min = std::min<double>(min, eff[line][j]);
    if (IsValidPressureRatio(m, relativized, pr[line][j])) max = std::max<double>(max, eff[line][j]);
  }
}

void LineRange(const MapModel& m, int line, const TMapMatrix& values, double& min, double& max) {
  for (int j = 1; j <= BetaLines(m); ++j) {
    // The running bound is the first argument of std::min and std::max, so a NaN value compares
    // false and leaves it unchanged.
    min = std::min<double>(min, values[line][j]);
    max = std::max<double>(max, values[line][j]);
  }
}

}  // namespace

void LinesValueRange(const MapModel& m, bool relativized, std::uint8_t first, std::uint8_t last, double& min,
                     double& max) {
  min = 1e30;
  max = -1e30;
  if (!IsLine(first)) return;
  const int to = IsLine(last) ? std::max(first, last) : first;
  for (int i = first; i <= to; ++i) {
    LineEfficiencyRange(m, relativized, i, m.GridEfficiency, m.GridPressureRatio, min, max);
    if (m.SecondaryDataPresent) LineEfficiencyRange(m, relativized, i, m.GridEfficiency2, m.GridPressureRatio2, min, max);
  }
  if (last != first && min < 0.4) min = 0.4;
}

void PressureRatioRange(const MapModel& m, std::uint8_t first, std::uint8_t last, double& min, double& max) {
  min = 1e30;
  max = -1e30;
  // LineRange widens both bounds; the one not wanted from this line goes here and is dropped.
  double unused = 0;
  auto scan = [&](const TMapMatrix& pr) {
    if (IsLine(first)) {
      unused = -1e30;
      LineRange(m, first, pr, min, unused);
    }
    if (IsLine(last)) {
      unused = 1e30;
      LineRange(m, last, pr, unused, max);
    }
  };
  scan(m.GridPressureRatio);
  if (m.SecondaryDataPresent) scan(m.GridPressureRatio2);
}

void WorkRange(const MapModel& m, std::uint8_t a, std::uint8_t b, double& min, double& max) {
  min = 1e30;
  max = -1e30;
  auto scan = [&](std::uint8_t line) {
    if (!IsLine(line)) return;
    LineRange(m, line, m.GridSpecificWork, min, max);
    if (m.SecondaryDataPresent) LineRange(m, line, m.GridSpecificWork2, min, max);
  };
  scan(a);
  // Reading the same line twice would not change the range, so this just saves a scan.
  if (b != a) scan(b);
}

}  // namespace cambrel
