#pragma once
// The settings of the data plots: kept by the data editor, read by the windows
// that show the measured map the way the editor does (the grid and surge-line
// windows). One instance for the whole program.

#include <cstdint>
#include <string>

#include "drawing/core/Diagram.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"

namespace cambrel {

// The symbols, the grid style and the axis titles are those every window's
// diagrams share (TPlotState, TAxisTexts).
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

// The data editor's plot of all lines: curves through the points, each line
// labelled at its first point, no point numbers. The grid and surge-line
// windows show the map so after it.
void ShowAllLines(EditorPlotSettings& s);

// The arguments of a data plot on the rectangle (left, top)-(right, bottom):
// the settings' font, captions, label mode, segments, point numbers and
// curves, the shared symbols and grid style, black lines. Lines and ranges are
// the caller's.
DiagramArgs DataPlotArgs(const TPlotState& ps, const EditorPlotSettings& s, int left, int top, int right,
                          int bottom);

}  // namespace cambrel
