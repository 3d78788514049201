#include "model/SmoothGrid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/BetaGrid.h"
#include "model/DerivedValues.h"
#include "model/NeighbourLines.h"
#include "model/NumberFormat.h"
#include "model/SurgeLineOnGrid.h"
#include "model/TextUtils.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

constexpr const char* NotEnoughData = "There are not enough measured data available";

// Capped so that loops from 1 to this count stay inside the grid matrices.
int BetaLineCount(const MapModel& m) { return std::min<int>(m.NumBetaLines, MaxPoints); }

BetaLineCoefficients BetaLine(const MapModel& m, int j) {
  const int nb = m.NumBetaLines;
  return BetaLineAt(m.BetaLineParabola, nb > 1 ? (j - 1) / static_cast<double>(nb - 1) : 0.0);
}

}  // namespace

bool ComputePointBetas(MapModel& m, std::uint8_t line) {
  if (line < 1 || line > MaxLines) return false;
  if (m.GridPointsPerLine[line] == 0) {
    m.GridSpeedValues[line] = m.SpeedValues[line];
    const double w = m.MeasuredMassFlow[line][1];
    m.GridMassFlow[line][1] = m.MeasuredMassFlow[line][1];
    m.GridMach[line][1] = m.MeasuredMach[line][1];
    m.GridPressureRatio[line][1] = static_cast<float>(BetaLineAt(m.BetaLineParabola, 0).PressureRatio(w));
  }
  bool finite = true;
  for (int k = 1; k <= std::min<int>(m.PointsPerSpeedLine[line], MaxPoints); ++k) {
    const double beta = BetaBetweenLimitParabolas(m, m.MeasuredMassFlow[line][k], m.MeasuredPressureRatio[line][k]);
    // The value is stored all the same and the remaining points are still worked out; the false
    // result is what keeps InitializeSmoothData from forming a row out of these betas.
    if (!std::isfinite(beta)) finite = false;
    m.MeasuredBeta[line][k] = static_cast<float>(beta);
  }
  return finite;
}

SmoothDataBuild InitializeSmoothData(MapModel& m, Prompter& prompts, double zeroLineShape) {
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  const std::uint8_t current = m.CurrentSpeedLine;
  // The reading of smooth lines raises such a speed: the grid would not be
  // the one read back.
  const double smallest = SmallestSpeedValue(m.SpeedValues, ns);
  for (int s = 1; s <= ns; ++s) {
    // This test runs over all lines before the first change, so a refusal here leaves the map
    // untouched.
    if (!(m.SpeedValues[s] < smallest)) continue;
    prompts.Message("The speed value of line " + std::to_string(s) + " is " +
                    FormatGeneral(m.SpeedValues[s], 5, m.DecimalSeparator) +
                    ".\rA beta line grid needs speed values of at least 0.001 times the highest.");
    return {};
  }
  for (int s = 1; s <= ns; ++s) {
    const auto line = static_cast<std::uint8_t>(s);
    m.CurrentSpeedLine = line;
    const bool betas = ComputePointBetas(m, line);
    if (m.SpeedLineInterpolated[s]) {
      // Counts as built for now with the row it already holds, so that another interpolated line
      // may use it as a neighbour before its own turn comes in the last loop.
      m.GridLineBuilt[s] = true;
      continue;
    }
    // Starts as true so that a line with a beta that is not finite, for which no row is attempted,
    // ends as not built.
    bool failed = true;
    if (betas) GridLineFromMeasuredPoints(m, line, m.MeasuredBeta[s], failed);
    m.GridLineBuilt[s] = !failed;
  }
  // The grid speeds as that reading rounds them.
  RoundSpeedValues(m.GridSpeedValues, ns);
  // Measured lines are judged before any interpolation, since the interpolated ones may lean on
  // them. The first missing row ends the build, so the message appears once.
  for (int s = 1; s <= ns; ++s) {
    if (!m.SpeedLineInterpolated[s] && !m.GridLineBuilt[s]) {
      prompts.Message(NotEnoughData);
      // The loops move CurrentSpeedLine, so it is put back here; rows and built flags written so
      // far stay in the map.
      m.CurrentSpeedLine = current;
      return {};
    }
  }
  // Lines made by interpolation keep the rows their neighbours give them.
  for (int s = 1; s <= ns; ++s) {
    if (!m.SpeedLineInterpolated[s]) continue;
    m.CurrentSpeedLine = static_cast<std::uint8_t>(s);
    // Lines are taken in rising order, so a later one can draw on a row rebuilt earlier in this
    // loop.
    if (InterpolateSpeedLine(m, static_cast<std::uint8_t>(s), zeroLineShape) != InterpolationStatus::Done) {
      m.GridLineBuilt[s] = false;
      prompts.Message(NotEnoughData);
      m.CurrentSpeedLine = current;
      return {};
    }
  }
  MeasuredSurgePoints(m, m.LastErrorCode);
  // An incomplete surge line does not fail the build; the caller learns of it from the second
  // member of the result.
  const bool surgeLine = IntersectSurgeLine(m);
  m.SmoothDataPresent = true;
  m.CurrentSpeedLine = 1;
  return {true, surgeLine};
}

InterpolationStatus ComputeInterpolatedLine(const MapModel& m, std::uint8_t line, double zeroLineShape,
                                            InterpolatedLine& out) {
  // Cleared first, so a refusal cannot leave values of an earlier call in the result.
  out = InterpolatedLine{};
  if (line < 1 || line > MaxLines) return InterpolationStatus::NoNeighbours;
  std::uint8_t lo = 0, hi = 0;
  AdjacentValidLines(m, line, m.GridPointsPerLine, lo, hi);
  std::array<double, 61> zeroFlow{}, zeroPressureRatio{};
  std::array<bool, 61> zeroFilled{};
  const bool zeroLine = line == 1 && m.SpeedValues[1] < 0.2;
  if (zeroLine) {
    lo = 0;
    hi = 2;
    out.ZeroLineFilled = ZeroSpeedLinePoints(m, zeroLineShape, zeroFlow, zeroPressureRatio, zeroFilled);
  }
  if (lo == hi) return InterpolationStatus::NoNeighbours;
  out.Lo = lo;
  out.Hi = hi;
  // Line 0 has speed 0 whatever SpeedValues[0] holds.
  const double nLo = lo == 0 ? 0.0 : m.SpeedValues[lo];
  const double nHi = m.SpeedValues[hi];
  if (nHi == nLo) return InterpolationStatus::EqualSpeeds;
  // T is the line's place between its neighbours: with speeds 0.8 and 1.0, a line at 0.85 gets
  // 0.25. A line at 1.1, above both, gets 1.5 and is extrapolated.
  out.T = (m.SpeedValues[line] - nLo) / (nHi - nLo);
  const int nb = BetaLineCount(m);
  auto lowerFlow = [&](int j) {
    // Freshly computed zero-speed points go before row 0 of the map, which may not have been built
    // yet; points that were not filled fall back to that row.
    if (lo == 0 && zeroFilled[static_cast<std::size_t>(j)]) return zeroFlow[static_cast<std::size_t>(j)];
    return static_cast<double>(m.GridMassFlow[lo][j]);
  };
  for (int j = 1; j <= nb; ++j) {
    const double wLo = lowerFlow(j);
    out.Flow[static_cast<std::size_t>(j)] = wLo + out.T * (m.GridMassFlow[hi][j] - wLo);
  }
  // Above both neighbours the differences are stretched and could make the flow rise with beta. A
  // running minimum stops that: flows 10, 11, 9 become 10, 10, 9.
  if (line > lo && line > hi) {
    for (int j = 1; j < nb; ++j)
      out.Flow[static_cast<std::size_t>(j + 1)] = std::min(out.Flow[static_cast<std::size_t>(j + 1)],
                                                           out.Flow[static_cast<std::size_t>(j)]);
  }
  // Pressure ratio is read off the beta line at the final flow, not interpolated, so that the
  // point lies on its beta line. It must therefore follow the limiting of the flows.
  for (int j = 1; j <= nb; ++j)
    out.PressureRatio[static_cast<std::size_t>(j)] = BetaLine(m, j).PressureRatio(out.Flow[static_cast<std::size_t>(j)]);
  return InterpolationStatus::Done;
}

InterpolationStatus InterpolateSpeedLine(MapModel& m, std::uint8_t line, double zeroLineShape) {
  InterpolatedLine l;
  const InterpolationStatus status = ComputeInterpolatedLine(m, line, zeroLineShape, l);
  if (status != InterpolationStatus::Done) return status;
  // Row 0 is put into the map before the matrices are copied below, so that the copies and the
  // linear interpolation find it there.
  if (l.Lo == 0) {
    if (!BuildZeroSpeedLine(m, zeroLineShape)) return InterpolationStatus::NeighbourNotBuilt;
    m.SpeedValues[0] = 0;
  } else if (!m.GridLineBuilt[l.Lo]) {
    return InterpolationStatus::NeighbourNotBuilt;
  }
  if (!m.GridLineBuilt[l.Hi]) return InterpolationStatus::NeighbourNotBuilt;

  // Efficiency and work first: a refusal there leaves the line as it was.
  TMapMatrix efficiency = m.GridEfficiency, work = m.GridSpecificWork;
  if (InterpolateLineByWorkCoefficient(m, line, l.Lo, l.Hi, 0, efficiency) != SimilarityStatus::Done ||
      InterpolateLineByWorkCoefficient(m, line, l.Lo, l.Hi, 2, work) != SimilarityStatus::Done)
    return InterpolationStatus::SimilarityFailed;

  const int nb = BetaLineCount(m);
  m.GridLineBuilt[line] = true;
  m.GridPointsPerLine[line] = static_cast<std::uint8_t>(nb);
  for (int j = 1; j <= nb; ++j) {
    const double w = l.Flow[static_cast<std::size_t>(j)];
    m.GridMassFlow[line][j] = static_cast<float>(w);
    m.GridMach[line][j] = static_cast<float>(MachFromCorrectedFlow(m, w));
    m.GridPressureRatio[line][j] = static_cast<float>(l.PressureRatio[static_cast<std::size_t>(j)]);
    m.GridEfficiency[line][j] = efficiency[line][j];
    m.GridSpecificWork[line][j] = work[line][j];
  }
  auto linear = [&](TMapMatrix& v, int j) {
    // Uses the same T as the flow, so values beyond both neighbours are extrapolated here too.
    v[line][j] = static_cast<float>(v[l.Lo][j] + l.T * (v[l.Hi][j] - v[l.Lo][j]));
  };
  if (m.SecondaryDataPresent) {
    for (int j = 1; j <= nb; ++j) {
      linear(m.GridPressureRatio2, j);
      linear(m.GridEfficiency2, j);
      linear(m.GridBypassRatio, j);
    }
  }
  // The work kept is the one its efficiency gives, as everywhere.
  DeriveGridWork(m, line);
  return InterpolationStatus::Done;
}

void TakeFlowEffSnapshot(MapModel& m) {
  for (int s = 1; s <= std::min<int>(m.NumSpeedLines, MaxLines); ++s) {
    for (int j = 1; j <= BetaLineCount(m); ++j) {
      m.SnapshotFlow[s][j] = m.GridMassFlow[s][j];
      m.SnapshotEfficiency[s][j] = m.GridEfficiency[s][j];
    }
  }
}

void WidenNarrowRange(double& lo, double& hi) {
  // For example 0.98 to 1.00 is too narrow, as 0.98 is not below 0.95; around the middle 0.99 it
  // becomes about 0.965 to 1.015.
  if (lo < 0.95 * hi) return;
  const double mid = (lo + hi) / 2;
  lo = 0.975 * mid;
  hi = 1.025 * mid;
}

}  // namespace cambrel
