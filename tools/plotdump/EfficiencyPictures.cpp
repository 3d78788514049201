// The efficiency window's pictures: the speed line of one view with its
// neighbours, and the analysis pictures of its lists by code.
#include <cstdio>

#include "model/Prompts.h"
#include "shaping/core/EfficiencyDefinitionLogic.h"
#include "tools/plotdump/Pictures.h"

namespace plotdump {

using namespace cambrel;

namespace {

// The window opened on --line (default 1) as it opens, drawing nothing yet;
// then `draw` on the page.
template <class Draw>
void OnWindow(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input, Draw draw) {
  MapModel& m = *input.Map;
  ScriptedPrompts prompts;
  ScriptedWindowRunner windows;  // nothing opens: each window is left at once
  TAxisTexts texts;
  EfficiencyDefinitionLogic logic(m, prompts, windows, ps, texts);
  logic.FormCreate();
  m.CurrentSpeedLine = static_cast<std::uint8_t>(input.Line >= 1 && input.Line <= m.NumSpeedLines ? input.Line : 1);
  m.SwitchingSmoothWindows = true;
  logic.FormActivate();
  ps.GridLineStyle = input.GridMode;
  const SurfaceTransform transform = canvas.Transform();
  canvas.SetTransform(SurfaceTransform::ScaleAndMove(1, 1, page.Left, page.Top));
  draw(logic, page.Right - page.Left, page.Bottom - page.Top);
  canvas.SetTransform(transform);
  for (const std::string& e : ps.DrawingErrors) std::fprintf(stderr, "plotdump: %s\n", e.c_str());
}

}  // namespace

void DrawEfficiencyLinePicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page,
                               const PictureInput& input) {
  OnWindow(canvas, ps, page, input, [&](EfficiencyDefinitionLogic& logic, int width, int height) {
    logic.Pictures.ClearDue();
    logic.SpeedBtnClick(input.View);
    if (logic.Pictures.TakeDue().count(SlotOf(EffPicture::SpeedLine)))
      logic.DrawPicture(EffPicture::SpeedLine, canvas, width, height, TLogFont{});
    LoadScaleSlot(logic.ScaleSlot(SlotOf(EffPicture::SpeedLine)), ps);
    std::printf("%s\n", logic.Caption.c_str());
  });
}

void DrawEfficiencyAnalysisPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page,
                                   const PictureInput& input) {
  OnWindow(canvas, ps, page, input, [&](EfficiencyDefinitionLogic& logic, int width, int height) {
    ps.min_x = ps.max_x = ps.min_y = ps.max_y = 0;
    logic.DrawAuxiliaryPlot(input.Code, canvas, width, height, TLogFont{});
  });
}

}  // namespace plotdump
