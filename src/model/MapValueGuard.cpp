#include "model/MapValueGuard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "model/NumberFormat.h"
#include "model/SurgeLineOnGrid.h"

namespace cambrel {

namespace {

int Lines(const MapModel& m) { return std::clamp<int>(m.NumSpeedLines, 0, MaxLines); }
int BetaLines(const MapModel& m) { return std::clamp<int>(m.NumBetaLines, 0, MaxPoints); }

bool Secondary(const MapModel& before, const MapModel& after) {
  return before.SecondaryDataPresent || after.SecondaryDataPresent;
}

// A grid quantity with the measured matrix its lines are built from (none
// for the core efficiency, which no measured point holds).
struct GridQuantity {
  MapQuantity q;
  const TMapMatrix TBetaGrid::*grid;
  const TMapMatrix TMeasuredMap::*measured;
};
constexpr GridQuantity PrimaryGrid[] = {
    {MapQuantity::Flow, &TBetaGrid::GridMassFlow, &TMeasuredMap::MeasuredMassFlow},
    {MapQuantity::PressureRatio, &TBetaGrid::GridPressureRatio, &TMeasuredMap::MeasuredPressureRatio},
    {MapQuantity::Efficiency, &TBetaGrid::GridEfficiency, &TMeasuredMap::MeasuredEfficiency},
    {MapQuantity::SpecificWork, &TBetaGrid::GridSpecificWork, &TMeasuredMap::MeasuredSpecificWork},
    {MapQuantity::Torque, &TBetaGrid::GridTorque, &TMeasuredMap::MeasuredTorque}};
constexpr GridQuantity SecondaryGrid[] = {
    {MapQuantity::PressureRatio2, &TBetaGrid::GridPressureRatio2, &TMeasuredMap::MeasuredPressureRatio2},
    {MapQuantity::Efficiency2, &TBetaGrid::GridEfficiency2, &TMeasuredMap::MeasuredEfficiency2},
    {MapQuantity::SpecificWork2, &TBetaGrid::GridSpecificWork2, &TMeasuredMap::MeasuredSpecificWork2},
    {MapQuantity::Torque2, &TBetaGrid::GridTorque2, &TMeasuredMap::MeasuredTorque2}};
constexpr GridQuantity CoreGrid{MapQuantity::CoreEfficiency, &TBetaGrid::GridEfficiency2, nullptr};

struct SurgeQuantity {
  MapQuantity q;
  const Parameter_Values TSurgeLine::*values;
};
constexpr SurgeQuantity PrimarySurge[] = {{MapQuantity::Flow, &TSurgeLine::SurgeFlow},
                                          {MapQuantity::PressureRatio, &TSurgeLine::SurgePressureRatio},
                                          {MapQuantity::Efficiency, &TSurgeLine::SurgeEfficiency},
                                          {MapQuantity::SpecificWork, &TSurgeLine::SurgeWork}};
constexpr SurgeQuantity SecondarySurge[] = {{MapQuantity::PressureRatio2, &TSurgeLine::SurgePressureRatio2},
                                            {MapQuantity::Efficiency2, &TSurgeLine::SurgeEfficiency2},
                                            {MapQuantity::SpecificWork2, &TSurgeLine::SurgeWork2}};

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The speeds the lines go by: the grid's while there is one (its lines may
// stand in another order than the measured ones while lines are added).
const Parameter_Values& LineSpeeds(const MapModel& m) { return m.SmoothDataPresent ? m.GridSpeedValues : m.SpeedValues; }

// Where each line of the map after an operation was before it: the line of
// the same number while the number of lines stays, else the line of the same
// speed; 0 for a line the map did not have, which is held where the lines
// next to it in speed were possible (Neighbours).
class LineCorrespondence {
 public:
  LineCorrespondence(const MapModel& before, const MapModel& after) {
    const int ns = Lines(after), nsBefore = Lines(before);
    for (int i = 1; i <= ns; ++i) {
      if (ns == nsBefore) {
        lineBefore_[i] = i;
        continue;
      }
      for (int k = 1; k <= nsBefore && lineBefore_[i] == 0; ++k)
        if (LineSpeeds(before)[k] == LineSpeeds(after)[i]) lineBefore_[i] = k;
      if (lineBefore_[i] == 0) neighbours_[i] = NeighboursOf(before, LineSpeeds(after)[i]);
    }
  }
  int Before(int line) const { return lineBefore_[line]; }
  const std::vector<int>& Neighbours(int line) const { return neighbours_[line]; }

 private:
  // The lines of `before` next to `speed`: the one below and the one above,
  // or the two nearest where it lies beyond the lowest or highest.
  static std::vector<int> NeighboursOf(const MapModel& before, double speed) {
    const int ns = Lines(before);
    if (ns <= 2) {
      std::vector<int> all;
      for (int k = 1; k <= ns; ++k) all.push_back(k);
      return all;
    }
    const Parameter_Values& speeds = LineSpeeds(before);
    int below = 0, above = 0;
    for (int k = 1; k <= ns; ++k) {
      const double s = speeds[k];
      if (s < speed && (below == 0 || s > speeds[below])) below = k;
      if (s > speed && (above == 0 || s < speeds[above])) above = k;
    }
    if (below != 0 && above != 0) return {below, above};
    // Beyond one end: the two nearest lines on the other side.
    std::vector<int> order;
    for (int k = 1; k <= ns; ++k) order.push_back(k);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return std::abs(speeds[a] - speed) < std::abs(speeds[b] - speed); });
    return {order[0], order[1]};
  }

  std::array<int, MaxLines + 1> lineBefore_{};
  std::array<std::vector<int>, MaxLines + 1> neighbours_{};
};

class Rule {
 public:
  Rule(const MapModel& before, const MapModel& after)
      : before_(before), after_(after), lines_(before, after) {
    sameBetaLines_ = before.SmoothDataPresent && BetaLines(before) == BetaLines(after) &&
                     before.BetaLineParabola == after.BetaLineParabola;
  }

  std::optional<ValueRefusal> FirstMadeImpossible() const {
    for (int i = 1; i <= Lines(after_); ++i) {
      // A line without a grid row has no grid values, nor a surge point on it.
      if (!after_.SmoothDataPresent && after_.GridPointsPerLine[i] == 0) continue;
      for (const GridQuantity& g : PrimaryGrid)
        if (auto r = GridLine(g, i)) return r;
      if (Secondary(before_, after_)) {
        for (const GridQuantity& g : SecondaryGrid)
          if (auto r = GridLine(g, i)) return r;
      } else if (auto r = GridLine(CoreGrid, i)) {
        return r;
      }
      for (const SurgeQuantity& s : PrimarySurge)
        if (auto r = SurgePoint(s, i)) return r;
      if (Secondary(before_, after_))
        for (const SurgeQuantity& s : SecondarySurge)
          if (auto r = SurgePoint(s, i)) return r;
      if (auto r = SurgePointOfGrid(i)) return r;
    }
    return std::nullopt;
  }

 private:
  // Whether every value of line k of `before` was possible: its grid row
  // while it had a grid, else its measured points.
  bool WholeLinePossible(const GridQuantity& g, int k) const {
    if (before_.SmoothDataPresent) {
      for (int j = 1; j <= BetaLines(before_); ++j)
        if (!PossibleValue(g.q, (before_.*g.grid)[k][j])) return false;
      return BetaLines(before_) > 0;
    }
    if (!g.measured) return false;
    const int points = std::clamp<int>(before_.PointsPerSpeedLine[k], 0, MaxPoints);
    for (int j = 1; j <= points; ++j)
      if (!PossibleValue(g.q, (before_.*g.measured)[k][j])) return false;
    return points > 0;
  }

  // Whether node (k, j) of `before` holds the rule for node j of a line.
  bool HeldBefore(const GridQuantity& g, int k, int j) const {
    if (sameBetaLines_) return PossibleValue(g.q, (before_.*g.grid)[k][j]);
    return WholeLinePossible(g, k);
  }

  std::optional<ValueRefusal> GridLine(const GridQuantity& g, int i) const {
    const int k = lines_.Before(i);
    for (int j = 1; j <= BetaLines(after_); ++j) {
      const float now = (after_.*g.grid)[i][j];
      if (PossibleValue(g.q, now)) continue;
      // A value the operation left as it was is carried, whatever it is.
      if (k != 0 && SameBits((before_.*g.grid)[k][j], now)) continue;
      const bool sameNode = k != 0 && sameBetaLines_;
      // The core efficiency follows the overall efficiency: where that is
      // impossible, no core value can be held to the rule.
      if (g.q == MapQuantity::CoreEfficiency && !PossibleEfficiency(after_.GridEfficiency[i][j])) continue;
      bool held = false;
      if (k != 0) {
        held = HeldBefore(g, k, j);
      } else {
        const auto& around = lines_.Neighbours(i);
        held = !around.empty();
        for (int n : around) held = held && HeldBefore(g, n, j);
      }
      if (!held) continue;
      ValueRefusal r;
      r.BetaLine = j;
      r.Quantity = g.q;
      r.After = now;
      if (sameNode) r.Before = (before_.*g.grid)[k][j];
      Name(r, i, k);
      return r;
    }
    return std::nullopt;
  }

  std::optional<ValueRefusal> SurgePoint(const SurgeQuantity& s, int i) const {
    const float now = (after_.*s.values)[i];
    if (PossibleValue(s.q, now)) return std::nullopt;
    const int k = lines_.Before(i);
    if (k != 0 && SameBits((before_.*s.values)[k], now)) return std::nullopt;
    bool held = false;
    if (k != 0) {
      held = PossibleValue(s.q, (before_.*s.values)[k]);
    } else {
      const auto& around = lines_.Neighbours(i);
      held = !around.empty();
      for (int n : around) held = held && PossibleValue(s.q, (before_.*s.values)[n]);
    }
    if (!held) return std::nullopt;
    ValueRefusal r;
    r.Quantity = s.q;
    r.After = now;
    if (k != 0) r.Before = (before_.*s.values)[k];
    Name(r, i, k);
    return r;
  }

  // The surge point that the grid gives the line at its surge beta, which
  // the windows and the save lay anew from the grid: where the grid before
  // gave a possible value at the same surge beta, the grid after must too.
  // (A surge beta that moved moved the stored surge point with it.)
  std::optional<ValueRefusal> SurgePointOfGrid(int i) const {
    if (BetaLines(before_) < 2 || BetaLines(after_) < 2) return std::nullopt;
    const auto at = [](const MapModel& m, int line) {
      return SurgePointAtBeta(m, static_cast<std::uint8_t>(line), m.SurgeBeta[line]);
    };
    const SurgePointOnGrid now = at(after_, i);
    const int k = lines_.Before(i);
    if (k != 0 && !SameBits(before_.SurgeBeta[k], after_.SurgeBeta[i])) return std::nullopt;
    std::vector<SurgePointOnGrid> was;
    if (k != 0) was.push_back(at(before_, k));
    else
      for (int n : lines_.Neighbours(i)) was.push_back(at(before_, n));
    if (was.empty()) return std::nullopt;
    struct Value {
      MapQuantity q;
      float SurgePointOnGrid::*value;
    };
    std::vector<Value> values = {{MapQuantity::Flow, &SurgePointOnGrid::Flow},
                                 {MapQuantity::PressureRatio, &SurgePointOnGrid::PressureRatio},
                                 {MapQuantity::Efficiency, &SurgePointOnGrid::Efficiency}};
    if (Secondary(before_, after_)) {
      values.push_back({MapQuantity::PressureRatio2, &SurgePointOnGrid::PressureRatio2});
      values.push_back({MapQuantity::Efficiency2, &SurgePointOnGrid::Efficiency2});
    }
    for (const Value& v : values) {
      if (PossibleValue(v.q, now.*v.value)) continue;
      bool held = true;
      for (const SurgePointOnGrid& p : was) held = held && PossibleValue(v.q, p.*v.value);
      if (!held) continue;
      ValueRefusal r;
      r.Quantity = v.q;
      r.After = now.*v.value;
      if (k != 0) r.Before = was.front().*v.value;
      Name(r, i, k);
      return r;
    }
    return std::nullopt;
  }

  // A line the map had is named as the map has it; a new line by its own.
  void Name(ValueRefusal& r, int i, int k) const {
    r.Line = k != 0 ? k : i;
    r.Speed = k != 0 ? LineSpeeds(before_)[k] : LineSpeeds(after_)[i];
    if (r.Speed == 0) r.Speed = after_.SpeedValues[i];
  }

  const MapModel& before_;
  const MapModel& after_;
  LineCorrespondence lines_;
  bool sameBetaLines_ = false;
};

std::string ValueText(double v) {
  if (std::isinf(v)) return v > 0 ? "infinite" : "minus infinite";
  return FormatGeneral(v, 6, '.');
}

}  // namespace

std::optional<ValueRefusal> FirstValueMadeImpossible(const MapModel& before, const MapModel& after) {
  return Rule(before, after).FirstMadeImpossible();
}

MapValueGuard::MapValueGuard(MapModel& m) : m_(m), before_(std::make_unique<MapModel>(m)) {}

MapValueGuard::~MapValueGuard() = default;

void MapValueGuard::Restore() const {
  static_cast<TMeasuredMap&>(m_) = *before_;
  static_cast<TBetaGrid&>(m_) = *before_;
  static_cast<TSurgeLine&>(m_) = *before_;
  static_cast<TReferencePoint&>(m_) = *before_;
  static_cast<TDesignPoint&>(m_) = *before_;
  static_cast<TCycleData&>(m_) = *before_;
  static_cast<TSmoothingSession&>(m_) = *before_;
}

std::optional<ValueRefusal> MapValueGuard::KeepOrRestore() const {
  auto refusal = Check();
  if (refusal) Restore();
  return refusal;
}

std::string DescribeRefusal(const ValueRefusal& r, const TMeasuredMap& m) {
  const char* kind = !m.PropellerMap ? "Speed line " : m.AdvanceRatioLines ? "Advance ratio line " : "Pitch line ";
  std::string text = kind + FormatGeneral(r.Speed, 6, '.');
  text += r.BetaLine > 0 ? ", beta line " + std::to_string(r.BetaLine) : std::string(", surge point");
  text += ": the ";
  text += MapQuantityName(r.Quantity, m.PropellerMap);
  // A missing value that an operation would have to compute with.
  if (IsMissingEfficiency(r.Before) && IsMissingEfficiency(r.After)) return text + " is missing";
  text += std::isnan(r.After) ? " would not be a number" : " would be " + ValueText(r.After);
  if (IsMissingEfficiency(r.Before)) text += " instead of missing";
  else if (std::isfinite(r.Before)) text += " instead of " + ValueText(r.Before);
  return text;
}

std::string RefusalText(const std::string& what, const ValueRefusal& r, const TMeasuredMap& m) {
  return what + "\r" + DescribeRefusal(r, m);
}

}  // namespace cambrel
