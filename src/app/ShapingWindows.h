#pragma once
// The map-shaping windows: beta-line grid, reference point, mass-flow and
// efficiency smoothing, surge line, secondary map, interpolated speed lines
// and core-stream efficiency.
// Those not built yet are empty windows.

#include "app/PlaceholderWindow.h"
#include "shaping/qt/BetaDefinition.h"

namespace cambrel {

class TReferenceInput : public PlaceholderWindow {
 public:
  TReferenceInput();
};

class TMassFlowDef : public PlaceholderWindow {
 public:
  TMassFlowDef();
};

class TEfficiencyDefinition : public PlaceholderWindow {
 public:
  TEfficiencyDefinition();
};

class TSurgeLineForm : public PlaceholderWindow {
 public:
  TSurgeLineForm();
};

class TSecMapDefinition : public PlaceholderWindow {
 public:
  TSecMapDefinition();
};

class TInterpolateForm : public PlaceholderWindow {
 public:
  TInterpolateForm();
};

class TInnerEffMap : public PlaceholderWindow {
 public:
  TInnerEffMap();
};

}  // namespace cambrel
