#pragma once
// The output windows not built yet, as empty windows: the picture collection
// and the special plots. The output window and the Reynolds and table-number
// dialogs live with the output layer (output/qt).

#include "app/PlaceholderWindow.h"

namespace cambrel {

class TPlotForm : public PlaceholderWindow {
 public:
  TPlotForm();
};

class TSpecialPlotForm : public PlaceholderWindow {
 public:
  TSpecialPlotForm();
};

}  // namespace cambrel
