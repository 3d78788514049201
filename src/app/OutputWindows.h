#pragma once
// The output windows: performance tables and scaling, the Reynolds
// correction, table numbers, the picture collection and the special plots.
// Each is an empty window for now.

#include "app/PlaceholderWindow.h"

namespace cambrel {

class TPlotForm : public PlaceholderWindow {
 public:
  TPlotForm();
};

class TSynOut : public PlaceholderWindow {
 public:
  TSynOut();
};

class TReynolds : public PlaceholderWindow {
 public:
  TReynolds();
};

class TTabNumSynOut : public PlaceholderWindow {
 public:
  TTabNumSynOut();
};

class TSpecialPlotForm : public PlaceholderWindow {
 public:
  TSpecialPlotForm();
};

}  // namespace cambrel
