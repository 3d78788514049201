// The pictures of the reference-point and surge-line windows: the map the
// reference is picked from, with its marker after the window's activation;
// the grid lines with the measured lines and the surge line to drag.
#include <cstdio>

#include "drawing/core/EditorPlotSettings.h"
#include "model/Prompts.h"
#include "model/SurgeLineOnGrid.h"
#include "shaping/core/ReferenceInputLogic.h"
#include "shaping/core/SurgeLineFormLogic.h"
#include "tools/plotdump/Pictures.h"

namespace plotdump {

using namespace cambrel;

namespace {

// Drawing errors go out first, then the texts the scripted prompts collected in place of message
// boxes. Both are messages on stderr only; the picture functions return nothing, so neither
// changes the exit code.
void ReportErrors(const TPlotState& ps, const ScriptedPrompts& prompts) {
  for (const std::string& e : ps.DrawingErrors) std::fprintf(stderr, "plotdump: %s\n", e.c_str());
  for (const std::string& t : prompts.Texts()) std::fprintf(stderr, "plotdump: %s\n", t.c_str());
}

}  // namespace

void DrawReferenceMapPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  MapModel& m = *input.Map;
  ScriptedPrompts prompts;
  TAxisTexts texts;
  ReferenceInputLogic logic(m, prompts, ps, texts);
  // The size is set before FormActivate and equals the width and height OnPage hands to DrawMap
  // below, so activation and drawing work with the same dimensions.
  logic.Width = page.Right - page.Left, logic.Height = page.Bottom - page.Top;
  if (m.SmoothDataPresent) SurgeLineFromGrid(m, 1, m.NumSpeedLines);
  logic.FormActivate();
  OnPage(canvas, page, [&](int width, int height) { logic.DrawMap(canvas, width, height); });
  // The map box keeps its scale in a slot of its own. Loading it into ps last lets the caller
  // place marks over this map and print its scale from ps.
  LoadScaleSlot(logic.ScaleSlot(ReferenceInputLogic::MapBox), ps);
  ReportErrors(ps, prompts);
}

void DrawSurgeLinePicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  MapModel& m = *input.Map;
  TAxisTexts texts;
  SetDefaultAxisTexts(texts, m);
  EditorPlotSettings settings;
  // The initialisation comes before the two switches are applied, so that --grid and --spline have
  // the last word.
  InitEditorPlotSettings(settings, ps);
  ps.GridLineStyle = input.GridMode;
  // Inverted: without --spline the option is true.
  settings.DiagramOption1 = !input.Splines;
  SurgeLineFromGrid(m, 1, m.NumSpeedLines);
  ScriptedPrompts prompts;
  SurgeLineFormLogic logic(m, prompts, ps, texts, settings);
  logic.FormActivate();
  OnPage(canvas, page, [&](int width, int height) { logic.PaintSurgeLinePlot(canvas, width, height); });
  logic.Close1Click();
  // As for the reference map, ps must end up with the map box's scale for whatever is drawn or
  // printed after this picture.
  LoadScaleSlot(logic.ScaleSlot(SurgeLineFormLogic::MapBox), ps);
  ReportErrors(ps, prompts);
}

}  // namespace plotdump
