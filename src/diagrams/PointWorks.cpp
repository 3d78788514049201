/*
 * Keeps two works per slot: Begin drops them when the work settings change, and Works computes a
 * slot again only when its arguments differ.
 */
#include "diagrams/PointWorks.h"

#include <bit>

namespace cambrel {

void PointWorks::Begin(const MapModel& m) {
  const WorkSettings now = WorkSettingsOf(m);
  if (now == settings_) return;
  settings_ = now;
  entries_.assign(entries_.size(), Entry{});
}

void PointWorks::Works(const MapModel& m, std::size_t slot, double pressureRatio, double eff, double& work,
                       double& isentropicWork) {
  Entry& e = entries_[slot];
  // Comparing bits lets a NaN argument match itself, which == on doubles would refuse.
  const auto pr = std::bit_cast<std::uint64_t>(pressureRatio), ef = std::bit_cast<std::uint64_t>(eff);
  if (!e.known || e.pressureRatio != pr || e.eff != ef) {
    WorksFromPressureRatio(m, pressureRatio, eff, e.work, e.isentropicWork);
    e.known = true, e.pressureRatio = pr, e.eff = ef;
  }
  work = e.work, isentropicWork = e.isentropicWork;
}

}  // namespace cambrel
