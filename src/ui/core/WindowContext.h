#pragma once
// What every window of the map works on, handed over in one piece: the map,
// the prompts, the window runner, the drawing state the diagrams of all
// windows share, the axis titles, the data editor's plot settings, the
// anti-aliased layer's state and the help. The program owns each of them once; a window
// keeps the references. Plain C++, so that the logic of a window can take it
// too.

#include "drawing/core/EditorPlotSettings.h"
#include "drawing/core/GDIState.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"
#include "model/Prompts.h"
#include "ui/core/HelpDesk.h"
#include "ui/core/WindowRunner.h"

namespace cambrel {

struct WindowContext {
  MapModel& Model;
  Prompter& Prompts;
  WindowRunner& Windows;
  TPlotState& Plot;
  TAxisTexts& AxisTexts;
  EditorPlotSettings& PlotSettings;
  GDIState& GDI;
  HelpDesk& Help;
};

}  // namespace cambrel
