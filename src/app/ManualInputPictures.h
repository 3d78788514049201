#pragma once
// The two plots of the data editor: what each selector offers and what each
// plot kind draws through the diagram routine. No widgets: the form hands in a
// drawing surface and the device rectangle of its paint box.

#include <cstdint>
#include <string>
#include <vector>

#include "app/LineEntry.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/EditorPlotSettings.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

// The items of both plot selectors; the index is the plot kind.
std::vector<std::string> EditorPlotItems(const MapModel& m, bool cycleMode);

// What the editor shows.
struct EditorPlotView {
  bool CycleMode = false;
  bool ShowAll = false;  // all lines, or only the current one
  int EditLine = 1;
  LineWord Word = LineWord::Speed;
};

// Draws plot `kind` into the device rectangle (left, top)-(right, bottom).
// range is the requested range and receives the range drawn. Cycle mode with
// cycle points plots the points; otherwise the measured lines (nothing for a
// current line outside the map). The axis titles become the absolute ones of
// the map; the plot's scaling is left in ps.
void PlotLineData(DrawingSurface& canvas, TPlotState& ps, TAxisTexts& texts, EditorPlotSettings& s, const MapModel& m,
                  const EditorPlotView& view, int kind, int left, int top, int right, int bottom, PlotRange& range);

}  // namespace cambrel
