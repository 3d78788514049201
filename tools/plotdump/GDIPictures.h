#pragma once
// The pictures plotdump draws with the anti-aliased layer (--gdi), and their
// output: PNG as on screen, PDF as printed (a page in millimetres, after a
// drawing on screen that sets the axis numbers), WMF through the metafile
// writer.

#include <functional>
#include <string>
#include <vector>

#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/GDIState.h"
#include "tools/plotdump/Pictures.h"

namespace plotdump {

using GDIPictureFunction = void (*)(cambrel::GDIGraphics& g, const cambrel::TRectF& page, const PictureInput& input);

struct GDIPicture {
  const char* Name;
  const char* Description;
  GDIPictureFunction Draw;
  bool NeedsMap = false;
  bool NeedsGrid = false;
};

const std::vector<GDIPicture>& GDIPictures();

// The measured speed lines of the map, as the canvas picture "speedlines"
// shows them.
void DrawGDISpeedLinesPicture(cambrel::GDIGraphics& g, const cambrel::TRectF& page, const PictureInput& input);

// The contours picture with the anti-aliased families (no zero-work line).
void DrawGDIContoursPicture(cambrel::GDIGraphics& g, const cambrel::TRectF& page, const PictureInput& input);

// The compressor map with the --contour family (1..3) over it.
void DrawGDIContourMapPicture(cambrel::GDIGraphics& g, const cambrel::TRectF& page, const PictureInput& input);

// The measured map with the grid, the surge line and the beta lines.
void DrawGDIBetaLineMapPicture(cambrel::GDIGraphics& g, const cambrel::TRectF& page, const PictureInput& input);

struct OutputFiles {
  std::string png, pdf, wmf;
  int width = 1600, height = 1000;  // of the PNG and of the screen drawing before printing
  int repeat = 1;                   // drawings of the PNG; the time per drawing is printed
  // Called after each output's drawing ("png", "pdf", "wmf").
  std::function<void(const char* output, const cambrel::TPlotState& ps)> drawn;
};

// Writes the picture into the files asked for; the number that failed.
int WriteGDIPicture(const GDIPicture& picture, const PictureInput& input, const OutputFiles& files,
                    const cambrel::TPlotState& fresh);

}  // namespace plotdump
