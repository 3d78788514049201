#pragma once
// The map-shaping windows not built yet, as empty windows: efficiency
// smoothing and core-stream efficiency. The built ones live
// with the shaping layer (shaping/qt).

#include "app/PlaceholderWindow.h"

namespace cambrel {

class TEfficiencyDefinition : public PlaceholderWindow {
 public:
  TEfficiencyDefinition();
};

class TInnerEffMap : public PlaceholderWindow {
 public:
  TInnerEffMap();
};

}  // namespace cambrel
