/*
 * Turns a mode into the state of the window's controls, and a mouse event into the action the
 * editing picture takes. The results depend on the arguments alone; applying them is left to the
 * caller. DispatchMouse picks the action, then MarksModified and CursorOf classify it, so a new
 * EditorAction has to be considered in all three.
 */
#include "shaping/core/EditingModes.h"

namespace cambrel {

FitFollowers FitFollowersOf(bool fitCommands, bool firstPage) {
  return {fitCommands && firstPage, fitCommands && firstPage, !fitCommands && !firstPage};
}

ModeState ModeStateOf(EditingMode mode, int workingImage, bool firstPage) {
  ModeState s;
  const bool working = mode != EditingMode::Zoom;
  s.ZoomingDown = !working;
  s.PointWorkingDown = mode == EditingMode::PointWorking;
  s.LineWorkingDown = mode == EditingMode::LineWorking;
  s.PopupChecked = working;
  s.PopupCaption = working ? "zoom mode" : "working mode";
  s.PopupImage = working ? workingImage : ZoomModeImage;
  s.FitCommands = working;
  s.Followers = FitFollowersOf(working, firstPage);
  s.ConstFlowRaised = mode == EditingMode::LineWorking;
  s.Cursor = working ? EditorCursor::Modify : EditorCursor::Default;
  return s;
}

EditorAction DispatchMouse(MouseStep step, MouseButton button, bool doubleClick, const MouseSituation& s) {
  using A = EditorAction;
  // Only the press is swallowed: the move and release after it are dispatched as usual, so their
  // handlers may meet an action that had no beginning.
  if (step == MouseStep::Press && doubleClick && s.IgnoreDoubleClick) return A::None;
  if (!s.Modifying) {
    switch (step) {
      case MouseStep::Press: return button == MouseButton::Left ? A::BeginZoom : A::Popup;
      case MouseStep::Move: return A::DragZoom;
      case MouseStep::Release: return A::ApplyZoom;
    }
  }
  if (!s.MapPlane) {
    switch (step) {
      case MouseStep::Press: return button == MouseButton::Left ? A::Pick : A::Popup;
      case MouseStep::Move: return A::DragPoint;
      case MouseStep::Release: return A::Drop;
    }
  }
  // Only working modes in the map plane get this far. On a move or release a reshape under way is
  // asked for before the constant-flow button, so a line being reshaped is dragged and applied as
  // such even while that button is down.
  switch (step) {
    case MouseStep::Press:
      if (button == MouseButton::Right) return A::Popup;
      if (button == MouseButton::Middle) return A::PickShape;
      return s.ConstFlowDown ? A::PickConstantFlow : A::Pick;
    case MouseStep::Move:
      if (s.Reshaping) return A::DragShape;
      return s.ConstFlowDown ? A::DragConstantFlow : A::DragPoint;
    case MouseStep::Release:
      if (s.Reshaping) return A::ApplyShape;
      return s.ConstFlowDown ? A::ApplyConstantFlow : A::Drop;
  }
  return A::None;
}

bool MarksModified(EditorAction a) {
  return a == EditorAction::Pick || a == EditorAction::PickConstantFlow || a == EditorAction::PickShape;
}

EditorCursor CursorOf(EditorAction a) {
  switch (a) {
    case EditorAction::DragZoom: return EditorCursor::Drag;
    case EditorAction::DragPoint:
    case EditorAction::DragShape: return EditorCursor::Modify;
    case EditorAction::DragConstantFlow: return EditorCursor::SizeNorthSouth;
    default: return EditorCursor::Default;
  }
}

}  // namespace cambrel
