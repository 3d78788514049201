/*
 * Builds the efficiency grid GridEfficiency2 as one parabola over beta for each speed line. A
 * parabola has its top, CorePeakEfficiency, at the beta given by shape.BetaBackbone and falls off
 * with one slope below it and another above. InitCoreEffModification derives the starting shape
 * and peaks from GridEfficiency; later changes of shape or apex run through ComputeCoreEfficiency
 * again. The functions returning a ValueRefusal make their map writes inside GuardMapValues or
 * TryMapValues.
 */
#include "shaping/core/CoreEfficiency.h"

#include <algorithm>
#include <cmath>

#include "model/Rounding.h"

namespace cambrel {

namespace {

int Lines(const MapModel& m) { return std::clamp<int>(m.NumSpeedLines, 0, MaxLines); }
int BetaLines(const MapModel& m) { return std::clamp<int>(m.NumBetaLines, 0, MaxPoints); }

// Five beta lines get 0, 0.25, 0.5, 0.75 and 1; a single line gets 0 instead of a division by
// zero.
double Beta(int j, int nb) { return nb > 1 ? static_cast<double>(j - 1) / (nb - 1) : 0.0; }

// The value at the line's peak beta line, beta line 1's without one.
float PeakValue(const MapModel& m, const TMapMatrix& values, int line) {
  const int j = PeakBetaLine(m, values, line);
  return values[line][j >= 1 ? j : 1];
}

}  // namespace

void ComputeCoreEfficiency(MapModel& m, const CoreEffShape& shape) {
  const int nb = BetaLines(m);
  for (int s = 1; s <= Lines(m); ++s) {
    const double apex = m.CorePeakEfficiency[s], backbone = shape.BetaBackbone[s];
    // The last beta line at or below the backbone: with 21 lines and a backbone of 0.52, 11.4 is
    // cut to 11, the line of beta 0.5. The clamp lets a backbone outside 0 to 1 put all lines on
    // one side.
    const std::int64_t k = std::clamp<std::int64_t>(Trunc((nb - 1) * backbone + 1.0), 0, nb);
    for (int j = 1; j <= nb; ++j) {
      const double slope = j <= k ? shape.LowerSlope : shape.UpperSlope;
      const double d = Beta(j, nb) - backbone;
      // With apex 0.85, slope 1 and a distance of 0.5 from the backbone the value is 0.85 - 0.0625
      // = 0.7875. Both slopes give the apex at distance 0, so the two halves meet without a step.
      m.GridEfficiency2[s][j] = static_cast<float>(apex - 0.25 * slope * d * d);
    }
  }
}

std::optional<ValueRefusal> ReshapeCoreEfficiency(MapModel& m, const CoreEffShape& shape) {
  return GuardMapValues(m, [&] { ComputeCoreEfficiency(m, shape); }).Refusal;
}

double UpperSlopeOfBar(int position) {
  const double f = position / 100.0;
  return f * f;
}

double LowerSlopeOfBar(int position) {
  // The bar runs opposite to the upper one: its maximum gives slope 0, and 100 below the maximum
  // gives 1.
  const double f = (CurvatureBarMax - position) / 100.0;
  return f * f;
}

int InitialBackboneLine(int ns) { return static_cast<int>(std::max<std::int64_t>(Round(ns / 4.0), 1)); }

int PeakBetaLine(const MapModel& m, const TMapMatrix& values, int line) {
  if (line < 1 || line > MaxLines) return 0;
  int best = 0;
  for (int j = 1; j <= BetaLines(m); ++j) {
    // Values of 1 or more and points with a pressure ratio not above 1 are passed over. Equal
    // peaks go to the lower beta line, and 0 means that no point qualified.
    const float v = values[line][j];
    if (v < 1.0f && m.GridPressureRatio[line][j] > 1.0f && (best == 0 || v > values[line][best])) best = j;
  }
  return best;
}

std::optional<ValueRefusal> InitCoreEffModification(MapModel& m, CoreEffShape& shape) {
  shape.UpperSlope = 1.0;
  shape.LowerSlope = 1.0;
  const int ns = Lines(m), nb = BetaLines(m);
  if (ns >= 1) {
    const int s0 = std::min(InitialBackboneLine(ns), ns);
    // One speed line about a quarter of the way up sets the backbone for all lines. If it has no
    // valid peak, the backbone already in shape.BetaBackbone[1] is kept and spread instead.
    if (const int j = PeakBetaLine(m, m.GridEfficiency, s0); j >= 1)
      shape.BetaBackbone[1] = static_cast<float>(Beta(j, nb));
    for (int i = 2; i <= ns; ++i) shape.BetaBackbone[i] = shape.BetaBackbone[1];
  }
  const double top = ns >= 1 ? m.SpeedValues[ns] : 0.0;
  return GuardMapValues(m, [&] {
           for (int i = 1; i <= ns; ++i) {
             const double op = PeakValue(m, m.GridEfficiency, i);
             const double share = top != 0 ? m.SpeedValues[i] / top : 0.0;
             m.OverallPeakEfficiency[i] = static_cast<float>(op);
             // The core peak closes up to 30 % of the gap to 1, growing with the square of speed:
             // an overall peak of 0.8 gives 0.86 at the top speed and 0.815 at half of it.
             m.CorePeakEfficiency[i] = static_cast<float>(op + 0.3 * (1 - op) * share * share);
           }
           // Comes after the loop because the parabolas are built on the core peaks just written.
           ComputeCoreEfficiency(m, shape);
           m.CoreEffFirstActivation = false;
         })
      .Refusal;
}

void ReadPeakEfficiencies(MapModel& m) {
  for (int i = 1; i <= Lines(m); ++i) {
    // Reads the highest value on a beta line, which lies below the parabola's top where the
    // backbone falls between two beta lines.
    m.CorePeakEfficiency[i] = PeakValue(m, m.GridEfficiency2, i);
    m.OverallPeakEfficiency[i] = PeakValue(m, m.GridEfficiency, i);
  }
}

int BackboneHandleLine(const MapModel& m, double speed) {
  const int ns = Lines(m);
  int k = 2;
  for (int i = 3; i <= ns - 1; ++i)
    if (std::abs(m.SpeedValues[i] - speed) < std::abs(m.SpeedValues[k] - speed)) k = i;
  return std::max(std::min(k, ns), 1);
}

double BackboneThroughHandles(const MapModel& m, int k, double beta1, double beta2, Parameter_Values& backbone) {
  const int ns = Lines(m);
  k = std::clamp(k, 1, std::max(ns, 1));
  for (int i = 1; i <= std::min(k, ns); ++i) backbone[i] = static_cast<float>(beta1);
  const double rise = beta2 - beta1;
  const double span = ns >= 1 ? static_cast<double>(m.SpeedValues[ns]) - m.SpeedValues[k] : 0.0;
  for (int i = k + 1; i <= ns; ++i) {
    // Beta stays at beta1 up to line k and then rises with the square of the speed share. From 0.4
    // to 0.6, a line halfway in speed gets 0.45.
    const double share = (m.SpeedValues[i] - m.SpeedValues[k]) / span;
    // Two lines of one speed leave no parabola between them: the top beta.
    backbone[i] = static_cast<float>(std::isfinite(share) ? beta1 + rise * share * share : beta2);
  }
  return rise;
}

namespace {

void WriteCoreApex(MapModel& m, const CoreEffShape& shape, bool modifying, int line, double apex) {
  // Taken before the stored apex is overwritten; otherwise the shift below would be zero.
  const double change = apex - m.CorePeakEfficiency[line];
  m.CorePeakEfficiency[line] = static_cast<float>(apex);
  if (modifying) {
    ComputeCoreEfficiency(m, shape);
    return;
  }
  // Without modification the line keeps its form and moves as a whole: an apex raised from 0.84 to
  // 0.86 adds 0.02 at each beta line.
  for (int j = 1; j <= BetaLines(m); ++j)
    m.GridEfficiency2[line][j] = static_cast<float>(m.GridEfficiency2[line][j] + change);
}

}  // namespace

std::optional<ValueRefusal> ApplyCoreApex(MapModel& m, const CoreEffShape& shape, bool modifying, int line,
                                          double apex) {
  // A line outside the map changes nothing and reports no refusal.
  if (line < 1 || line > Lines(m)) return std::nullopt;
  return GuardMapValues(m, [&] { WriteCoreApex(m, shape, modifying, line, apex); }).Refusal;
}

std::optional<ValueRefusal> TryCoreApex(MapModel& m, const CoreEffShape& shape, bool modifying, int line,
                                        double apex) {
  if (line < 1 || line > Lines(m)) return std::nullopt;
  return TryMapValues(m, [&] { WriteCoreApex(m, shape, modifying, line, apex); });
}

}  // namespace cambrel
