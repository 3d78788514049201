// The save commands (measured data, smooth lines with the surge-line section,
// cycle data) and the data-entry commands that open the data editor and offer
// to save afterwards.

#include <functional>

#include "FileCommandsFixture.h"
#include "app/RecentFiles.h"
#include "model/CycleDataFile.h"
#include "model/MapDataReader.h"
#include "model/MapDataWriter.h"
#include "model/Thermodynamics.h"

using namespace cambrel;

namespace {

// The smoothed map as the save may not leave it changed.
struct GridState {
  Parameter_Values speeds;
  // Built from the whole model, but only its four surge arrays are compared below, so a change to
  // anything else in it would go unnoticed here.
  TSurgeLine surge;
  TMapMatrix flow, pressureRatio, efficiency, mach;
  // Copies every array, so a snapshot must be taken before the save under test and after the last
  // deliberate change to the model.
  explicit GridState(const MapModel& m)
      : speeds(m.GridSpeedValues), surge(m), flow(m.GridMassFlow), pressureRatio(m.GridPressureRatio),
        efficiency(m.GridEfficiency), mach(m.GridMach) {}
  bool operator==(const GridState& o) const {
    // Compares bytes, not numbers: there is no tolerance, and 0.0 differs from -0.0. This works
    // only while the compared types hold their values in place; a container with a pointer inside
    // would compare addresses.
    auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    return same(speeds, o.speeds) && same(surge.SurgeFlow, o.surge.SurgeFlow) &&
           same(surge.SurgePressureRatio, o.surge.SurgePressureRatio) &&
           same(surge.SurgeEfficiency, o.surge.SurgeEfficiency) && same(surge.SurgeMach, o.surge.SurgeMach) &&
           same(flow, o.flow) && same(pressureRatio, o.pressureRatio) && same(efficiency, o.efficiency) &&
           same(mach, o.mach);
  }
};

// Starts a test with measured data and smooth lines loaded from one base name. The .SMO must be in
// the work folder first, because the combined read is given only the .MEA name and finds the other
// file beside it. Working on copies lets a test overwrite map.SMO without touching the test data.
// A failing QVERIFY in here leaves only this helper, so the calling test still runs on.
void LoadPair(Shell& s) {
  s.Copy("app/pair/three-lines.SMO", "map.SMO");
  s.ReadMeasuredAndSmooth(s.Copy("app/pair/three-lines.MEA", "map.MEA"));
  QVERIFY(s.m.SmoothDataPresent);
  // Tests compare the complete list of messages, so what loading logged must not count.
  s.prompts.ClearLog();
}

}  // namespace

class SaveCommandsTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls init before and cleanup after each test slot, also when the test failed. The
  // current directory belongs to the whole process, so one left changed would reach the next test.
  void init() { startDir_ = QDir::currentPath(); }
  void cleanup() { QDir::setCurrent(startDir_); }

  void MeasuredDataAreSavedAsTheWriterWritesThem();
  void NamesWindows1252CannotHoldOpenSaveAndStayInTheHistory();
  void SmoothDataWithTheSurgeLineSection();
  void RelativizedMapIsSavedRelative();
  void TheStatusBarNamesTheSmoothLinesWhicheverWindowSavedThem();
  void FailedSaveChangesNothing();
  void AFileTheUserMayNotWriteSurvivesASave();
  void OpeningAndSavingAgainChangesNothing();
  void CycleDataSave();
  void EditMeasuredDataOffersToSave();
  void PropellerMapIsEditedInPowerCoefficients();
  void NewMeasuredData();
  void NewAndEditCycleData();

 private:
  QString startDir_;
};

// The expected lines come from the writer itself, run on the model after the save. The literal
// type line is checked as well, so the first line does not rest on the writer agreeing with
// itself.
void SaveCommandsTest::MeasuredDataAreSavedAsTheWriterWritesThem() {
  struct Case {
    bool fan, propeller;
    const char* typeLine;
  };
  // The leading code is 1 for a plain map, with 10 added for a fan and 20 for a propeller map: 1,
  // 11, 21.
  for (const Case& c : {Case{false, false, "1 Three lines for the beta grid"},
                        Case{true, false, "11 Three lines for the beta grid"},
                        Case{false, true, "21 Three lines for the beta grid"}}) {
    Shell s;
    s.ReadMeasured(Data("mea/grid-three-lines.MEA"));
    // The flags are set after the read, so one data file serves all three kinds of map.
    s.m.SecondaryDataPresent = c.fan;
    s.m.PropellerMap = c.propeller;
    const TMapMatrix pressureRatio = s.m.MeasuredPressureRatio;
    const std::string file = s.Work("saved.MEA");
    // The answer is queued before the command, because the file box opens and is answered inside
    // Dispatch.
    s.prompts.FileNext(file);
    s.logic.Dispatch(Cmd::Measured1);
    QVERIFY(s.prompts.Texts().empty());
    std::vector<std::string> expected;
    // The writer's result converts to false on success, hence the negation here and in the other
    // tests.
    QVERIFY(!WriteMeasuredMapFile(s.m, false, expected));
    QCOMPARE(FileLines(file), expected);
    QCOMPARE(expected[0], std::string(c.typeLine));
    QCOMPARE(s.m.MeasuredFileName, file);
    QCOMPARE(s.m.LastFileName, file);
    QCOMPARE(s.logic.status.text[2], file + " ");
    // A propeller map's power coefficients are formed in a copy.
    QVERIFY(std::memcmp(&pressureRatio, &s.m.MeasuredPressureRatio, sizeof pressureRatio) == 0);
    const FileBoxRequest& box = s.prompts.requests.back();
    QCOMPARE(box.Filter, std::string("Measured Data|*.MEA|All Files|*.*"));
    QCOMPARE(box.DefaultExtension, std::string("MEA"));
    // No name is offered for the first save, although the data were read from a file.
    QCOMPARE(box.FileName, std::string());
    // The next save starts from the name alone.
    s.prompts.CancelNextFile();
    // The box is cancelled, but its request is still recorded, and only that is wanted here.
    s.logic.Measured1Click();
    QCOMPARE(s.prompts.requests.back().FileName, std::string("saved.MEA"));
  }
}

void SaveCommandsTest::NamesWindows1252CannotHoldOpenSaveAndStayInTheHistory() {
  Shell s;
  // "mapy łopatki/ø中.MEA" in UTF-8, as the file box and the file system give it.
  const std::string folderName = "mapy \xC5\x82opatki", fileName = "\xC3\xB8\xE4\xB8\xAD";
  QVERIFY(QDir(s.work.path()).mkdir(QString::fromStdString(folderName)));
  const std::string mea = s.Copy("app/pair/three-lines.MEA", folderName + "/" + fileName + ".MEA");
  const std::string smo = s.Copy("app/pair/three-lines.SMO", folderName + "/" + fileName + ".SMO");
  // Makes sure the copy really carries the non-ASCII folder name; otherwise the comparisons below
  // would prove nothing about such names.
  QVERIFY(mea.find(folderName) != std::string::npos);
  s.ReadMeasuredAndSmooth(mea);
  QCOMPARE(s.prompts.Texts(), Texts{});
  QVERIFY(s.m.MeasuredDataPresent && s.m.SmoothDataPresent);
  QCOMPARE(s.m.MeasuredFileName, mea);
  // After a combined read the status bar names the smooth-line file, while the history holds the
  // measured one.
  QCOMPARE(s.logic.status.text[2], smo + " ");
  QCOMPARE(s.logic.history.History().front(), mea);

  const std::string saved = s.Work(folderName + "/zapis " + fileName + ".MEA");
  s.prompts.FileNext(saved);
  s.logic.Dispatch(Cmd::Measured1);
  QCOMPARE(s.prompts.Texts(), Texts{});
  QCOMPARE(s.m.MeasuredFileName, saved);
  QCOMPARE(s.logic.status.text[2], saved + " ");
  std::vector<std::string> expected;
  QVERIFY(!WriteMeasuredMapFile(s.m, false, expected));
  QCOMPARE(FileLines(saved), expected);

  // A second shell with its own model reads the saved file, so nothing left in the first one can
  // make the name seem to work.
  Shell again;
  again.ReadMeasured(saved);
  QCOMPARE(again.prompts.Texts(), Texts{});
  QVERIFY(again.m.MeasuredDataPresent);
  QCOMPARE(again.m.MeasuredFileName, saved);

  // The history file keeps the name byte for byte.
  s.prompts.AnswerNext(Answer::Yes);
  QVERIFY(s.logic.FormCloseQuery());
  RecentFiles kept;
  QVERIFY(kept.Load(s.m.DataDir + "/" + CambrelWinLogic::HistoryFile));
  // The saved file was used last and therefore stands before the file that was opened.
  QCOMPARE(kept.History().front(), saved);
  QVERIFY(std::find(kept.History().begin(), kept.History().end(), mea) != kept.History().end());
}

void SaveCommandsTest::SmoothDataWithTheSurgeLineSection() {
  struct Case {
    bool fan, propeller, coreTable;
    const char* code;
  };
  // The code is 3 for a plain map. Fan and propeller add 10 and 20 even with a core table present;
  // the table alone adds 30, giving 33.
  for (const Case& c : {Case{false, false, false, "3 "}, Case{true, false, true, "13 "},
                        Case{false, true, true, "23 "}, Case{false, false, true, "33 "}}) {
    Shell s;
    LoadPair(s);
    s.m.SecondaryDataPresent = c.fan;
    s.m.PropellerMap = c.propeller;
    s.m.CoreEffTablePresent = c.coreTable;
    // Set by hand so that the empty marker expected after the save proves that the save cleared
    // it.
    s.m.ModifiedMarker = "(modified)";
    const std::string file = s.Work("saved.SMO");
    s.prompts.FileNext(file);
    s.logic.Dispatch(Cmd::WriteBtn);
    QVERIFY(s.prompts.Texts().empty());
    // Unlike the first save of measured data, the box proposes the name of the loaded smooth-line
    // file, without its folder.
    QCOMPARE(s.prompts.requests.back().FileName, std::string("map.SMO"));
    QCOMPARE(s.prompts.requests.back().Filter, std::string("Smooth Data|*.SMO|All Files|*.*"));
    const std::vector<std::string> lines = FileLines(file);
    QCOMPARE(lines[0], std::string(c.code) + "Three lines for the beta grid");
    QCOMPARE(lines[3], std::string("3 Non-Relativized Map"));
    QVERIFY(std::find(lines.begin(), lines.end(), "Surge Line") != lines.end());
    QCOMPARE(s.m.SmoothFileName, file);
    QCOMPARE(s.m.ModifiedMarker, std::string());
    QCOMPARE(s.logic.status.text[2], file + " ");
  }
  // Without a title, the title is asked first.
  Shell s;
  LoadPair(s);
  // An empty title makes the save ask for one. The answer must reach the file, where code 3 and
  // the title give "3 Rig 7", and the title panel of the status bar.
  s.m.MapTitle.clear();
  s.prompts.FileNext(s.Work("titled.SMO"));
  s.prompts.InputNext("Rig 7");
  s.logic.SmoothData1Click();
  QCOMPARE(s.prompts.Log().back().text, std::string("Map Title|Title"));
  QCOMPARE(FileLines(s.Work("titled.SMO"))[0], std::string("3 Rig 7"));
  QCOMPARE(s.logic.status.text[1], std::string("Rig 7"));
  // The file reads back as the grid it was written from.
  auto back = NewMapModel();
  // The mode is set before the read, which is to fill the grid and surge arrays compared below.
  back->SmoothDataMode = true;
  ScriptedPrompts quiet;
  QCOMPARE(ReadMapDataFile(s.Work("titled.SMO"), *back, quiet).ErrorCode, 0);
  // QCOMPARE on floats allows a relative difference of about 1e-5, so digits lost in the text form
  // do not fail the test.
  QCOMPARE(back->GridMassFlow[2][3], s.m.GridMassFlow[2][3]);
  QCOMPARE(back->SurgeFlow[3], s.m.SurgeFlow[3]);
}

void SaveCommandsTest::TheStatusBarNamesTheSmoothLinesWhicheverWindowSavedThem() {
  // Each way to save the map as smooth lines, run on a map whose last file
  // it no longer matches.
  struct Road {
    const char* name;
    std::function<void(Shell&)> save;
  };
  // Turns a command of the output window into a function that runs it through the main window. The
  // scripted callback builds the window's logic on the shell's own model and prompts, activates it
  // and runs the command. The command is captured by value because it must outlive this call; the
  // shell can be held by reference because Dispatch runs the callback before it returns.
  const auto outputWindow = [](std::function<void(SynOutLogic&)> command) {
    return [command](Shell& s) {
      s.windows.Script(FormId::SynOut, 0, [&s, command] {
        SynOutLogic out(s.m, s.prompts, s.windows);
        out.FormActivate();
        command(out);
      });
      s.logic.Dispatch(Cmd::OutPutBtn);
    };
  };
  for (const Road& road :
       {Road{"File > Save > Smooth Data", [](Shell& s) { s.logic.Dispatch(Cmd::WriteBtn); }},
        Road{"output window, Save Smooth Data", outputWindow([](SynOutLogic& out) { out.SaveSmoothBtnClick(); })},
        Road{"output window, Save Smooth Lines > Non-Relativized",
             outputWindow([](SynOutLogic& out) { out.NonRelativizedSmoClick(); })}}) {
    Shell s;
    LoadPair(s);
    // Marker and panel are both made stale by hand, so the checks below fail if a save renews only
    // one of them.
    s.m.ModifiedMarker = "(modified)";
    s.logic.status.SetText(2, s.Work("map.SMO") + " (modified)");
    const std::string file = s.Work("saved.SMO");
    s.prompts.FileNext(file);
    road.save(s);
    // The message names the road, which a failure inside the loop would otherwise not show.
    QVERIFY2(QFile::exists(QString::fromStdString(file)), road.name);
    QVERIFY2(s.prompts.Texts().empty(), road.name);
    QCOMPARE(s.m.SmoothFileName, file);
    QCOMPARE(s.m.ModifiedMarker, std::string());
    QCOMPARE(s.logic.status.text[2], file + " ");
  }
  // Relative values are an export: the map's own file stays named.
  Shell s;
  LoadPair(s);
  const std::string before = s.logic.status.text[2];
  // Pins the text before the export; comparing only before with after would also pass if both were
  // wrong.
  QCOMPARE(before, s.Work("map.SMO") + " ");
  s.prompts.FileNext(s.Work("relative.SMO"));
  // The wrapper returns a function, which is called at once with this shell.
  outputWindow([](SynOutLogic& out) { out.RelativizedSmoClick(); })(s);
  QVERIFY(QFile::exists(QString::fromStdString(s.Work("relative.SMO"))));
  QCOMPARE(s.m.SmoothFileName, s.Work("map.SMO"));
  QCOMPARE(s.logic.status.text[2], before);
}

void SaveCommandsTest::RelativizedMapIsSavedRelative() {
  Shell s;
  LoadPair(s);
  s.m.RelativizedMap = true;
  // The four design values differ from each other, so a quantity divided by the wrong one shows up
  // in the file.
  s.m.DesignSpeed = 2;
  s.m.DesignMassFlow = 4;
  s.m.DesignPressureRatio = 3;
  s.m.DesignEfficiency = 0.5;
  const GridState before(s.m);
  const std::string file = s.Work("relative.SMO");
  s.prompts.FileNext(file);
  s.logic.SmoothData1Click();
  QVERIFY(s.prompts.Texts().empty());
  // The relative values belong in the file only: the grid in memory must be the same to the last
  // bit, and the output flag must be off again.
  QVERIFY(GridState(s.m) == before);
  QVERIFY(!s.m.RelativizedOutput);

  const std::vector<std::string> lines = FileLines(file);
  QCOMPARE(lines[3], std::string("3 Relativized Map"));
  auto back = NewMapModel();
  back->SmoothDataMode = true;
  ScriptedPrompts quiet;
  const MapFileReadResult read = ReadMapDataFile(file, *back, quiet);
  QCOMPARE(read.ErrorCode, 0);
  QVERIFY(read.Relativized);
  // The first grid speed is 0.5, and divided by the design speed 2 it gives 0.25.
  QCOMPARE(back->GridSpeedValues[1], 0.25f);
  QCOMPARE(back->GridMassFlow[2][3], s.m.GridMassFlow[2][3] / 4);
  // Pressure ratios are taken relative to 1: (value - 1) / (design - 1). With design 3 the divisor
  // is 2, so a ratio of 2 is written as 0.5. Flow and efficiency are divided by their design
  // values directly.
  QCOMPARE(back->GridPressureRatio[2][3], (s.m.GridPressureRatio[2][3] - 1) / 2);
  QCOMPARE(back->GridEfficiency[2][3], s.m.GridEfficiency[2][3] / 0.5f);
  // The surge line is stored apart from the grid and has to be converted by the same rules.
  QCOMPARE(back->SurgeFlow[3], s.m.SurgeFlow[3] / 4);
  QCOMPARE(back->SurgePressureRatio[3], (s.m.SurgePressureRatio[3] - 1) / 2);
}

void SaveCommandsTest::FailedSaveChangesNothing() {
  Shell s;
  LoadPair(s);
  // A relativized map makes the failing save pass through the conversion, so the test also covers
  // that grid and output flag are as before when the file cannot be created.
  s.m.RelativizedMap = true;
  const GridState before(s.m);
  const std::string smoothFile = s.m.SmoothFileName;
  // The folder is missing, so creating the file fails with the system's "No such file or
  // directory".
  const std::string file = s.Work("no such directory/relative.SMO");
  s.prompts.FileNext(file);
  s.logic.SmoothData1Click();
  QCOMPARE(s.prompts.Texts(), Texts{"Cannot create file " + file + "\rNo such file or directory"});
  QVERIFY(GridState(s.m) == before);
  QVERIFY(!s.m.RelativizedOutput);
  QCOMPARE(s.m.SmoothFileName, smoothFile);
  QVERIFY(!QFile::exists(QString::fromStdString(file)));

  const std::string measured = s.m.MeasuredFileName;
  s.prompts.FileNext(s.Work("no such directory/x.MEA"));
  s.logic.Measured1Click();
  QCOMPARE(s.m.MeasuredFileName, measured);
  // The log was not cleared, so the two are the smooth-line message and the one for the measured
  // data.
  QCOMPARE(s.prompts.Texts().size(), std::size_t{2});
}

void SaveCommandsTest::AFileTheUserMayNotWriteSurvivesASave() {
  // Refuses every file with an errno value, whose text ends the message. The result thus does not
  // depend on file modes, which an administrator account may override.
  struct ReadOnlyFiles : WritePermission {
    int MayReplace(const std::string&) const override { return EACCES; }
  } readOnly;
  struct Case {
    const char* name;
    const char* file;
    void (CambrelWinLogic::*save)();
  };
  for (const Case& c : {Case{"measured data", "map.MEA", &CambrelWinLogic::Measured1Click},
                        Case{"smooth lines", "map.SMO", &CambrelWinLogic::SmoothData1Click}}) {
    Shell s;
    LoadPair(s);
    // Assigning a char gives a string of one character, compared with "*" below.
    s.m.ModifiedMarker = '*';
    // The shell holds only a pointer; the object is declared before the loop and so outlives every
    // shell.
    s.logic.writePermission = &readOnly;
    const std::string file = s.Work(c.file);
    const std::vector<std::string> before = FileLines(file);
    const std::vector<std::string> panels(s.logic.status.text.begin(), s.logic.status.text.end());
    const std::string measured = s.m.MeasuredFileName, smooth = s.m.SmoothFileName, last = s.m.LastFileName;
    // A successful save sets this indicator (3 after smooth lines), so a refused one must leave it
    // alone.
    const std::uint8_t type = s.m.MapTypeIndicator;
    s.prompts.FileNext(file);
    (s.logic.*c.save)();
    QCOMPARE(s.prompts.Texts(), Texts{"Cannot create file " + file + "\rPermission denied"});
    QVERIFY2(FileLines(file) == before, c.name);
    QVERIFY2(std::vector<std::string>(s.logic.status.text.begin(), s.logic.status.text.end()) == panels, c.name);
    QCOMPARE(s.m.MeasuredFileName, measured);
    QCOMPARE(s.m.SmoothFileName, smooth);
    QCOMPARE(s.m.LastFileName, last);
    QCOMPARE(s.m.ModifiedMarker, std::string("*"));
    QCOMPARE(s.m.MapTypeIndicator, type);
  }
}

// The smooth lines of an unchanged map, saved once, are saved again as they
// are: neither the surge line nor any value moves from one round to the next.
void SaveCommandsTest::OpeningAndSavingAgainChangesNothing() {
  for (const std::string pair : {"app/pair/three-lines", "../../examples/axi5"}) {
    Shell s;
    s.Copy(pair + ".SMO", "map.SMO");
    const std::string measured = s.Copy(pair + ".MEA", "map.MEA");
    std::vector<std::string> saved;
    // Each round overwrites map.SMO, and the next reads it back. The first save is compared with
    // the later ones and not with the original file, whose number format may differ.
    for (int round = 0; round < 3; ++round) {
      if (round > 0) s.prompts.AnswerNext(Answer::Yes);  // erase the map in memory
      s.ReadMeasuredAndSmooth(measured);
      QVERIFY2(s.m.SmoothDataPresent, pair.c_str());
      s.prompts.FileNext(s.Work("map.SMO"));
      s.logic.SmoothData1Click();
      // Proves that the erase question was really asked from the second round on, and that no
      // queued file name was left over.
      QVERIFY(s.prompts.AllAnswersUsed());
      std::vector<std::string> lines = FileLines(s.Work("map.SMO"));
      std::string text;
      for (const std::string& l : lines) text += l + "\n";
      saved.push_back(text);
    }
    QCOMPARE(saved[1], saved[0]);
    QCOMPARE(saved[2], saved[1]);
  }
}

void SaveCommandsTest::CycleDataSave() {
  Shell s;
  s.prompts.FileNext(Data("cyc/points.CYC"));
  s.logic.Dispatch(Cmd::CycleData1);
  // Without a title the save must ask for one.
  s.m.CycleTitle.clear();
  // The editor is left with tag 1, which stands for changed data and brings up the question to
  // save.
  s.windows.Script(FormId::ManualInput, 1);
  s.prompts.AnswerNext(Answer::Yes);
  const std::string file = s.Work("cycle.CYC");
  s.prompts.FileNext(file);
  s.prompts.InputNext("Cruise points");
  s.logic.Dispatch(Cmd::EditCycleData);
  // Texts holds messages and questions; the request for the title appears only in the full log.
  QCOMPARE(s.prompts.Texts(), Texts{"Save the file with cycle data?"});
  QCOMPARE(s.prompts.Log().back().text, std::string("Cycle Data|Title"));
  QCOMPARE(s.prompts.requests.back().FileName, std::string());
  QCOMPARE(s.prompts.requests.back().Filter, std::string("Cycle Data|*.CYC|All Files|*.*"));
  std::vector<std::string> expected;
  QVERIFY(!WriteCycleData(s.m, expected));
  QCOMPARE(FileLines(file), expected);
  QCOMPARE(expected[0], std::string("20 Cruise points"));
  QCOMPARE(expected[2], std::string("         1.5        10.25       0.8125       0.9375  Take off"));
  QCOMPARE(s.m.LastFileName, file);
}

void SaveCommandsTest::EditMeasuredDataOffersToSave() {
  // Changed data (tag 1): the question, and Yes saves them.
  {
    Shell s;
    s.ReadMeasured(Data("mea/grid-three-lines.MEA"));
    s.windows.Script(FormId::ManualInput, 1, [&] {
      // The same editor window serves measured and cycle data, and this flag tells it which.
      QVERIFY(!s.m.CycleDataMode);
      s.m.MeasuredMassFlow[2][1] = 7.75f;
    });
    s.prompts.AnswerNext(Answer::Yes);
    const std::string file = s.Work("edited.MEA");
    s.prompts.FileNext(file);
    s.logic.Dispatch(Cmd::EditBtn);
    QCOMPARE(s.windows.Order(), Order{FormId::ManualInput});
    QCOMPARE(s.windows.Log()[0].placement, Placement::HideMainWindow);
    QCOMPARE(s.prompts.Texts(), Texts{"Save the file with measured data?"});
    const std::vector<std::string> lines = FileLines(file);
    // The edited flow 7.75 stands in the middle column of its point's line.
    QVERIFY(std::find(lines.begin(), lines.end(), "  1.500000000   7.750000000   0.750000000") != lines.end());
    QCOMPARE(s.m.MeasuredFileName, file);
    QCOMPARE(s.logic.axisTexts->FlowAxisText, std::string("Corrected Mass Flow"));
    QCOMPARE(s.logic.axisTexts->PressureRatioAxisText, std::string("Pressure Ratio"));
  }
  // After a smooth-line save, the measured-data file still says "measured".
  {
    Shell s;
    LoadPair(s);
    s.prompts.FileNext(s.Work("map2.SMO"));
    s.logic.SmoothData1Click();
    // The smooth-line save leaves 3 in the indicator. The measured file written next must still
    // begin with 1, so its code may not be taken from this leftover value.
    QCOMPARE(s.m.MapTypeIndicator, std::uint8_t{3});
    s.windows.Script(FormId::ManualInput, 1);
    s.prompts.AnswerNext(Answer::Yes);
    s.prompts.FileNext(s.Work("map2.MEA"));
    s.logic.EditMeasuredDataClick();
    QCOMPARE(FileLines(s.Work("map2.MEA"))[0], std::string("1 Three lines for the beta grid"));
  }
  // Nothing changed: no question.
  {
    Shell s;
    s.ReadMeasured(Data("mea/grid-three-lines.MEA"));
    // No window result is scripted, so the editor closes without reporting a change.
    s.logic.EditMeasuredDataClick();
    QVERIFY(s.prompts.Texts().empty());
    QVERIFY(s.IsEnabled(Cmd::Grid1));
  }
  // Left with two lines: the data commands go.
  {
    Shell s;
    s.ReadMeasured(Data("mea/grid-three-lines.MEA"));
    // Two lines are too few for a map: even with tag 1 no save is offered.
    s.windows.Script(FormId::ManualInput, 1, [&] { s.m.NumSpeedLines = 2; });
    s.logic.EditMeasuredDataClick();
    QVERIFY(s.prompts.Texts().empty());
    s.CheckEnabled({Cmd::Grid1, Cmd::EditBtn, Cmd::ReadSmoothLines}, false);
  }
}

void SaveCommandsTest::PropellerMapIsEditedInPowerCoefficients() {
  Shell s;
  s.ReadMeasured(Data("app/propeller-three-lines.MEA"));
  QVERIFY(s.m.PropellerMap);
  const TMapMatrix pressureRatio = s.m.MeasuredPressureRatio;
  // The conversion works in place, so a copy is converted and the pressure ratios stay available
  // for comparison.
  TMapMatrix powerCoefficients = pressureRatio;
  ConvertPressureRatioToWork(s.m, s.m.PointsPerSpeedLine, powerCoefficients);
  s.windows.Script(FormId::ManualInput, 1, [&] {
    // The editor sees power coefficients and their axis titles.
    QCOMPARE(s.m.MeasuredPressureRatio[2][1], powerCoefficients[2][1]);
    QCOMPARE(s.logic.axisTexts->FlowAxisText, std::string("Advance Ratio"));
    QCOMPARE(s.logic.axisTexts->PressureRatioAxisText, std::string("Power Coefficient"));
    s.m.MeasuredPressureRatio[2][1] = 80.0f;
  });
  s.prompts.AnswerNext(Answer::Yes);
  const std::string edited = s.Work("edited.MEA");
  s.prompts.FileNext(edited);
  s.logic.EditMeasuredDataClick();
  QCOMPARE(s.prompts.Texts(), Texts{"Save the file with measured data?"});
  // Pressure ratios again in memory, converted back once.
  QCOMPARE(s.m.MeasuredPressureRatio[1][1], pressureRatio[1][1]);
  QCOMPARE(s.logic.axisTexts->FlowAxisText, std::string("Corrected Mass Flow"));
  // The file holds what File > Save > Measured Data writes for the same data,
  // and reads back as the edited value.
  const std::string saved = s.Work("saved.MEA");
  s.prompts.FileNext(saved);
  s.logic.SaveMeasuredData("");
  // Equal files show that the save after editing converts the values exactly once, just as a save
  // from the menu does.
  QCOMPARE(FileLines(edited), FileLines(saved));
  auto back = NewMapModel();
  // Copies only the gas part of the model. The conversion takes the model as an argument, so both
  // sides need the same gas data to be comparable.
  static_cast<TGasModel&>(*back) = s.m;
  ScriptedPrompts quiet;
  QCOMPARE(ReadMapDataFile(edited, *back, quiet).ErrorCode, 0);
  // The read leaves its count of lines in FileLineCount; it is carried over before the conversion
  // below.
  back->NumSpeedLines = back->FileLineCount;
  TMapMatrix inMemory = s.m.MeasuredPressureRatio;
  ConvertPressureRatioToWork(s.m, s.m.PointsPerSpeedLine, inMemory);
  TMapMatrix readBack = back->MeasuredPressureRatio;
  ConvertPressureRatioToWork(*back, back->PointsPerSpeedLine, readBack);
  // Records that the typed 80 was among the compared values; without it the loop would also pass
  // if the edit had been lost on both sides.
  bool edited80 = false;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j) {
      // Compared as power coefficients, the unit the value was typed in, with an absolute
      // tolerance of 0.001.
      QVERIFY(std::fabs(readBack[i][j] - inMemory[i][j]) < 1e-3f);
      edited80 |= i == 2 && std::fabs(inMemory[i][j] - 80.0f) < 1e-3f;
    }
  QVERIFY(edited80);
}

void SaveCommandsTest::NewMeasuredData() {
  // Cancelled in the map description: nothing more.
  {
    Shell s;
    s.ReadMeasured(Data("mea/grid-three-lines.MEA"));
    s.prompts.AnswerNext(Answer::Yes);
    // Result 1 of the map description stands for Cancel, so the editor must not open.
    s.windows.Script(FormId::MapTitleForm, 1);
    s.logic.Dispatch(Cmd::NewMeasuredData);
    QCOMPARE(s.prompts.Texts(), Texts{"This will erase all of your measured data. Continue?"});
    QCOMPARE(s.windows.Order(), Order{FormId::MapTitleForm});
    QCOMPARE(s.windows.Log()[0].placement, Placement::OverMainWindow);
    // The old data are gone although the description was cancelled: the Yes had already erased
    // them.
    QVERIFY(!s.m.MeasuredDataPresent);
  }
  // Three lines typed: checked and ready for the grid.
  struct Case {
    int lines;
    bool present;
  };
  for (auto [lines, present] : {Case{3, true}, Case{2, false}}) {
    Shell s;
    // The structured binding is copied into a named capture, since before C++20 a lambda cannot
    // capture the binding itself. Reading a file into the model inside the callback takes the
    // place of typing.
    s.windows.Script(FormId::ManualInput, 1, [&, lines = lines] {
      ScriptedPrompts quiet;
      ReadMapDataFile(Data("mea/grid-three-lines.MEA"), s.m, quiet, MapDataTarget::Measured);
      // Cuts the three lines read to the number of the case; with 2 the data do not count as
      // present.
      s.m.NumSpeedLines = static_cast<std::uint8_t>(lines);
      for (int i = 1; i <= 3; ++i) s.m.SpeedValues[i] = s.m.FileSpeedValues[i];
    });
    // With two lines no question comes, and this answer stays unused.
    s.prompts.AnswerNext(Answer::No);  // not saved
    s.logic.Dispatch(Cmd::NewMeasuredData);
    // The extra parentheses keep the comma within the braces from splitting the macro's arguments.
    QCOMPARE(s.windows.Order(), (Order{FormId::MapTitleForm, FormId::ManualInput}));
    QCOMPARE(s.m.MeasuredDataPresent, present);
    s.CheckEnabled({Cmd::Grid1, Cmd::DefineGridBtn, Cmd::EditBtn, Cmd::EditMeasuredData}, present);
    if (present) {
      QCOMPARE(s.prompts.Texts(), Texts{"Save the file with measured data?"});
      QCOMPARE(s.m.FileLineCount, std::uint8_t{3});
    } else {
      QVERIFY(s.prompts.Texts().empty());
    }
  }
}

void SaveCommandsTest::NewAndEditCycleData() {
  Shell s;
  s.windows.Script(FormId::ManualInput, 1, [&] {
    // The mode is on only while the editor is open; it is checked to be off again after the
    // command.
    QVERIFY(s.m.CycleDataMode);
    s.m.CyclePointCount = 1;
    s.m.CyclePressureRatio[1] = 1.5f;
    s.m.CycleMassFlow[1] = 10.25f;
    s.m.CycleEfficiency[1] = 0.8125f;
    s.m.CycleSpeed[1] = 0.9375f;
    s.m.CyclePointNames[1] = "Climb";
    // The callback sets this flag as part of the editor's role; the command then enables editing
    // and deleting cycle data.
    s.m.CycleDataPresent = true;
  });
  s.prompts.AnswerNext(Answer::No);
  s.logic.Dispatch(Cmd::NewCycleData);
  QCOMPARE(s.prompts.Texts(), Texts{"Save the file with cycle data?"});
  QVERIFY(!s.m.CycleDataMode);
  s.CheckEnabled({Cmd::EditCycleData, Cmd::DeleteCycleData}, true);

  // Again over existing points: asked first; No keeps them.
  s.prompts.ClearLog();
  s.prompts.AnswerNext(Answer::No);
  s.logic.NewCycleDataClick();
  QCOMPARE(s.prompts.Texts(), Texts{"This will erase all of your cycle data. Continue?"});
  QCOMPARE(s.m.CyclePointCount, std::uint8_t{1});
  // Clearing the prompts leaves the window log alone: the single entry is from the first call, so
  // the refused one opened no editor.
  QCOMPARE(s.windows.Order(), Order{FormId::ManualInput});

  // Edit without a change: no question.
  s.prompts.ClearLog();
  s.logic.EditCycleDataClick();
  QVERIFY(s.prompts.Texts().empty());
  QVERIFY(!s.m.CycleDataMode);
}

// Runs the tests with QCoreApplication, so no display is needed. The .moc file is included because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(SaveCommandsTest)
#include "SaveCommandsTest.moc"
