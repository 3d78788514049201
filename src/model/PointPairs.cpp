#include <algorithm>
#include <cmath>

#include "model/BetaGrid.h"

namespace cambrel {

namespace {

// No point is chosen at this distance or beyond.
constexpr double FarAway = 1e30;

template <typename Entry>
struct Nearest {
  double distance = FarAway;
  int point = 0;
  const Entry* entry = nullptr;
};

// The nearest entry to `target` in the ascending range [first, last), the
// first point of those equally near. Distances fall towards the target from
// either side, so the nearest lie together at the place the target would take,
// found by walking from `from` (beta lines come in order, so a step or two).
template <typename Entry>
Nearest<Entry> NearestIn(const Entry* first, const Entry* last, double target, const Entry* from) {
  Nearest<Entry> best;
  const Entry* at = std::clamp(from, first, last);
  while (at != last && at->beta < target) ++at;
  while (at != first && !((at - 1)->beta < target)) --at;
  auto distance = [&](const Entry* e) { return std::fabs(target - e->beta); };
  double d = FarAway;
  if (at != first) d = std::min(d, distance(at - 1));
  if (at != last) d = std::min(d, distance(at));
  if (!(d < FarAway)) return best;
  best.distance = d;
  best.point = MaxPoints + 1;
  auto take = [&](const Entry* e) {
    if (e->point < best.point) best.point = e->point, best.entry = e;
  };
  for (const Entry* e = at; e != first && distance(e - 1) == d; --e) take(e - 1);
  for (const Entry* e = at; e != last && distance(e) == d; ++e) take(e);
  return best;
}

template <typename Entry>
Nearest<Entry> Nearer(Nearest<Entry> a, Nearest<Entry> b) {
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
  const auto nearest = NearestIn(first, last, target, first + sorted.cursor_);
  pair.p1 = nearest.point;
  if (pair.p1 == 0) return pair;
  sorted.cursor_ = static_cast<int>(nearest.entry - first);
  const double b1 = nearest.entry->beta;
  // Those far enough from the nearest: a run below it and a run above it,
  // beyond the few that lie within the separation around it.
  auto far = [&](const auto* e) { return std::fabs(b1 - e->beta) > minSeparation; };
  const auto* belowEnd = nearest.entry;
  while (belowEnd != first && !((belowEnd - 1)->beta < b1 && far(belowEnd - 1))) --belowEnd;
  const auto* aboveBegin = nearest.entry;
  while (aboveBegin != last && !(aboveBegin->beta > b1 && far(aboveBegin))) ++aboveBegin;
  pair.p2 = Nearer(NearestIn(first, belowEnd, target, belowEnd), NearestIn(aboveBegin, last, target, aboveBegin)).point;
  return pair;
}

}  // namespace cambrel
