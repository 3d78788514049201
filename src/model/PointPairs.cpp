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
  double beta = 0;
};

// The nearest entry to `target` in the ascending range [first, last), the
// first point of those equally near. Distances fall towards the target from
// either side, so the nearest lie together at the place the target would take.
template <typename Entry>
Nearest NearestIn(const Entry* first, const Entry* last, double target) {
  Nearest best;
  const Entry* at = std::lower_bound(first, last, target, [](const Entry& e, double t) { return e.beta < t; });
  auto distance = [&](const Entry* e) { return std::fabs(target - e->beta); };
  double d = FarAway;
  if (at != first) d = std::min(d, distance(at - 1));
  if (at != last) d = std::min(d, distance(at));
  if (!(d < FarAway)) return best;
  best.distance = d;
  best.point = MaxPoints + 1;
  auto take = [&](const Entry* e) {
    if (e->point < best.point) best.point = e->point, best.beta = e->beta;
  };
  for (const Entry* e = at; e != first && distance(e - 1) == d; --e) take(e - 1);
  for (const Entry* e = at; e != last && distance(e) == d; ++e) take(e);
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
  for (int j = 1; j <= std::min(count, MaxPoints); ++j)
    if (!std::isnan(betas[j])) entries_[count_++] = {static_cast<double>(betas[j]), j};
  std::stable_sort(entries_.begin(), entries_.begin() + count_,
                   [](const Entry& a, const Entry& b) { return a.beta < b.beta; });
}

PointPair ChoosePoints(const SortedPointBetas& sorted, double target, double minSeparation) {
  const auto* first = sorted.entries_.data();
  const auto* last = first + sorted.count_;
  PointPair pair;
  const Nearest nearest = NearestIn(first, last, target);
  pair.p1 = nearest.point;
  if (pair.p1 == 0) return pair;
  const double b1 = nearest.beta;
  // Those far enough from the nearest: a run below it and a run above it.
  using Entry = std::remove_cvref_t<decltype(*first)>;
  const auto* belowEnd = std::partition_point(
      first, last, [&](const Entry& e) { return e.beta < b1 && std::fabs(b1 - e.beta) > minSeparation; });
  const auto* aboveBegin = std::partition_point(
      belowEnd, last, [&](const Entry& e) { return !(e.beta > b1 && std::fabs(b1 - e.beta) > minSeparation); });
  pair.p2 = Nearer(NearestIn(first, belowEnd, target), NearestIn(aboveBegin, last, target)).point;
  return pair;
}

}  // namespace cambrel
