#include "drawing/core/EditorPlotSettings.h"

namespace cambrel {

void InitEditorPlotSettings(EditorPlotSettings& s, TPlotState& ps) {
  ps.SymbolKind = 101;
  ps.GridLineStyle = 1;
  s.DiagramOption1 = true;
  s.DiagramOption3 = false;
  s.LogFont = TLogFont{};
  s.LogFont.FaceName = "Courier New";
  s.LogFont.Weight = 400;
}

}  // namespace cambrel
