#include "shaping/core/InterpolatedSpeedLines.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <optional>

#include "model/BetaGrid.h"
#include "model/DerivedValues.h"
#include "model/SpeedLineReview.h"
#include "model/SurgeLineOnGrid.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

std::array<TMapMatrix*, 11> GridMatrices(MapModel& m) {
  return {&m.GridMassFlow,      &m.GridMach,    &m.GridEfficiency,     &m.GridPressureRatio,
          &m.GridSpecificWork,  &m.GridTorque,  &m.GridPressureRatio2, &m.GridEfficiency2,
          &m.GridSpecificWork2, &m.GridTorque2, &m.GridBypassRatio};
}

// Row `line` of every matrix a line's build writes, with its counts, kept
// so that a refused line leaves the map as it was.
class LineRowKeeper {
 public:
  LineRowKeeper(MapModel& m, int line) : m_(m), line_(line) {
    const auto matrices = Matrices(m);
    for (std::size_t k = 0; k < matrices.size(); ++k) rows_[k] = (*matrices[k])[line];
    points_ = m.PointsPerSpeedLine[line];
    gridPoints_ = m.GridPointsPerLine[line];
    built_ = m.GridLineBuilt[line];
  }
  void Restore() const {
    const auto matrices = Matrices(m_);
    for (std::size_t k = 0; k < matrices.size(); ++k) (*matrices[k])[line_] = rows_[k];
    m_.PointsPerSpeedLine[line_] = points_;
    m_.GridPointsPerLine[line_] = gridPoints_;
    m_.GridLineBuilt[line_] = built_;
  }

 private:
  static std::array<TMapMatrix*, 21> Matrices(MapModel& m) {
    const auto grid = GridMatrices(m);
    std::array<TMapMatrix*, 21> all = {&m.MeasuredMassFlow,      &m.MeasuredMach,          &m.MeasuredPressureRatio,
                                       &m.MeasuredEfficiency,    &m.MeasuredSpecificWork,  &m.MeasuredPressureRatio2,
                                       &m.MeasuredEfficiency2,   &m.MeasuredSpecificWork2, &m.MeasuredBypassRatio,
                                       &m.MeasuredBeta};
    std::copy(grid.begin(), grid.end(), all.begin() + 10);
    return all;
  }

  MapModel& m_;
  int line_;
  std::array<std::array<float, 61>, 21> rows_{};
  std::uint8_t points_ = 0, gridPoints_ = 0;
  bool built_ = false;
};

// Everything that belongs to grid line `from`, all 60 points, onto line `to`.
void CopyGridLine(MapModel& m, int from, int to) {
  m.GridPointsPerLine[to] = m.GridPointsPerLine[from];
  m.GridSpeedValues[to] = m.GridSpeedValues[from];
  m.SpeedLineInterpolated[to] = m.SpeedLineInterpolated[from];
  m.GridLineBuilt[to] = m.GridLineBuilt[from];
  for (Parameter_Values* surge : {&m.SurgeFlow, &m.SurgeMach, &m.SurgePressureRatio, &m.SurgeEfficiency, &m.SurgeWork,
                                  &m.SurgePressureRatio2, &m.SurgeEfficiency2, &m.SurgeWork2, &m.SurgeBeta})
    (*surge)[to] = (*surge)[from];
  for (TMapMatrix* matrix : GridMatrices(m)) (*matrix)[to] = (*matrix)[from];
}

// The two grid lines a new line is taken from, their speeds and the new line's
// weight t = (N - N_lo) / (N_hi - N_lo).
struct Neighbours {
  int lo = 0, hi = 0;
  double speedLo = 0, speedHi = 0, t = 0;
  double Between(double a, double b) const { return a + (b - a) * t; }
};

// Pressure ratio, efficiency and specific work of one node, from the nodes of
// the neighbours at the same beta line.
struct NodeValues {
  double pressureRatio, efficiency, work;
};

NodeValues SimilarNode(const MapModel& m, const Neighbours& nb, double speed, const TMapMatrix& pr,
                       const TMapMatrix& eff, const TMapMatrix& work, int j) {
  const int lo = nb.lo, hi = nb.hi;
  const double nLo = nb.speedLo, nHi = nb.speedHi;
  const double psi = nb.Between(WorkFromPressureRatio(m, pr[lo][j], 1) / (nLo * nLo),
                                WorkFromPressureRatio(m, pr[hi][j], 1) / (nHi * nHi));
  NodeValues v;
  v.pressureRatio = PressureRatioFromWork(m, 1, psi * speed * speed);
  // Beside a missing efficiency the new node's is missing too: the mark is
  // no number to interpolate with. Its work takes the missing value's rule.
  if (IsMissingEfficiency(eff[lo][j]) || IsMissingEfficiency(eff[hi][j])) {
    v.efficiency = MissingEfficiency;
    v.work = MissingEfficiency;
    return v;
  }
  v.efficiency = nb.Between(eff[lo][j], eff[hi][j]);
  // Near pressure ratio 1, or at low efficiency, the efficiency says little
  // about the work: the work per speed is interpolated instead.
  if (v.efficiency < 0.5 || v.pressureRatio < 1.01) {
    v.work = nb.Between(work[lo][j] / nLo, work[hi][j] / nHi) * speed;
    v.efficiency = EfficiencyFromWork(m, v.pressureRatio, v.work);
  } else {
    v.work = WorkFromPressureRatio(m, v.pressureRatio, v.efficiency);
  }
  return v;
}

// The new line as measured points in the scratch row, one on each beta line,
// and their betas.
void ScratchLinePoints(MapModel& m, const Neighbours& nb, double speed, Parameter_Values& pointBetas) {
  const int s = ScratchLine, lo = nb.lo, hi = nb.hi;
  const int betaLines = m.NumBetaLines;
  for (int j = 1; j <= betaLines; ++j) {
    double w = nb.Between(m.GridMassFlow[lo][j] / nb.speedLo, m.GridMassFlow[hi][j] / nb.speedHi) * speed;
    if (j > 1) w = std::min<double>(w, m.MeasuredMassFlow[s][j - 1]);
    m.MeasuredMassFlow[s][j] = static_cast<float>(w);
    m.MeasuredMach[s][j] = static_cast<float>(MachFromCorrectedFlow(m, w));

    const NodeValues v = SimilarNode(m, nb, speed, m.GridPressureRatio, m.GridEfficiency, m.GridSpecificWork, j);
    m.MeasuredPressureRatio[s][j] = static_cast<float>(v.pressureRatio);
    m.MeasuredEfficiency[s][j] = static_cast<float>(v.efficiency);
    m.MeasuredSpecificWork[s][j] = static_cast<float>(v.work);
    if (m.SecondaryDataPresent) {
      const NodeValues v2 = SimilarNode(m, nb, speed, m.GridPressureRatio2, m.GridEfficiency2, m.GridSpecificWork2, j);
      m.MeasuredPressureRatio2[s][j] = static_cast<float>(v2.pressureRatio);
      m.MeasuredEfficiency2[s][j] = static_cast<float>(v2.efficiency);
      m.MeasuredSpecificWork2[s][j] = static_cast<float>(v2.work);
      m.MeasuredBypassRatio[s][j] = static_cast<float>(nb.Between(m.GridBypassRatio[lo][j], m.GridBypassRatio[hi][j]));
    }
    const float beta = static_cast<float>(BetaBetweenLimitParabolas(m, w, v.pressureRatio));
    m.MeasuredBeta[s][j] = beta;
    pointBetas[j] = beta;
  }
  m.PointsPerSpeedLine[s] = static_cast<std::uint8_t>(betaLines);
}

// Far outside the map the similarity laws overflow single precision; such a
// line could not be saved.
bool FiniteGridLine(const MapModel& m, int line) {
  const bool secondary = m.SecondaryDataPresent;
  for (int j = 1; j <= m.NumBetaLines; ++j) {
    for (const TMapMatrix* matrix : {&m.GridMassFlow, &m.GridPressureRatio, &m.GridEfficiency, &m.GridSpecificWork})
      if (!std::isfinite((*matrix)[line][j])) return false;
    if (!secondary) continue;
    for (const TMapMatrix* matrix :
         {&m.GridPressureRatio2, &m.GridEfficiency2, &m.GridSpecificWork2, &m.GridBypassRatio})
      if (!std::isfinite((*matrix)[line][j])) return false;
  }
  return true;
}

struct GridQuantity {
  MapQuantity q;
  const TMapMatrix TBetaGrid::*matrix;
};
constexpr GridQuantity PrimaryQuantities[] = {{MapQuantity::Flow, &TBetaGrid::GridMassFlow},
                                              {MapQuantity::PressureRatio, &TBetaGrid::GridPressureRatio},
                                              {MapQuantity::Efficiency, &TBetaGrid::GridEfficiency}};
constexpr GridQuantity SecondaryQuantities[] = {{MapQuantity::PressureRatio2, &TBetaGrid::GridPressureRatio2},
                                                {MapQuantity::Efficiency2, &TBetaGrid::GridEfficiency2}};

// The first node of the new line, in the scratch row, whose flow, pressure
// ratio or efficiency does not lie between the neighbours' at its beta line,
// beyond what rounding to single precision leaves.
std::optional<GridLineFault> FirstNodeBeyondNeighbours(const MapModel& m, const Neighbours& nb) {
  for (const GridQuantity& g : PrimaryQuantities) {
    const TMapMatrix& values = m.*g.matrix;
    for (int j = 1; j <= m.NumBetaLines; ++j) {
      const double a = values[nb.lo][j], b = values[nb.hi][j], v = values[ScratchLine][j];
      const double lower = std::min(a, b), upper = std::max(a, b);
      const double rounding = 1e-6 * std::max(std::abs(a), std::abs(b));
      if (!(lower - rounding <= v && v <= upper + rounding)) {
        GridLineFault fault{{}, lower, upper};
        fault.Node.BetaLine = j;
        fault.Node.Quantity = g.q;
        fault.Node.After = v;
        return fault;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

GridLineInsertion InsertInterpolatedGridLine(MapModel& m, float speed, std::uint8_t& line, GridLineFault* fault) {
  const int ns = m.NumSpeedLines;
  // The lines moved up stay below the scratch row.
  assert(ns < MaxLinesForInterpolation);
  if (ns < 2) return GridLineInsertion::TooFewLines;
  if (m.NumBetaLines < 2 || m.NumBetaLines > MaxPoints) return GridLineInsertion::NotBuilt;

  int p = 1;
  while (p <= ns && !(m.GridSpeedValues[p] > speed)) ++p;
  // The neighbours by their numbers once the new line is in, and the rows
  // they still hold now.
  const int lo = p == 1 ? 2 : (p == ns + 1 ? ns - 1 : p - 1);
  const int hi = p == 1 ? 3 : (p == ns + 1 ? ns : p + 1);
  auto rowNow = [p](int x) { return x > p ? x - 1 : x; };
  Neighbours now{rowNow(lo), rowNow(hi), m.GridSpeedValues[rowNow(lo)], m.GridSpeedValues[rowNow(hi)], 0};
  if (now.speedLo == now.speedHi || now.speedLo == 0 || now.speedHi == 0) return GridLineInsertion::UnusableNeighbours;
  now.t = (speed - now.speedLo) / (now.speedHi - now.speedLo);

  const LineRowKeeper scratch(m, ScratchLine);
  const auto refuse = [&](GridLineInsertion status, std::optional<GridLineFault> why) {
    scratch.Restore();
    if (fault && why) {
      *fault = *why;
      fault->Node.Speed = speed;
    }
    return status;
  };
  Parameter_Values pointBetas{};
  ScratchLinePoints(m, now, speed, pointBetas);
  bool failed = true;
  GridLineFromMeasuredPoints(m, ScratchLine, pointBetas, failed);
  if (failed) return refuse(GridLineInsertion::NotBuilt, std::nullopt);
  if (!FiniteGridLine(m, ScratchLine)) return refuse(GridLineInsertion::NotBuilt, std::nullopt);
  const bool between = p != 1 && p != ns + 1;
  if (between && m.NumBetaLines == 2)
    if (auto v = FirstNodeBeyondNeighbours(m, now)) return refuse(GridLineInsertion::LeavesNeighbours, v);
  const float surgeBeta = static_cast<float>(now.Between(m.SurgeBeta[now.lo], m.SurgeBeta[now.hi]));

  for (int x = ns; x >= p; --x) CopyGridLine(m, x, x + 1);
  m.GridPointsPerLine[p] = m.GridPointsPerLine[1];
  m.GridSpeedValues[p] = speed;
  m.SpeedLineInterpolated[p] = true;
  m.GridLineBuilt[p] = true;
  const int betaLines = m.NumBetaLines;
  for (TMapMatrix* matrix : GridMatrices(m))
    std::copy_n((*matrix)[ScratchLine].begin() + 1, betaLines, (*matrix)[p].begin() + 1);
  for (int j = 1; j <= betaLines; ++j)
    m.GridMach[p][j] = static_cast<float>(MachFromCorrectedFlow(m, m.GridMassFlow[p][j]));
  DeriveGridWork(m, p, speed);

  m.SurgeBeta[p] = surgeBeta;
  line = static_cast<std::uint8_t>(p);
  SurgeLineFromGrid(m, line, line);
  return GridLineInsertion::Done;
}

GuardedEdit AddSpeedLine(MapModel& m, float speed, GridLineInsertion& status, GridLineFault* fault) {
  status = GridLineInsertion::Done;
  return GuardMapValues(m, [&] {
    if (m.SmoothDataPresent) {
      std::uint8_t line = 0;
      status = InsertInterpolatedGridLine(m, speed, line, fault);
      if (status != GridLineInsertion::Done) return false;
    }
    AppendPlaceholderLine(m, speed);
    return true;
  });
}

void RemoveGridLine(MapModel& m, int line) {
  for (int x = line; x < m.NumSpeedLines; ++x) CopyGridLine(m, x + 1, x);
}

void AppendPlaceholderLine(MapModel& m, float speed) {
  const int i = ++m.NumSpeedLines;
  m.PointsPerSpeedLine[i] = 1;
  m.SpeedValues[i] = speed;
  m.SurgePointIndex[i] = 0;
  for (TMapMatrix* matrix : {&m.MeasuredMassFlow, &m.MeasuredMach, &m.MeasuredPressureRatio, &m.MeasuredEfficiency,
                             &m.MeasuredPressureRatio2, &m.MeasuredEfficiency2, &m.MeasuredBypassRatio})
    (*matrix)[i][1] = 0;
}

void RemoveMeasuredLine(MapModel& m, int line) {
  const int ns = m.NumSpeedLines;
  for (int x = line; x < ns; ++x) CopyMeasuredLineData(m, x + 1, x);
  m.PointsPerSpeedLine[ns] = 0;
  m.SpeedLineInterpolated[ns] = false;
  m.NumSpeedLines = static_cast<std::uint8_t>(ns - 1);
}

}  // namespace cambrel
