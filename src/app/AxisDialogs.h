#pragma once
// The dialogs of the diagrams: axis scales and axis texts.
// Each is an empty window for now.

#include "app/PlaceholderWindow.h"

namespace cambrel {

class TModifyScale : public PlaceholderWindow {
 public:
  TModifyScale();
};

class TEditTextOnAxes : public PlaceholderWindow {
 public:
  TEditTextOnAxes();
};

}  // namespace cambrel
