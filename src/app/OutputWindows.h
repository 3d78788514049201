#pragma once
// The output windows: performance tables and scaling, the Reynolds
// correction, table numbers, the picture collection and the special plots.
// The output window and the Reynolds and table-number dialogs live with the
// output layer; the others are empty windows for now.

#include "app/PlaceholderWindow.h"
#include "output/qt/Reynolds.h"
#include "output/qt/SynOut.h"
#include "output/qt/TabNumSynOut.h"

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
