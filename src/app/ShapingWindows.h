#pragma once
// The map-shaping windows: beta-line grid, reference point, mass-flow and
// efficiency smoothing, surge line, secondary map, interpolated speed lines
// and core-stream efficiency.
// Each is an empty window for now.

#include "app/PlaceholderWindow.h"

namespace cambrel {

class TReferenceInput : public PlaceholderWindow {
 public:
  TReferenceInput();
};

class TBetaDefinition : public PlaceholderWindow {
 public:
  TBetaDefinition();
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
