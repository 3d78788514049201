#pragma once
// The two plots of the data editor: what each selector offers and what each
// plot kind draws through the diagram routine. No widgets: the form hands in a
// drawing surface and the device rectangle of its paint box.

#include <cstdint>
#include <string>
#include <vector>

#include "app/LineEntry.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

// The items of both plot selectors; the index is the plot kind.
std::vector<std::string> EditorPlotItems(const MapModel& m, bool cycleMode);

// The settings of the editor's own plots; the symbols, the grid style and the
// axis titles are those every window's diagrams share.
struct EditorPlotSettings {
  TLogFont LogFont;
  std::string DataPlotTitle1, DataPlotTitle2, DataPlotTitle3;
  bool DiagramOption1 = true;   // straight segments instead of the spline
  bool DiagramOption2 = false;  // point numbers
  bool DiagramOption3 = false;  // curves drawn
  std::uint16_t DiagramLabelMode = 0;
};

// The settings of a new editor: one symbol shape per line from the first
// line's, a coarse grid, straight segments, symbols only; the font template a
// fixed-pitch "Courier New".
void InitEditorPlotSettings(EditorPlotSettings& s, TPlotState& ps);

// The requested world range of a plot; all 0 scales automatically.
struct PlotRange {
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  bool Automatic() const { return XMin == 0 && XMax == 0 && YMin == 0 && YMax == 0; }
};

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
void PlotLineData(DrawingSurface& canvas, TPlotState& ps, TAxisTexts& texts, EditorPlotSettings& s, MapModel& m,
                  const EditorPlotView& view, int kind, int left, int top, int right, int bottom, PlotRange& range);

}  // namespace cambrel
