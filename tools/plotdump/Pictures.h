#pragma once
// The pictures plotdump can draw: the map catalogue's under their names, and
// those plotdump draws itself (the drawing layer's demonstration, the shaping
// windows' pictures as the windows draw them). Each draws a whole page into
// the device rectangle given, through the drawing layer only.

#include <cstdint>
#include <optional>
#include <vector>

#include "diagrams/MapPictureCatalogue.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/PlotState.h"
#include "model/MapModel.h"

namespace plotdump {

struct PageRect {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// What plotdump's own pictures take besides their demonstration data.
struct PictureInput {
  cambrel::MapModel* Map = nullptr;  // a map read with --map
  bool Splines = false;              // --spline: curves instead of straight segments
  std::uint16_t GridMode = 1;        // --grid
  int Line = 0;                      // --line: the line being edited
  int Track = 0;                     // --track: the speed track bar's position, -100..100
  int View = 0;                      // --view: the efficiency window's view, 0..5
  int Code = 0;                      // --code: a picture code of the mass-flow (0..10) or efficiency window's lists (0..17)
  int Task = 1;                      // --task: the secondary map window's task, 1..5
  bool OverMach = false;             // --mach: the map pictures' shared flag
};

using PictureFunction = void (*)(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                                 const PictureInput& input);
// An own picture of the anti-aliased layer (--gdi).
using GDIPictureFunction = void (*)(cambrel::GDIGraphics& g, const cambrel::RectF& page, const PictureInput& input);

struct Picture {
  const char* Name;
  const char* Description;
  std::optional<cambrel::MapPicture> Catalogue;  // a picture of the catalogue, drawn through it
  PictureFunction Draw = nullptr;                 // else plotdump's own
  // The catalogue picture whose axes an own picture shows: the cycle points
  // and the reference marker over it are placed in them.
  cambrel::MapPicture Axes = cambrel::MapPicture::ContourMap;
  bool NeedsMap = false;
  bool NeedsGrid = false;  // the smooth lines of the map
  GDIPictureFunction DrawGDI = nullptr;  // with --gdi, instead of the catalogue's
};

// Draws a window's picture of the page's size with the page's top left
// corner as its origin: draw(width, height).
template <class Draw>
void OnPage(cambrel::DrawingSurface& canvas, const PageRect& page, Draw draw) {
  const cambrel::SurfaceTransform transform = canvas.Transform();
  canvas.SetTransform(cambrel::SurfaceTransform::ScaleAndMove(1, 1, page.Left, page.Top));
  draw(page.Right - page.Left, page.Bottom - page.Top);
  canvas.SetTransform(transform);
}

// The pictures of the canvas layer, and those of the anti-aliased layer
// (--gdi), which are the catalogue's.
const std::vector<Picture>& Pictures();
const std::vector<Picture>& GDIPictures();

// A demonstration of the layer: axes with numbers and a power of ten, the ten
// symbols, an arrow, dashed and clipped lines, marked-up texts.
void DrawDemoPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                     const PictureInput& input);

// The beta-line grid window's map: five beta lines between the limit lines
// with their handles; with smooth lines the work coefficient over speed above
// it and the H/u² lines over it.
void DrawBetaGridPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                         const PictureInput& input);

// The reference-point window's map after its activation (the reference
// seated or chosen, its marker), and the surge-line window's picture.
void DrawReferenceMapPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                             const PictureInput& input);
void DrawSurgeLinePicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                          const PictureInput& input);

// The mass-flow window's map of --line (pressure ratio over flow, the line
// with its neighbours, every beta line, the zero-speed line), and its flow
// over speed with the shift of --track previewed (the label is printed).
void DrawFlowMapPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                        const PictureInput& input);
void DrawFlowOverSpeedPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                              const PictureInput& input);
// The mass-flow window's analysis picture of --code (0..10) for --line.
void DrawFlowAnalysisPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                             const PictureInput& input);

// The efficiency window's speed-line picture of --line in --view, and the
// picture of --code as its lists draw it (with the line and its neighbours
// where the picture shows them).
void DrawEfficiencyLinePicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                               const PictureInput& input);
void DrawEfficiencyAnalysisPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                                   const PictureInput& input);
// The secondary map window's editing picture of --task on --line: the task's
// quantity over beta with the line's neighbours and the beta lines marked.
void DrawSecMapPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                       const PictureInput& input);

// The core-stream efficiency window's pages on the map of --map: opened as
// the window opens (a core efficiency derived from the overall map, or the
// one a type-33 smooth-line file brought), the Contours picture with the
// backbone and its handles, the apex of every line (--line K marked), and the
// map with the core efficiency as contours on the anti-aliased layer.
void DrawCoreContoursPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                             const PictureInput& input);
void DrawCorePeaksPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                          const PictureInput& input);
void DrawCoreMapPicture(cambrel::GDIGraphics& g, const cambrel::RectF& page, const PictureInput& input);

}  // namespace plotdump
