// The secondary map window's editing picture: the window opened on --line as
// it opens, the task of --task chosen, and its picture drawn.
#include <cstdio>

#include "model/Prompts.h"
#include "shaping/core/SecMapDefinitionLogic.h"
#include "tools/plotdump/Pictures.h"

namespace plotdump {

using namespace cambrel;

void DrawSecMapPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  MapModel& m = *input.Map;
  ScriptedPrompts prompts;
  TAxisTexts texts;
  SetAxisTextsForMap(texts, m, false);
  SecMapDefinitionLogic logic(m, prompts, ps, texts);
  logic.FormCreate();
  logic.nl = static_cast<std::uint8_t>(input.Line >= 1 && input.Line <= m.NumSpeedLines ? input.Line : 1);
  logic.FormActivate();
  logic.TaskClick(input.Task);
  if (logic.PlotItem != input.Task)
    std::fprintf(stderr, "plotdump: task %d is not one of this map's; task %d drawn\n", input.Task, logic.PlotItem);
  OnPage(canvas, page, [&](int width, int height) { logic.DrawEditingPicture(canvas, width, height, TLogFont{}); });
  for (const std::string& e : ps.DrawingErrors) std::fprintf(stderr, "plotdump: %s\n", e.c_str());
}

}  // namespace plotdump
