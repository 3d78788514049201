#pragma once
// plotdump --collection TYPE: a picture of the picture collection drawn as
// the window draws it, through its table, with the values read off it.

#include <string>

#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace plotdump {

struct CollectionRun {
  int Type = 0;  // 0..36
  bool Secondary = false, Mean = false, Relativized = false, Polytropic = false, CycleData = false;
  int Grid = 1;
  std::string Png, Pdf, Wmf, List;
  std::string PrintPdf;  // printed as the window's Print prints
  std::string TextBoxes;  // where the screen drawing put its texts
  std::string Ink;        // what the screen drawing drew
  int Width = 1600, Height = 1000;
  bool Pick = false;
  int PickX = 0, PickY = 0;
  std::string PickGrid, AfterSmo;
};

// Draws the picture into the files asked for: --wmf as the window's Save
// writes it, --print-pdf as its Print prints it. 2 when a display list is
// asked of an anti-aliased picture, 1 when a file cannot be written.
int DrawCollectionPicture(cambrel::MapModel& m, cambrel::TAxisTexts& texts, const CollectionRun& run,
                          const cambrel::TPlotState& fresh);

}  // namespace plotdump
