#include "model/MapValueGuard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "model/BetaGrid.h"
#include "model/MapFilesLoad.h"
#include "model/NumberFormat.h"
#include "model/SavedFilesMayDiffer.h"
#include "model/SurgeLineOnGrid.h"

namespace cambrel {

namespace {

int Lines(const MapModel& m) { return std::clamp<int>(m.NumSpeedLines, 0, MaxLines); }
int BetaLines(const MapModel& m) { return std::clamp<int>(m.NumBetaLines, 0, MaxPoints); }

bool Secondary(const MapModel& before, const MapModel& after) {
  return before.SecondaryDataPresent || after.SecondaryDataPresent;
}

// A grid quantity with the measured matrix its lines are built from (none
// for the core efficiency, which no measured point holds), and for an
// efficiency the pressure ratio that decides which values it may take.
struct GridQuantity {
  MapQuantity q;
  const TMapMatrix TBetaGrid::*grid;
  const TMapMatrix TMeasuredMap::*measured;
  const TMapMatrix TBetaGrid::*gridPr = nullptr;
  const TMapMatrix TMeasuredMap::*measuredPr = nullptr;
};
constexpr GridQuantity PrimaryGrid[] = {
    {MapQuantity::Flow, &TBetaGrid::GridMassFlow, &TMeasuredMap::MeasuredMassFlow},
    {MapQuantity::PressureRatio, &TBetaGrid::GridPressureRatio, &TMeasuredMap::MeasuredPressureRatio},
    {MapQuantity::Efficiency, &TBetaGrid::GridEfficiency, &TMeasuredMap::MeasuredEfficiency,
     &TBetaGrid::GridPressureRatio, &TMeasuredMap::MeasuredPressureRatio},
    {MapQuantity::SpecificWork, &TBetaGrid::GridSpecificWork, &TMeasuredMap::MeasuredSpecificWork},
    {MapQuantity::Torque, &TBetaGrid::GridTorque, &TMeasuredMap::MeasuredTorque}};
constexpr GridQuantity SecondaryGrid[] = {
    {MapQuantity::PressureRatio2, &TBetaGrid::GridPressureRatio2, &TMeasuredMap::MeasuredPressureRatio2},
    {MapQuantity::Efficiency2, &TBetaGrid::GridEfficiency2, &TMeasuredMap::MeasuredEfficiency2,
     &TBetaGrid::GridPressureRatio2, &TMeasuredMap::MeasuredPressureRatio2},
    {MapQuantity::SpecificWork2, &TBetaGrid::GridSpecificWork2, &TMeasuredMap::MeasuredSpecificWork2},
    {MapQuantity::Torque2, &TBetaGrid::GridTorque2, &TMeasuredMap::MeasuredTorque2}};
constexpr GridQuantity CoreGrid{MapQuantity::CoreEfficiency, &TBetaGrid::GridEfficiency2, nullptr,
                                &TBetaGrid::GridPressureRatio, nullptr};

struct SurgeQuantity {
  MapQuantity q;
  const Parameter_Values TSurgeLine::*values;
  const Parameter_Values TSurgeLine::*pr = nullptr;
};
constexpr SurgeQuantity PrimarySurge[] = {
    {MapQuantity::Flow, &TSurgeLine::SurgeFlow},
    {MapQuantity::PressureRatio, &TSurgeLine::SurgePressureRatio},
    {MapQuantity::Efficiency, &TSurgeLine::SurgeEfficiency, &TSurgeLine::SurgePressureRatio},
    {MapQuantity::SpecificWork, &TSurgeLine::SurgeWork}};
constexpr SurgeQuantity SecondarySurge[] = {
    {MapQuantity::PressureRatio2, &TSurgeLine::SurgePressureRatio2},
    {MapQuantity::Efficiency2, &TSurgeLine::SurgeEfficiency2, &TSurgeLine::SurgePressureRatio2},
    {MapQuantity::SpecificWork2, &TSurgeLine::SurgeWork2}};

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The speeds the lines go by: the grid's while there is one (its lines may
// stand in another order than the measured ones while lines are added).
const Parameter_Values& LineSpeeds(const MapModel& m) { return m.SmoothDataPresent ? m.GridSpeedValues : m.SpeedValues; }

// A value with the pressure ratio of its point, where that decides it.
struct JudgedValue {
  float v = 0;
  float pr = 0;
  bool hasPr = false;
  bool Possible(MapQuantity q, bool propeller) const {
    return PossibleValue(q, v, {hasPr ? double(pr) : NaN, propeller});
  }
  bool Same(const JudgedValue& o) const { return SameBits(v, o.v) && (!hasPr || SameBits(pr, o.pr)); }
};

JudgedValue GridValue(const MapModel& m, const GridQuantity& g, int i, int j) {
  JudgedValue p{(m.*g.grid)[i][j]};
  if (g.gridPr) p.pr = (m.*g.gridPr)[i][j], p.hasPr = true;
  return p;
}

JudgedValue SurgeValue(const MapModel& m, const SurgeQuantity& s, int i) {
  JudgedValue p{(m.*s.values)[i]};
  if (s.pr) p.pr = (m.*s.pr)[i], p.hasPr = true;
  return p;
}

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
  // or the two nearest where it lies beyond the lowest or highest (a line
  // extrapolated from them comes from both).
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

// On beta lines laid anew, the points of a line before the operation that
// each new node is interpolated or extrapolated from: the pair of points the
// grid build takes for it, chosen as it chooses them, among the line's grid
// row while the map had a grid (the rebuild lays the new grid on the old
// smooth lines), else among its measured points.
class NodeSources {
 public:
  NodeSources(const MapModel& before, const MapModel& after) : before_(before), after_(after) {}

  bool FromGrid() const { return before_.SmoothDataPresent; }

  // The pair of node j of line n, by the line's number before.
  PointPair Of(int n, int j) const {
    auto& pairs = pairs_[n];
    if (!pairs) pairs = Choose(n);
    return (*pairs)[j];
  }

 private:
  std::array<PointPair, MaxPoints + 1> Choose(int n) const {
    std::array<PointPair, MaxPoints + 1> pairs{};
    const int nb = BetaLines(after_);
    const int points = FromGrid() ? BetaLines(before_) : std::clamp<int>(before_.PointsPerSpeedLine[n], 0, MaxPoints);
    if (nb < 2 || points < 1) return pairs;
    const TMapMatrix& flow = FromGrid() ? before_.GridMassFlow : before_.MeasuredMassFlow;
    const TMapMatrix& pr = FromGrid() ? before_.GridPressureRatio : before_.MeasuredPressureRatio;
    Parameter_Values betas{};
    for (int p = 1; p <= points; ++p)
      betas[p] = static_cast<float>(BetaBetweenLimitParabolas(after_, flow[n][p], pr[n][p]));
    std::array<double, MaxPoints + 1> targets{};
    for (int j = 1; j <= nb; ++j) targets[j] = after_.BetaValues[j];
    const SortedPointBetas sorted(betas, points);
    if (!ChoosePoints(sorted, &targets[1], nb, 1.0 / (2.0 * nb), &pairs[1])) return {};
    return pairs;
  }

  const MapModel& before_;
  const MapModel& after_;
  mutable std::array<std::optional<std::array<PointPair, MaxPoints + 1>>, MaxLines + 1> pairs_;
};

class Rule {
 public:
  Rule(const MapModel& before, const MapModel& after)
      : before_(before), after_(after), lines_(before, after), sources_(before, after) {
    sameBetaLines_ = before.SmoothDataPresent && BetaLines(before) == BetaLines(after) &&
                     before.BetaLineParabola == after.BetaLineParabola;
    propeller_ = before.PropellerMap || after.PropellerMap;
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
  // Whether the node that node j of a line of `after` comes from, on line n
  // of `before`, held the rule: the node itself on the same beta lines; on
  // beta lines laid anew the points it is interpolated or extrapolated from.
  bool HeldFrom(const GridQuantity& g, int n, int j) const {
    if (sameBetaLines_) return GridValue(before_, g, n, j).Possible(g.q, propeller_);
    const PointPair pair = sources_.Of(n, j);
    if (pair.p1 == 0) return false;
    if (!sources_.FromGrid() && !g.measured) return false;
    for (int p : {pair.p1, pair.p2}) {
      if (p == 0) continue;
      JudgedValue v;
      if (sources_.FromGrid()) {
        v = GridValue(before_, g, n, p);
      } else {
        v.v = (before_.*g.measured)[n][p];
        if (g.measuredPr) v.pr = (before_.*g.measuredPr)[n][p], v.hasPr = true;
      }
      if (!v.Possible(g.q, propeller_)) return false;
    }
    return true;
  }

  std::optional<ValueRefusal> GridLine(const GridQuantity& g, int i) const {
    const int k = lines_.Before(i);
    for (int j = 1; j <= BetaLines(after_); ++j) {
      const JudgedValue now = GridValue(after_, g, i, j);
      if (now.Possible(g.q, propeller_)) continue;
      // A value the operation left as it was, at the point it was, is
      // carried, whatever it is.
      if (k != 0 && j <= MaxPoints && now.Same(GridValue(before_, g, k, j))) continue;
      // The core efficiency follows the overall efficiency: where that is
      // impossible, no core value can be held to the rule.
      if (g.q == MapQuantity::CoreEfficiency &&
          !GridValue(after_, PrimaryGrid[2], i, j).Possible(MapQuantity::Efficiency, propeller_))
        continue;
      bool held = false;
      if (k != 0) {
        held = HeldFrom(g, k, j);
      } else {
        const auto& around = lines_.Neighbours(i);
        held = !around.empty();
        for (int n : around) held = held && HeldFrom(g, n, j);
      }
      if (!held) continue;
      ValueRefusal r;
      r.BetaLine = j;
      r.Quantity = g.q;
      r.After = now.v;
      if (now.hasPr) r.PressureRatio = now.pr;
      if (k != 0 && sameBetaLines_) {
        const JudgedValue was = GridValue(before_, g, k, j);
        r.Before = was.v;
        if (was.hasPr) r.PressureRatioBefore = was.pr;
      }
      Name(r, i, k);
      return r;
    }
    return std::nullopt;
  }

  std::optional<ValueRefusal> SurgePoint(const SurgeQuantity& s, int i) const {
    const JudgedValue now = SurgeValue(after_, s, i);
    if (now.Possible(s.q, propeller_)) return std::nullopt;
    const int k = lines_.Before(i);
    if (k != 0 && now.Same(SurgeValue(before_, s, k))) return std::nullopt;
    bool held = false;
    if (k != 0) {
      held = SurgeValue(before_, s, k).Possible(s.q, propeller_);
    } else {
      const auto& around = lines_.Neighbours(i);
      held = !around.empty();
      for (int n : around) held = held && SurgeValue(before_, s, n).Possible(s.q, propeller_);
    }
    if (!held) return std::nullopt;
    ValueRefusal r;
    r.Quantity = s.q;
    r.After = now.v;
    if (now.hasPr) r.PressureRatio = now.pr;
    if (k != 0) {
      const JudgedValue was = SurgeValue(before_, s, k);
      r.Before = was.v;
      if (was.hasPr) r.PressureRatioBefore = was.pr;
    }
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
      float SurgePointOnGrid::*pr = nullptr;
    };
    std::vector<Value> values = {
        {MapQuantity::Flow, &SurgePointOnGrid::Flow},
        {MapQuantity::PressureRatio, &SurgePointOnGrid::PressureRatio},
        {MapQuantity::Efficiency, &SurgePointOnGrid::Efficiency, &SurgePointOnGrid::PressureRatio}};
    if (Secondary(before_, after_)) {
      values.push_back({MapQuantity::PressureRatio2, &SurgePointOnGrid::PressureRatio2});
      values.push_back(
          {MapQuantity::Efficiency2, &SurgePointOnGrid::Efficiency2, &SurgePointOnGrid::PressureRatio2});
    }
    const auto valueOf = [](const SurgePointOnGrid& p, const Value& v) {
      JudgedValue pv{p.*v.value};
      if (v.pr) pv.pr = p.*v.pr, pv.hasPr = true;
      return pv;
    };
    for (const Value& v : values) {
      const JudgedValue point = valueOf(now, v);
      if (point.Possible(v.q, propeller_)) continue;
      bool held = true;
      for (const SurgePointOnGrid& p : was) held = held && valueOf(p, v).Possible(v.q, propeller_);
      if (!held) continue;
      ValueRefusal r;
      r.Quantity = v.q;
      r.After = point.v;
      if (point.hasPr) r.PressureRatio = point.pr;
      if (k != 0) {
        const JudgedValue before = valueOf(was.front(), v);
        r.Before = before.v;
        if (before.hasPr) r.PressureRatioBefore = before.pr;
      }
      Name(r, i, k);
      return r;
    }
    return std::nullopt;
  }

  // A line the map had is named as the map has it; a new line by its own.
  void Name(ValueRefusal& r, int i, int k) const {
    r.Speed = k != 0 ? LineSpeeds(before_)[k] : LineSpeeds(after_)[i];
    if (r.Speed == 0) r.Speed = after_.SpeedValues[i];
  }

  const MapModel& before_;
  const MapModel& after_;
  LineCorrespondence lines_;
  NodeSources sources_;
  bool sameBetaLines_ = false;
  bool propeller_ = false;
};

std::string ValueText(double v) {
  if (std::isinf(v)) return v > 0 ? "infinite" : "minus infinite";
  return FormatGeneral(v, 6, '.');
}

}  // namespace

std::optional<ValueRefusal> FirstValueMadeImpossible(const MapModel& before, const MapModel& after) {
  return Rule(before, after).FirstMadeImpossible();
}

std::optional<ValueRefusal> FirstReadAgainProblem(const MapModel& before, const MapModel& after) {
  if (!after.SmoothDataPresent || !SavedFilesMayDiffer(before, after)) return std::nullopt;
  std::string problem = GridReadAgainProblem(after);
  if (problem.empty()) return std::nullopt;
  // A map that did not open again before is carried as it is.
  if (!before.SmoothDataPresent || !GridReadAgainProblem(before).empty()) return std::nullopt;
  ValueRefusal r;
  r.ReadAgainProblem = std::move(problem);
  return r;
}

MapValueGuard::MapValueGuard(MapModel& m, ReadAgain readAgain)
    : m_(m), before_(std::make_unique<MapModel>(m)), readAgain_(readAgain) {}

std::optional<ValueRefusal> MapValueGuard::Check() const {
  if (auto refusal = FirstValueMadeImpossible(*before_, m_)) return refusal;
  if (readAgain_ == ReadAgain::NotHeld) return std::nullopt;
  return FirstReadAgainProblem(*before_, m_);
}

MapValueGuard::~MapValueGuard() = default;

void MapValueGuard::Restore() const { CopyParts(m_, *before_, MapValueParts{}); }

std::optional<ValueRefusal> MapValueGuard::KeepOrRestore() const {
  Derive();
  auto refusal = Check();
  if (refusal) Restore();
  return refusal;
}

std::string DescribeRefusal(const ValueRefusal& r, const TMeasuredMap& m) {
  if (!r.ReadAgainProblem.empty()) return GridNotReadAgainMessage(r.ReadAgainProblem);
  const char* kind = !m.PropellerMap ? "Speed line " : m.AdvanceRatioLines ? "Advance ratio line " : "Pitch line ";
  std::string text = kind + FormatGeneral(r.Speed, 6, '.');
  text += r.BetaLine > 0 ? ", beta line " + std::to_string(r.BetaLine) : std::string(", surge point");
  text += ": the ";
  text += MapQuantityName(r.Quantity, m.PropellerMap);
  // A missing value that an operation would have to compute with.
  if (IsMissingEfficiency(r.Before) && IsMissingEfficiency(r.After)) return text + " is missing";
  text += std::isnan(r.After) ? " would not be a number" : " would be " + ValueText(r.After);
  // Below a pressure ratio of 1 other efficiencies are possible than above
  // it: the pressure ratio is part of what makes the value impossible.
  const auto atOrBelowOne = [](double pr) { return std::isfinite(pr) && pr <= 1 + UnityPressureRatioBand; };
  const bool prChanged = std::isfinite(r.PressureRatioBefore) && r.PressureRatioBefore != r.PressureRatio;
  const bool withPr = std::isfinite(r.PressureRatio) && (atOrBelowOne(r.PressureRatio) || atOrBelowOne(r.PressureRatioBefore));
  if (withPr) text += std::string(" at a ") + MapQuantityName(PressureRatioOf(r.Quantity)) + " of " + ValueText(r.PressureRatio);
  if (IsMissingEfficiency(r.Before)) text += " instead of missing";
  else if (std::isfinite(r.Before)) {
    text += " instead of " + ValueText(r.Before);
    if (withPr && prChanged) text += " at " + ValueText(r.PressureRatioBefore);
  }
  return text;
}

std::string RefusalText(const std::string& what, const ValueRefusal& r, const TMeasuredMap& m) {
  return what + "\r" + DescribeRefusal(r, m);
}

}  // namespace cambrel
