#pragma once
// The map-shaping windows: beta-line grid, reference point, mass-flow and
// efficiency smoothing, surge line, secondary map, interpolated speed lines
// and core-stream efficiency.
// Those not built yet are empty windows.

#include "app/PlaceholderWindow.h"
#include "shaping/qt/BetaDefinition.h"
#include "shaping/qt/InterpolateForm.h"
#include "shaping/qt/MassFlowDef.h"
#include "shaping/qt/ReferenceInput.h"
#include "shaping/qt/SurgeLineForm.h"

namespace cambrel {

class TEfficiencyDefinition : public PlaceholderWindow {
 public:
  TEfficiencyDefinition();
};

class TSecMapDefinition : public PlaceholderWindow {
 public:
  TSecMapDefinition();
};

class TInnerEffMap : public PlaceholderWindow {
 public:
  TInnerEffMap();
};

}  // namespace cambrel
