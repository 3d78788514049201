/*
 * Carries the mouse steps on the editing picture to the speed-line editor. The base tool asks
 * DispatchMouse for the action, does what the modes have in common (modified mark, popup place,
 * cursor, end of the automatic ranges) and passes the action to the derived tool, which ignores
 * those that are not its own. The tools keep no drag state themselves; it lives in the editor they
 * refer to.
 */
#include "shaping/core/EditingTools.h"

#include "shaping/core/SpeedLineEditor.h"

namespace cambrel {

namespace {

PictureCursor PictureCursorOf(EditorCursor cursor) {
  switch (cursor) {
    case EditorCursor::Modify: return PictureCursor::Modify;
    case EditorCursor::Drag: return PictureCursor::Drag;
    case EditorCursor::SizeNorthSouth: return PictureCursor::SizeNorthSouth;
    case EditorCursor::Default: break;
  }
  return PictureCursor::Default;
}

}  // namespace

MouseSituation EditingPictureTool::Situation() const {
  MouseSituation s = editor_.Situation;
  // The tool's own mode overrides the flag in the editor's situation, so the dispatch cannot
  // disagree with the tool in use.
  s.Modifying = mode_ != EditingMode::Zoom;
  return s;
}

void EditingPictureTool::Press(const PictureMouse& mouse, DrawingSurface& over) {
  const EditorAction a = DispatchMouse(MouseStep::Press, mouse.Button, mouse.DoubleClick, Situation());
  if (MarksModified(a)) editor_.MarkModified();
  if (a == EditorAction::Popup) editor_.PopupAt = PopupPlace(mouse.At);
  Pressed(a, mouse.At, over);
}

bool EditingPictureTool::Dragging() const { return editor_.Drawing(); }

void EditingPictureTool::Drag(TPoint at, DrawingSurface& over) {
  // A move brings no button; Left only fills the argument, which DispatchMouse does not look at
  // for a move.
  const EditorAction a = DispatchMouse(MouseStep::Move, MouseButton::Left, false, Situation());
  editor_.Cursor = CursorOf(a);
  Dragged(a, at, over);
}

void EditingPictureTool::Hover(TPoint) {
  editor_.Cursor = CursorOf(DispatchMouse(MouseStep::Move, MouseButton::Left, false, Situation()));
}

void EditingPictureTool::Release(const PictureMouse& mouse) {
  const EditorAction a = DispatchMouse(MouseStep::Release, mouse.Button, false, Situation());
  // Done ahead of Released, so that whatever the mode's part sets there is not overwritten.
  editor_.AutoScaling = false;
  editor_.Cursor = editor_.Modes().Cursor;
  Released(a, mouse.At, mouse.Button);
}

PictureCursor EditingPictureTool::Cursor() const { return PictureCursorOf(editor_.Cursor); }

void ZoomModeTool::Pressed(EditorAction a, TPoint at, DrawingSurface&) {
  if (a == EditorAction::BeginZoom) editor_.BeginZoomRect(at);
}

void ZoomModeTool::Dragged(EditorAction a, TPoint at, DrawingSurface& over) {
  if (a == EditorAction::DragZoom) editor_.DragZoomRect(over, at);
}

void ZoomModeTool::Released(EditorAction a, TPoint at, MouseButton button) {
  if (a != EditorAction::ApplyZoom) return;
  // A click keeps the ranges: nothing to draw.
  if (editor_.ApplyZoomRect(editor_.EditingBox, at, button, editor_.zoom).Result != BandRelease::Kind::Click)
    editor_.EditingPictureDue();
}

void PointWorkingTool::Pressed(EditorAction a, TPoint at, DrawingSurface&) {
  if (a == EditorAction::Pick) editor_.PickSmoothPoint(editor_.EditingScale(), at);
}

void PointWorkingTool::Dragged(EditorAction a, TPoint at, DrawingSurface& over) {
  if (a == EditorAction::DragPoint) editor_.DrawDragFeedback(over, editor_.EditingScale(), at);
}

void PointWorkingTool::Released(EditorAction a, TPoint, MouseButton button) {
  if (a != EditorAction::Drop) return;
  // The line changes first, so that the deviation table and PointDropped already work with the new
  // value.
  editor_.ModifyLineByDrag(editor_.EditingScale(), button);
  editor_.RefreshDeviationsIfShown();
  if (editor_.PointDropped) editor_.PointDropped();
}

}  // namespace cambrel
