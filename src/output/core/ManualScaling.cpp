#include "output/core/ManualScaling.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "model/NumberText.h"
#include "model/MapFilesLoad.h"
#include "model/MapValueGuard.h"
#include "model/Thermodynamics.h"
#include "model/SmoothPointValue.h"
#include "model/SurgeLineOnGrid.h"

namespace cambrel {

namespace {

int Lines(const MapModel& m) { return std::clamp<int>(m.NumSpeedLines, 0, MaxLines); }
int BetaLines(const MapModel& m) { return std::clamp<int>(m.NumBetaLines, 0, MaxPoints); }

float Single(double v) { return static_cast<float>(v); }

void ScaleEfficiency(float& e, double factor) {
  if (!IsMissingEfficiency(e)) e = Single(factor * e);
}

void ScalePressureRise(float& p, double factor) { p = Single((p - 1.0) * factor + 1.0); }

// A work of 0 stays 0.
constexpr DependentRules ScalingRules{};

// The dependents of a node whose flow, pressure ratio, efficiency or work the
// scaling has set, by the smoothing windows' rule for the quantity: after
// pressure-ratio scaling the efficiency of each stream (its work and torque
// follow), after work scaling the work (torque and efficiency follow). The
// Mach number follows the flow here: the flow's rule would also move the
// pressure ratio onto the node's beta line.
void RecomputeScaledNode(MapModel& m, int i, int j, ScaledQuantity quantity) {
  m.GridMach[i][j] = Single(MachFromCorrectedFlow(m, m.GridMassFlow[i][j]));
  const auto line = static_cast<std::uint8_t>(i);
  const auto stream = [&](SmoothedQuantity efficiency, SmoothedQuantity work, TMapMatrix& E, const TMapMatrix& H) {
    if (quantity == ScaledQuantity::PressureRatio) {
      SetSmoothPointValue(m, line, j, efficiency, E[i][j], ScalingRules);
      return;
    }
    const float e = E[i][j];
    SetSmoothPointValue(m, line, j, work, H[i][j], ScalingRules);
    // A missing efficiency is a mark, not a value the work gives back.
    if (IsMissingEfficiency(e)) E[i][j] = e;
  };
  stream(SmoothedQuantity::Efficiency, SmoothedQuantity::SpecificWork, m.GridEfficiency, m.GridSpecificWork);
  if (m.SecondaryDataPresent)
    stream(SmoothedQuantity::Efficiency2, SmoothedQuantity::SpecificWork2, m.GridEfficiency2, m.GridSpecificWork2);
}

}  // namespace

namespace {

// A factor of 0 or below turns what it scales into what no machine gives
// (no flow, a pressure ratio below 1 where it rose); one that does not
// compare (NaN) is no factor at all.
bool FactorAccepted(double factor) { return factor > 0; }

}  // namespace

std::string ReadScalingFactors(const std::string& speedText, const std::vector<std::array<std::string, 3>>& rows,
                               MapScaling& s) {
  double speed = 0;
  if (!ParseSingle(speedText, speed) || !FactorAccepted(speed)) return SpeedFactorError;
  MapScaling read = s;
  read.Speed = speed;
  const std::size_t count = std::min<std::size_t>(rows.size(), MaxLines);
  for (std::size_t i = 0; i < count; ++i) {
    std::array<double, 3> f{};
    for (std::size_t c = 0; c < 3; ++c)
      if (!ParseSingle(rows[i][c], f[c]) || !FactorAccepted(f[c])) return FactorTableError;
    read.Lines[i + 1] = {f[0], f[1], f[2]};
  }
  s = read;
  return {};
}

bool ScalingFactorKeyAccepted(char32_t key) {
  return key == 8 || key == 9 || (key >= U'0' && key <= U'9') || key == U'.' || key == U',' || key == U'e' ||
         key == U'E' || key == U'+' || key == U'-';
}

bool AnyFactorDiffersFromOne(const MapScaling& s, int lines) {
  if (s.Speed != 1) return true;
  for (int i = 1; i <= std::min(lines, MaxLines); ++i) {
    const LineScaling& f = s.Lines[static_cast<std::size_t>(i)];
    if (f.Flow != 1 || f.Efficiency != 1 || f.PressureOrWork != 1) return true;
  }
  return false;
}

bool CopyButtonFactor(const std::string& text, double& factor) {
  return ParseSingle(text, factor) && FactorAccepted(factor);
}

std::string CopyButtonError(int column) {
  switch (column) {
    case 1:
      return "Error in flow scaling factor";
    case 2:
      return "Error in efficiency scaling factor";
    default:
      return "Error in pressure ratio / spec Work scaling factor";
  }
}

namespace {

void ScaleInPlace(MapModel& m, const MapScaling& s) {
  const bool secondary = m.SecondaryDataPresent;
  const bool workMode = s.Quantity == ScaledQuantity::SpecificWork;
  // Work scaling has no stream choice: both streams take the factors.
  const ScaledStreams effStreams = workMode ? ScaledStreams::Both : s.Efficiency;
  const ScaledStreams prStreams = workMode ? ScaledStreams::Both : s.PressureRatio;
  const bool eff1 = effStreams != ScaledStreams::Secondary;
  const bool eff2 = secondary && effStreams != ScaledStreams::Primary;
  const bool pr1 = prStreams != ScaledStreams::Secondary;
  const bool pr2 = secondary && prStreams != ScaledStreams::Primary;

  for (int i = 1; i <= Lines(m); ++i) {
    const LineScaling& f = s.Lines[static_cast<std::size_t>(i)];
    const float N = Single(s.Speed * m.SpeedValues[i]);
    m.SpeedValues[i] = m.GridSpeedValues[i] = N;

    for (int j = 1; j <= BetaLines(m); ++j) {
      m.GridMassFlow[i][j] = Single(f.Flow * m.GridMassFlow[i][j]);
      if (eff1) ScaleEfficiency(m.GridEfficiency[i][j], f.Efficiency);
      if (eff2) ScaleEfficiency(m.GridEfficiency2[i][j], f.Efficiency);
      if (workMode) {
        // The work is scaled; the pressure ratio is the one of that work at
        // the node's efficiency.
        m.GridSpecificWork[i][j] = Single(f.PressureOrWork * m.GridSpecificWork[i][j]);
        m.GridPressureRatio[i][j] = Single(PressureRatioFromWork(m, m.GridEfficiency[i][j], m.GridSpecificWork[i][j]));
        if (secondary) {
          m.GridSpecificWork2[i][j] = Single(f.PressureOrWork * m.GridSpecificWork2[i][j]);
          m.GridPressureRatio2[i][j] =
              Single(PressureRatioFromWork(m, m.GridEfficiency2[i][j], m.GridSpecificWork2[i][j]));
        }
      } else {
        if (pr1) ScalePressureRise(m.GridPressureRatio[i][j], f.PressureOrWork);
        if (pr2) ScalePressureRise(m.GridPressureRatio2[i][j], f.PressureOrWork);
      }
      RecomputeScaledNode(m, i, j, s.Quantity);
    }
  }
  // The surge point stays where its beta puts it on the scaled grid, as the
  // save and every read lay it: its flow, pressure ratios, efficiencies and
  // work all follow from the grid (scaled apart from the grid it would
  // differ in its last digits from the map read back).
  SurgeLineFromGrid(m, 1, static_cast<std::uint8_t>(Lines(m)));
}

// The mass-flow window raises a grid flow nearer 0 than this to it when it
// closes: the first flow a scaling would bring there from beyond it, which
// the grid would not keep.
std::optional<ValueRefusal> FirstFlowTooNearZero(const MapModel& before, const MapModel& after) {
  constexpr float smallestKept = 1e-20f;
  for (int i = 1; i <= Lines(after); ++i)
    for (int j = 1; j <= BetaLines(after); ++j) {
      const float was = before.GridMassFlow[i][j], now = after.GridMassFlow[i][j];
      if (!(std::abs(was) >= smallestKept) || std::abs(now) >= smallestKept) continue;
      ValueRefusal r;
      r.BetaLine = j;
      r.Quantity = MapQuantity::Flow;
      r.Before = was;
      r.After = now;
      r.Speed = before.GridSpeedValues[i];
      return r;
    }
  return std::nullopt;
}

}  // namespace

std::string ScaleMap(MapModel& m, const MapScaling& s) {
  // Checked before anything changes: the first node would refuse it half way.
  if (Lines(m) > 0 && (m.NumBetaLines == 1 || m.NumBetaLines > MaxPoints))
    throw std::out_of_range("beta-line count out of range");
  const Parameter_Values speeds = m.SpeedValues;
  // The guard also refuses a grid that its smooth-line file gave back, scaled
  // into one it would not (lines scaled apart leave their beta lines): it
  // could not be opened again once saved.
  const MapValueGuard guard(m);
  ScaleInPlace(m, s);
  for (int i = 1; i <= Lines(m); ++i)
    if (speeds[i] > 0 && !(std::isfinite(m.SpeedValues[i]) && m.SpeedValues[i] > 0)) {
      guard.Restore();
      return SpeedFactorError;
    }
  if (const auto tooNear = FirstFlowTooNearZero(guard.Before(), m)) {
    guard.Restore();
    return RefusalText(ScalingRefusal, *tooNear, m);
  }
  if (const auto refusal = guard.KeepOrRestore()) return RefusalText(ScalingRefusal, *refusal, m);
  return {};
}

}  // namespace cambrel
