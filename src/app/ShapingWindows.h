#pragma once
// The map-shaping window not built yet, as an empty window: core-stream
// efficiency. The built ones live with the shaping layer (shaping/qt).

#include "app/PlaceholderWindow.h"

namespace cambrel {

class TInnerEffMap : public PlaceholderWindow {
 public:
  TInnerEffMap();
};

}  // namespace cambrel
