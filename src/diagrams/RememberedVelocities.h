#pragma once
// The axial velocities of the flows of the grid and measured points, kept
// from one drawing to the next on the thread that draws: the coefficient
// pictures ask for those of a whole map with every redraw, and reading them
// in slot order costs far less than a lookup per point in the Mach memo
// (whose sets a frame's image writes have pushed out of the caches). Each
// is the very value AxialVelocityFromFlow gave for that flow.

#include <cstddef>

#include "diagrams/PointMemo.h"
#include "model/MapModel.h"
#include "model/Thermodynamics.h"

namespace cambrel {

using PointVelocities = PointMemo<FlowSettings, 1, 1>;

// Slots of the grid points, then of the measured points.
inline constexpr std::size_t GridVelocitySlot(int i, int j) { return MatrixSlot(i, j); }
inline constexpr std::size_t MeasuredVelocitySlot(int i, int j) { return MatrixSlots + MatrixSlot(i, j); }

// The thread's memo, begun for the model's flow settings.
PointVelocities& RememberedVelocities(const MapModel& m);

// AxialVelocityFromFlow(m, flow) of the point in `slot`, remembered.
inline double RememberedVelocity(PointVelocities& velocities, const MapModel& m, std::size_t slot, double flow) {
  return velocities.Of(slot, {flow}, [&](const PointVelocities::ArgumentList& a) {
    return PointVelocities::ResultList{AxialVelocityFromFlow(m, a[0])};
  })[0];
}

}  // namespace cambrel
