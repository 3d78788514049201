#pragma once
// The data-entry windows: the measured-data and cycle-data editor, the
// text-file editor, the bitmap digitizer, the map-description, design-point
// and options dialogs.
// Each is an empty window for now.

#include "app/PlaceholderWindow.h"

namespace cambrel {

class TManualInput : public PlaceholderWindow {
 public:
  TManualInput();
};

class TMapTitleForm : public PlaceholderWindow {
 public:
  TMapTitleForm();
};

class TDsPtInput : public PlaceholderWindow {
 public:
  TDsPtInput();
};

}  // namespace cambrel
