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

Nearest Nearer(Nearest a, Nearest b) {
  if (b.point == 0) return a;
  if (a.point == 0) return b;
  if (b.distance < a.distance || (b.distance == a.distance && b.point < a.point)) return b;
  return a;
}

}  // namespace

SortedPointBetas::SortedPointBetas(const Parameter_Values& betas, int count) {
  // Insertion after the equal ones keeps points of one beta in point order;
  // the points of a line mostly come in beta order already.
  for (int j = 1; j <= std::min(count, MaxPoints); ++j) {
    if (std::isnan(betas[j])) continue;
    const Entry entry{static_cast<double>(betas[j]), j};
    int at = count_++;
    for (; at > 0 && entry.beta < entries_[at - 1].beta; --at) entries_[at] = entries_[at - 1];
    entries_[at] = entry;
  }
}

PointPair ChoosePoints(const SortedPointBetas& sorted, double target, double minSeparation) {
  const auto* e = sorted.entries_.data();
  const int n = sorted.count_;
  // Where the target goes among the betas: beta lines come in order, so a
  // step or two on from the last one's place.
  int place = std::clamp(sorted.cursor_, 0, n);
  while (place != n && e[place].beta < target) ++place;
  while (place != 0 && !(e[place - 1].beta < target)) --place;
  sorted.cursor_ = place;

  PointPair pair;
  const Nearest nearest = NearestAround(e, 0, n, place, target);
  pair.p1 = nearest.point;
  if (pair.p1 == 0) return pair;
  const double b1 = e[nearest.index].beta;
  // Those far enough from the nearest: a run below it and a run above it,
  // beyond the few that lie within the separation around it.
  if (nearest.index != sorted.runsOf_ || minSeparation != sorted.runsSeparation_) {
    auto far = [&](int j) { return std::fabs(b1 - e[j].beta) > minSeparation; };
    int belowEnd = nearest.index;
    while (belowEnd != 0 && !(e[belowEnd - 1].beta < b1 && far(belowEnd - 1))) --belowEnd;
    int aboveBegin = nearest.index;
    while (aboveBegin != n && !(e[aboveBegin].beta > b1 && far(aboveBegin))) ++aboveBegin;
    sorted.runsOf_ = nearest.index, sorted.runsSeparation_ = minSeparation;
    sorted.belowEnd_ = belowEnd, sorted.aboveBegin_ = aboveBegin;
  }
  const int belowEnd = sorted.belowEnd_, aboveBegin = sorted.aboveBegin_;
  // The target's place in each run: mostly at its end nearest the target.
  int below = belowEnd, above = aboveBegin;
  while (below != 0 && !(e[below - 1].beta < target)) --below;
  while (above != n && e[above].beta < target) ++above;
  pair.p2 = Nearer(NearestAround(e, 0, belowEnd, below, target), NearestAround(e, aboveBegin, n, above, target)).point;
  return pair;
}

}  // namespace cambrel
