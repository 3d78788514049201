#pragma once
// The output windows: performance tables and scaling, the Reynolds
// correction, table numbers, the picture collection and the special plots.
// The Reynolds and table-number dialogs live with the output layer; the others
// are empty windows for now.

#include "app/PlaceholderWindow.h"
#include "output/qt/Reynolds.h"
#include "output/qt/TabNumSynOut.h"

namespace cambrel {

class TPlotForm : public PlaceholderWindow {
 public:
  TPlotForm();
};

class TSynOut : public PlaceholderWindow {
 public:
  TSynOut();
};

class TSpecialPlotForm : public PlaceholderWindow {
 public:
  TSpecialPlotForm();
};

}  // namespace cambrel
