#pragma once
// A window context that owns what it refers to, with scripted prompts and a
// scripted window runner: for the tests of the windows and for the tools that
// run a window's logic without a screen. Prompts may be a kind of
// ScriptedPrompts of the caller's own.

#include <memory>
#include <utility>

#include "ui/core/WindowContext.h"

namespace cambrel {

template <class Prompts = ScriptedPrompts>
struct ScriptedWindowContext {
  explicit ScriptedWindowContext(std::unique_ptr<MapModel> model = NewMapModel())
      : map(std::move(model)), m(*map) {}
  ScriptedWindowContext(const ScriptedWindowContext&) = delete;
  ScriptedWindowContext& operator=(const ScriptedWindowContext&) = delete;

  WindowContext Context() { return {m, prompts, windows, plot, axisTexts, plotSettings, gdi, help}; }

  std::unique_ptr<MapModel> map;
  MapModel& m;
  Prompts prompts;
  ScriptedWindowRunner windows;
  TPlotState plot;
  TAxisTexts axisTexts;
  EditorPlotSettings plotSettings;
  GDIState gdi;
  RecordedHelp help;
};

}  // namespace cambrel
