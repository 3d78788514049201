#pragma once
// The output of the pictures plotdump draws with the anti-aliased layer
// (--gdi): PNG as on screen, PDF as printed (a page in millimetres, after a
// drawing on screen that sets the axis numbers), WMF through the metafile
// writer.

#include <functional>
#include <string>

#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/GDIState.h"
#include "model/MapModel.h"

namespace plotdump {

// Draws the picture, with what goes over it, into the page rectangle.
using GDIDraw = std::function<void(cambrel::GDIGraphics& g, const cambrel::RectF& page)>;

struct OutputFiles {
  std::string png, pdf, wmf;
  std::string textBoxes;  // where the PNG's drawing put its texts
  std::string ink;        // what the PNG's drawing drew
  int width = 1600, height = 1000;  // of the PNG and of the screen drawing before printing
  int repeat = 1;                   // drawings of the PNG; the time per drawing is printed
  // Called after each output's drawing ("png", "pdf", "wmf").
  std::function<void(const char* output, const cambrel::TPlotState& ps)> drawn;
};

// Writes the picture into the files asked for, drawn with the settings of
// `pictures`; the number that failed.
int WriteGDIPicture(const GDIDraw& draw, const cambrel::PictureSettings& pictures, const OutputFiles& files,
                    const cambrel::TPlotState& fresh);

}  // namespace plotdump
