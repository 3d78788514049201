// The mass-flow window's pictures: the map of one speed line with its
// neighbours and the beta lines, the flow over speed of every beta line
// with the speed shift of a track position previewed, and the analysis
// pictures of its lists by their codes.
#include <cstdio>
#include <set>

#include "drawing/core/PlotScale.h"
#include "model/Prompts.h"
#include "shaping/core/MassFlowDefLogic.h"
#include "tools/plotdump/Pictures.h"

namespace plotdump {

using namespace cambrel;

namespace {

// The window opened on --line (default 1) as it opens, drawing nothing yet;
// then page 1's map, page 2's flow over speed, or (pageNo 0) the analysis
// picture of --code.
void DrawFlowPage(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input, int pageNo) {
  MapModel& m = *input.Map;
  ScriptedPrompts prompts;
  ScriptedWindowRunner windows;  // nothing opens: each window is left at once
  TAxisTexts texts;
  MassFlowDefLogic logic(m, prompts, windows, ps, texts);
  logic.FormCreate();
  m.CurrentSpeedLine = static_cast<std::uint8_t>(input.Line >= 1 && input.Line <= m.NumSpeedLines ? input.Line : 1);
  m.SwitchingSmoothWindows = true;
  logic.FormActivate();
  ps.GridLineStyle = input.GridMode;
  const int width = page.Right - page.Left, height = page.Bottom - page.Top;
  const SurfaceTransform transform = canvas.Transform();
  canvas.SetTransform(SurfaceTransform::ScaleAndMove(1, 1, page.Left, page.Top));
  // From here on the page asked for is drawn where it is due.
  const auto drawDue = [&] {
    const std::set<int> due = logic.Pictures.TakeDue();
    if (pageNo == 1 && due.count(1)) logic.DrawMapPicture(canvas, width, height, TLogFont{});
    if (pageNo == 2 && due.count(MassFlowDefLogic::FlowBox)) logic.DrawFlowPicture(canvas, width, height, TLogFont{});
  };
  if (pageNo == 0) {
    ps.PlotOverMachNumber = input.OverMach;
    logic.DrawAuxiliaryPlot(canvas, MassFlowDefLogic::SideBox, input.Code, width, height, TLogFont{});
  } else if (pageNo == 1) {
    logic.Pictures.ClearDue();
    logic.TabSetClick();
    drawDue();
  } else {
    logic.ActivePage = 2;
    logic.TabSetClick();  // takes the line's speed as the base of the shift
    logic.Pictures.ClearDue();
    logic.Pictures.DrawHook = drawDue;
    logic.SpeedTrackBarChange(input.Track);
    drawDue();
    std::printf("%s\n", logic.SpeedLbl.c_str());
  }
  canvas.SetTransform(transform);
  for (const std::string& e : ps.DrawingErrors) std::fprintf(stderr, "plotdump: %s\n", e.c_str());
}

}  // namespace

void DrawFlowMapPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  DrawFlowPage(canvas, ps, page, input, 1);
}

void DrawFlowOverSpeedPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  DrawFlowPage(canvas, ps, page, input, 2);
}

void DrawFlowAnalysisPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  DrawFlowPage(canvas, ps, page, input, 0);
}

}  // namespace plotdump
