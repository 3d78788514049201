#pragma once
// The modes of a smoothing window's editing picture and what the mouse does
// on it in each. In zoom mode a rubber band chooses the picture's axis
// window; in the working modes a point of the line is picked, dragged and
// dropped (line working moves the other points part of the way with it). The
// mass-flow window moves its points in the map plane and has two gestures
// more: the constant-flow part ("Vertical Line Downwards") and the reshape of
// the whole line with the middle button.

#include <cstdint>

#include "drawing/core/PictureTool.h"
#include "model/MapTypes.h"

namespace cambrel {

enum class EditingMode { Zoom, PointWorking, LineWorking };

// The cursors of the editing picture: the platform's arrow, its pointing hand
// (the working modes), its drag cursor (a rubber band under way) and its
// vertical sizing arrows (a constant-flow drag).
enum class EditorCursor { Default, Modify, Drag, SizeNorthSouth };

// The popup item that switches the mode shows an image of the window's image
// list: the working modes' image differs between the windows.
inline constexpr int ZoomModeImage = 7;
inline constexpr int EfficiencyWorkingImage = 11;
inline constexpr int WorkingImage = 13;

// The controls of the mass-flow window that follow the fit commands:
// "Vertical Line Downwards" and "Speed=0 " with them while the map's page
// shows (they act on the map alone), "Reset Scale" only without them and not
// on the map's page.
struct FitFollowers {
  bool ConstFlow = false;
  bool SpeedZero = false;
  bool ResetScale = false;
};
FitFollowers FitFollowersOf(bool fitCommands, bool firstPage);

// What a mode shows on the window's controls.
struct ModeState {
  bool ZoomingDown = true, PointWorkingDown = false, LineWorkingDown = false;
  // The popup item: checked in the working modes, with the caption of the
  // mode it leads back to.
  bool PopupChecked = false;
  const char* PopupCaption = "working mode";
  int PopupImage = ZoomModeImage;
  bool FitCommands = false;
  FitFollowers Followers;
  // Line working raises "Vertical Line Downwards": the constant-flow part is
  // a point working gesture.
  bool ConstFlowRaised = false;
  EditorCursor Cursor = EditorCursor::Default;
};
// workingImage: the window's image of the working modes; firstPage: the
// editing picture's page is the active one.
ModeState ModeStateOf(EditingMode mode, int workingImage, bool firstPage);

// The mouse on the editing picture.
enum class MouseStep { Press, Move, Release };

enum class EditorAction {
  None,
  Popup,              // the popup menu, 10 px right of and 20 px below the press
  BeginZoom, DragZoom, ApplyZoom,
  Pick, DragPoint, Drop,                              // a point of the line
  PickConstantFlow, DragConstantFlow, ApplyConstantFlow,  // the mass-flow window's constant-flow part
  PickShape, DragShape, ApplyShape,                   // its reshape of the whole line
};

// What the window is doing when the mouse event comes.
struct MouseSituation {
  bool Modifying = false;     // a working mode is on
  bool MapPlane = false;      // the points move in the map plane (the mass-flow window)
  bool ConstFlowDown = false; // "Vertical Line Downwards" is down
  bool Reshaping = false;     // a reshape is under way
  // The mass-flow and efficiency windows ignore a double click.
  bool IgnoreDoubleClick = true;
};
EditorAction DispatchMouse(MouseStep step, MouseButton button, bool doubleClick, const MouseSituation& s);

// Whether a press in a working mode marks the map as modified.
bool MarksModified(EditorAction a);
// The cursor while the action runs; Default where the mode's cursor stays.
EditorCursor CursorOf(EditorAction a);

// Where the popup opens for a press at `at`, in the picture's coordinates.
inline TPoint PopupPlace(TPoint at) { return {at.x + 10, at.y + 20}; }

}  // namespace cambrel
