// The data editor's logic through the scripted prompts: the layouts, opening a
// new map, the line commands, storing the grid and the checks on closing.

#include <QtTest>

#include "app/ManualInputLogic.h"
#include "EditorTestMaps.h"
#include "model/Thermodynamics.h"
#include "ui/core/ScriptedWindowContext.h"

using namespace cambrel;
using namespace cambrel::test;

namespace {

using Texts = std::vector<std::string>;

// Test bench that joins the scripted window context to the real editor logic. The base class is
// constructed first, so the model, prompts and plot objects exist when the logic is built on them.
// A test queues its answers, calls Open, acts through Type or the click handlers, then reads
// cells, model and prompt log.
struct Editor : ScriptedWindowContext<TestPrompts> {
  ManualInputLogic logic{m, prompts, plot, axisTexts, plotSettings};

  // Cycle mode is set before FormCreate runs. FormActivate is left to Open, so a test can still
  // alter the model or queue answers for questions asked on opening.
  explicit Editor(std::unique_ptr<MapModel> map, bool cycle = false) : ScriptedWindowContext(std::move(map)) {
    m.CycleDataMode = cycle;
    logic.FormCreate();
  }
  // Activation may ask for a first line value or about the propeller's lines, so those answers
  // must be queued before this call. It can be called again on the same editor to act out a
  // reopened window.
  Editor& Open() {
    logic.FormActivate();
    return *this;
  }
  // Row 0 holds the header and column 0 the point numbers, so grid row r shows point r, stored at
  // index r of the current line.
  const std::string& Cell(int row, int col) const {
    return logic.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  }
  // Goes through CellEdited instead of writing to Cells, so the logic treats the text as typed by
  // the user. That matters for the change mark and for cells whose stored value is kept while they
  // are untouched.
  void Type(int row, int col, const std::string& text) { logic.CellEdited(row, col, text); }
  // Reads the captions from the grid's own first row, but only as far as Columns reaches: a fan
  // without bypass ratio gives seven captions, one with it eight.
  Texts Header() const {
    Texts h;
    for (std::size_t c = 0; c < logic.Columns.size(); ++c) h.push_back(logic.Cells[0][c]);
    return h;
  }
  std::vector<int> Widths() const {
    std::vector<int> w;
    for (const GridColumn& c : logic.Columns) w.push_back(c.Width);
    return w;
  }
  // Messages and questions gathered since the start or the last ClearLog, so a second refusal is
  // added to the first. Input boxes are found only in the full Log.
  Texts Shown() const { return prompts.Texts(); }
};

}  // namespace

// Each slot builds its own editors and models, so no state passes from one test to the next and
// their order does not matter.
class ManualInputLogicTest : public QObject {
  Q_OBJECT
 private slots:
  void ColumnLayouts();
  void NewMapInsistsOnTheFirstLineValue();
  void ShowsOneLineWithItsSurgeMarkAndStatus();
  void NextAndPreviousSkipInterpolatedLines();
  void UnreadableCellIsReportedAndNothingStored();
  void UnchangedCellsKeepAllTheirDigits();
  void NewLine();
  void SixtyFirstLineIsRefused();
  void EditLineValue();
  void OnlyACommandThatChangesTheLineRedrawsThePlots();
  void ClearLineMovesTheLinesBelowUp();
  void ClearingTheLastLineKeepsTheCyclePoints();
  void SurgeMarkByDoubleClick();
  void FanColumnsAndBypassRatios();
  void ClosingWithFewerThanThreeLines();
  void ClosingPreparesAndRemovesEmptiedLines();
  void ClosingRefusesLinesThatCannotBePutInOrder();
  void EveryEditAndLineCommandMarksTheDataChanged();
  void ClearAllData();
  void CycleDataAreStoredAndChecked();
  void QuietStoreForPlotsStopsAtTheFirstBadRow();
};

// Opens one editor for each kind of map and mode, and compares the captions and widths that
// activation produced. The second half covers the question about propeller lines.
void ManualInputLogicTest::ColumnLayouts() {
  struct Case {
    const char* name;
    // A factory rather than a finished map: each Editor takes ownership of its model, and a
    // unique_ptr could not be copied out of the initializer list into the vector.
    std::function<std::unique_ptr<MapModel>()> map;
    bool cycle;
    Texts header;
    std::vector<int> widths;
  };
  // Captions and widths run in parallel. The propeller keeps the surge column with an empty
  // caption and width 0, so the numbers start at column 2 there as they do for a compressor.
  const std::vector<Case> cases = {
      {"compressor", [] { return CompressorMap(3); }, false, {"Point", "Surge", "P/P", "Flow", "Eff"},
       {27, 36, 43, 43, 43}},
      {"fan with bypass ratio", [] { return FanMap(3, true); }, false,
       {"Point", "Surge", "P/P 1", "Flow", "Eff 1", "P/P 2", "Eff 2", "BPR"}, {27, 36, 43, 43, 43, 43, 43, 43}},
      {"fan", [] { return FanMap(3, false); }, false, {"Point", "Surge", "P/P 1", "Flow", "Eff 1", "P/P 2", "Eff 2"},
       {27, 36, 43, 43, 43, 43, 43}},
      {"propeller", [] { return PropellerMap(3, true); }, false, {"Point", "", "PowCoeff", "AdvRatio", "Eff"},
       {27, 0, 52, 52, 52}},
      {"cycle", [] { return CompressorMap(3); }, true, {"Point", "Flow", "P/P", "Eff", "Speed", "Comment"},
       {27, 43, 43, 43, 43, 100}},
      {"cycle of a pitch-line propeller", [] { return PropellerMap(3, false); }, true,
       {"Point", "AdvRat", "CP", "Eff", "Pitch", "Comment"}, {27, 43, 43, 43, 43, 100}},
      {"cycle of an advance-ratio propeller", [] { return PropellerMap(3, true); }, true,
       {"Point", "AdvRat", "CP", "Eff", "Adv Ratio", "Comment"}, {27, 43, 43, 43, 43, 100}},
  };
  for (const Case& c : cases) {
    Editor e(c.map(), c.cycle);
    e.prompts.AnswerNext(Answer::No);  // a pitch-line propeller is asked about its lines
    e.Open();
    QVERIFY2(e.Header() == c.header, c.name);
    QVERIFY2(e.Widths() == c.widths, c.name);
    // The point column is numbered down to row 60 although the maps hold far fewer points, and two
    // spaces lead the number whether it has one digit or two.
    QCOMPARE(e.Cell(1, 0), std::string("  1"));
    QCOMPARE(e.Cell(60, 0), std::string("  60"));
    QCOMPARE(e.logic.Texts.Caption, std::string(c.cycle ? "Edit Cycle Data" : "Input of Measured Data"));
    QCOMPARE(e.logic.Buttons.LineCommandsVisible, !c.cycle);
  }
  // The propeller question comes only while the lines are not known to be
  // advance-ratio lines; Yes makes them so.
  Editor asked(PropellerMap(3, false));
  asked.prompts.AnswerNext(Answer::Yes);
  asked.Open();
  QCOMPARE(asked.Shown(), Texts{"Is this propellermap to be used with Cyclan ?"});
  QVERIFY(asked.m.AdvanceRatioLines);
  QCOMPARE(asked.logic.Texts.NextBtn, std::string("Next Advance Ratio"));
  QCOMPARE(asked.logic.Panels[0], std::string("Adv Ratio Line No. 1"));
  Editor known(PropellerMap(3, true));
  known.Open();
  QVERIFY(known.Shown().empty());
}

// Opening a map without lines asks for the first speed value until it gets a usable one. Cancel
// repeats the question without a message, 0 brings a message and the question again, and 0.9 is
// taken.
void ManualInputLogicTest::NewMapInsistsOnTheFirstLineValue() {
  auto map = NewMapModel();
  ClearMeasuredData(*map);
  Editor e(std::move(map));
  std::vector<std::string> panels;
  // Runs while an input box is being answered, so the first entry records the panels before any
  // value exists, when the second one still reads a question mark.
  e.prompts.OnInput = [&] { panels.push_back(e.logic.Panels[0] + " / " + e.logic.Panels[1]); };
  e.prompts.CancelInput();
  e.prompts.Type("0");
  e.prompts.Type("0.9");
  e.Open();
  QCOMPARE(panels.front(), std::string("Speed Line No. 1 / Speed Value = ?"));
  // Three input boxes and one message: cancelled, 0 typed, the refusal of 0, then 0.9 typed.
  QCOMPARE(e.prompts.Log().size(), std::size_t(4));
  QCOMPARE(e.prompts.Log()[0].text, std::string("First Speed Line|Speed Value"));
  QCOMPARE(e.prompts.Log()[1].text, std::string("First Speed Line|Speed Value"));
  QCOMPARE(e.Shown(), Texts{" Speed = 0 is not allowed"});
  QCOMPARE(e.m.NumSpeedLines, std::uint8_t(1));
  QCOMPARE(e.m.SpeedValues[1], 0.9f);
  QCOMPARE(e.logic.Panels[1], std::string("Speed Value = 0.9"));
  QCOMPARE(e.logic.Texts.NewLineBtn, std::string("New Speed Line"));
  QVERIFY(!e.logic.Buttons.NextEnabled);
  QVERIFY(!e.logic.Buttons.PrevEnabled);
  // A line without points draws no plot.
  QVERIFY(!e.logic.Pictures.AnyDue());
  QVERIFY(!e.logic.ShowAll);
}

void ManualInputLogicTest::ShowsOneLineWithItsSurgeMarkAndStatus() {
  Editor e(CompressorMap(3));
  // Set before Open, because activation fills the cells from the model.
  e.m.MeasuredEfficiency[1][2] = MissingEfficiency;
  e.Open();
  QCOMPARE(e.m.EditLine, std::uint8_t(1));
  QCOMPARE(e.Cell(4, 1), std::string("Surge"));
  QCOMPARE(e.Cell(1, 1), std::string());
  QCOMPARE(e.Cell(1, 2), std::string("1.625"));
  QCOMPARE(e.Cell(1, 3), std::string("9.5"));
  QCOMPARE(e.Cell(1, 4), std::string("0.78125"));
  QCOMPARE(e.Cell(2, 4), std::string("*"));  // no efficiency given
  // The line has four points, so the fifth row stays empty; an empty row is also what ends a line
  // when the grid is stored.
  QCOMPARE(e.Cell(5, 2), std::string());
  QCOMPARE(e.logic.Panels[0], std::string("Speed Line No. 1"));
  QCOMPARE(e.logic.Panels[1], std::string("Speed Value = 0.625"));
  QCOMPARE(e.logic.Panels[2], std::string("Test map"));
  QVERIFY(e.logic.Buttons.ClearSurgeEnabled);
  QVERIFY(e.logic.Buttons.NextEnabled);
  QVERIFY(!e.logic.Buttons.PrevEnabled);
  // The plots show the current line.
  QVERIFY(e.logic.Pictures.Due(0) && e.logic.Pictures.Due(1));
  QVERIFY(!e.logic.ShowAll);
  // Values that need it are shown in exponent form with two exponent digits.
  QCOMPARE(EditorNumberText(1.5e-7, '.'), std::string("1.5E-07"));
  // Five significant digits are shown: 123456 is rounded to 1,2346 with exponent 05. The second
  // argument is the decimal separator, while the exponent form itself stays the same.
  QCOMPARE(EditorNumberText(123456, ','), std::string("1,2346E05"));
  QCOMPARE(EditorNumberText(0.8125, ','), std::string("0,8125"));
}

void ManualInputLogicTest::NextAndPreviousSkipInterpolatedLines() {
  Editor e(CompressorMap(5));
  e.m.SpeedLineInterpolated[1] = true;
  e.m.SpeedLineInterpolated[3] = true;
  e.m.SpeedLineInterpolated[5] = true;
  e.Open();
  QCOMPARE(e.m.EditLine, std::uint8_t(2));  // the first measured line
  e.logic.NextBtnClick();
  QCOMPARE(e.m.EditLine, std::uint8_t(4));
  QVERIFY(e.logic.Buttons.NextEnabled);
  // The last line stops the search even when it is interpolated.
  e.logic.NextBtnClick();
  QCOMPARE(e.m.EditLine, std::uint8_t(5));
  QVERIFY(!e.logic.Buttons.NextEnabled);
  QCOMPARE(e.Cell(1, 2), std::string());
  QCOMPARE(e.logic.Panels[2], std::string("This is an interpolated line and no measured data are available."));
  // An interpolated line has no measured points to draw, so the plots are held back while it is
  // the current one.
  QVERIFY(e.logic.PlotsBlocked());
  e.logic.PrevBtnClick();
  QCOMPARE(e.m.EditLine, std::uint8_t(4));
  e.logic.PrevBtnClick();
  QCOMPARE(e.m.EditLine, std::uint8_t(2));
  e.logic.PrevBtnClick();
  QCOMPARE(e.m.EditLine, std::uint8_t(1));  // line 1 stops the search
  QVERIFY(!e.logic.Buttons.PrevEnabled);
  QVERIFY(e.logic.Buttons.NextEnabled);
}

// Both leaving the line and closing the window store the grid first. A cell that cannot be read
// must stop either one, with a message naming the column and the point.
void ManualInputLogicTest::UnreadableCellIsReportedAndNothingStored() {
  Editor e(CompressorMap(3));
  e.Open();
  // Taken from a separate editor on an equal map, as the value the refused edits must leave in
  // place.
  const float flow = e.m.MeasuredMassFlow[1][2];
  struct Case {
    int row, col;
    const char* text;
    const char* message;
  };
  // A number with two separators, an empty cell in a row that is otherwise filled, and the
  // missing-value star in a column that does not accept it. The star is for efficiencies only.
  for (auto c : {Case{2, 3, "1.2.3", "Input error for Flow of point 2"},
                 Case{3, 4, "", "Input error for Eff of point 3"},
                 Case{1, 2, "*", "Input error for P/P of point 1"}}) {
    Editor f(CompressorMap(3));
    f.Open();
    f.Type(c.row, c.col, c.text);
    f.prompts.ClearLog();
    f.logic.NextBtnClick();
    QCOMPARE(f.Shown(), Texts{c.message});
    QCOMPARE(f.m.EditLine, std::uint8_t(1));
    QVERIFY(!f.logic.FormCloseQuery());
    // Next and the close query each report the error, so the same message stands twice in the log.
    QCOMPARE(f.Shown(), (Texts{c.message, c.message}));
    QCOMPARE(f.m.MeasuredMassFlow[1][2], flow);
  }
  // A point and a comma both read as the decimal separator.
  for (const char* text : {"12.5", "12,5"}) {
    Editor f(CompressorMap(3));
    f.Open();
    f.Type(2, 3, text);
    f.logic.NextBtnClick();
    QCOMPARE(f.m.EditLine, std::uint8_t(2));
    QCOMPARE(f.m.MeasuredMassFlow[1][2], 12.5f);
    QVERIFY(f.Shown().empty());
  }
}

void ManualInputLogicTest::UnchangedCellsKeepAllTheirDigits() {
  Editor e(CompressorMap(3));
  // This flow has more digits than a cell shows: the grid displays 9.1235. Storing the line must
  // therefore not read an untouched cell back from its text, or every visit to a line would round
  // its data.
  e.m.MeasuredMassFlow[1][1] = 9.123456f;
  // Point 3 lacks its efficiency from the start, while point 2 gets the star typed in below. After
  // storing, both must count as missing.
  e.m.MeasuredEfficiency[1][3] = MissingEfficiency;
  e.Open();
  QCOMPARE(e.Cell(1, 3), std::string("9.1235"));
  e.Type(2, 4, "*");  // the missing-efficiency mark, as the files write it
  e.logic.NextBtnClick();
  QCOMPARE(e.m.MeasuredMassFlow[1][1], 9.123456f);
  QVERIFY(IsMissingEfficiency(e.m.MeasuredEfficiency[1][3]));
  QVERIFY(IsMissingEfficiency(e.m.MeasuredEfficiency[1][2]));
  // A cell typed over takes the typed value.
  e.logic.PrevBtnClick();
  e.Type(1, 3, "9.1235");
  e.logic.NextBtnClick();
  QCOMPARE(e.m.MeasuredMassFlow[1][1], 9.1235f);
}

// Walks through the three outcomes of the new-line command: refused while the current line is
// empty, cancelled at the input box, and carried out.
void ManualInputLogicTest::NewLine() {
  auto map = NewMapModel();
  ClearMeasuredData(*map);
  Editor e(std::move(map));
  e.prompts.Type("0.5");
  e.Open();
  // Nothing typed yet.
  e.logic.NewLineBtnClick();
  QCOMPARE(e.Shown(), Texts{"Enter data for this speed first."});
  QCOMPARE(e.m.NumSpeedLines, std::uint8_t(1));

  e.Type(1, 2, "1.5");
  e.Type(1, 3, "10");
  e.Type(1, 4, "0.8");
  e.Type(2, 2, "1.75");
  e.Type(2, 3, "9");
  e.Type(2, 4, "0.8125");
  // The current line is stored before the value is asked for. After Cancel the two typed points
  // are therefore in the model, though the number of lines is still 1.
  e.prompts.CancelInput();
  e.logic.NewLineBtnClick();
  // Cancel: the current line comes back as stored.
  QCOMPARE(e.m.NumSpeedLines, std::uint8_t(1));
  QCOMPARE(e.Cell(2, 2), std::string("1.75"));
  QCOMPARE(e.m.PointsPerSpeedLine[1], std::uint8_t(2));

  e.prompts.Type("0.75");
  e.logic.NewLineBtnClick();
  QCOMPARE(e.prompts.Log().back().text, std::string("New Speed Line|Speed Value"));
  // The input box offers no default here, unlike the edit command, which offers the value the line
  // already has.
  QCOMPARE(e.prompts.LastDefault, std::string());  // a line that does not exist yet
  QCOMPARE(e.m.NumSpeedLines, std::uint8_t(2));
  QCOMPARE(e.m.EditLine, std::uint8_t(2));
  QCOMPARE(e.m.SpeedValues[2], 0.75f);
  QCOMPARE(e.Cell(1, 2), std::string());
  QCOMPARE(e.logic.Panels[0], std::string("Speed Line No. 2"));
  QCOMPARE(e.logic.Panels[1], std::string("Speed Value = 0.75"));
  QVERIFY(!e.logic.Buttons.NextEnabled);
  QVERIFY(e.logic.Buttons.PrevEnabled);
  QCOMPARE(e.m.MeasuredPressureRatio[1][2], 1.75f);
}

// The model holds at most 60 lines. The refusal must leave the count and the displayed line as
// they were.
void ManualInputLogicTest::SixtyFirstLineIsRefused() {
  Editor e(CompressorMap(60));
  e.Open();
  e.logic.NewLineBtnClick();
  QCOMPARE(e.Shown(), Texts{"Sorry, the program does not allow for more lines"});
  QCOMPARE(e.m.NumSpeedLines, std::uint8_t(60));
  QCOMPARE(e.Cell(1, 2), std::string("1.625"));
}

// Covers the ways a typed line value can be wrong: negative, zero or no number at all. The wording
// follows the kind of line, pitch first and advance ratio at the end.
void ManualInputLogicTest::EditLineValue() {
  Editor e(PropellerMap(3, false));
  e.prompts.AnswerNext(Answer::No);
  e.Open();
  e.prompts.Type("-0.875");
  e.logic.EditSpdBtnClick();
  // A negative value is not asked for again: the message appears and the sign is dropped, so
  // -0.875 is stored as 0.875. The message is thus the last log entry and the input box the one
  // before it.
  QCOMPARE(e.prompts.Log().back().text, std::string(" Negative pitch is not allowed"));
  QCOMPARE(e.prompts.Log()[e.prompts.Log().size() - 2].text, std::string("Edit Pitch Value|Pitch Value"));
  QCOMPARE(e.prompts.LastDefault, std::string("0.625"));
  QCOMPARE(e.m.SpeedValues[1], 0.875f);
  QCOMPARE(e.logic.Panels[1], std::string(" Pitch Value = 0.875"));
  // A zero is refused and asked again; Cancel then brings the old value back.
  e.prompts.ClearLog();
  e.prompts.Type("0");
  e.prompts.CancelInput();
  e.logic.EditSpdBtnClick();
  QCOMPARE(e.Shown(), Texts{" Pitch = 0 is not allowed"});
  QCOMPARE(e.m.SpeedValues[1], 0.875f);
  // The separator hint for a text that is no number.
  e.prompts.ClearLog();
  e.prompts.Type("x1");
  e.prompts.Type("1,25");
  e.logic.EditSpdBtnClick();
  // After the hint the box comes again, and 1,25 with a comma is read as 1.25.
  QCOMPARE(e.Shown(), Texts{"x1 is not a valid number.\rDid you use the right decimal separator?"});
  QCOMPARE(e.m.SpeedValues[1], 1.25f);

  Editor a(PropellerMap(3, true));
  a.Open();
  a.prompts.Type("0");
  a.prompts.CancelInput();
  a.logic.EditSpdBtnClick();
  QCOMPARE(a.prompts.Log().front().text, std::string("Edit Advance Ratio Value|Advace Ratio"));
  QCOMPARE(a.Shown(), Texts{" Advance Ratio = 0 is not allowed"});
}

// The plots are marked due only if a command changed what they show. Commands that were cancelled,
// declined or had nowhere to go must leave them alone.
void ManualInputLogicTest::OnlyACommandThatChangesTheLineRedrawsThePlots() {
  struct Case {
    const char* name;
    std::function<void(Editor&)> command;
    bool redraws;
  };
  // In the two cell cases only the second argument differs, and it is the row, so the column comes
  // first here, contrary to Cell, Type and the double-click handler.
  for (const Case& c : {
           Case{"next line", [](Editor& e) { e.logic.NextBtnClick(); }, true},
           Case{"previous from the first", [](Editor& e) { e.logic.PrevBtnClick(); }, false},
           Case{"a value edited", [](Editor& e) { e.prompts.Type("0.6875"); e.logic.EditSpdBtnClick(); }, true},
           Case{"a value edit cancelled", [](Editor& e) { e.prompts.CancelInput(); e.logic.EditSpdBtnClick(); }, false},
           Case{"a line cleared", [](Editor& e) { e.prompts.AnswerNext(Answer::Yes); e.logic.ClearLineBtnClick(); }, true},
           Case{"a clear declined", [](Editor& e) { e.prompts.AnswerNext(Answer::No); e.logic.ClearLineBtnClick(); }, false},
           Case{"a cell of the first row", [](Editor& e) { e.logic.StringGrid1SelectCell(2, 1); }, false},
           Case{"a cell further down", [](Editor& e) { e.logic.StringGrid1SelectCell(2, 3); }, true},
       }) {
    Editor e(CompressorMap(3));
    e.Open();
    // Opening the editor marks the plots due itself, so the marks are cleared to leave only what
    // the command sets.
    e.logic.Pictures.ClearDue();
    c.command(e);
    QVERIFY2((e.logic.Pictures.Due(0) && e.logic.Pictures.Due(1)) == c.redraws, c.name);
    // The check before this one would also pass if just one plot were due after a command that
    // should redraw none; this one rules that out.
    QVERIFY2(e.logic.Pictures.AnyDue() == c.redraws, c.name);
  }
}

void ManualInputLogicTest::ClearLineMovesTheLinesBelowUp() {
  Editor e(CompressorMap(5));
  e.m.RefMassFlow = 20;
  e.m.RefMach = 0.5;
  e.m.SurgePointIndex[3] = 2;
  e.m.SpeedLineInterpolated[4] = true;
  e.Open();
  e.logic.NextBtnClick();
  e.prompts.AnswerNext(Answer::No);
  e.logic.ClearLineBtnClick();
  QCOMPARE(e.m.NumSpeedLines, std::uint8_t(5));
  e.prompts.AnswerNext(Answer::Yes);
  e.logic.ClearLineBtnClick();
  QCOMPARE(e.Shown(), (Texts{"This will erase all data for this speed line. Are you sure?",
                             "This will erase all data for this speed line. Are you sure?"}));
  QCOMPARE(e.m.NumSpeedLines, std::uint8_t(4));
  QCOMPARE(e.m.EditLine, std::uint8_t(2));
  // Line 2 is the former line 3, and so on.
  QCOMPARE(e.m.SpeedValues[2], 0.875f);
  QCOMPARE(e.m.SpeedValues[3], 1.0f);
  QCOMPARE(e.m.SpeedValues[4], 1.125f);
  QCOMPARE(e.m.SurgePointIndex[2], std::uint8_t(2));
  QCOMPARE(e.m.MeasuredMassFlow[2][1], 13.5f);
  QCOMPARE(e.m.MeasuredMassFlow[4][1], 17.5f);
  QVERIFY(e.m.SpeedLineInterpolated[3]);
  QVERIFY(!e.m.SpeedLineInterpolated[4]);
  // The Mach number must belong to the flow now in this place, not to that of the deleted line.
  QCOMPARE(e.m.MeasuredMach[2][1], static_cast<float>(MachFromCorrectedFlow(e.m, 13.5)));
  QVERIFY(e.m.MeasuredMach[2][1] > 0);
  // The place freed at the end must hold no points, or a line added there later could start with
  // old data.
  QCOMPARE(e.m.PointsPerSpeedLine[5], std::uint8_t(0));
  QCOMPARE(e.Cell(1, 3), std::string("13.5"));
  QCOMPARE(e.Cell(2, 1), std::string("Surge"));
  QCOMPARE(e.logic.Panels[0], std::string("Speed Line No. 2"));
  QCOMPARE(e.logic.Panels[1], std::string("Speed Value = 0.875"));
  QVERIFY(e.logic.Buttons.NextEnabled);
  QVERIFY(e.logic.Buttons.PrevEnabled);

  // Deleting the last line shows the one before it.
  e.logic.NextBtnClick();
  e.logic.NextBtnClick();
  e.prompts.AnswerNext(Answer::Yes);
  e.logic.ClearLineBtnClick();
  QCOMPARE(e.m.NumSpeedLines, std::uint8_t(3));
  QCOMPARE(e.m.EditLine, std::uint8_t(3));
  QVERIFY(!e.logic.Buttons.NextEnabled);
}

// Cycle points are kept apart from the speed lines, so removing the only line must leave them and
// their flag untouched.
void ManualInputLogicTest::ClearingTheLastLineKeepsTheCyclePoints() {
  Editor e(CompressorMap(1));
  AddCyclePoints(e.m, 3);
  e.prompts.Type("0.625");
  e.Open();
  e.prompts.AnswerNext(Answer::Yes);
  e.logic.ClearLineBtnClick();
  QCOMPARE(e.m.NumSpeedLines, std::uint8_t(0));
  QCOMPARE(e.m.PointsPerSpeedLine[1], std::uint8_t(0));
  QCOMPARE(e.Cell(1, 2), std::string());
  QCOMPARE(e.m.CyclePointCount, std::uint8_t(3));
  QVERIFY(e.m.CycleDataPresent);
  QCOMPARE(e.m.CycleMassFlow[3], 13.0f);
  QVERIFY(!e.logic.Buttons.NextEnabled);
  QVERIFY(!e.logic.Buttons.PrevEnabled);
}

// A line has at most one surge point, so marking row 2 takes the mark from row 4. The double click
// writes to the model at once, and storing the line afterwards must not undo it.
void ManualInputLogicTest::SurgeMarkByDoubleClick() {
  Editor e(CompressorMap(3));
  e.Open();
  e.logic.StringGrid1DblClick(2, 2);  // not the surge column
  QCOMPARE(e.Cell(2, 1), std::string());
  e.logic.StringGrid1DblClick(2, 1);
  QCOMPARE(e.Cell(2, 1), std::string("Surge"));
  QCOMPARE(e.Cell(4, 1), std::string());
  QCOMPARE(e.m.SurgePointIndex[1], std::uint8_t(2));
  e.logic.NextBtnClick();
  QCOMPARE(e.m.SurgePointIndex[1], std::uint8_t(2));
  e.logic.ClearSurgeBtnClick();
  QCOMPARE(e.m.SurgePointIndex[2], std::uint8_t(0));
  QVERIFY(!e.logic.Buttons.ClearSurgeEnabled);
  e.logic.PrevBtnClick();
  QCOMPARE(e.m.SurgePointIndex[2], std::uint8_t(0));

  // A propeller map has no surge points.
  Editor p(PropellerMap(3, true));
  p.Open();
  p.logic.StringGrid1DblClick(2, 1);
  QCOMPARE(p.Cell(2, 1), std::string());
  p.logic.NextBtnClick();
  QCOMPARE(p.m.SurgePointIndex[1], std::uint8_t(0));
}

void ManualInputLogicTest::FanColumnsAndBypassRatios() {
  Editor e(FanMap(3, true));
  e.Open();
  QCOMPARE(e.Cell(1, 5), std::string("1.3125"));
  QCOMPARE(e.Cell(1, 6), std::string("0.5625"));
  QCOMPARE(e.Cell(1, 7), std::string("4.25"));
  e.Type(1, 7, "5.5");
  // The star is accepted for the second efficiency as well as for the first.
  e.Type(2, 6, "*");
  e.logic.NextBtnClick();
  QCOMPARE(e.m.MeasuredBypassRatio[1][1], 5.5f);
  QVERIFY(IsMissingEfficiency(e.m.MeasuredEfficiency2[1][2]));
  QVERIFY(e.m.BypassRatioGiven);
  // A row ends only where all number columns are empty.
  e.Type(5, 6, "0.5");
  e.logic.PrevBtnClick();
  QCOMPARE(e.Shown(), Texts{"Input error for P/P 1 of point 5"});

  Editor f(FanMap(3, false));
  f.Open();
  QCOMPARE(f.Cell(1, 7), std::string());
  f.m.BypassRatioGiven = true;  // whatever the flag says, the grid has no such column
  f.logic.NextBtnClick();
  // Storing the line sets the flag from the columns the grid really has, so a wrong value in the
  // model is corrected.
  QVERIFY(!f.m.BypassRatioGiven);
}

// The question is whether to continue with data input, so Yes keeps the window open and No lets it
// close. Even then the measured data are not declared present, and the two lines stay in the
// model.
void ManualInputLogicTest::ClosingWithFewerThanThreeLines() {
  struct Case {
    std::function<std::unique_ptr<MapModel>()> map;
    const char* question;
  };
  for (const Case& c :
       {Case{[] { return CompressorMap(2); },
             "You have entered data for less than 3 speed values.\rThis is not enough. Continue with data input?"},
        Case{[] { return PropellerMap(2, false); },
             "You have entered data for less than 3 pitch values.\rThis is not enough. Continue with data input?"}}) {
    Editor e(c.map());
    if (e.m.PropellerMap) e.prompts.AnswerNext(Answer::No);  // pitch lines
    e.Open();
    // Removes the propeller question asked on opening, so the log holds only what closing shows.
    e.prompts.ClearLog();
    e.prompts.AnswerNext(Answer::Yes);
    QVERIFY(!e.logic.FormCloseQuery());
    QCOMPARE(e.Shown(), Texts{c.question});
    QVERIFY(!e.m.MeasuredDataPresent);
    e.prompts.AnswerNext(Answer::No);
    QVERIFY(e.logic.FormCloseQuery());
    QVERIFY(!e.m.MeasuredDataPresent);
    QCOMPARE(e.m.NumSpeedLines, std::uint8_t(2));
    QCOMPARE(e.logic.Tag, 0);
  }
}

// With all pressure ratios at 1 the data cannot be ordered. The refused close must leave the lines
// as typed, with 1.25 still first, so that the user can correct them.
void ManualInputLogicTest::ClosingRefusesLinesThatCannotBePutInOrder() {
  Editor e(CompressorMap(3));
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j) e.m.MeasuredPressureRatio[i][j] = 1.0f;
  e.m.SpeedValues[1] = 1.25f;  // out of order, and stays so
  e.Open();
  QVERIFY(!e.logic.FormCloseQuery());
  QCOMPARE(e.Shown(), Texts{"The measured data cannot be put in order:\rthe largest pressure ratio is 1"});
  QVERIFY(!e.m.MeasuredDataPresent);
  QCOMPARE(e.m.SpeedValues[1], 1.25f);
  // Mended, the editor closes.
  e.prompts.ClearLog();
  e.m.MeasuredPressureRatio[2][2] = 1.5f;
  QVERIFY(e.logic.FormCloseQuery());
  QVERIFY(e.Shown().empty());
  QVERIFY(e.m.MeasuredDataPresent);
  // Once the close succeeds, the values 1.25, 0.75 and 0.875 are sorted and the smallest comes
  // first.
  QCOMPARE(e.m.SpeedValues[1], 0.75f);
}

void ManualInputLogicTest::ClosingPreparesAndRemovesEmptiedLines() {
  Editor e(CompressorMap(4));
  // Lines typed out of speed order come back sorted.
  e.m.SpeedValues[1] = 1.25f;
  e.Open();
  e.logic.NextBtnClick();
  // All the number columns have to be emptied, since a row with even one number left would be
  // taken for an incomplete point.
  for (int r = 1; r <= 4; ++r)
    for (int c = 2; c <= 4; ++c) e.Type(r, c, "");
  e.logic.NextBtnClick();
  QCOMPARE(e.m.PointsPerSpeedLine[2], std::uint8_t(0));
  QVERIFY(e.logic.FormCloseQuery());
  QVERIFY(e.Shown().empty());
  // The emptied line 2 is gone; the lines after it stay.
  QCOMPARE(e.m.NumSpeedLines, std::uint8_t(3));
  QCOMPARE(e.m.SpeedValues[1], 0.875f);
  QCOMPARE(e.m.SpeedValues[2], 1.0f);
  QCOMPARE(e.m.SpeedValues[3], 1.25f);
  // Each line keeps its own value as read or committed.
  QCOMPARE(e.m.FileSpeedValues[1], 0.875f);
  QCOMPARE(e.m.FileSpeedValues[3], 1.25f);
  QVERIFY(e.m.MeasuredDataPresent);
  QCOMPARE(e.logic.Tag, 1);
}

// Tag tells after closing whether the data count as changed. It is set by commands, not by
// comparing values: a mere click on a cell or a step to the next line gives 1, while a cancelled
// input leaves 0.
void ManualInputLogicTest::EveryEditAndLineCommandMarksTheDataChanged() {
  struct Case {
    const char* name;
    std::function<void(Editor&)> act;
    int tag;
  };
  const std::vector<Case> cases = {
      {"nothing", [](Editor&) {}, 0},
      {"typing", [](Editor& e) { e.Type(1, 2, "1.75"); }, 1},
      {"a click on a cell", [](Editor& e) { e.logic.StringGrid1Click(); }, 1},
      {"next line", [](Editor& e) { e.logic.NextBtnClick(); }, 1},
      {"surge mark", [](Editor& e) { e.logic.StringGrid1DblClick(1, 1); }, 1},
      {"clear surge mark", [](Editor& e) { e.logic.ClearSurgeBtnClick(); }, 1},
      {"new line",
       [](Editor& e) {
         e.prompts.Type("1.5");
         e.logic.NewLineBtnClick();
         e.logic.PrevBtnClick();
       },
       1},
      {"line value",
       [](Editor& e) {
         e.prompts.Type("0.6");
         e.logic.EditSpdBtnClick();
       },
       1},
      {"cancelled line value",
       [](Editor& e) {
         e.prompts.CancelInput();
         e.logic.EditSpdBtnClick();
       },
       0},
  };
  for (const Case& c : cases) {
    Editor e(CompressorMap(3));
    e.Open();
    c.act(e);
    QVERIFY2(e.logic.FormCloseQuery(), c.name);
    QVERIFY2(e.logic.Tag == c.tag, c.name);
  }
}

// In the measured-data mode the command erases the lines and the cycle points; in cycle mode it
// erases the cycle points only and keeps the three lines.
void ManualInputLogicTest::ClearAllData() {
  Editor e(CompressorMap(3));
  AddCyclePoints(e.m, 2);
  e.Open();
  // Marks the data as changed, so that the Tag of 0 after the erasure shows that the mark was
  // dropped with the data.
  e.logic.StringGrid1Click();
  e.prompts.AnswerNext(Answer::No);
  e.logic.AbortBtnClick();
  QVERIFY(!e.logic.Close.Requested);
  e.prompts.AnswerNext(Answer::Yes);
  e.logic.AbortBtnClick();
  // The window closes as with Cancel.
  QVERIFY(e.logic.Close.Requested && !e.logic.Close.Accepted);
  QCOMPARE(e.Shown(), (Texts{"This will erase all your data. Continue?", "This will erase all your data. Continue?"}));
  QCOMPARE(e.m.NumSpeedLines, std::uint8_t(0));
  QCOMPARE(e.m.CyclePointCount, std::uint8_t(0));
  // The close that follows stores and asks nothing.
  QVERIFY(e.logic.FormCloseQuery());
  QCOMPARE(e.logic.Tag, 0);
  QCOMPARE(e.m.NumSpeedLines, std::uint8_t(0));
  // No lines are left, which would normally bring the question about fewer than three speed
  // values; after an erasure it is left out.
  QCOMPARE(e.Shown().size(), std::size_t(2));
  // Opening again forgets it.
  e.prompts.Type("0.5");
  e.Open();
  e.logic.CloseBtn1Click();
  QVERIFY(e.logic.Close.Requested && e.logic.Close.Accepted);
  // The reopened editor has one line, and the question suppressed after the erasure is asked
  // again.
  e.prompts.AnswerNext(Answer::No);
  QVERIFY(e.logic.FormCloseQuery());
  QCOMPARE(e.Shown().back().substr(0, 30), std::string("You have entered data for less"));

  Editor c(CompressorMap(3), true);
  AddCyclePoints(c.m, 2);
  c.Open();
  c.prompts.AnswerNext(Answer::Yes);
  c.logic.AbortBtnClick();
  QVERIFY(c.logic.Close.Requested);
  QCOMPARE(c.Shown(), Texts{"This will erase your cycle data. Continue?"});
  QCOMPARE(c.m.CyclePointCount, std::uint8_t(0));
  QCOMPARE(c.m.NumSpeedLines, std::uint8_t(3));
}

// Cycle points are checked for plausible values on closing, and the user may overrule the check.
// Refusing to ignore the message keeps the window open with the cycle data not marked present.
void ManualInputLogicTest::CycleDataAreStoredAndChecked() {
  Editor e(CompressorMap(3), true);
  AddCyclePoints(e.m, 2);
  e.Open();
  QCOMPARE(e.Cell(2, 1), std::string("12"));
  QCOMPARE(e.Cell(2, 5), std::string("P2"));
  QCOMPARE(e.logic.Panels[2], std::string("Cycle"));
  QCOMPARE(e.m.EditLine, std::uint8_t(1));
  // The map has two cycle points, so filling row 3 adds a third.
  e.Type(3, 1, "14");
  e.Type(3, 2, "2,75");
  // Entered as a percentage, beyond the upper limit of 1, to set off the check.
  e.Type(3, 3, "85");
  e.Type(3, 4, "1");
  e.Type(3, 5, "Take-off  ");
  e.prompts.AnswerNext(Answer::No);
  QVERIFY(!e.logic.FormCloseQuery());
  QCOMPARE(e.Shown(),
           (Texts{"Cycle data not reasonable:\rEfficiency less than 0.1 or greater than 1.", "Ignore the error message?"}));
  QVERIFY(!e.m.CycleDataPresent);
  e.prompts.AnswerNext(Answer::Yes);
  QVERIFY(e.logic.FormCloseQuery());
  QVERIFY(e.m.CycleDataPresent);
  QCOMPARE(e.m.CyclePointCount, std::uint8_t(3));
  QCOMPARE(e.m.CyclePressureRatio[3], 2.75f);
  // Once the message is ignored the value is stored as typed, 85, and not converted.
  QCOMPARE(e.m.CycleEfficiency[3], 85.0f);
  // The spaces typed after the name are cut off.
  QCOMPARE(e.m.CyclePointNames[3], std::string("Take-off"));
  QCOMPARE(e.logic.Tag, 1);

  struct Case {
    int col;
    const char* text;
    const char* reason;
    bool propeller;
  };
  // Each case spoils one cell of the second point. The values lie at or just beyond a limit, and
  // the last column is called speed or pitch according to the map.
  for (auto c : {Case{1, "0", "Mass flow negative.", false}, Case{2, "1", "Pressure ratio less than 1.0001.", false},
                 Case{4, "0", " speed less or equal 0.", false}, Case{4, "-1", " pitch less or equal 0.", true}}) {
    Editor f(c.propeller ? PropellerMap(3, false) : CompressorMap(3), true);
    AddCyclePoints(f.m, 2);
    f.prompts.AnswerNext(Answer::No);  // pitch lines
    f.Open();
    f.prompts.ClearLog();
    f.Type(2, c.col, c.text);
    f.prompts.AnswerNext(Answer::No);
    QVERIFY(!f.logic.FormCloseQuery());
    // The reason comes first in the log, followed by the question whether to ignore it.
    QCOMPARE(f.Shown().front(), "Cycle data not reasonable:\r" + std::string(c.reason));
  }
}

// The plots need the current line while it is still being typed, so this way of storing shows no
// message. It takes the rows up to the first unreadable one: with row 3 bad, two points are
// stored.
void ManualInputLogicTest::QuietStoreForPlotsStopsAtTheFirstBadRow() {
  Editor e(CompressorMap(3));
  e.Open();
  e.Type(3, 3, "abc");
  e.logic.StoreGridLineQuietly();
  QVERIFY(e.Shown().empty());
  QCOMPARE(e.m.PointsPerSpeedLine[1], std::uint8_t(2));
  e.Type(3, 3, "8.5");
  e.logic.StoreGridLineQuietly();
  // The cells were left alone by the partial store, so correcting row 3 brings back point 4 as
  // well.
  QCOMPARE(e.m.PointsPerSpeedLine[1], std::uint8_t(4));
  QCOMPARE(e.m.MeasuredMassFlow[1][3], 8.5f);
}

// Runs the tests under a plain QCoreApplication. That is enough because the logic is driven
// without widgets; a test that creates one would need a QApplication.
QTEST_GUILESS_MAIN(ManualInputLogicTest)
#include "ManualInputLogicTest.moc"
