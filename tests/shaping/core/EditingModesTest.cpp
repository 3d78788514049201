/*
 * Tests two decisions of the plot editor that depend on their arguments: what an editing mode
 * shows, and what a mouse step does. The first test hands a mode, a working image and the page to
 * ModeStateOf, and the second hands a step, a button and a situation to DispatchMouse. Both walk a
 * table whose rows hold the inputs and the expected answer, so a new rule is covered by a new row.
 * The actions found this way are then mapped to cursors and to the modified mark.
 */
#include "shaping/core/EditingModes.h"

#include <gtest/gtest.h>

#include <string>

namespace cambrel {
namespace {

TEST(EditingModes, EachModeShowsItsButtonsPopupAndCommands) {
  // Rows fill this struct by position. Several flags stand next to each other, so two swapped
  // columns would still compile and only show as a wrong expectation. Add a field and its column
  // in each row together.
  struct Case {
    EditingMode mode;
    int workingImage;
    bool firstPage;
    bool zoomDown, pointDown, lineDown, checked;
    const char* caption;
    int image;
    bool fit, constFlow, speedZero, resetScale, constFlowRaised;
    EditorCursor cursor;
  };
  using enum EditingMode;
  const EditorCursor arrow = EditorCursor::Default, hand = EditorCursor::Modify;
  for (const Case& c : {
           // The popup caption names the mode the user can switch to, not the current one: Zoom
           // shows "working mode", both working modes show "zoom mode". Resetting the scale is
           // offered in Zoom only, and there only when the first page is not showing.
           Case{Zoom, WorkingImage, true, true, false, false, false, "working mode", 7, false, false, false, false, false, arrow},
           Case{Zoom, WorkingImage, false, true, false, false, false, "working mode", 7, false, false, false, true, false, arrow},
           // The map's own controls only while the map's page shows.
           Case{PointWorking, WorkingImage, true, false, true, false, true, "zoom mode", 13, true, true, true, false, false, hand},
           Case{PointWorking, WorkingImage, false, false, true, false, true, "zoom mode", 13, true, false, false, false, false, hand},
           Case{PointWorking, EfficiencyWorkingImage, true, false, true, false, true, "zoom mode", 11, true, true, true, false, false, hand},
           Case{LineWorking, WorkingImage, false, false, false, true, true, "zoom mode", 13, true, false, false, false, true, hand},
           Case{LineWorking, EfficiencyWorkingImage, true, false, false, true, true, "zoom mode", 11, true, true, true, false, true, hand},
       }) {
    const ModeState s = ModeStateOf(c.mode, c.workingImage, c.firstPage);
    const std::string at = std::to_string(static_cast<int>(c.mode)) + " image " + std::to_string(c.workingImage);
    EXPECT_EQ(s.ZoomingDown, c.zoomDown) << at;
    EXPECT_EQ(s.PointWorkingDown, c.pointDown) << at;
    EXPECT_EQ(s.LineWorkingDown, c.lineDown) << at;
    EXPECT_EQ(s.PopupChecked, c.checked) << at;
    EXPECT_EQ(std::string(s.PopupCaption), c.caption) << at;
    EXPECT_EQ(s.PopupImage, c.image) << at;
    EXPECT_EQ(s.FitCommands, c.fit) << at;
    EXPECT_EQ(s.Followers.ConstFlow, c.constFlow) << at;
    EXPECT_EQ(s.Followers.SpeedZero, c.speedZero) << at;
    EXPECT_EQ(s.Followers.ResetScale, c.resetScale) << at;
    EXPECT_EQ(s.ConstFlowRaised, c.constFlowRaised) << at;
    EXPECT_EQ(s.Cursor, c.cursor) << at;
  }
}

TEST(EditingModes, TheMouseIsDispatchedByModeAndWindow) {
  using A = EditorAction;
  using B = MouseButton;
  using S = MouseStep;
  struct Case {
    S step;
    B button;
    bool doubleClick;
    MouseSituation s;
    A action;
  };
  // IgnoreDoubleClick has to default to true: `working` leaves it out and a left double click
  // gives None, while `secondary` differs from it only by setting it to false and gets Pick.
  const MouseSituation zoom{}, working{.Modifying = true}, map{.Modifying = true, .MapPlane = true};
  const MouseSituation constFlow{.Modifying = true, .MapPlane = true, .ConstFlowDown = true};
  // Reshaping is set on top of ConstFlowDown here, so the rows using it fix the precedence: a move
  // gives DragShape and not DragConstantFlow.
  const MouseSituation reshaping{.Modifying = true, .MapPlane = true, .ConstFlowDown = true, .Reshaping = true};
  const MouseSituation secondary{.Modifying = true, .IgnoreDoubleClick = false};
  for (const Case& c : {
           // A right press opens the popup, but a right release still finishes what is under way,
           // such as ApplyZoom. The situation decides about a release, not the button.
           Case{S::Press, B::Left, false, zoom, A::BeginZoom},      Case{S::Press, B::Middle, false, zoom, A::Popup},
           Case{S::Press, B::Right, false, zoom, A::Popup},         Case{S::Move, B::Left, false, zoom, A::DragZoom},
           Case{S::Release, B::Right, false, zoom, A::ApplyZoom},   Case{S::Press, B::Left, true, zoom, A::None},
           Case{S::Press, B::Left, false, working, A::Pick},        Case{S::Press, B::Middle, false, working, A::Popup},
           Case{S::Press, B::Right, false, working, A::Popup},      Case{S::Move, B::Left, false, working, A::DragPoint},
           Case{S::Release, B::Left, false, working, A::Drop},      Case{S::Press, B::Left, true, working, A::None},
           Case{S::Press, B::Left, true, secondary, A::Pick},
           Case{S::Press, B::Left, false, map, A::Pick},            Case{S::Press, B::Middle, false, map, A::PickShape},
           Case{S::Press, B::Right, false, map, A::Popup},          Case{S::Move, B::Left, false, map, A::DragPoint},
           Case{S::Release, B::Left, false, map, A::Drop},          Case{S::Press, B::Left, false, constFlow, A::PickConstantFlow},
           Case{S::Move, B::Left, false, constFlow, A::DragConstantFlow},
           Case{S::Release, B::Right, false, constFlow, A::ApplyConstantFlow},
           Case{S::Move, B::Left, false, reshaping, A::DragShape},  Case{S::Release, B::Right, false, reshaping, A::ApplyShape},
       }) {
    EXPECT_EQ(DispatchMouse(c.step, c.button, c.doubleClick, c.s), c.action)
        << static_cast<int>(c.step) << " " << static_cast<int>(c.button) << " " << c.s.Modifying << c.s.MapPlane
        << c.s.ConstFlowDown << c.s.Reshaping;
  }
  EXPECT_EQ(CursorOf(A::DragZoom), EditorCursor::Drag);
  EXPECT_EQ(CursorOf(A::DragPoint), EditorCursor::Modify);
  EXPECT_EQ(CursorOf(A::DragConstantFlow), EditorCursor::SizeNorthSouth);
  for (A a : {A::Pick, A::PickConstantFlow, A::PickShape}) EXPECT_TRUE(MarksModified(a));
  for (A a : {A::BeginZoom, A::Popup, A::None}) EXPECT_FALSE(MarksModified(a));
  // The popup opens 10 pixels right of and 20 below the click, so (100, 50) becomes (110, 70).
  const TPoint popup = PopupPlace({100, 50});
  EXPECT_EQ(popup.x, 110);
  EXPECT_EQ(popup.y, 70);
}

}  // namespace
}  // namespace cambrel
