// The read commands of measured data, cycle data and table maps through the
// scripted prompts and window runner: the questions and file boxes, the
// checks of freshly read lines, the editor after a read error, the status bar
// and the commands each read opens.

#include "FileCommandsFixture.h"
#include "app/DataFileCommands.h"
#include "model/EfficiencyConversion.h"
#include "model/MapDataReader.h"
#include "model/MapFilesLoad.h"

using namespace cambrel;

class ReadCommandsTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { startDir_ = QDir::currentPath(); }
  void cleanup() { QDir::setCurrent(startDir_); }

  void ReadsAMeasuredMapAndOpensTheGrid();
  void FaultyLineOpensTheEditorWithTheLineMarked();
  void TooFewLinesLeaveOnlyTheEditor();
  void RelativizedFileAsksForTheDesignPoint();
  void BypassRatioIsGivenWhenTheFirstPointHasOne();
  void PolytropicEfficienciesAreConvertedOnce();
  void SmallFlowsAreScaledWithTheCyclePoints();
  void ARefusedOrCancelledRead();
  void CycleDataSurviveTheMeasuredDataCommands();
  void CycleDataRead();
  void CyclanMapBecomesTheSmoothGrid();
  void SynthesisTables();
  void TheStatusBarNamesTheFilesOfTheMapLoaded();

 private:
  QString startDir_;
};

namespace {

// Reads the relative tables the next file box names, fixing the design point
// they are relative to in the reference window the read opens.
void ReadRelativeTables(Shell& s) {
  s.prompts.AnswerNext(Answer::Yes);
  s.windows.Script(FormId::ReferenceInput, 0, [&] {
    s.m.RefSpeed = 10000;
    s.m.RefMassFlow = 4;
    s.m.RefPressureRatio = 3;
    s.m.RefEfficiency = 0.8;
    s.m.RefWork = 100;
    s.m.RefWorkPerSpeed = 0.01;
  });
  s.logic.Dispatch(Cmd::ReadSynthesisTables);
}

}  // namespace

void ReadCommandsTest::ReadsAMeasuredMapAndOpensTheGrid() {
  Shell s;
  const std::string file = Data("mea/grid-three-lines.MEA");
  s.ReadMeasured(file);
  QVERIFY(s.prompts.Texts().empty());
  QVERIFY(s.windows.Log().empty());
  QVERIFY(s.m.MeasuredDataPresent);
  QCOMPARE(s.m.NumSpeedLines, std::uint8_t{3});
  QCOMPARE(s.m.MeasuredFileName, file);
  QCOMPARE(s.logic.status.text[0], std::string("Compressor Map - SI Units"));
  QCOMPARE(s.logic.status.text[1], std::string("Three lines for the beta grid"));
  QCOMPARE(s.logic.status.text[2], file + " ");
  s.CheckEnabled({Cmd::EditBtn, Cmd::EditMeasuredData, Cmd::Grid1, Cmd::DefineGridBtn, Cmd::ReadSmoothLines,
                  Cmd::ReadSmoBtn},
                 true);
  s.CheckEnabled({Cmd::Reference1, Cmd::DrawSpdBtn, Cmd::WriteBtn, Cmd::OutPutBtn}, false);
  QCOMPARE(s.logic.axisTexts->WorkAxisText, std::string("Spec. Work [J/(kg*K)]"));
  // The file box asked for a measured-data file.
  QCOMPARE(s.prompts.requests.size(), std::size_t{1});
  QCOMPARE(s.prompts.requests[0].Filter, std::string("Measured Data|*.MEA|All Files|*.*"));
  QCOMPARE(s.prompts.requests[0].DefaultExtension, std::string("MEA"));

  // A second read asks first; the next box starts from the last file.
  s.prompts.AnswerNext(Answer::No);
  s.logic.Dispatch(Cmd::ReadMeaBtn);
  QCOMPARE(s.prompts.Texts(), Texts{"This will erase all your data. Continue?"});
  QVERIFY(s.m.MeasuredDataPresent);
  s.prompts.AnswerNext(Answer::Yes);
  s.prompts.CancelNextFile();
  s.logic.Dispatch(Cmd::polytropicEfficiency1);
  QCOMPARE(s.prompts.requests.back().FileName, file);
}

void ReadCommandsTest::FaultyLineOpensTheEditorWithTheLineMarked() {
  Shell s;
  const std::string file = Data("mea/point-flow-bad.MEA");
  s.ReadMeasured(file);
  QCOMPARE(s.prompts.Texts(), Texts{"Mass Flow format error for speed 0.5Point number 2"});
  QCOMPARE(s.windows.Order(), Order{FormId::EditFileForm});
  QCOMPARE(s.windows.Log()[0].placement, Placement::HideMainWindow);
  QVERIFY(!s.m.MeasuredDataPresent);
  QCOMPARE(s.m.MeasuredFileName, std::string(" "));
  QCOMPARE(s.logic.status.text[2], file + " ");
  s.CheckEnabled({Cmd::Grid1, Cmd::EditBtn, Cmd::ReadSmoothLines}, false);

  // What the editor then shows: the file, its faulty line marked.
  StringBuffer text;
  EditFileFormLogic editor(s.m, s.prompts);
  editor.Opening(text);
  QCOMPARE(editor.CurrentFile(), file);
  const std::vector<std::string> lines = TextToLines(text.text);
  QCOMPARE(lines, (Texts{"1 Title", "1 Non-Relativized Map", "  0.500000000   2   2",
                         "  1.250000000   4.500000000   0.812500000",
                         "  1.375    <- There is an error in this line"}));
}

void ReadCommandsTest::TooFewLinesLeaveOnlyTheEditor() {
  struct Case {
    const char* file;
    Answer cyclan;  // the propeller question, when it is asked
    Cmd command;
    const char* message;
  };
  for (const Case& c : {Case{"app/two-lines.MEA", Answer::Yes, Cmd::isentropicEfficiency1,
                             "At least 3 speed lines are required"},
                        Case{"app/two-pitch-lines.MEA", Answer::Yes, Cmd::MeasuredPropData,
                             "At least 3 advance ratio lines are required"},
                        Case{"app/two-pitch-lines.MEA", Answer::No, Cmd::MeasuredPropData,
                             "At least 3 pitch lines are required"}}) {
    Shell s;
    Texts expected;
    if (c.command == Cmd::MeasuredPropData) {
      s.prompts.AnswerNext(c.cyclan);
      expected.push_back("Is this propeller map to be used with Cyclan ?");
    }
    expected.push_back(c.message);
    s.prompts.FileNext(Data(c.file));
    s.logic.Dispatch(c.command);
    QCOMPARE(s.prompts.Texts(), expected);
    QVERIFY(!s.m.MeasuredDataPresent);
    QCOMPARE(s.m.NumSpeedLines, std::uint8_t{2});
    s.CheckEnabled({Cmd::EditBtn, Cmd::EditMeasuredData}, true);
    s.CheckEnabled({Cmd::Grid1, Cmd::DefineGridBtn, Cmd::ReadSmoothLines}, false);
    QCOMPARE(s.logic.status.text[0], std::string());
  }
}

void ReadCommandsTest::BypassRatioIsGivenWhenTheFirstPointHasOne() {
  struct Case {
    const char* file;
    bool given;
  };
  for (const Case& c : {Case{"app/fan-bypass.MEA", true}, Case{"app/fan-bypass-zero-first.MEA", false},
                        Case{"mea/grid-three-lines.MEA", false}}) {
    Shell s;
    s.ReadMeasured(Data(c.file));
    QVERIFY2(s.m.MeasuredDataPresent, c.file);
    QVERIFY2(s.m.BypassRatioGiven == c.given, c.file);
  }
}

void ReadCommandsTest::RelativizedFileAsksForTheDesignPoint() {
  Shell s;
  s.windows.Script(FormId::DsPtInput, 0, [&] {
    s.m.DesignSpeed = 12000;
    s.m.DesignMassFlow = 20;
    s.m.DesignPressureRatio = 5;
    s.m.DesignEfficiency = 0.8;
  });
  s.ReadMeasured(Data("app/relativized.MEA"));
  QCOMPARE(s.windows.Order(), Order{FormId::DsPtInput});
  QCOMPARE(s.windows.Log()[0].placement, Placement::OverMainWindow);
  QVERIFY(s.m.RelativizedMap);
  QCOMPARE(s.logic.status.text[0], std::string("Relativized Compressor Map - SI Units"));
  QCOMPARE(s.m.SpeedValues[1], 6000.0f);
  QCOMPARE(s.m.SpeedValues[3], 12000.0f);
  // Line 1, choke end: relative pressure ratio 0.25, flow 0.5, efficiency 0.875.
  QCOMPARE(s.m.MeasuredPressureRatio[1][1], 2.0f);
  QCOMPARE(s.m.MeasuredMassFlow[1][1], 10.0f);
  QCOMPARE(s.m.MeasuredEfficiency[1][1], 0.7f);
}

void ReadCommandsTest::PolytropicEfficienciesAreConvertedOnce() {
  const std::string file = Data("mea/grid-three-lines.MEA");
  Shell isentropic;
  isentropic.ReadMeasured(file);

  Shell s;
  s.prompts.FileNext(file);
  s.logic.Dispatch(Cmd::polytropicEfficiency1);
  QCOMPARE(s.prompts.Texts(), Texts{"Polytropic efficiency input will now be converted to isentropic efficiency."});
  QVERIFY(!s.m.PolytropicInput);
  // The same file read as isentropic, converted once by hand.
  MapModel& expected = isentropic.m;
  ScriptedPrompts quiet;
  ConvertPolytropicInput(expected, quiet, false, expected.PointsPerSpeedLine, expected.MeasuredPressureRatio,
                         expected.MeasuredPressureRatio2, expected.MeasuredEfficiency, expected.MeasuredEfficiency2);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 5; ++j) QCOMPARE(s.m.MeasuredEfficiency[i][j], expected.MeasuredEfficiency[i][j]);
  QVERIFY(s.m.MeasuredEfficiency[1][1] < 0.75f);

  // A polytropic read cancelled in its box, then a propeller map: its
  // efficiencies stand as they are.
  Shell p;
  p.prompts.CancelNextFile();
  p.logic.Dispatch(Cmd::polytropicEfficiency1);
  p.prompts.AnswerNext(Answer::No);
  p.prompts.FileNext(Data("app/propeller-three-lines.MEA"));
  p.logic.Dispatch(Cmd::MeasuredPropData);
  QCOMPARE(p.prompts.Texts(), Texts{"Is this propeller map to be used with Cyclan ?"});
  QVERIFY(p.m.PropellerMap);
  QVERIFY(!p.m.AdvanceRatioLines);
  QCOMPARE(p.m.MeasuredEfficiency[1][1], 0.75f);
  QCOMPARE(p.m.MeasuredEfficiency[3][2], 0.8125f);
}

void ReadCommandsTest::SmallFlowsAreScaledWithTheCyclePoints() {
  struct Case {
    float largest;
    double factor;
  };
  for (auto [largest, factor] : {Case{5e-5f, 1e6}, Case{0.05f, 1e3}, Case{0.0999f, 1e3}, Case{0.2f, 1}, Case{0, 1},
                                 Case{-0.01f, 1}}) {
    auto m = NewMapModel();
    m->NumSpeedLines = 1;
    m->PointsPerSpeedLine[1] = 2;
    m->MeasuredMassFlow[1][1] = largest;
    m->MeasuredMassFlow[1][2] = largest / 2;
    m->CyclePointCount = 1;
    m->CycleMassFlow[1] = 2e-5f;
    ScaleUpSmallMassFlows(*m);
    QCOMPARE(m->MeasuredMassFlow[1][1], static_cast<float>(largest * factor));
    QCOMPARE(m->MeasuredMassFlow[1][2], static_cast<float>(largest / 2 * factor));
    QCOMPARE(m->CycleMassFlow[1], static_cast<float>(2e-5f * factor));
  }

  // Through the read: the largest flow 5e-5 becomes 50.
  Shell s;
  s.m.CycleDataPresent = true;
  s.m.CyclePointCount = 1;
  s.m.CycleMassFlow[1] = 4e-5f;
  s.ReadMeasured(Data("app/tiny-flows.MEA"));
  QVERIFY(s.m.MeasuredDataPresent);
  QCOMPARE(s.m.MeasuredMassFlow[3][1], 50.0f);
  QCOMPARE(s.m.CycleMassFlow[1], 40.0f);
}

void ReadCommandsTest::ARefusedOrCancelledRead() {
  Shell s;
  s.ReadMeasured(Data("mea/grid-three-lines.MEA"));
  // No: nothing changes, not even the kind of map the refused read named.
  for (Cmd c : {Cmd::ReadMeaBtn, Cmd::polytropicEfficiency1, Cmd::MeasuredPropData}) {
    if (c == Cmd::MeasuredPropData) s.prompts.AnswerNext(Answer::Yes);  // lines of advance ratio
    s.prompts.AnswerNext(Answer::No);
    s.logic.Dispatch(c);
    QVERIFY(s.prompts.AllAnswersUsed());
    QVERIFY(s.m.MeasuredDataPresent);
    QVERIFY(!s.m.PropellerMap);
    QVERIFY(!s.m.PolytropicInput);
    QCOMPARE(s.m.MapTitle, std::string("Three lines for the beta grid"));
    QVERIFY(s.IsEnabled(Cmd::Grid1));
  }
  // Yes, then cancel in the file box: the map is gone.
  s.prompts.AnswerNext(Answer::Yes);
  s.prompts.CancelNextFile();
  s.logic.Dispatch(Cmd::ReadMeaBtn);
  QVERIFY(!s.m.MeasuredDataPresent);
  QCOMPARE(s.m.NumSpeedLines, std::uint8_t{0});
  QCOMPARE(s.logic.status.text, (std::array<std::string, 3>{}));
  s.CheckEnabled({Cmd::Grid1, Cmd::EditBtn, Cmd::ReadSmoothLines}, false);
}

void ReadCommandsTest::CycleDataSurviveTheMeasuredDataCommands() {
  Shell s;
  s.prompts.FileNext(Data("cyc/points.CYC"));
  s.logic.Dispatch(Cmd::CycleData1);
  QVERIFY(s.m.CycleDataPresent);
  const float flow = s.m.CycleMassFlow[2];
  for (Cmd c : {Cmd::isentropicEfficiency1, Cmd::MeasuredSmoothData1, Cmd::ReadCyclanMap, Cmd::ReadSynthesisTables,
                Cmd::NewMeasuredData, Cmd::Bitmap1}) {
    s.prompts.CancelNextFile();
    s.windows.Script(FormId::MapTitleForm, 1);
    s.logic.Dispatch(c);
    QVERIFY2(s.m.CycleDataPresent, CmdName(c).data());
    QCOMPARE(s.m.CyclePointCount, std::uint8_t{3});
    QCOMPARE(s.m.CycleMassFlow[2], flow);
    QCOMPARE(s.m.CyclePointNames[1], std::string("Take off"));
  }
  s.CheckEnabled({Cmd::EditCycleData, Cmd::DeleteCycleData}, true);
}

void ReadCommandsTest::CycleDataRead() {
  Shell s;
  s.prompts.FileNext(Data("cyc/points.CYC"));
  s.logic.Dispatch(Cmd::CycleData1);
  QVERIFY(s.prompts.Texts().empty());
  QCOMPARE(s.prompts.requests[0].Filter, std::string("Cycle Data|*.CYC|All Files|*.*"));
  QCOMPARE(s.m.CycleTitle, std::string("Take-off and cruise"));

  // A faulty file, after the question: the editor, and the points stay.
  s.prompts.AnswerNext(Answer::Yes);
  s.prompts.FileNext(Data("cyc/speed-bad.CYC"));
  s.logic.Dispatch(Cmd::CycleData1);
  QCOMPARE(s.prompts.Texts().front(), std::string("This will erase your cycle data. Continue?"));
  QCOMPARE(s.windows.Order(), Order{FormId::EditFileForm});
  QCOMPARE(s.m.LastErrorCode, 3);
  QCOMPARE(s.m.CyclePointCount, std::uint8_t{3});
  QVERIFY(s.m.CycleDataPresent);
}

void ReadCommandsTest::CyclanMapBecomesTheSmoothGrid() {
  Shell s;
  s.prompts.FileNext(Data("map/three-lines.MAP"));
  s.logic.Dispatch(Cmd::ReadCyclanMap);
  QCOMPARE(s.prompts.Texts(),
           Texts{"Smooth data have been created automatically.\rSet the Reference Point next or Read Smooth Data."});
  QCOMPARE(s.prompts.requests[0].Filter, std::string("Cyclan Maps|*.MAP|All Files|*.*"));
  QVERIFY(s.m.MeasuredDataPresent);
  QVERIFY(s.m.SmoothDataPresent);
  QVERIFY(!s.m.RelativizedMap);
  QCOMPARE(s.m.NumBetaLines, std::uint8_t{5});
  QCOMPARE(s.m.BetaValues[5], 1.0f);
  for (int i = 1; i <= 3; ++i) {
    QCOMPARE(s.m.GridPointsPerLine[i], std::uint8_t{5});
    QCOMPARE(s.m.GridMassFlow[i][3], s.m.MeasuredMassFlow[i][3]);
    QCOMPARE(s.m.GridPressureRatio[i][3], s.m.MeasuredPressureRatio[i][3]);
  }
  QCOMPARE(s.logic.status.text[1], std::string("Small cycle map"));
  QCOMPARE(s.logic.status.text[2], Data("map/three-lines.MAP") + " ");
  s.CheckEnabled({Cmd::Reference1, Cmd::ReferenceBtn, Cmd::ReadSmoothLines, Cmd::ReadSmoBtn, Cmd::Grid1,
                  Cmd::DefineGridBtn},
                 true);
  s.CheckEnabled({Cmd::DrawSpdBtn, Cmd::OutPutBtn, Cmd::EditBtn}, false);
}

void ReadCommandsTest::SynthesisTables() {
  // Cancelled in the box: the data are cleared, no title question follows.
  {
    Shell s;
    s.prompts.CancelNextFile();
    s.logic.Dispatch(Cmd::ReadSynthesisTables);
    QVERIFY(s.prompts.Texts().empty());
    QVERIFY(!s.IsEnabled(Cmd::Grid1));
  }
  // Without a title and a surge table: the title is asked, and each line's
  // last point becomes its surge point.
  {
    Shell s;
    s.prompts.FileNext(Data("app/no-surge.SYN"));
    s.prompts.AnswerNext(Answer::No);
    s.prompts.InputNext("Tables");
    s.logic.Dispatch(Cmd::ReadSynthesisTables);
    QCOMPARE(s.prompts.Texts(), Texts{"Is this a relativized map?"});
    QCOMPARE(s.prompts.Log().back().text, std::string("Map Title|Title"));
    QCOMPARE(s.m.MapTitle, std::string("Tables"));
    QVERIFY(s.m.MeasuredDataPresent);
    QVERIFY(s.m.SurgeLineGiven);
    for (int i = 1; i <= 3; ++i) {
      const int last = s.m.PointsPerSpeedLine[i];
      QCOMPARE(s.m.SurgePointIndex[i], std::uint8_t(last));
      QCOMPARE(s.m.SurgePointFlow[i], s.m.MeasuredMassFlow[i][last]);
      QCOMPARE(s.m.SurgePointPressureRatio[i], s.m.MeasuredPressureRatio[i][last]);
    }
    s.CheckEnabled({Cmd::Grid1, Cmd::DefineGridBtn}, true);
    QVERIFY(!s.m.SmoothDataPresent);
  }
  // Relative tables: the reference point is fixed first, and the tables are
  // made absolute with it.
  {
    Shell s;
    s.prompts.FileNext(Data("app/no-surge.SYN"));
    ReadRelativeTables(s);
    QCOMPARE(s.windows.Order(), Order{FormId::ReferenceInput});
    QVERIFY(s.m.RelativizedMap);
    QCOMPARE(s.m.SpeedValues[1], 5000.0f);
    QCOMPARE(s.m.FileSpeedValues[1], 5000.0f);
    // Relative pressure ratio 1.75 at flow 4 of line 1.
    float flowMax = 0;
    for (int j = 1; j <= s.m.PointsPerSpeedLine[1]; ++j) flowMax = std::max(flowMax, s.m.MeasuredMassFlow[1][j]);
    QCOMPARE(flowMax, 20.0f);
    QCOMPARE(s.logic.status.text[0], std::string("Relativized Compressor Map - SI Units"));
  }
  // A relative pressure ratio of 0 is a pressure ratio of 1, where an
  // efficiency of -0.05 is possible: it reads back at 1, not raised first.
  {
    Shell s;
    s.prompts.FileNext(Data("app/relative-pressure-ratio-zero.SYN"));
    ReadRelativeTables(s);
    QVERIFY(s.m.MeasuredDataPresent);
    int found = 0;
    for (int j = 1; j <= s.m.PointsPerSpeedLine[1]; ++j)
      if (s.m.MeasuredMassFlow[1][j] == 16.0f) found = j;
    QVERIFY(found != 0);
    QCOMPARE(s.m.MeasuredPressureRatio[1][found], 1.0f);
    QCOMPARE(s.m.MeasuredEfficiency[1][found], -0.05f);
  }
  // The reference window cancelled: the reading stops and nothing is left.
  {
    Shell s;
    s.prompts.FileNext(Data("app/no-surge.SYN"));
    s.prompts.AnswerNext(Answer::Yes);
    s.logic.status.SetText(1, "Title");
    s.windows.Script(FormId::ReferenceInput, 1);
    s.logic.Dispatch(Cmd::ReadSynthesisTables);
    QCOMPARE(s.windows.Order(), Order{FormId::ReferenceInput});
    QVERIFY(!s.m.MeasuredDataPresent);
    QCOMPARE(s.m.NumSpeedLines, std::uint8_t{0});
    QVERIFY(!s.m.SmoothDataPresent);
    QCOMPARE(s.logic.status.text[1], std::string());
    s.CheckEnabled({Cmd::Grid1, Cmd::DefineGridBtn, Cmd::EditBtn}, false);
  }
}

void ReadCommandsTest::TheStatusBarNamesTheFilesOfTheMapLoaded() {
  Shell s;
  // A compressor map with its smooth lines, changed since they were read.
  s.ReadMeasuredAndSmooth(Data("app/pair/three-lines.MEA"));
  QVERIFY(s.m.SmoothDataPresent);
  s.m.ModifiedMarker = "(modified)";
  // A fan read in its place: nothing names the compressor's smooth lines.
  const std::string fan = Data("app/fan-bypass.MEA");
  s.prompts.AnswerNext(Answer::Yes);
  s.ReadMeasured(fan);
  QVERIFY(s.m.SecondaryDataPresent);
  QCOMPARE(s.logic.status.text[2], fan + " ");
  // The first visit to the mass-flow window builds the grid; the panel
  // still names the map's measured-data file.
  s.m.RefSpeed = 1.0;
  s.windows.Script(FormId::MassFlowDef, 0, [&] {
    s.m.SmoothDataPresent = true;
    s.m.ModifiedMarker = "(modified)";
  });
  s.logic.DrawSpdBtnClick();
  QCOMPARE(s.logic.status.text[2], fan + " ");
  s.prompts.ClearLog();
  s.logic.OutPutBtnClick();
  QCOMPARE(s.prompts.Texts(), Texts{"Store smooth data first!"});
  // Saved, its smooth lines are the file named, with the marker once changed.
  const std::string saved = s.Work("fan.SMO");
  s.prompts.FileNext(saved);
  SaveSmoothData(s.logic);
  QCOMPARE(s.logic.status.text[2], saved + " ");
  s.windows.Script(FormId::EfficiencyDefinition, 0, [&] { s.m.ModifiedMarker = "(modified)"; });
  s.logic.DrawEffBtnClick();
  QCOMPARE(s.logic.status.text[2], saved + " (modified)");
}

QTEST_GUILESS_MAIN(ReadCommandsTest)
#include "ReadCommandsTest.moc"
