// The digitizer without a window: the two modes of its picture as the mouse
// works them (what each press, drag and release does, and what it draws over
// the picture), the blinking of the markers not yet defined, the modes
// following the scale points, what each command asks to be redrawn, and the
// closing.

#include "app/BitMapFormLogic.h"

#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/core/RecordingSurface.h"
#include "model/MapModel.h"
#include "model/Prompts.h"

namespace cambrel {
namespace {

using Lines = std::vector<std::string>;
using Cmd = BitMapCommand;

// Remembers how many redraws had been shown when each message came.
class Prompts : public ScriptedPrompts {
 public:
  void Message(const std::string& text, MessageKind kind) override {
    drawnAtMessage.push_back(*drawnNow);
    ScriptedPrompts::Message(text, kind);
  }
  const int* drawnNow = nullptr;
  std::vector<int> drawnAtMessage;
};

struct Digitizer {
  std::unique_ptr<MapModel> map = NewMapModel();
  MapModel& m = *map;
  Prompts prompts;
  BitMapFormLogic logic{m, prompts};
  std::vector<std::string> loaded;
  std::string refusal;  // what loading a picture answers
  int drawnNow = 0;

  Digitizer() {
    prompts.drawnNow = &drawnNow;
    logic.LoadPicture = [this](const std::string& path) {
      if (refusal.empty()) loaded.push_back(path);
      return refusal;
    };
    logic.Pictures.DrawHook = [this] {
      ++drawnNow;
      logic.Pictures.TakeDue();
    };
  }
  PictureTool& Tool() { return *logic.Pictures.Tool(BitMapFormLogic::Chart); }

  void Open() {
    prompts.FileNext("/charts/pressure.bmp");
    logic.FormActivate();
  }
  Lines Press(TPoint at, MouseButton button = MouseButton::Left) {
    RecordingSurface over;
    Tool().Press({at, button}, over);
    return over.Lines();
  }
  Lines Drag(TPoint to) {
    RecordingSurface over;
    if (Tool().Dragging()) Tool().Drag(to, over);
    return over.Lines();
  }
  void Release(TPoint at, MouseButton button = MouseButton::Left) { Tool().Release({at, button}); }
  void DropMarker(int i, TPoint to) {
    Press(logic.Marker(i));
    Drag(to);
    Release(to);
  }
  // Drops marker i and confirms its values: those the entry filled in stay.
  void SetScalePoint(int i, TPoint to, const char* x, const char* y) {
    DropMarker(i, to);
    const ScaleValueEntry& e = logic.Entry();
    logic.SetEntryTexts(e.Enabled[0] ? x : e.Texts[0], e.Enabled[1] ? y : e.Texts[1]);
    logic.OKBtnClick();
  }
  // A pressure-ratio chart 0..30 over 1..3 on a 300 x 200 pixel frame, and
  // the first line's value: reading mode.
  void Calibrate() {
    Open();
    prompts.InputNext("1");
    SetScalePoint(1, {50, 250}, "0", "1");
    SetScalePoint(2, {350, 250}, "30", "");
    SetScalePoint(3, {50, 50}, "", "3");
    logic.TakeRequests();
  }
  Lines Marks() const {
    RecordingSurface s;
    logic.DrawMarks(s);
    return s.Lines({RecordingSurface::Kind::Polygon});
  }
};

// The outlines DrawMarker draws, as the recording shows them.
const std::string Square10x40 = "Polygon 5,35 15,35 15,45 5,45";
const std::string RightAt50x40 = "Polygon 46,33 46,47 57,40";
const std::string UpAt10x10 = "Polygon 3,14 17,14 10,3";

std::pair<int, int> XY(TPoint p) { return {p.x, p.y}; }

bool Has(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(BitMapFormLogic, OpeningAsksForThePictureAndSetsScales) {
  Digitizer d;
  d.Open();
  ASSERT_EQ(d.loaded, Lines{"/charts/pressure.bmp"});
  EXPECT_EQ(d.m.BitmapFileName, "pressure.bmp");
  EXPECT_FALSE(d.logic.InReadingMode());
  EXPECT_TRUE(d.logic.Blinking());
  EXPECT_EQ(d.logic.Panels()[1], "Set Scales");
  for (Cmd c : {Cmd::ReadBtn, Cmd::DeleteBtn, Cmd::SurgeBtn, Cmd::NextBtn, Cmd::PrevBtn, Cmd::NewLineBtn,
                Cmd::EditSpdBtn})
    EXPECT_FALSE(d.logic.Enabled(c)) << static_cast<int>(c);
  for (Cmd c : {Cmd::PiWBtn, Cmd::EtaWBtn, Cmd::PiEtaBtn}) EXPECT_TRUE(d.logic.Enabled(c));
  const BitMapRequests r = d.logic.TakeRequests();
  EXPECT_EQ(d.logic.Pictures.TakeDue(), std::set<int>{BitMapFormLogic::Chart});
  EXPECT_EQ(r.CurrentRow, 1);
  EXPECT_EQ(r.CurrentColumn, 1);
  EXPECT_FALSE(d.logic.Pictures.AnyDue());  // taken once

  // A picture that cannot be read is reported; the window keeps no name.
  d.refusal = "Cannot read /charts/x.bmp";
  d.prompts.FileNext("/charts/x.bmp");
  d.logic.ReadMeaBtnClick();
  EXPECT_EQ(d.prompts.Texts().back(), "Cannot read /charts/x.bmp");
  EXPECT_EQ(d.m.BitmapFileName, "");
}

TEST(BitMapFormLogic, ScaleSettingDragsTheMarkerOutlineAndTheDropOpensTheEntry) {
  Digitizer d;
  d.Open();
  // A tick hides the three markers; the press shows them again, drawn over
  // the picture in the not-XOR mode, and stops the blinking.
  RecordingSurface tick;
  d.logic.Timer1Timer(tick);
  EXPECT_TRUE(d.Marks().empty());
  const Lines pressed = d.Press({12, 42});
  EXPECT_TRUE(Has(pressed, "PenMode NotXor"));
  for (const std::string& marker : {Square10x40, RightAt50x40, UpAt10x10}) EXPECT_TRUE(Has(pressed, marker)) << marker;
  EXPECT_FALSE(d.logic.Blinking());
  EXPECT_EQ(d.Marks().size(), 3u);
  ASSERT_TRUE(d.Tool().Dragging());

  // Each move draws the outline away from where it was and at the mouse.
  const Lines dragged = d.Drag({100, 200});
  EXPECT_EQ(dragged.front(), "PenColor 16711680");
  EXPECT_TRUE(Has(dragged, "PenMode NotXor"));
  const auto outline = [](const std::string& l) { return l.rfind("Polygon", 0) == 0; };
  EXPECT_EQ(std::count_if(dragged.begin(), dragged.end(), outline), 2);
  EXPECT_TRUE(Has(dragged, Square10x40));
  EXPECT_TRUE(Has(dragged, "Polygon 95,195 105,195 105,205 95,205"));
  EXPECT_EQ(dragged.back(), "PenMode Copy");

  d.logic.TakeRequests();
  d.Release({100, 200});
  EXPECT_FALSE(d.Tool().Dragging());
  EXPECT_EQ(XY(d.logic.Marker(1)), XY({100, 200}));
  const ScaleValueEntry& e = d.logic.Entry();
  EXPECT_EQ(e.Point, 1);
  EXPECT_EQ(e.Heading, "define origin:");
  EXPECT_EQ(e.Labels[0], "true flow value");
  EXPECT_EQ(e.Labels[1], "true pressure ratio value");
  const BitMapRequests r = d.logic.TakeRequests();
  EXPECT_TRUE(d.logic.Pictures.Due(BitMapFormLogic::Chart));
  EXPECT_EQ(r.FocusEdit, 1);
  EXPECT_FALSE(d.logic.Blinking());

  // A right button neither picks nor drops.
  EXPECT_TRUE(d.Press(d.logic.Marker(2), MouseButton::Right).empty());
  EXPECT_FALSE(d.Tool().Dragging());
  // A press beside every marker picks none; its release restarts the
  // blinking only without an open entry.
  d.Press({300, 300});
  d.Release({300, 300});
  EXPECT_FALSE(d.logic.Blinking());
  d.logic.CancelBtnClick();
  EXPECT_EQ(XY(d.logic.Marker(1)), XY({10, 40}));
  d.Press({300, 300});
  d.Release({300, 300});
  EXPECT_TRUE(d.logic.Blinking());
}

TEST(BitMapFormLogic, ARefusedDropIsShownBeforeItsMessage) {
  Digitizer d;
  d.Open();
  d.SetScalePoint(1, {100, 200}, "0.5", "1.0");
  d.drawnNow = 0;
  d.prompts.ClearLog();
  d.DropMarker(2, {100, 200});
  EXPECT_EQ(d.prompts.Texts(), Lines{"Point 2 lies on point 1.\rPlace the scale points apart."});
  ASSERT_EQ(d.prompts.drawnAtMessage.size(), 1u);
  EXPECT_EQ(d.prompts.drawnAtMessage.back(), 1);  // the picture drawn anew, then the message
  EXPECT_EQ(XY(d.logic.Marker(2)), XY({50, 40}));  // where it stood
  EXPECT_FALSE(d.logic.Entry().Shown());
  EXPECT_TRUE(d.logic.Blinking());
  EXPECT_FALSE(d.logic.Pictures.AnyDue());  // shown already

  // With the origin's entry open, another marker is refused before it moves.
  d.DropMarker(1, {120, 220});
  d.prompts.ClearLog();
  d.Press(d.logic.Marker(2));
  EXPECT_EQ(d.prompts.Texts(), Lines{"Enter true values for point 1 and click OK"});
  EXPECT_FALSE(d.Tool().Dragging());
}

TEST(BitMapFormLogic, BlinkingTogglesTheMarkersNotDefined) {
  Digitizer d;
  d.Open();
  d.SetScalePoint(1, {100, 200}, "0.5", "1.0");
  ASSERT_TRUE(d.logic.Blinking());
  RecordingSurface tick;
  d.logic.Timer1Timer(tick);
  const Lines drawn = tick.Lines({RecordingSurface::Kind::Polygon});
  EXPECT_EQ(drawn, (Lines{RightAt50x40, UpAt10x10}));
  EXPECT_TRUE(Has(tick.Lines(), "PenMode NotXor"));
  EXPECT_EQ(d.Marks(), Lines{"Polygon 95,195 105,195 105,205 95,205"});
  d.logic.Timer1Timer(tick);
  EXPECT_EQ(d.Marks().size(), 3u);

  // Stopped, a tick draws nothing.
  d.Press({300, 300});
  RecordingSurface stopped;
  d.logic.Timer1Timer(stopped);
  EXPECT_EQ(stopped.Size(), 0u);
}

TEST(BitMapFormLogic, TheModeFollowsTheScalePoints) {
  Digitizer d;
  d.Calibrate();
  EXPECT_TRUE(d.logic.InReadingMode());
  EXPECT_EQ(d.logic.Panels()[1], "Read Map");
  EXPECT_EQ(d.logic.Panels()[4], "pressure.bmp");
  EXPECT_EQ(d.logic.Panels()[0], "Speed = 1");
  for (Cmd c : {Cmd::PiWBtn, Cmd::EtaWBtn, Cmd::PiEtaBtn}) EXPECT_FALSE(d.logic.Enabled(c));
  EXPECT_TRUE(d.logic.GridEnabled());

  // A table that cannot be stored keeps the reading mode.
  d.logic.CellEdited(1, 1, "x");
  d.prompts.ClearLog();
  d.logic.keybtnClick();
  EXPECT_EQ(d.prompts.Texts(), Lines{"Missing or erroneous input for point number 1"});
  EXPECT_TRUE(d.logic.InReadingMode());

  d.logic.CellEdited(1, 1, "");
  d.logic.keybtnClick();
  EXPECT_FALSE(d.logic.InReadingMode());
  EXPECT_FALSE(d.logic.Scale().pDefined[1] || d.logic.Scale().pDefined[2] || d.logic.Scale().pDefined[3]);
  EXPECT_FALSE(d.logic.GridEnabled());
  // The markers stay where they were set, and they pick and drag again.
  d.Press({350, 250});
  EXPECT_TRUE(d.Tool().Dragging());
}

TEST(BitMapFormLogic, ReadingReadsThePointUnderThePressAndShowsTheValuesUnderTheMouse) {
  Digitizer d;
  d.Calibrate();
  const Lines cross = d.Press({150, 150});
  EXPECT_EQ(d.logic.Reading().Table[1][1], "2");
  EXPECT_EQ(d.logic.Reading().Table[1][2], "10");
  ASSERT_EQ(d.logic.AllPoints().size(), 1u);
  EXPECT_EQ(XY(d.logic.AllPoints()[0]), XY({150, 150}));
  EXPECT_TRUE(Has(cross, "MoveTo 143,150") && Has(cross, "LineTo 157,150"));
  EXPECT_TRUE(Has(cross, "MoveTo 150,143") && Has(cross, "LineTo 150,157"));
  EXPECT_TRUE(d.logic.Enabled(Cmd::DeleteBtn));
  EXPECT_TRUE(d.logic.Enabled(Cmd::NewLineBtn));
  EXPECT_EQ(d.logic.TakeRequests().ScrollToRow, 1);
  // A move reads without a drag; no release does anything.
  EXPECT_FALSE(d.Tool().Dragging());
  d.Tool().Hover({200, 100});
  EXPECT_EQ(d.logic.Panels()[2], "x = 15");
  EXPECT_EQ(d.logic.Panels()[3], "y = 2.5");
  d.Release({200, 100});
  // Another button reads nothing.
  EXPECT_TRUE(d.Press({250, 150}, MouseButton::Right).empty());
  EXPECT_EQ(d.logic.Reading().rc, 1);
}

TEST(BitMapFormLogic, WhatEachCommandRedraws) {
  struct Case {
    const char* command;
    void (*run)(BitMapFormLogic&);
    bool redraws;
  };
  for (const Case& c : {
           Case{"surge mark", [](BitMapFormLogic& l) { l.SurgeBtnClick(); }, false},
           Case{"typed cell", [](BitMapFormLogic& l) { l.CellEdited(2, 1, "2.5"); }, false},
           Case{"erase point", [](BitMapFormLogic& l) { l.DeleteBtnClick(); }, true},
           Case{"row selected", [](BitMapFormLogic& l) { l.StringGrid1SelectCell(1); }, true},
           Case{"next line, none", [](BitMapFormLogic& l) { l.NextBtnClick(); }, true},
           Case{"edit value", [](BitMapFormLogic& l) { l.EditSpdBtnClick(); }, true},
           Case{"scale setting mode", [](BitMapFormLogic& l) { l.keybtnClick(); }, true},
           Case{"escape without entry", [](BitMapFormLogic& l) { l.EscapePressed(); }, false},
       }) {
    Digitizer d;
    d.Calibrate();
    d.Press({150, 150});
    d.logic.Pictures.TakeDue();
    c.run(d.logic);
    EXPECT_EQ(d.logic.Pictures.AnyDue(), c.redraws) << c.command;
  }
}

TEST(BitMapFormLogic, ClosingStopsTheBlinkingAndARefusalInScaleSettingRestartsIt) {
  Digitizer d;
  d.Open();
  int tag = 5;
  EXPECT_TRUE(d.logic.FormCloseQuery(tag));  // no line: nothing stored, the tag as it was
  EXPECT_EQ(tag, 5);
  EXPECT_FALSE(d.logic.Blinking());

  Digitizer r;
  r.Calibrate();
  r.Press({150, 150});
  r.logic.CellEdited(1, 2, "x");
  r.prompts.AnswerNext(Answer::No);
  tag = 0;
  EXPECT_FALSE(r.logic.FormCloseQuery(tag));
  EXPECT_FALSE(r.logic.Blinking());
  r.logic.CellEdited(1, 2, "10");
  r.logic.keybtnClick();
  r.logic.CellEdited(1, 2, "x");
  r.prompts.AnswerNext(Answer::No);
  EXPECT_FALSE(r.logic.FormCloseQuery(tag));
  EXPECT_TRUE(r.logic.Blinking());
  EXPECT_EQ(tag, 0);
  r.prompts.AnswerNext(Answer::Yes);
  EXPECT_TRUE(r.logic.FormCloseQuery(tag));
  EXPECT_EQ(tag, 1);
}

TEST(BitMapFormLogic, CaptionsFollowTheMap) {
  struct Case {
    bool propeller, advanceRatioLines;
    const char* next;
    const char* pressureRatioFlow;
    const char* firstTitle;
  };
  for (const Case& c : {Case{false, false, "Increase Speed", "Press Ratio - Flow", "Surge"},
                        Case{true, true, "Incr Advance Ratio", "Power Coeff - AdvRat", ""},
                        Case{true, false, "Increase Pitch", "Power Coeff - AdvRat", ""}}) {
    Digitizer d;
    d.m.PropellerMap = c.propeller;
    d.prompts.AnswerNext(c.advanceRatioLines ? Answer::Yes : Answer::No);
    d.Open();
    const BitMapCaptions captions = d.logic.Captions();
    EXPECT_EQ(captions.NextBtn, c.next);
    EXPECT_EQ(captions.PiWBtn, c.pressureRatioFlow);
    EXPECT_EQ(captions.TableTitles[0], c.firstTitle);
  }
}

}  // namespace
}  // namespace cambrel
