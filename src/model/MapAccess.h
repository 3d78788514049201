#pragma once
// A window logic's hold on the map: its commands write the map, its painters
// only read it. A logic keeps the map as a MapAccess and reaches it by `->`
// (m_->NumSpeedLines), or passes it on where a routine takes the map; its
// painters are const members, in which both give the map as const, so that
// a painter that writes the map does not compile.

#include "model/MapModel.h"

namespace cambrel {

class MapAccess {
 public:
  explicit MapAccess(MapModel& m) : m_(&m) {}

  MapModel* operator->() { return m_; }
  const MapModel* operator->() const { return m_; }
  MapModel& operator*() { return *m_; }
  const MapModel& operator*() const { return *m_; }
  operator MapModel&() { return *m_; }
  operator const MapModel&() const { return *m_; }

 private:
  MapModel* m_;
};

}  // namespace cambrel
