#pragma once
// The pictures plotdump can draw. Each draws a whole page into the device
// rectangle given, through the drawing layer only.

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"

namespace plotdump {

struct PageRect {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

using PictureFunction = void (*)(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page);

struct Picture {
  const char* Name;
  const char* Description;
  PictureFunction Draw;
};

const std::vector<Picture>& Pictures();

// A demonstration of the layer: axes with numbers and a power of ten, the ten
// symbols, an arrow, dashed and clipped lines, marked-up texts.
void DrawDemoPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page);

}  // namespace plotdump
