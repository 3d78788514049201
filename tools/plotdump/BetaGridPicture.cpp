// The beta-line grid window's pictures: the measured map with five beta lines
// and the handles, and with smooth lines the work coefficient over speed above
// it (250 device units high) and the H/u² lines over the map; the measured
// lines as the window shows them once the data editor has shown all lines:
// curves through the points, each line labelled.
#include <cstdio>

#include "drawing/core/EditorPlotSettings.h"
#include "model/Prompts.h"
#include "shaping/core/BetaDefinitionLogic.h"
#include "tools/plotdump/Pictures.h"

namespace plotdump {

using namespace cambrel;

void DrawBetaGridPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  MapModel& m = *input.Map;
  ScriptedPrompts prompts;
  TAxisTexts texts;
  EditorPlotSettings settings;
  InitEditorPlotSettings(settings, ps);
  // As the window shows the map once the data editor has shown all lines.
  ShowAllLines(settings);
  ps.GridLineStyle = input.GridMode;
  settings.DiagramOption1 = !input.Splines;
  BetaDefinitionLogic logic(m, prompts, ps, texts, settings);
  logic.FormActivate();
  logic.SetShown(BetaLinesShown::Five);
  const int width = page.Right - page.Left, height = page.Bottom - page.Top;
  const int top = m.SmoothDataPresent ? 250 : 0;
  const SurfaceTransform transform = canvas.Transform();
  canvas.SetTransform(SurfaceTransform::ScaleAndMove(1, 1, page.Left, page.Top + top));
  logic.DrawMap(canvas, width, height - top);
  if (top > 0) {
    canvas.SetTransform(SurfaceTransform::ScaleAndMove(1, 1, page.Left, page.Top));
    logic.DrawWorkCoefficient(canvas, width, top);
  }
  canvas.SetTransform(transform);
  LoadScaleSlot(logic.ScaleSlot(BetaDefinitionLogic::MapBox), ps);
  for (const std::string& e : ps.DrawingErrors) std::fprintf(stderr, "plotdump: %s\n", e.c_str());
}

}  // namespace plotdump
