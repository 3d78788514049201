// The output window's scaling commands, driven through scripted prompts.
#include <gtest/gtest.h>

#include "AxialMap.h"
#include "SynOutWindow.h"
#include "model/MapFilesLoad.h"
#include "model/Thermodynamics.h"
#include "output/core/AutoScaling.h"

using namespace cambrel;
using namespace cambrel::test;

namespace {

// The tests compare whole prompt logs with these texts, so each must match the window's wording
// character for character, including the \r.
const char* const SaveFirst = "This will affect all smooth data. Save data first?";
const char* const SaveAfterAll = "By the map scaling process you can destroy your smooth data. Save data?";
const char* const ReferenceRequired = "A Map Reference Point is required for automatic scaling";
const char* const AxialQuestion = "Is your map from an axial compressor\r(i.e. not from a radial compressor)";

// Opens the controls without saving.
void OpenTable(Window& s) {
  // The two No answers go to SaveFirst and SaveAfterAll, in that order. Clearing the log
  // afterwards lets a test compare Texts() with the messages of its own command alone.
  s.prompts.AnswerNext(Answer::No);
  s.prompts.AnswerNext(Answer::No);
  s.w->Scale1Click();
  s.prompts.ClearLog();
}

// Column 0 holds the speed of the row, 1 the flow factor, 2 the efficiency factor and 3 the factor
// on pressure ratio or specific work. The text goes in unchecked, so it may be one that the
// scaling refuses.
void SetColumn(Window& s, std::size_t column, const std::string& text) {
  for (auto& row : s.w->Scaling.Rows) row[column] = text;
}

// The axial map with its files beside it, in the window; the reference
// window confirms the map's own reference point.
struct AutoWindow : Window {
  // The Window constructor has already set the measured file to demo.MEA. The name is replaced
  // afterwards, so the file proposed for the scaled map is built from fan.MEA. The result 0
  // confirms the reference window; 1 would cancel it.
  AutoWindow(std::unique_ptr<MapModel> map = AxialMap()) : Window(std::move(map)) {
    m->MeasuredFileName = dir.File("fan.MEA");
    windows.Script(FormId::ReferenceInput, 0);
  }
  // No save, reference confirmed, axial, then the target texts.
  void Script(std::initializer_list<const char*> targets) {
    // Answers are used up in the order they are queued. Automatic1Click asks both save questions
    // itself, even after OpenTable has answered them for the table, so without these two the Yes
    // would go to a save question instead of the axial one.
    prompts.AnswerNext(Answer::No);
    prompts.AnswerNext(Answer::No);
    prompts.AnswerNext(Answer::Yes);
    for (const char* t : targets) prompts.InputNext(t);
  }
};

}  // namespace

// The first Yes ends the questions, and only two No answers reach the table without a file. The
// table opens in all three cases, with one row per speed line.
TEST(SynOutScaling, SaveQuestionsBeforeTheTableOpens) {
  struct Case {
    const char* name;
    std::vector<Answer> answers;
    std::vector<std::string> texts;
    bool saves;
  };
  const Case cases[] = {{"save first", {Answer::Yes}, {SaveFirst}, true},
                        {"save after all", {Answer::No, Answer::Yes}, {SaveFirst, SaveAfterAll}, true},
                        {"no save", {Answer::No, Answer::No}, {SaveFirst, SaveAfterAll}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window s;
    for (Answer a : c.answers) s.prompts.AnswerNext(a);
    // The path is queued in every case but taken only where an answer leads to a save. It is left
    // over in the last case, so this test does not check AllAnswersUsed.
    s.prompts.FileNext(s.dir.File("before.SMO"));
    s.w->Scale1Click();
    EXPECT_EQ(s.prompts.Texts(), c.texts);
    EXPECT_EQ(std::filesystem::exists(s.dir.File("before.SMO")), c.saves);
    EXPECT_TRUE(s.w->Scaling.Shown);
    EXPECT_EQ(s.w->Scaling.Rows.size(), 3u);
  }
}

TEST(SynOutScaling, TableHeaderAndRowsPerKindOfMap) {
  struct Case {
    const char* name;
    std::unique_ptr<MapModel> m;
    const char* flowHeader;
    bool streamChoices;
  };
  Case cases[] = {{"compressor", DemoMap(), "Corr Flow", false},
                  {"propeller", DemoMap(), "Advance Ratio", false},
                  {"fan", DemoFanMap(), "Corr Flow", true}};
  // The propeller case is the compressor map with this flag set; the flag alone turns the flow
  // header into Advance Ratio.
  cases[1].m->PropellerMap = true;
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The map moves out of the case here, which is why the array and the loop variable are not
    // const.
    Window s(std::move(c.m));
    EXPECT_FALSE(s.w->Scaling.Shown);
    OpenTable(s);
    // This is a reference, not a copy: the expectations after each RadioGroup1Click read through
    // it what the click has just changed.
    const ScalingControls& t = s.w->Scaling;
    EXPECT_EQ(t.Header, (std::array<std::string, 4>{"Speed", c.flowHeader, "Efficiency", "Press Ratio"}));
    ASSERT_EQ(t.Rows.size(), 3u);
    EXPECT_EQ(t.Rows[0], (std::array<std::string, 4>{"0.5", "1", "1", "1"}));
    EXPECT_EQ(t.Rows[1][0], "0.75");
    EXPECT_EQ(t.Rows[2][0], "1");
    EXPECT_EQ(t.StreamChoicesShown, c.streamChoices);

    // Setting Quantity stands for picking the radio button, and the click handler then brings
    // header, label and stream choices in line. For the fan the choices vanish with specific work
    // and return with pressure ratio; for the other maps they stay hidden throughout.
    s.w->Scaling.Quantity = ScaledQuantity::SpecificWork;
    s.w->RadioGroup1Click();
    EXPECT_EQ(t.Header[3], "Spec Work");
    EXPECT_EQ(t.Label4, "Factor on spec work");
    EXPECT_FALSE(t.StreamChoicesShown);
    s.w->Scaling.Quantity = ScaledQuantity::PressureRatio;
    s.w->RadioGroup1Click();
    EXPECT_EQ(t.Header[3], "Press Ratio");
    EXPECT_EQ(t.Label4, "Factor on press ratio - 1");
    EXPECT_EQ(t.StreamChoicesShown, c.streamChoices);
  }
}

// Each button copies its edit box into the column of the same number, in all rows, if the text is
// a number above 0. Zero, a negative number or other text brings the button's own message instead.
TEST(SynOutScaling, CopyButtons) {
  struct Case {
    void (SynOutLogic::*button)();
    std::size_t column;
    const char* text;
    const char* message;  // "" when copied
    const char* copied;
  };
  for (const Case c :
       {Case{&SynOutLogic::FlowBtnClick, 1, "0", "Error in flow scaling factor", ""},
        Case{&SynOutLogic::EffBtnClick, 2, "0", "Error in efficiency scaling factor", ""},
        Case{&SynOutLogic::PqPBtnClick, 3, "0", "Error in pressure ratio / spec Work scaling factor", ""},
        Case{&SynOutLogic::FlowBtnClick, 1, "abc", "Error in flow scaling factor", ""},
        Case{&SynOutLogic::PqPBtnClick, 3, "-0.1", "Error in pressure ratio / spec Work scaling factor", ""},
        Case{&SynOutLogic::EffBtnClick, 2, "-1e-3", "Error in efficiency scaling factor", ""},
        Case{&SynOutLogic::FlowBtnClick, 1, "1e-3", "", "0.001"},
        Case{&SynOutLogic::EffBtnClick, 2, "0.987654", "", "0.98765"},
        Case{&SynOutLogic::PqPBtnClick, 3, "1.25", "", "1.25"}}) {
    SCOPED_TRACE(c.text);
    Window s;
    OpenTable(s);
    // The 7 is neither the opening factor 1 nor a copied value. Cells that still hold it prove
    // that a refused text wrote nothing, and its absence proves that every row was filled.
    SetColumn(s, c.column, "7");
    s.w->Scaling.Edits[c.column] = c.text;
    (s.w.get()->*c.button)();
    if (*c.message) {
      EXPECT_EQ(s.prompts.Texts(), std::vector<std::string>{c.message});
      for (const auto& row : s.w->Scaling.Rows) EXPECT_EQ(row[c.column], "7");
      continue;
    }
    EXPECT_TRUE(s.prompts.Texts().empty());
    // The cells receive the number written anew, not the typed text: 1e-3 arrives as 0.001 and
    // 0.987654 as 0.98765.
    for (const auto& row : s.w->Scaling.Rows) EXPECT_EQ(row[c.column], c.copied);
  }
}

// One bad entry refuses the whole scaling. The speed factor and every cell must be a number above
// 0, and trailing text such as in 1x makes a cell invalid.
TEST(SynOutScaling, RefusedFactorsLeaveTheMapBitIdentical) {
  struct Case {
    const char* name;
    const char* speed;
    const char* cell;
    const char* message;
    std::size_t column = 2;  // of the cell: 1 flow, 2 efficiency, 3 pressure rise
  };
  for (const Case c : {Case{"speed zero", "0", "1", "Error in speed scaling factor"},
                       Case{"speed text", "x", "1", "Error in speed scaling factor"},
                       Case{"empty cell", "1", "", "Error in scaling factors"},
                       Case{"zero cell", "1", "0", "Error in scaling factors"},
                       Case{"text cell", "1", "1x", "Error in scaling factors"},
                       Case{"negative cell", "1", "-0.1", "Error in scaling factors"},
                       Case{"negative pressure rise", "1", "-0.1", "Error in scaling factors", 3},
                       Case{"negative flow", "1", "-1", "Error in scaling factors", 1},
                       Case{"speed negative", "-1", "1", "Error in speed scaling factor"}}) {
    SCOPED_TRACE(c.name);
    Window s;
    OpenTable(s);
    s.w->Scaling.Edits[0] = c.speed;
    // Only the second of the three rows gets the tested cell; the others keep their factors of 1.
    // In the speed cases the cell is set to the 1 it already held, so the speed box is the only
    // wrong entry.
    s.w->Scaling.Rows[1][c.column] = c.cell;
    // The copy is taken after the table has opened, so the comparison covers only what
    // Manually1Click does.
    const auto before = std::make_unique<MapModel>(*s.m);
    s.w->Manually1Click();
    EXPECT_EQ(s.prompts.Texts(), std::vector<std::string>{c.message});
    EXPECT_TRUE(SameMapValues(*s.m, *before));
    EXPECT_TRUE(s.w->Scaling.Shown);
  }
}

// The question asks whether to cancel, so Yes stops the command and No carries it out.
TEST(SynOutScaling, AllFactorsOne) {
  for (const Answer answer : {Answer::Yes, Answer::No}) {
    SCOPED_TRACE(answer == Answer::Yes ? "cancel" : "go on");
    Window s;
    OpenTable(s);
    s.m->GridMach[2][3] = 1;  // stale: a scaling recomputes it from the flow
    s.prompts.AnswerNext(answer);
    s.w->Manually1Click();
    EXPECT_EQ(s.prompts.Texts(), std::vector<std::string>{AllFactorsOneQuestion});
    EXPECT_EQ(s.prompts.Texts()[0],
              "All scaling factors in the table are equal to 1.\rYou can transfer the scaling factors from the edit "
              "boxes to the table on the left \rby clicking on the arrow(s) left to the edit boxes.\rYou can also "
              "edit the values in the table.\rCancel manual map scaling ?");
    // Cancelled: nothing happens; otherwise the map is rebuilt with ones,
    // silently, and the controls stay.
    EXPECT_EQ(s.w->Scaling.Shown, answer == Answer::No);
    // The marker 1 must survive exactly when the answer was Yes. Factors of 1 leave speeds and
    // flows as they were, so the Mach number is what shows whether the rebuild ran.
    EXPECT_EQ(s.m->GridMach[2][3] == 1, answer == Answer::Yes);
  }
}

TEST(SynOutScaling, ScaleItScalesAndHidesTheControls) {
  Window s(DemoFanMap());
  OpenTable(s);
  // The speed factor has no column of its own. It is read from edit box 0 and applies to all speed
  // lines, while column 0 of the table shows the resulting speeds.
  s.w->Scaling.Edits[0] = "2";
  SetColumn(s, 3, "2");
  s.w->Scaling.EfficiencyStreams = ScaledStreams::Primary;
  s.w->Scaling.PressureStreams = ScaledStreams::Primary;
  s.w->Manually1Click();
  EXPECT_EQ(s.prompts.Texts(), std::vector<std::string>{" Map is scaled "});
  EXPECT_FALSE(s.w->Scaling.Shown);
  EXPECT_FALSE(s.w->Scaling.StreamChoicesShown);
  // Table rows count from 0 and map lines from 1, so Rows[1] and SpeedValues[2] are the same line:
  // 0.75 * 2 = 1.5 in both.
  EXPECT_EQ(s.w->Scaling.Rows[1][0], "1.5");
  EXPECT_EQ(s.m->SpeedValues[2], 1.5f);
  // The factor acts on the pressure rise above 1, not on the ratio itself: 1 + 2 * (1.125 - 1) =
  // 1.25. These binary fractions are exact in float, so EXPECT_EQ can be used.
  EXPECT_EQ(s.m->GridPressureRatio[1][1], 1.25f);
  // The stream choice holds for the primary stream only.
  EXPECT_EQ(s.m->GridPressureRatio2[1][1], 1.0625f);

  // Each press applies the table to the map as it is now.
  s.w->Manually1Click();
  // The second press starts from the scaled values: 1.5 * 2 = 3 for the speed and 1 + 2 * 0.25 =
  // 1.5 for the pressure ratio. The controls are hidden by now, but their texts are kept and used
  // again.
  EXPECT_EQ(s.m->SpeedValues[2], 3.0f);
  EXPECT_EQ(s.m->GridPressureRatio[1][1], 1.5f);
}

// With specific work as the scaled quantity the stream choices do not count. Both are set to
// Primary below, while hidden, and the secondary stream must take the factors all the same.
TEST(SynOutScaling, WorkScalingOfAFanTakesBothStreams) {
  Window s(DemoFanMap());
  OpenTable(s);
  s.w->Scaling.Quantity = ScaledQuantity::SpecificWork;
  s.w->RadioGroup1Click();
  EXPECT_FALSE(s.w->Scaling.StreamChoicesShown);
  s.w->Scaling.EfficiencyStreams = ScaledStreams::Primary;
  s.w->Scaling.PressureStreams = ScaledStreams::Primary;
  // Every node with the work of its pressure ratio and efficiency: one of 0
  // would keep its pressure ratio 1 and have no efficiency, which refuses the
  // scaling.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 5; ++j) {
      s.m->GridSpecificWork[i][j] =
          static_cast<float>(WorkFromPressureRatio(*s.m, s.m->GridPressureRatio[i][j], s.m->GridEfficiency[i][j]));
      s.m->GridSpecificWork2[i][j] =
          static_cast<float>(WorkFromPressureRatio(*s.m, s.m->GridPressureRatio2[i][j], s.m->GridEfficiency2[i][j]));
    }
  // Copied after the works are filled in, so the factors are checked against the values the
  // scaling starts from.
  const auto before = std::make_unique<MapModel>(*s.m);
  SetColumn(s, 2, "0.95");
  SetColumn(s, 3, "1.25");
  s.w->Manually1Click();
  EXPECT_EQ(s.prompts.Texts(), std::vector<std::string>{" Map is scaled "});
  // The efficiency comes back from work and pressure ratio to the precision kept.
  EXPECT_NEAR(s.m->GridEfficiency2[1][1], 0.95 * before->GridEfficiency2[1][1], 1e-6);
  // The work takes the factor directly, without the "- 1" of the pressure ratio, so float equality
  // is enough here.
  EXPECT_FLOAT_EQ(s.m->GridSpecificWork[1][1], 1.25f * before->GridSpecificWork[1][1]);
  EXPECT_FLOAT_EQ(s.m->GridSpecificWork2[1][1], 1.25f * before->GridSpecificWork2[1][1]);
}

// Shown and StreamChoicesShown are separate states. FormActivate resets only the first, while
// Exit1Click hides the choices and asks for the window to close.
TEST(SynOutScaling, ActivationHidesTheControlsButNotTheStreamChoices) {
  Window s(DemoFanMap());
  OpenTable(s);
  EXPECT_TRUE(s.w->Scaling.StreamChoicesShown);
  s.w->FormActivate();
  EXPECT_FALSE(s.w->Scaling.Shown);
  EXPECT_TRUE(s.w->Scaling.StreamChoicesShown);
  s.w->Exit1Click();
  EXPECT_FALSE(s.w->Scaling.StreamChoicesShown);
  EXPECT_TRUE(s.w->Close.Requested);
}

TEST(SynOutScaling, AutomaticScalingWritesTheScaledMap) {
  AutoWindow s;
  OpenTable(s);
  const std::string title = s.m->MapTitle;
  // Three rounds of the target box: "abc" is no number and brings the message, 1.01 is the limit
  // itself and is asked again silently, and 1,5 is taken as 1.5 although the message writes its
  // limit with a point.
  s.Script({"abc", "1.01", "1,5"});
  const std::string scaledFile = s.dir.File("fanScaled.MEA");
  s.prompts.FileNext(scaledFile);
  s.w->Automatic1Click();
  EXPECT_EQ(s.prompts.Texts(), (std::vector<std::string>{SaveFirst, SaveAfterAll, ReferenceRequired, AxialQuestion,
                                                         "Enter a number > 1.01"}));
  EXPECT_TRUE(s.prompts.AllAnswersUsed());
  EXPECT_FALSE(s.w->Scaling.Shown);
  ASSERT_EQ(s.windows.Log().size(), 1u);
  EXPECT_EQ(s.windows.Log()[0].placement, Placement::OverMainWindow);
  EXPECT_TRUE(s.w->axial);
  // Tag 1 means that the map in memory has been scaled. It does not depend on a file being
  // written, as the cases of the next test show.
  EXPECT_EQ(s.w->Tag, 1);
  ASSERT_EQ(s.prompts.boxes.size(), 1u);
  const FileBoxRequest& box = s.prompts.boxes[0];
  // The proposed name is the measured file's name with "Scaled" appended; the extension is passed
  // separately.
  EXPECT_EQ(box.FileName, s.dir.File("fanScaled"));
  EXPECT_EQ(box.DefaultExtension, "MEA");
  EXPECT_EQ(box.Filter, "Measured Data|*.MEA|All Files|*.*");
  // Both file names now point at the written file. The title in memory stays as it was, and only
  // the file's own title carries the suffix "(scaled)".
  EXPECT_EQ(s.m->MeasuredFileName, scaledFile);
  EXPECT_EQ(s.m->LastFileName, scaledFile);
  EXPECT_EQ(s.m->MapTitle, title);
  EXPECT_FALSE(s.m->SmoothDataMode);

  // The program loads the file as measured data.
  auto read = NewMapModel();
  ScriptedPrompts readPrompts;
  EXPECT_EQ(LoadMeasuredFile(*read, scaledFile, readPrompts).ErrorCode, 0)
      << testing::PrintToString(readPrompts.Texts());
  EXPECT_EQ(read->MapTitle, "Axial (scaled)");
  EXPECT_EQ(read->MapTypeIndicator, 1);
  ASSERT_EQ(read->NumSpeedLines, NS);
  // In the written file the surge point is the last point of each speed line, so its index equals
  // the number of points.
  for (int i = 1; i <= NS; ++i) EXPECT_EQ(read->SurgePointIndex[i], read->PointsPerSpeedLine[i]) << i;
  EXPECT_NEAR(read->SpeedValues[NS], 1.0, 1e-6);
}

// Tag tells two endings apart: 0 when the command stopped before changing the map, 1 when the map
// was scaled but no file followed. Cancelling the file box does not undo the scaling.
TEST(SynOutScaling, AutomaticScalingEndsOrFailsWhereItShould) {
  struct Case {
    const char* name;
    void (*setUp)(AutoWindow&);
    int tag;
    std::vector<std::string> lastTexts;  // after the save questions
    bool written;
  };
  const Case cases[] = {
      {"reference window cancelled",
       [](AutoWindow& s) {
         // A fresh runner drops the confirmation queued by the constructor, which would otherwise
         // be used before the cancelling 1. The axial question is not reached, so only the two
         // save questions get answers.
         s.windows = ScriptedWindowRunner();
         s.windows.Script(FormId::ReferenceInput, 1);
         s.prompts.AnswerNext(Answer::No);
         s.prompts.AnswerNext(Answer::No);
       },
       0,
       {ReferenceRequired},
       false},
      {"file box cancelled",
       [](AutoWindow& s) {
         s.Script({"5"});
         s.prompts.CancelNextFile();
       },
       1,
       {ReferenceRequired, AxialQuestion},
       false},
      {"input file chosen",
       [](AutoWindow& s) {
         s.Script({"5"});
         s.prompts.FileNext(s.m->MeasuredFileName);
       },
       1,
       {ReferenceRequired, AxialQuestion, "Error:\rWith this filename you would overwrite your input data"},
       false},
      {"map beyond the correlation",
       [](AutoWindow& s) {
         // Dividing by 2.5 puts this node of the top line at 2.5 times the reference flow, a case
         // the scaling refuses.
         s.m->RefMassFlow = s.m->GridMassFlow[NS][5] / 2.5;
         s.Script({"2"});
       },
       0,
       {ReferenceRequired, AxialQuestion, AutoScaleRefusal},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutoWindow s;
    c.setUp(s);
    // Taken after setUp, because the last case edits RefMassFlow itself and that must not count as
    // a change made by the command.
    const auto before = std::make_unique<MapModel>(*s.m);
    s.w->Automatic1Click();
    EXPECT_EQ(s.w->Tag, c.tag);
    std::vector<std::string> texts = s.prompts.Texts();
    ASSERT_GE(texts.size(), 2u);
    // The save questions open every log, so they are cut off before the comparison. The assertion
    // above keeps the erase within the vector.
    texts.erase(texts.begin(), texts.begin() + 2);
    EXPECT_EQ(texts, c.lastTexts);
    EXPECT_TRUE(s.prompts.AllAnswersUsed());
    // One expectation covers both endings: the map must be unchanged for Tag 0 and must differ for
    // Tag 1.
    EXPECT_EQ(SameMapValues(*s.m, *before), c.tag == 0);
    EXPECT_FALSE(std::filesystem::exists(s.dir.File("fanScaled.MEA")));
  }
}

TEST(SynOutScaling, TargetBoxWithADecimalComma) {
  AutoWindow s;
  s.m->DecimalSeparator = ',';
  // The "x" is there to bring up the message, whose limit must be written with the map's
  // separator. The target typed with a point is accepted all the same.
  s.Script({"x", "1.5"});
  s.prompts.CancelNextFile();
  s.w->Automatic1Click();
  const std::vector<std::string> texts = s.prompts.Texts();
  EXPECT_EQ(texts.back(), "Enter a number > 1,01");
  EXPECT_EQ(s.w->Tag, 1);
  // 1.5 was read as 1,5: the reference line's peak has that pressure ratio.
  EXPECT_NEAR(s.m->GridPressureRatio[NS][5], 1.5, 1e-5);
}

// Cancelling the target box hands back the text it holds instead of leaving the loop, so only a
// number above 1.01 ends the questions.
TEST(SynOutScaling, TargetBoxCannotBeCancelled) {
  AutoWindow s;
  s.Script({});
  s.prompts.CancelNextInput();  // empty: no number
  s.prompts.InputNext("1.01");
  s.prompts.CancelNextInput();  // still 1.01: asked again without a message
  s.prompts.InputNext("5");
  s.prompts.CancelNextFile();
  s.w->Automatic1Click();
  EXPECT_TRUE(s.prompts.AllAnswersUsed());
  const std::vector<std::string> texts = s.prompts.Texts();
  // The empty text counts as no number and brings the one message; the two rounds with 1.01 add
  // none.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Enter a number > 1.01"), 1);
  EXPECT_EQ(s.w->Tag, 1);
  EXPECT_NEAR(s.m->GridPressureRatio[NS][5], 5, 1e-5);
}

// Scaled to 3, the surge cut leaves the top line one point: its measured-data
// file could not be gridded at the grid window's default limit lines. Refused
// with the line named, before anything is asked for or written.
TEST(SynOutScaling, AnAutomaticScalingWhoseDataCannotBeGriddedIsRefused) {
  AutoWindow s;
  s.Script({"3"});
  const auto before = std::make_unique<MapModel>(*s.m);
  s.w->Automatic1Click();
  EXPECT_TRUE(s.prompts.AllAnswersUsed());
  EXPECT_EQ(s.prompts.Texts().back(), std::string(AutoScaleRefusal) +
                                          "\rThere are not enough measured data available\rSpeed line 1 (1 point) has "
                                          "no grid row at the curved default limit lines.");
  EXPECT_TRUE(SameMapValues(*s.m, *before));
  EXPECT_EQ(s.w->Tag, 0);
  EXPECT_TRUE(s.prompts.boxes.empty());
}

TEST(SynOutScaling, AScalingThatWouldMakeAValueImpossibleIsRefused) {
  Window s;
  OpenTable(s);
  // The factor is 1.25, typed with a comma. At speed 0.5 the first beta line passes with 0.75 *
  // 1.25 = 0.9375; the second gives 0.8125 * 1.25 = 1.015625, an efficiency above 1, and is the
  // one the message names.
  SetColumn(s, 2, "1,25");
  const auto before = std::make_unique<MapModel>(*s.m);
  s.w->Manually1Click();
  EXPECT_EQ(s.prompts.Texts(), std::vector<std::string>{"The map cannot be scaled with these factors.\rSpeed line "
                                                        "0.5, beta line 2: the efficiency would be 1.01562 instead of 0.8125"});
  EXPECT_TRUE(SameMapValues(*s.m, *before));
  // The controls stay for other factors.
  EXPECT_TRUE(s.w->Scaling.Shown);
  EXPECT_EQ(s.w->Scaling.Rows[0][0], "0.5");
}

// The demo pair scaled to 20 or 1.5 as a radial compressor: a pressure ratio
// of -202 or a flow of -1.2 would be written. Refused, the map stays, nothing
// is asked for or written.
TEST(SynOutScaling, AnAutomaticScalingThatWouldMakeAValueImpossibleIsRefused) {
  struct Case {
    const char* target;
    const char* node;
  };
  // The two targets fail on different quantities of the same node: 20 drives the pressure ratio
  // below zero, 1,5 the flow.
  for (const Case c : {Case{"20", "Speed line 1, beta line 4: the pressure ratio would be -202.273 instead of 2.75"},
                       Case{"1,5", "Speed line 1, beta line 4: the flow would be -1.20236 instead of 11.5"}}) {
    SCOPED_TRACE(c.target);
    auto map = NewMapModel();
    ScriptedPrompts load;
    ASSERT_EQ(LoadMapFiles(*map, CAMBREL_TEST_DATA "/output/demo.MEA", load).ErrorCode, 0);
    ASSERT_TRUE(SeatReference(*map, map->RefSpeed, map->RefBeta));
    // The map was read from the test data folder, but the Window constructor points both of its
    // file names into the temporary folder.
    Window s(std::move(map));
    s.windows.Script(FormId::ReferenceInput, 0);
    // The third No answers the axial question, which makes this a radial compressor.
    for (Answer a : {Answer::No, Answer::No, Answer::No}) s.prompts.AnswerNext(a);
    s.prompts.InputNext(c.target);
    const auto before = std::make_unique<MapModel>(*s.m);
    s.w->Automatic1Click();
    EXPECT_TRUE(s.prompts.AllAnswersUsed());
    EXPECT_FALSE(s.w->axial);
    EXPECT_EQ(s.prompts.Texts().back(), std::string(AutoScaleRefusal) + "\r" + c.node);
    EXPECT_TRUE(SameMapValues(*s.m, *before));
    EXPECT_EQ(s.w->Tag, 0);
    EXPECT_TRUE(s.prompts.boxes.empty());
  }
}
