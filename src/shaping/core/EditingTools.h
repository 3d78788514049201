#pragma once
// The tools of a smoothing window's editing picture, one per mode of its
// speed-line editor, handed to the picture as the mode changes. Each step is
// dispatched by the rules of the editing picture (DispatchMouse) in the
// tool's mode, then the tool does its mode's part: the zoom mode's band
// zooms the picture, the working modes' drag moves a point of the line in
// the value of the quantity (line working the others with it). A press that
// asks for the popup menu leaves where it opens to the window. A window
// whose points move in the map plane brings working tools of its own,
// derived from EditingPictureTool.

#include "drawing/core/PictureTool.h"
#include "shaping/core/EditingModes.h"

namespace cambrel {

class SpeedLineEditor;

class EditingPictureTool : public PictureTool {
 public:
  void Press(const PictureMouse& mouse, DrawingSurface& over) final;
  bool Dragging() const override;
  void Drag(TPoint at, DrawingSurface& over) final;
  void Hover(TPoint at) final;
  // Every release ends the editing picture's automatic ranges, whatever was
  // under way.
  void Release(const PictureMouse& mouse) final;
  PictureCursor Cursor() const final;

 protected:
  EditingPictureTool(SpeedLineEditor& editor, EditingMode mode) : editor_(editor), mode_(mode) {}
  // The situation of the dispatch: the window's, in the tool's mode.
  virtual MouseSituation Situation() const;
  // The mode's part of each step; `over` shows the feedback.
  virtual void Pressed(EditorAction a, TPoint at, DrawingSurface& over) = 0;
  virtual void Dragged(EditorAction a, TPoint at, DrawingSurface& over) = 0;
  virtual void Released(EditorAction a, TPoint at, MouseButton button) = 0;

  SpeedLineEditor& editor_;
  EditingMode mode_;
};

// Zoom mode: a band from a left press; its release asks the editing picture
// for the band's ranges (another button sets the zoom factor back to 1.0)
// and leaves the editing picture due (a click, nothing).
class ZoomModeTool final : public EditingPictureTool {
 public:
  explicit ZoomModeTool(SpeedLineEditor& editor) : EditingPictureTool(editor, EditingMode::Zoom) {}

 private:
  void Pressed(EditorAction a, TPoint at, DrawingSurface& over) override;
  void Dragged(EditorAction a, TPoint at, DrawingSurface& over) override;
  void Released(EditorAction a, TPoint at, MouseButton button) override;
};

// Point and line working: a left press picks the point nearest in abscissa,
// the drag shows it moving in the value, the drop sets the value (and, line
// working, moves the others by their weights); the window's PointDropped
// follows.
class PointWorkingTool final : public EditingPictureTool {
 public:
  PointWorkingTool(SpeedLineEditor& editor, EditingMode mode) : EditingPictureTool(editor, mode) {}

 private:
  void Pressed(EditorAction a, TPoint at, DrawingSurface& over) override;
  void Dragged(EditorAction a, TPoint at, DrawingSurface& over) override;
  void Released(EditorAction a, TPoint at, MouseButton button) override;
};

}  // namespace cambrel
