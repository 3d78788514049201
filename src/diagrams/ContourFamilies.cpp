#include "diagrams/ContourFamilies.h"

#include <algorithm>
#include <cmath>

#include "model/EfficiencyConversion.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

bool Usable(const ContourArgs& a) { return a.S && a.X && a.Y && a.NumLines >= 2; }

int Lines(const ContourArgs& a) { return std::min<int>(a.NumLines, MaxLines); }

// Points of line i that every family may read: never beyond the line's own.
int Points(const ContourArgs& a, int i, bool limitToNumPoints) {
  int n = std::min<int>(a.PointCount[i], MaxPoints);
  if (limitToNumPoints) n = std::min<int>(n, a.NumPoints);
  return n;
}

// X and Y copied, the point counts set; the families fill Z.
void CopyGrid(const ContourArgs& a, bool limitToNumPoints, ContourField& f) {
  f.NumLines = Lines(a);
  for (int i = 1; i <= f.NumLines; ++i) {
    const int n = Points(a, i, limitToNumPoints);
    f.PointCount[i] = static_cast<std::uint8_t>(n);
    for (int j = 1; j <= n; ++j) {
      f.X[i][j] = (*a.X)[i][j];
      f.Y[i][j] = (*a.Y)[i][j];
    }
  }
}

}  // namespace

bool PlanEfficiencyContours(const MapModel& m, const ContourArgs& a, bool overMach, ContourPlan& plan) {
  if (!Usable(a)) return false;
  ContourField& f = plan.Field;
  CopyGrid(a, false, f);
  const TMapMatrix& s = *a.S;
  std::array<double, 61> peaks{};
  double lowest = 1e30;
  bool anyValid = false;
  for (int i = 1; i <= f.NumLines; ++i) {
    const int n = f.PointCount[i];
    peaks[i] = -1000.0;
    int valid = 0;  // the lowest valid point above j so far
    for (int j = n; j >= 1; --j) {
      if (overMach) f.X[i][j] = static_cast<float>(MachFromCorrectedFlow(m, f.X[i][j]));
      if (IsValidPressureRatio(m, a.Relativized, f.Y[i][j])) {
        f.Z[i][j] = s[i][j];
        valid = j;
        if (std::isfinite(s[i][j])) {
          peaks[i] = std::max<double>(peaks[i], s[i][j]);
          lowest = std::min<double>(lowest, s[i][j]);
          anyValid = true;
        }
      } else if (valid == 0) {
        // Nothing above to extrapolate from: the point keeps its own value.
        f.Z[i][j] = s[i][j];
      } else if (valid + 1 > n) {
        f.Z[i][j] = s[i][valid];
      } else {
        f.Z[i][j] = static_cast<float>(s[i][valid] + (j - valid) * (static_cast<double>(s[i][valid + 1]) - s[i][valid]));
      }
    }
  }
  if (!anyValid) return false;
  const PeakLine k = FindPeakLine(peaks, f.NumLines);
  plan.PeakLine = k.Line;
  plan.Levels = EfficiencyLevels(k.Peak, lowest);
  return true;
}

bool PlanWorkCoefficientContours(const ContourArgs& a, ContourPlan& plan) {
  if (!Usable(a) || !a.Speed) return false;
  ContourField& f = plan.Field;
  CopyGrid(a, true, f);
  for (int i = 1; i <= f.NumLines; ++i) {
    const double n = (*a.Speed)[i];
    for (int j = 1; j <= f.PointCount[i]; ++j) f.Z[i][j] = static_cast<float>((*a.S)[i][j] / (n * n));
  }
  plan.Levels = WorkCoefficientLevels(f.Z, f.PointCount, f.NumLines);
  return true;
}

bool PlanExitFlowContours(const MapModel& m, const ContourArgs& a, ContourPlan& plan) {
  if (!Usable(a)) return false;
  ContourField& f = plan.Field;
  CopyGrid(a, true, f);
  for (int i = 1; i <= f.NumLines; ++i)
    for (int j = 1; j <= f.PointCount[i]; ++j)
      f.Z[i][j] = static_cast<float>(f.X[i][j] * std::sqrt(std::fabs((*a.S)[i][j] / m.GasCp + 1)) / f.Y[i][j]);
  plan.Levels = ExitFlowLevels(f.Z, f.PointCount, f.NumLines);
  return true;
}

bool PlanZeroWorkLine(const MapModel& m, const ContourArgs& a, ContourPlan& plan) {
  if (!Usable(a)) return false;
  ContourField& f = plan.Field;
  CopyGrid(a, false, f);
  for (int i = 1; i <= f.NumLines; ++i)
    f.PointCount[i] = static_cast<std::uint8_t>(std::min<int>(f.PointCount[i], m.NumBetaLines));
  // Work has the sign of (PR - 1) times the efficiency's: while every point
  // compresses clearly (the margin covers the rounding of the air tables
  // near 1) at a positive efficiency there is no zero to find, and the
  // thermodynamics of every point, most of a map's redraw, can be spared.
  bool allPositive = true;
  for (int i = 1; i <= f.NumLines && allPositive; ++i)
    for (int j = 1; j <= f.PointCount[i] && allPositive; ++j)
      allPositive = f.Y[i][j] > 1.001f && (*a.S)[i][j] > 0.0f;
  for (int i = 1; i <= f.NumLines; ++i) {
    for (int j = 1; j <= f.PointCount[i]; ++j) {
      const double work = allPositive ? 1.0 : WorkFromPressureRatio(m, f.Y[i][j], (*a.S)[i][j]);
      f.Z[i][j] = static_cast<float>(work);
      if (work < 0) plan.NegativeWork = true;
    }
  }
  plan.Levels.Add(0.0);
  return true;
}

}  // namespace cambrel
