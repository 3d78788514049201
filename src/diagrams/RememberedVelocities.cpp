/*
 * Hands out one memo per thread, checked against the flow settings at each call.
 */
#include "diagrams/RememberedVelocities.h"

namespace cambrel {

PointVelocities& RememberedVelocities(const MapModel& m) {
  thread_local PointVelocities velocities(2 * MatrixSlots);
  velocities.Begin(FlowSettingsOf(m));
  return velocities;
}

}  // namespace cambrel
