/*
 * Turns the editor actions of the mouse into calls on the map point editor, which holds the drag
 * and reshape state. A press picks, moves update the feedback, and a release applies the change
 * and redraws the window. Point drags and reshapes exclude each other, and each event fetches the
 * editing scale anew to convert its pixels.
 */
#include "shaping/core/MapPlaneTool.h"

#include "shaping/core/SpeedLineEditor.h"

namespace cambrel {

bool MapPlaneTool::Dragging() const { return EditingPictureTool::Dragging() || map_.ModifyingShape; }

MouseSituation MapPlaneTool::Situation() const {
  MouseSituation s = EditingPictureTool::Situation();
  s.ConstFlowDown = constantFlow_;
  s.Reshaping = map_.ModifyingShape;
  return s;
}

void MapPlaneTool::Pressed(EditorAction a, TPoint at, DrawingSurface& over) {
  // Any other press ends a reshape the release never reached.
  if (a != EditorAction::PickShape && a != EditorAction::None) map_.ModifyingShape = false;
  const TPlotScale s = editor_.EditingScale();
  switch (a) {
    case EditorAction::Pick: map_.PickMapPoint(s, at); break;
    case EditorAction::PickConstantFlow: map_.PickConstantFlowPoint(over, s, at); break;
    case EditorAction::PickShape: map_.PickLineShape(over, s, at); break;
    default: break;
  }
}

void MapPlaneTool::Dragged(EditorAction a, TPoint at, DrawingSurface& over) {
  const TPlotScale s = editor_.EditingScale();
  switch (a) {
    case EditorAction::DragPoint: map_.DragMapPoint(over, s, at); break;
    case EditorAction::DragConstantFlow: map_.DragConstantFlowPoint(over, s, at); break;
    case EditorAction::DragShape: map_.DragLineShape(over, s, at); break;
    default: break;
  }
}

void MapPlaneTool::Released(EditorAction a, TPoint, MouseButton button) {
  switch (a) {
    case EditorAction::ApplyShape:
      map_.ApplyLineShape();
      editor_.RedrawWindow();
      return;
    case EditorAction::Drop:
    case EditorAction::ApplyConstantFlow:
      if (a == EditorAction::Drop) map_.DropMapPoint(editor_.EditingScale(), button);
      else map_.ApplyConstantFlow(button);
      // The deviations depend on the grid, so they follow the move and precede the redraw. This
      // part also runs when the drop changed nothing, as its result is not used.
      editor_.RefreshDeviationsIfShown();
      ApplySmoothingEvent(editor_.Smoothing, SmoothingEvent::Drop);
      editor_.RedrawWindow();
      return;
    default: return;
  }
}

}  // namespace cambrel
