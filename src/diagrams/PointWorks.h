#pragma once
// Both works of many points (at their efficiency and isentropic), remembered
// point by point with the exact pressure ratio and efficiency they were
// found for: a picture that redraws a whole map while one line is dragged
// finds the real-air works of all other points again unchanged, and looks
// them up in order instead of through the thermodynamics. A remembered pair
// is the very pair WorksFromPressureRatio gave; new work settings of the
// model forget them all.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/MapModel.h"
#include "model/Thermodynamics.h"

namespace cambrel {

class PointWorks {
 public:
  explicit PointWorks(std::size_t slots) : entries_(slots) {}
  // To be called before the points of a drawing: forgets all when the
  // model's work settings are not those of the last drawing.
  void Begin(const MapModel& m);
  // WorksFromPressureRatio(m, pressureRatio, eff, work, isentropicWork) of
  // the point in `slot` (below the number of slots).
  void Works(const MapModel& m, std::size_t slot, double pressureRatio, double eff, double& work,
             double& isentropicWork);

 private:
  struct Entry {
    bool known = false;
    std::uint64_t pressureRatio = 0, eff = 0;  // the exact bits
    double work = 0, isentropicWork = 0;
  };
  std::vector<Entry> entries_;
  WorkSettings settings_;
};

}  // namespace cambrel
