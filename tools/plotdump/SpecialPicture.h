#pragma once
// plotdump --special X Y: the special plot of formula Y over formula X, drawn
// as the special plots window draws it after OK, with its line range.

#include <string>

#include "drawing/core/PlotState.h"
#include "model/MapModel.h"

namespace plotdump {

struct SpecialRun {
  std::string X, Y;      // the formulas as typed
  int From = 1, To = 0;  // "from line", "to line" (0: the last line)
  int Grid = 1;
  std::string Png, Wmf, List;
  std::string TextBoxes;  // where the screen drawing put its texts
  std::string Ink;        // what the screen drawing drew
  int Width = 1600, Height = 1000;
};

// Draws into the files asked for (the metafile as Copy to Clipboard makes
// it). 1 when a formula is rejected (its message on stderr) or a file cannot
// be written.
int DrawSpecialPlotPicture(std::unique_ptr<cambrel::MapModel> map, const SpecialRun& run,
                           const cambrel::TPlotState& fresh);

}  // namespace plotdump
