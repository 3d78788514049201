#pragma once
// The working tools of the mass-flow window's editing picture, whose points
// move in the map plane: a left press picks the grid point under the mouse
// and drags it through the map (with "Vertical Line Downwards" down, the
// constant-flow part of the line instead), the middle button reshapes the
// whole line. A drop moves what was dragged, the window is redrawn.

#include "shaping/core/EditingTools.h"
#include "shaping/core/MapPointEditor.h"

namespace cambrel {

class MapPlaneTool final : public EditingPictureTool {
 public:
  // constantFlow: the tool of "Vertical Line Downwards".
  MapPlaneTool(SpeedLineEditor& editor, MapPointEditor& map, EditingMode mode, bool constantFlow)
      : EditingPictureTool(editor, mode), map_(map), constantFlow_(constantFlow) {}

  // A reshape under way drags too.
  bool Dragging() const override;

 private:
  MouseSituation Situation() const override;
  void Pressed(EditorAction a, TPoint at, DrawingSurface& over) override;
  void Dragged(EditorAction a, TPoint at, DrawingSurface& over) override;
  void Released(EditorAction a, TPoint at, MouseButton button) override;

  MapPointEditor& map_;
  bool constantFlow_;
};

}  // namespace cambrel
