/*
 * Exercises SpeedLineEditor as a window would drive it: stepping between lines, smoothing and
 * undoing, dragging points, zooming with a rubber band and settling a pending change. Window joins
 * the editor to a line index, a set of pictures and a log of redraws, so a test sees both what
 * changed and when it was drawn. Mouse adds a linear scale and the device places of the ten
 * points, and sends its presses, moves and releases through the tool of the current mode. Dropped
 * values pass through whole pixels, so those tests compare with a tolerance.
 */
#include "shaping/core/SpeedLineEditor.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LogicFixture.h"
#include "ShapingTestMaps.h"
#include "model/Thermodynamics.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/RecordingSurface.h"
#include "model/SmoothGrid.h"

namespace cambrel {
namespace {

using Texts = std::vector<std::string>;

// An editor on a line index of the window's own (as the secondary map has),
// smoothing efficiencies on a built grid; the shared CurrentSpeedLine stays
// on line 1. The redraws it asks for are noted: the window's, and the pages
// drawn at once (with the line they were drawn on).
struct Window : test::LogicFixture {
  std::uint8_t nl = 2;
  Texts redraws;
  // Must stay, like nl, ahead of the editor, which is constructed from both: members are built in
  // the order of their declaration.
  WindowPictures pictures{1, 5};
  SpeedLineEditor editor{m, prompts, nl, SmoothedQuantity::Efficiency, pictures,
                         {[this] { redraws.push_back("window"); }, [this](int page) { pictures.MarkDue(page); }}};

  Window() : LogicFixture(shapingmaps::ThreeLines(10)) {
    EXPECT_TRUE(InitializeSmoothData(m, prompts).Built);
    m.CurrentSpeedLine = 1;
    editor.Activate();
    // Set after Activate, so a page drawn by this hook during activation would not be noted. The
    // line number is read when the hook runs, which lets a test tell a drawing before a step from
    // one after it.
    pictures.DrawHook = [this] {
      for (int page : pictures.TakeDue()) redraws.push_back("page " + std::to_string(page) + " on line " + std::to_string(nl));
    };
  }
};

// The change a window previews; it notes on which line it was applied.
struct Preview final : PendingChange {
  // Keeps a reference to the window's line index rather than its value, so Apply notes the line
  // that is current at that moment.
  Preview(const std::uint8_t& line, WindowPictures& pictures) : line_(line), pictures_(pictures) {}
  bool Pending() const override { return pending; }
  std::string Question() const override { return "Apply the efficiency change ?"; }
  void Apply() override {
    appliedOn = line_;
    pending = false;
    pictures_.MarkDue(5);
  }
  void Drop() override {
    ++dropped;
    pending = false;
  }
  bool pending = true;
  int appliedOn = 0, dropped = 0;

 private:
  const std::uint8_t& line_;
  WindowPictures& pictures_;
};

TEST(SpeedLineEditor, StepsOverTheLineIndexTheWindowNames) {
  struct Case {
    std::uint8_t from;
    int delta;
    bool working;
    std::uint8_t to, nl1, nl2;
  };
  // Steps stop at the ends: 3 + 1 stays on 3, and 3 - 5 ends on 1. With three lines the neighbours
  // come out as 1 and 3 wherever the step ends.
  for (auto [from, delta, working, to, nl1, nl2] :
       {Case{2, 1, false, 3, 1, 3}, Case{3, 1, true, 3, 1, 3}, Case{1, -1, true, 1, 1, 3}, Case{3, -5, false, 1, 1, 3}}) {
    Window w;
    w.nl = from;
    if (working) w.editor.EnterWorkingMode();
    // Leaves an Undo behind and, with AutoScaling cleared next, a state that the step has to
    // reset. The reset is expected even where the step is held at the end and the line stays the
    // same.
    w.editor.SmoothBtnClick();
    w.editor.AutoScaling = false;
    w.editor.StepLine(delta);
    EXPECT_EQ(w.nl, to) << int(from) << " " << delta;
    EXPECT_EQ(w.editor.Line(), to);
    EXPECT_EQ(w.m.CurrentSpeedLine, 1);
    EXPECT_EQ(w.editor.Neighbours().nl1, nl1);
    EXPECT_EQ(w.editor.Neighbours().nl2, nl2);
    // A new line starts from automatic ranges, without Undo, its fit controls as the mode.
    EXPECT_TRUE(w.editor.AutoScaling);
    EXPECT_FALSE(w.editor.Smoothing.Undo);
    EXPECT_EQ(w.editor.Smoothing.SmoothButton, working);
    EXPECT_EQ(w.editor.Smoothing.OrderBox, working);
  }
}

TEST(SpeedLineEditor, SmoothsAndUndoesTheQuantityOfItsLine) {
  Window w;
  int changes = 0;
  w.editor.LineValuesChanged = [&] { ++changes; };
  w.editor.EnterWorkingMode();
  const auto efficiency = w.m.GridEfficiency;
  w.editor.SmoothBtnClick();
  EXPECT_TRUE(w.prompts.Texts().empty());
  EXPECT_NE(w.m.GridEfficiency[2], efficiency[2]);
  EXPECT_EQ(w.m.GridEfficiency[1], efficiency[1]);
  EXPECT_EQ(w.m.GridEfficiency[3], efficiency[3]);
  // One fit at a time: smoothing turns its own button off and Undo on, and undoing swaps them
  // back.
  EXPECT_FALSE(w.editor.Smoothing.SmoothButton);
  EXPECT_TRUE(w.editor.Smoothing.Undo);
  w.editor.UndoBtnClick();
  for (int j = 1; j <= 10; ++j) EXPECT_EQ(w.m.GridEfficiency[2][j], efficiency[2][j]) << j;
  EXPECT_TRUE(w.editor.Smoothing.SmoothButton);
  EXPECT_FALSE(w.editor.Smoothing.Undo);
  // One notice for the fit and one for the undo, each with its own redraw of the window.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(w.redraws, (Texts{"window", "window"}));
}

TEST(SpeedLineEditor, AFailedFitIsReportedOnlyWhereTheWindowSaysSo) {
  for (bool report : {false, true}) {
    Window w;
    w.editor.ReportFailedFit = report;
    w.m.NumBetaLines = 5;  // too few points for order 6
    const auto efficiency = w.m.GridEfficiency;
    w.editor.SmoothBtnClick();
    // The flag decides only whether the message is shown; in both cases the grid stays as it was
    // and no redraw is asked for.
    EXPECT_EQ(w.prompts.Texts(), report ? Texts{NoPolynomialMessage(6)} : Texts{});
    EXPECT_EQ(w.m.GridEfficiency, efficiency);
    EXPECT_TRUE(w.redraws.empty());
  }
}

TEST(SpeedLineEditor, APendingChangeIsOfferedBeforeTheLineIsLeft) {
  struct Case {
    bool pending;
    Answer answer;
    // Lines count from 1, so an appliedOn of 0 means that Apply was not called.
    int appliedOn, dropped;
    Texts shown, redraws;
  };
  const Texts question{"Apply the efficiency change ?"};
  // An applied change is drawn at once, on the line it was applied on.
  for (const Case& c : {Case{true, Answer::Yes, 2, 0, question, {"page 5 on line 2"}},
                        Case{true, Answer::No, 0, 1, question, {}}, Case{false, Answer::Yes, 0, 0, {}, {}}}) {
    Window w;
    Preview change(w.nl, w.pictures);
    change.pending = c.pending;
    w.editor.Pending = &change;
    // An answer is queued only where a question is expected.
    if (c.pending) w.prompts.AnswerNext(c.answer);
    w.editor.StepLine(1);
    EXPECT_EQ(w.prompts.Texts(), c.shown);
    EXPECT_EQ(change.appliedOn, c.appliedOn);
    EXPECT_EQ(change.dropped, c.dropped);
    // The log proves the order: page 5 is drawn while the index still says 2, and only then does
    // it become 3. The step itself takes place after Yes, after No and without a question.
    EXPECT_EQ(w.redraws, c.redraws);
    EXPECT_EQ(w.nl, 3);
  }
}

// 100 device units per unit on both axes, y = 0 at device 1000.
TPlotScale Linear() {
  TPlotScale s;
  s.Xorigin = 0, s.Yorigin = 1000, s.Xpixels = 1000, s.Ypixels = 1000;
  s.ScaleX = s.ScaleY = 100;
  return s;
}

// The editor of an efficiency view on line 2 with a picture box of the
// linear scale; point j drawn at x = j and y = its efficiency (the editing
// picture of an efficiency view over an abscissa of the window's).
struct Mouse : Window {
  TPlotScale scale = Linear();
  RecordingSurface canvas;
  // Stores the scale in the picture box and fills in the device places by hand, as no picture is
  // painted here. ToPixelY gives a height above the origin, so an efficiency of 0.8 would lie at
  // device 1000 - 80 = 920.
  Mouse() {
    pictures.Store(1, scale);
    editor.Description = " Eff = ";
    editor.Abscissa = [](int j) { return double(j); };
    for (int j = 1; j <= 10; ++j) {
      editor.Drag.ScreenX[j] = RoundPosition(ToPixelX(scale, j));
      editor.Drag.ScreenY[j] = scale.Yorigin - RoundPosition(ToPixelY(scale, m.GridEfficiency[2][j]));
    }
  }
  // The steps of the mode's tool, over the picture in `scale` (stored in the
  // box).
  void Press(TPoint at, MouseButton b = MouseButton::Left) { editor.Tool().Press({at, b}, canvas); }
  void Move(TPoint at) { editor.Tool().Drag(at, canvas); }
  void Release(TPoint at, MouseButton b = MouseButton::Left) { editor.Tool().Release({at, b}); }
  // Presses on the point, moves, and releases back at the pressed place. The new value therefore
  // comes from the last move and not from where the button came up, and the 3 pixels sideways do
  // not shift the point. One pixel is worth 0.01, so the value is rounded to that step.
  void DragPoint(int j, double value, MouseButton release = MouseButton::Left) {
    const TPoint at{editor.Drag.ScreenX[j], editor.Drag.ScreenY[j]};
    Press(at);
    Move({at.x + 3, scale.Yorigin - RoundPosition(ToPixelY(scale, value))});
    Release(at, release);
  }
};

TEST(SpeedLineEditor, TheRubberBandZoomsWhenItIsLongerThanAClickOneWay) {
  struct Case {
    TPoint from, to;
    MouseButton button;
    BandRelease::Kind kind;
    PlotRange ranges;
  };
  const PlotRange before{1, 2, 3, 4};
  using K = BandRelease::Kind;
  // One side must be longer than 20 pixels: 21 by 2 zooms, 20 by 20 is a click. Device x 100 to
  // 121 becomes 1 to 1.21, and device y 100 and 102 become (1000 - 100) / 100 = 9 and 8.98.
  // Swapped corners give the same ranges, still in rising order.
  for (const Case& c : {
           Case{{100, 100}, {121, 102}, MouseButton::Left, K::Zoom, {1, 1.21, 8.98, 9}},
           Case{{121, 102}, {100, 100}, MouseButton::Left, K::Zoom, {1, 1.21, 8.98, 9}},
           Case{{100, 100}, {120, 120}, MouseButton::Left, K::Click, before},
           Case{{300, 500}, {100, 100}, MouseButton::Left, K::Zoom, {1, 3, 5, 9}},
           Case{{100, 100}, {300, 500}, MouseButton::Left, K::Zoom, {1, 3, 5, 9}},
           Case{{100, 100}, {300, 500}, MouseButton::Middle, K::OtherButton, before},
       }) {
    Mouse w;
    // Known ranges and a zoom factor other than 1, so that a release which leaves them alone can
    // be told from one that changes them.
    w.pictures.Request(1, before);
    w.editor.zoom = 0.4;
    w.Press(c.from);
    ASSERT_TRUE(w.editor.Tool().Dragging());
    w.Move(c.to);
    EXPECT_EQ(w.editor.Cursor, EditorCursor::Drag);
    EXPECT_EQ(w.editor.Tool().Cursor(), PictureCursor::Drag);
    w.Release(c.to, c.button);
    EXPECT_FALSE(w.editor.AutoScaling);
    EXPECT_FALSE(w.editor.Band.Active());
    // The editing picture is drawn anew unless the release was a click.
    EXPECT_EQ(w.pictures.TakeDue(), c.kind == K::Click ? std::set<int>{} : std::set<int>{w.editor.EditingBox});
    const PlotRange r = w.pictures.Requested(1);
    EXPECT_NEAR(r.XMin, c.ranges.XMin, 1e-12);
    EXPECT_NEAR(r.XMax, c.ranges.XMax, 1e-12);
    EXPECT_NEAR(r.YMin, c.ranges.YMin, 1e-12);
    EXPECT_NEAR(r.YMax, c.ranges.YMax, 1e-12);
    // Only another button than the left resets the zoom factor.
    EXPECT_EQ(w.editor.zoom, c.kind == K::OtherButton ? 1.0 : 0.4);
  }
  // The band is drawn and erased in the not-XOR mode.
  Mouse w;
  w.Press({10, 10});
  w.Move({50, 60});
  // A rectangle drawn twice in this mode erases itself, which is why the empty band at the press
  // point comes before the new one. The pen has to return to Copy, or later drawing would still be
  // combined with what lies beneath it.
  EXPECT_EQ(w.canvas.Lines({RecordingSurface::Kind::PenMode, RecordingSurface::Kind::Rectangle}),
            (Texts{"PenMode NotXor", "Rectangle 10,10,10,10", "Rectangle 10,10,50,60", "PenMode Copy"}));
}

TEST(SpeedLineEditor, APickTakesTheNearestAbscissaTheLowerOnATie) {
  struct Case {
    int x;
    int nb;
    const char* description;
  };
  // The points lie 100 pixels apart, so 150 is as far from point 1 as from point 2 and takes 1,
  // while 151 takes 2. A press beyond either end takes the end point.
  for (const Case& c : {Case{150, 1, " Eff = "}, Case{151, 2, " Sp. work = "}, Case{250, 2, " Trq = "},
                        Case{2000, 10, " Eff = "}, Case{-50, 1, " Eff = "}}) {
    Mouse w;
    w.scale.ScaleY = 7;  // y = (1000 - device y) / 7
    w.pictures.Store(1, w.scale);
    w.editor.Description = c.description;
    w.editor.EnterWorkingMode();
    // Puts the point far from the y of the press to show which of them the readout uses: (1000 -
    // 1) / 7 = 142.71 is the point's own value, where the press at 400 would give 85.71. Once the
    // mouse moves, its y counts: (1000 - 300) / 7 = 100.
    w.editor.Drag.ScreenY[c.nb] = 1;
    w.Press({c.x, 400});
    ASSERT_TRUE(w.editor.Drag.Drawing);
    EXPECT_EQ(w.editor.Drag.nb, c.nb) << c.x;
    EXPECT_EQ(w.editor.Drag.Status[0], std::string(c.description) + "142.71");
    // The pick alone marks the map as modified, before a value has changed.
    EXPECT_EQ(w.m.ModifiedMarker, "(modified)");
    // The neighbours: none below the first point, none above the last.
    EXPECT_EQ(w.editor.Drag.Origin1.x, c.nb > 1 ? w.editor.Drag.ScreenX[c.nb - 1] : 0);
    EXPECT_EQ(w.editor.Drag.Origin2.x, c.nb < 10 ? w.editor.Drag.ScreenX[c.nb + 1] : 0);
    // The point keeps its abscissa while the mouse moves.
    w.Move({c.x + 40, 300});
    EXPECT_EQ(w.editor.Drag.MovePt.x, w.editor.Drag.ScreenX[c.nb]);
    EXPECT_EQ(w.editor.Drag.MovePt.y, 300);
    EXPECT_EQ(w.editor.Drag.Status[0], std::string(c.description) + "100");
    EXPECT_EQ(w.editor.Cursor, EditorCursor::Modify);
  }
}

TEST(SpeedLineEditor, LineWorkingMovesThePointsByWeightsFallingToTheEnds) {
  struct Case {
    int nb, count;
    std::vector<double> weights;
  };
  // The picked point has weight 1, falling linearly to 0 at the ends. For point 4 of 10, point 2
  // gets (2 - 1) / (4 - 1) = 1/3 and point 5 gets (10 - 5) / (10 - 4) = 5/6. Where the pick is an
  // end point, its outer side has no length to divide by, and its weight must still be 1.
  for (const Case& c : {Case{1, 5, {1, 0.75, 0.5, 0.25, 0}}, Case{3, 5, {0, 0.5, 1, 0.5, 0}},
                        Case{5, 5, {0, 0.25, 0.5, 0.75, 1}}, Case{4, 10, {0, 1 / 3.0, 2 / 3.0, 1, 5 / 6.0}}}) {
    for (int h = 1; h <= static_cast<int>(c.weights.size()); ++h)
      EXPECT_DOUBLE_EQ(LineWeight(h, c.nb, c.count), c.weights[static_cast<std::size_t>(h - 1)]) << c.nb << " " << h;
  }
  for (int nb : {1, 4}) {
    Mouse w;
    w.editor.LineWorkingBtnClick();
    const auto others = w.m.GridEfficiency[3];
    const auto before = w.m.GridEfficiency[2];
    // A shift of 0.125 is 12.5 pixels and cannot be hit exactly, so the checks below use g, the
    // shift that the drop really made.
    const double target = before[nb] + 0.125;
    w.DragPoint(nb, target);
    // The drop reads the new value back from the point's device place.
    double y = 0;
    FromPixelY(w.scale, w.editor.Drag.ScreenY[nb], y);
    const double g = y - before[nb];
    EXPECT_NEAR(g, 0.125, 0.01);
    for (int h = 1; h <= 10; ++h) {
      EXPECT_NEAR(w.m.GridEfficiency[2][h], before[h] + g * LineWeight(h, nb, 10), 1e-6) << nb << " " << h;
      // Specific work depends on pressure ratio and efficiency, so it has to be computed anew for
      // the moved points or the grid would contradict itself.
      EXPECT_FLOAT_EQ(w.m.GridSpecificWork[2][h],
                      static_cast<float>(WorkFromPressureRatio(w.m, w.m.GridPressureRatio[2][h], w.m.GridEfficiency[2][h])));
    }
    // The end point has weight 0 and must not change at all, hence the exact comparison.
    EXPECT_EQ(w.m.GridEfficiency[2][10], before[10]);
    EXPECT_EQ(w.m.GridEfficiency[3], others);
  }
}

TEST(SpeedLineEditor, ADropOnALockedNodeChangesNothingWhileALockedNeighbourMoves) {
  Mouse w;
  w.m.RefLockLine1 = 2;
  w.m.RefLockBeta1 = 4;
  w.m.RefLockBeta2 = 5;
  w.editor.LineWorkingBtnClick();
  const auto before = w.m.GridEfficiency;
  int saved = 0;
  w.editor.LineValuesChanged = [&] { ++saved; };
  w.DragPoint(5, before[2][5] + 0.1);
  EXPECT_EQ(w.m.GridEfficiency, before);
  // The marker was set by the pick, and the refused drop does not take it back.
  EXPECT_EQ(w.m.ModifiedMarker, "(modified)");
  EXPECT_EQ(saved, 0);
  EXPECT_TRUE(w.editor.Drag.Status[0].empty());
  // Picked beside the lock, the line moves, the locked nodes with it.
  w.DragPoint(6, before[2][6] + 0.1);
  // The lock counts for the picked node only. With point 6 picked, node 5 moves by (5 - 1) / (6 -
  // 1) = 0.8 of the shift and node 4 by 0.6, locked or not.
  EXPECT_NE(w.m.GridEfficiency[2][5], before[2][5]);
  EXPECT_NE(w.m.GridEfficiency[2][4], before[2][4]);
  EXPECT_EQ(saved, 1);
  // Another button than the left ends the drag without a change.
  const auto moved = w.m.GridEfficiency;
  // The press is still made with the left button; only the release differs.
  w.DragPoint(7, moved[2][7] + 0.1, MouseButton::Right);
  EXPECT_EQ(w.m.GridEfficiency, moved);
  EXPECT_FALSE(w.editor.Drag.Drawing);
  // A lock on another line holds nothing here.
  w.m.RefLockLine1 = 3;
  // Point working moves the picked node alone, so node 4 is expected to stay while node 5 follows
  // the mouse.
  w.editor.PointWorkingBtnClick();
  w.DragPoint(5, moved[2][5] + 0.1);
  EXPECT_NE(w.m.GridEfficiency[2][5], moved[2][5]);
  EXPECT_EQ(w.m.GridEfficiency[2][4], moved[2][4]);
}

TEST(SpeedLineEditor, EachSlotOfTheLockHoldsItsNodeOnEitherLockedLine) {
  using R = TReferencePoint;
  // Pointers to members run through two line slots and four beta slots, eight pairs in all. Each
  // pair gets a new window, so a lock set for one pair cannot hold the node for the next.
  for (std::uint8_t R::*line : {&R::RefLockLine1, &R::RefLockLine2})
    for (std::uint8_t R::*beta : {&R::RefLockBeta1, &R::RefLockBeta2, &R::RefLockBeta3, &R::RefLockBeta4}) {
      Mouse w;
      w.m.*line = 2;
      w.m.*beta = 5;
      SCOPED_TRACE(testing::Message() << "lines " << int(w.m.RefLockLine1) << "," << int(w.m.RefLockLine2)
                                      << " betas " << int(w.m.RefLockBeta1) << "," << int(w.m.RefLockBeta2) << ","
                                      << int(w.m.RefLockBeta3) << "," << int(w.m.RefLockBeta4));
      w.editor.PointWorkingBtnClick();
      const auto before = w.m.GridEfficiency;
      w.DragPoint(5, before[2][5] + 0.1);
      EXPECT_EQ(w.m.GridEfficiency, before);
      // The node beside it still moves, which shows that the lock, and not a failed drag, held
      // node 5.
      w.DragPoint(6, before[2][6] + 0.1);
      EXPECT_NE(w.m.GridEfficiency[2][6], before[2][6]);
    }
}

TEST(SpeedLineEditor, APressButTheLeftAsksForThePopupMenuBelowAndRightOfIt) {
  struct Case {
    bool working;
    MouseButton button;
    bool popup;
  };
  for (const Case& c : {Case{false, MouseButton::Right, true}, Case{false, MouseButton::Middle, true},
                        Case{true, MouseButton::Right, true}, Case{false, MouseButton::Left, false},
                        Case{true, MouseButton::Left, false}}) {
    SCOPED_TRACE(testing::Message() << c.working << int(c.button));
    Mouse w;
    if (c.working) w.editor.PointWorkingBtnClick();
    w.Press({40, 50}, c.button);
    ASSERT_EQ(w.editor.PopupAt.has_value(), c.popup);
    if (c.popup) {
      // The press at (40, 50) places the menu 10 pixels to the right and 20 below.
      EXPECT_EQ(w.editor.PopupAt->x, 50);
      EXPECT_EQ(w.editor.PopupAt->y, 70);
      EXPECT_FALSE(w.editor.Tool().Dragging());
    }
  }
}

TEST(SpeedLineEditor, EveryReleaseEndsTheAutomaticRanges) {
  struct Case {
    bool working, pressed;
    MouseButton button;
  };
  // Among the cases are a release without a press and, in zoom mode, one at the pressed place,
  // which is only a click.
  for (const Case& c : {Case{true, true, MouseButton::Left}, Case{true, true, MouseButton::Right},
                        Case{true, false, MouseButton::Left}, Case{false, true, MouseButton::Left},
                        Case{false, true, MouseButton::Middle}}) {
    SCOPED_TRACE(testing::Message() << c.working << c.pressed << int(c.button));
    Mouse w;
    if (c.working) w.editor.PointWorkingBtnClick();
    w.editor.AutoScaling = true;
    const TPoint at{w.editor.Drag.ScreenX[4], w.editor.Drag.ScreenY[4]};
    if (c.pressed) w.Press(at);
    w.Release(at, c.button);
    EXPECT_FALSE(w.editor.AutoScaling);
  }
}

TEST(SpeedLineEditor, TheModesAndTheInterpolatedLine) {
  Window w;
  EXPECT_EQ(w.editor.Mode(), EditingMode::Zoom);
  w.editor.LineWorkingBtnClick();
  EXPECT_EQ(w.editor.Mode(), EditingMode::LineWorking);
  EXPECT_TRUE(w.editor.Smoothing.SmoothButton);
  EXPECT_TRUE(w.editor.Modes(false).LineWorkingDown);
  w.editor.PopupMenu1Popup();
  w.editor.EnterWorkingMode();  // the popup item: point working
  // Coming from line working, the call changes to point working instead of keeping the mode that
  // was on.
  EXPECT_EQ(w.editor.Mode(), EditingMode::PointWorking);
  w.editor.ZoomingBtnClick();
  EXPECT_EQ(w.editor.Mode(), EditingMode::Zoom);
  EXPECT_FALSE(w.editor.Smoothing.SmoothButton);
  // The button toggles: the first click shows the line, the second hides it again.
  w.editor.InterPolateBtnClick();
  EXPECT_TRUE(w.editor.ShowInterpolatedLine);
  w.editor.InterPolateBtnClick();
  EXPECT_FALSE(w.editor.ShowInterpolatedLine);
  // The interpolated line is the editing picture's alone.
  EXPECT_TRUE(w.redraws.empty());
  EXPECT_EQ(w.pictures.TakeDue(), std::set<int>{w.editor.EditingBox});
}

}  // namespace
}  // namespace cambrel
