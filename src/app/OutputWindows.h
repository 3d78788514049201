#pragma once
// The output window not built yet, as an empty window: the special plots. The
// output window, the picture collection and the Reynolds and table-number
// dialogs live with the output layer (output/qt).

#include "app/PlaceholderWindow.h"

namespace cambrel {

class TSpecialPlotForm : public PlaceholderWindow {
 public:
  TSpecialPlotForm();
};

}  // namespace cambrel
