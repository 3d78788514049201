/*
 * Sets up the data plot settings and packs them, together with the shared plot state, into the
 * arguments of one diagram. ShowAllLines alters only the settings, so it takes effect with the
 * next DataPlotArgs call.
 */
#include "drawing/core/EditorPlotSettings.h"

namespace cambrel {

void InitEditorPlotSettings(EditorPlotSettings& s, TPlotState& ps) {
  // These two belong to the shared plot state, so setting them here reaches the other windows'
  // diagrams too.
  ps.SymbolKind = 101;
  ps.GridLineStyle = 1;
  s.DiagramOption1 = true;
  s.DiagramOption3 = false;
  s.LogFont = TLogFont{};
  s.LogFont.FaceName = "Courier New";
  s.LogFont.Weight = 400;
}

void ShowAllLines(EditorPlotSettings& s) {
  s.DiagramOption3 = true;
  s.DiagramLabelMode = LabelsFirst;
  s.DiagramOption2 = false;
}

DiagramArgs DataPlotArgs(const TPlotState& ps, const EditorPlotSettings& s, int left, int top, int right,
                          int bottom) {
  DiagramArgs a;
  a.LogFont = s.LogFont;
  a.Title1 = s.DataPlotTitle1, a.Title2 = s.DataPlotTitle2, a.Title3 = s.DataPlotTitle3;
  a.Left = left, a.Top = top, a.Right = right, a.Bottom = bottom;
  a.LineColor = 0x000000;
  a.SymbolKind = ps.SymbolKind;
  a.LabelMode = s.DiagramLabelMode;
  a.GridMode = ps.GridLineStyle;
  a.StraightLines = s.DiagramOption1;
  a.NumberPoints = s.DiagramOption2;
  a.DrawCurves = s.DiagramOption3;
  return a;
}

}  // namespace cambrel
