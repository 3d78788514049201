#pragma once
// The map-shaping windows not built yet, as empty windows: secondary map and
// core-stream efficiency. The built ones live with the shaping layer
// (shaping/qt).

#include "app/PlaceholderWindow.h"

namespace cambrel {

class TSecMapDefinition : public PlaceholderWindow {
 public:
  TSecMapDefinition();
};

class TInnerEffMap : public PlaceholderWindow {
 public:
  TInnerEffMap();
};

}  // namespace cambrel
