// The core-stream efficiency window's pages, drawn as the window draws them
// after its activation.
#include <cstdio>

#include "model/Prompts.h"
#include "shaping/core/InnerEffMapLogic.h"
#include "tools/plotdump/Pictures.h"

namespace plotdump {

using namespace cambrel;

namespace {

// The window opened on the map: its creation marks the next activation as a
// first one, but a map read with its core efficiency (type 33) keeps it.
struct CoreWindow {
  CoreWindow(MapModel& m, TPlotState& ps) : logic(m, prompts, ps, texts, settings) {
    SetAxisTextsForMap(texts, m, false);
    const bool first = m.CoreEffFirstActivation;
    logic.FormCreate();
    m.CoreEffFirstActivation = first;
    logic.FormActivate();
  }
  ScriptedPrompts prompts;
  TAxisTexts texts;
  EditorPlotSettings settings;
  InnerEffMapLogic logic;
};

void ReportErrors(const TPlotState& ps) {
  for (const std::string& e : ps.DrawingErrors) std::fprintf(stderr, "plotdump: %s\n", e.c_str());
}

}  // namespace

void DrawCoreContoursPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  CoreWindow w(*input.Map, ps);
  OnPage(canvas, page, [&](int width, int height) { w.logic.DrawContourPage(canvas, width, height, TLogFont{}); });
  ReportErrors(ps);
}

void DrawCorePeaksPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  CoreWindow w(*input.Map, ps);
  OnPage(canvas, page, [&](int width, int height) { w.logic.DrawPeakPage(canvas, width, height, TLogFont{}); });
  ReportErrors(ps);
}

void DrawCoreMapPicture(GDIGraphics& g, const RectF& page, const PictureInput& input) {
  CoreWindow w(*input.Map, g.Plot);
  w.logic.DrawMapPage(g, page);
}

}  // namespace plotdump
