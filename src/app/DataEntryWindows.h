#pragma once
// The data-entry windows: the measured-data and cycle-data editor, the
// map-description and design-point dialogs. The text-file editor, the bitmap
// digitizer and the options dialog have headers of their own.

#include "app/DsPtInput.h"
#include "app/ManualInput.h"
#include "app/MapTitleForm.h"
