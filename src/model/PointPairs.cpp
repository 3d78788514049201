#include <algorithm>
#include <cmath>

#include "model/BetaGrid.h"

namespace cambrel {

namespace {

// No point is chosen at this distance or beyond.
constexpr double FarAway = 1e30;

struct Nearest {
  double distance = FarAway;
  int point = 0;
  int index = -1;  // of the chosen entry
};

// The nearest entry to `target` among entries [first, last) of the ascending
// `e`, the first point of those equally near; `place` is where the target
// would go among them. Distances fall towards the place from either side, so
// the nearest, and all as near, lie together around it.
template <typename Entry>
[[gnu::always_inline]] inline Nearest NearestAround(const Entry* e, int first, int last, int place, double target) {
  Nearest best;
  double d = FarAway;
  if (place != first) d = std::min(d, std::fabs(target - e[place - 1].beta));
  if (place != last) d = std::min(d, std::fabs(target - e[place].beta));
  if (!(d < FarAway)) return best;
  best.distance = d;
  best.point = MaxPoints + 1;
  for (int j = place; j != first && std::fabs(target - e[j - 1].beta) == d; --j)
    if (e[j - 1].point < best.point) best.point = e[j - 1].point, best.index = j - 1;
  for (int j = place; j != last && std::fabs(target - e[j].beta) == d; ++j)
    if (e[j].point < best.point) best.point = e[j].point, best.index = j;
  return best;
}

// Betas and targets that are floats of a magnitude between these (or 0)
// subtract without rounding, so that distances on one side of the target are
// equal only for equal betas.
constexpr double ExactLow = 0x1p-14, ExactHigh = 0x1p14;

bool SubtractsExactly(double x) {
  const double size = std::fabs(x);
  return x == 0 || (size >= ExactLow && size < ExactHigh && static_cast<double>(static_cast<float>(x)) == x);
}

// NearestAround where every distance is exact: of equally near entries on one
// side, which share one beta, the first has the lowest point.
template <typename Entry>
[[gnu::always_inline]] inline Nearest NearestExactly(const Entry* e, int first, int last, int place, double target) {
  Nearest best;
  if (place != first) {
    const int j = std::max(e[place - 1].sameBetaFrom, first);
    best = {target - e[j].beta, e[j].point, j};
  }
  if (place != last) {
    const double d = e[place].beta - target;
    if (best.point == 0 || d < best.distance || (d == best.distance && e[place].point < best.point))
      best = {d, e[place].point, place};
  }
  return best;
}

Nearest Nearer(Nearest a, Nearest b) {
  if (b.point == 0) return a;
  if (a.point == 0) return b;
  if (b.distance < a.distance || (b.distance == a.distance && b.point < a.point)) return b;
  return a;
}

// The pair around the target's place among the sorted betas; Exact when
// every distance to the target is exact.
template <bool Exact, typename Entry>
[[gnu::always_inline]] inline PointPair PairAround(const Entry* e, int n, int place, double target,
                                                   double minSeparation, int& runsOf, double& runsSeparation,
                                                   int& belowEnd, int& aboveBegin) {
  auto nearestIn = [&](int first, int last, int at) {
    if constexpr (Exact)
      return NearestExactly(e, first, last, at, target);
    else
      return NearestAround(e, first, last, at, target);
  };
  PointPair pair;
  const Nearest nearest = nearestIn(0, n, place);
  pair.p1 = nearest.point;
  if (pair.p1 == 0) return pair;
  const double b1 = e[nearest.index].beta;
  // Those far enough from the nearest: a run below it and a run above it,
  // beyond the few that lie within the separation around it.
  if (nearest.index != runsOf || minSeparation != runsSeparation) {
    auto far = [&](int j) { return std::fabs(b1 - e[j].beta) > minSeparation; };
    belowEnd = nearest.index;
    while (belowEnd != 0 && !(e[belowEnd - 1].beta < b1 && far(belowEnd - 1))) --belowEnd;
    aboveBegin = nearest.index;
    while (aboveBegin != n && !(e[aboveBegin].beta > b1 && far(aboveBegin))) ++aboveBegin;
    runsOf = nearest.index, runsSeparation = minSeparation;
  }
  // The target's place in each run: at its end nearest the target when
  // distances are exact (a point beyond that end would be nearer than the
  // nearest), mostly there otherwise.
  int below = belowEnd, above = aboveBegin;
  if constexpr (!Exact) {
    while (below != 0 && !(e[below - 1].beta < target)) --below;
    while (above != n && e[above].beta < target) ++above;
  }
  pair.p2 = Nearer(nearestIn(0, belowEnd, below), nearestIn(aboveBegin, n, above)).point;
  return pair;
}

// PairAround where every distance is exact and neighbouring betas lie more
// than the separation apart: the runs far enough from the nearest begin at
// its neighbours, so the partner is the nearer of those two.
template <typename Entry>
[[gnu::always_inline]] inline PointPair PairOfNeighbours(const Entry* e, int n, int place, double target) {
  PointPair pair;
  const Nearest nearest = NearestExactly(e, 0, n, place, target);
  pair.p1 = nearest.point;
  if (pair.p1 == 0) return pair;
  const int at = nearest.index;
  pair.p2 = Nearer(NearestExactly(e, 0, at, at, target), NearestExactly(e, at + 1, n, at + 1, target)).point;
  return pair;
}

}  // namespace

SortedPointBetas::SortedPointBetas(const Parameter_Values& betas, int count) {
  // Insertion after the equal ones keeps points of one beta in point order;
  // the points of a line mostly come in beta order already.
  for (int j = 1; j <= std::min(count, MaxPoints); ++j) {
    if (std::isnan(betas[j])) continue;
    const Entry entry{static_cast<double>(betas[j]), j, 0};
    int at = count_++;
    for (; at > 0 && entry.beta < entries_[at - 1].beta; --at) entries_[at] = entries_[at - 1];
    entries_[at] = entry;
    exact_ = exact_ && SubtractsExactly(entry.beta);
  }
  for (int at = 0; at < count_; ++at) {
    entries_[at].sameBetaFrom =
        at > 0 && entries_[at - 1].beta == entries_[at].beta ? entries_[at - 1].sameBetaFrom : at;
    if (at > 0) leastGap_ = std::min(leastGap_, entries_[at].beta - entries_[at - 1].beta);
  }
}

namespace {

// Where the target goes among the betas, walking on from where the last
// target of the walk went: beta lines come in order, so a step or two.
[[gnu::always_inline]] inline int PlaceOf(const SortedPointBetas::Entry* e, int n, double target,
                                          SortedPointBetas::Walk& walk) {
  int place = std::clamp(walk.cursor, 0, n);
  while (place != n && e[place].beta < target) ++place;
  while (place != 0 && !(e[place - 1].beta < target)) --place;
  walk.cursor = place;
  return place;
}

template <bool Exact>
[[gnu::always_inline]] inline PointPair ChooseWalking(const SortedPointBetas::Entry* e, int n, double target,
                                                      double minSeparation, SortedPointBetas::Walk& walk) {
  return PairAround<Exact>(e, n, PlaceOf(e, n, target, walk), target, minSeparation, walk.runsOf,
                           walk.runsSeparation, walk.belowEnd, walk.aboveBegin);
}

PointPair ChooseWalking(const SortedPointBetas::Entry* e, int n, bool exact, double target, double minSeparation,
                        SortedPointBetas::Walk& walk) {
  if (exact && SubtractsExactly(target)) return ChooseWalking<true>(e, n, target, minSeparation, walk);
  return ChooseWalking<false>(e, n, target, minSeparation, walk);
}

}  // namespace

bool ChoosePoints(const SortedPointBetas& sorted, const double* targets, int count, double minSeparation,
                  PointPair* pairs) {
  // The walk in locals, which the stores of the pairs cannot touch.
  SortedPointBetas::Walk walk = sorted.walk_;
  const auto* e = sorted.entries_.data();
  const int n = sorted.count_;
  bool exact = sorted.exact_;
  for (int k = 0; k < count && exact; ++k) exact = SubtractsExactly(targets[k]);
  bool chosen = true;
  // Mostly every distance is exact, and the test is made once for the line;
  // mostly, too, the measured points lie further apart than the separation.
  if (exact && sorted.leastGap_ > minSeparation) {
    for (int k = 0; k < count && chosen; ++k) {
      const double target = targets[k];
      pairs[k] = PairOfNeighbours(e, n, PlaceOf(e, n, target, walk), target);
      chosen = pairs[k].p1 != 0;
    }
  } else if (exact) {
    for (int k = 0; k < count && chosen; ++k) {
      pairs[k] = ChooseWalking<true>(e, n, targets[k], minSeparation, walk);
      chosen = pairs[k].p1 != 0;
    }
  } else {
    for (int k = 0; k < count && chosen; ++k) {
      pairs[k] = ChooseWalking(e, n, sorted.exact_, targets[k], minSeparation, walk);
      chosen = pairs[k].p1 != 0;
    }
  }
  sorted.walk_ = walk;
  return chosen;
}

}  // namespace cambrel
