#pragma once
// The dialogs of the diagrams: axis scales and axis texts (drawing layer).

#include "drawing/qt/EditTextOnAxes.h"
#include "drawing/qt/ModifyScale.h"
