#pragma once
// The data-entry windows: the measured-data and cycle-data editor, the
// text-file editor, the bitmap digitizer, the map-description, design-point
// and options dialogs.
// The editor and the map-description and design-point dialogs have files of
// their own; the others are empty windows for now.

#include "app/DsPtInput.h"
#include "app/ManualInput.h"
#include "app/MapTitleForm.h"
#include "app/PlaceholderWindow.h"

namespace cambrel {

class TEditFileForm : public PlaceholderWindow {
 public:
  TEditFileForm();
};

}  // namespace cambrel
