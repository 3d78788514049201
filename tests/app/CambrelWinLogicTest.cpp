// The main window's commands through the scripted prompts and window runner:
// start-up, exit, the dispatch to the work windows, the enabling of the
// commands along the work road and the gates.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

#include "app/CambrelWinLogic.h"
#include "model/MapModel.h"
#include "model/Prompts.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;
using Order = std::vector<FormId>;

// A started main window without widgets, its program directory a fresh
// directory (which is also the data directory without arguments).
struct Shell {
  // Members are built in declaration order and destroyed in reverse, so the directory is deleted
  // only after the logic that was started in it is gone. QTemporaryDir removes it with whatever
  // the test left inside.
  QTemporaryDir programDir;
  std::unique_ptr<MapModel> model = NewMapModel();
  // A reference into the object that model owns, so it has to come after model. Tests change the
  // map through it behind the logic's back, as a dialog would.
  MapModel& m = *model;
  ScriptedPrompts prompts;
  ScriptedWindowRunner windows;
  // The logic is constructed from m, prompts and windows, so these three must stay declared above
  // it; moved higher, it would be given objects that are not yet constructed.
  CambrelWinLogic logic{m, prompts, windows};
  // Each path handed to LoadPicture, in call order. Comparing the whole list shows both which
  // picture was loaded and that it was not loaded twice.
  std::vector<std::string> pictures;

  // The order inside matters: the history file must lie in the program directory and LoadPicture
  // must be set before FormCreate, because the start-up reads the one and could already call the
  // other.
  explicit Shell(const std::vector<std::string>& params = {}, const char* history = nullptr) {
    if (history) QFile::copy(QString::fromUtf8(history), programDir.filePath("HISTORY.HST"));
    logic.LoadPicture = [this](const std::string& p) { pictures.push_back(p); };
    logic.FormCreate(params, programDir.path().toStdString());
  }

  // Measured lines read and a grid built, as the later steps need them.
  void WithMap(int lines) {
    // RefSpeed is left alone here on purpose of the gates: a test that wants the reference step to
    // count as done sets it itself, the others get the reference dialog first. No commands are
    // enabled either, only model data is set.
    m.NumSpeedLines = static_cast<std::uint8_t>(lines);
    m.MeasuredDataPresent = true;
    m.SmoothDataPresent = true;
    // Lines count from 1. The steps of 0.125 are exact in binary, so 5 lines get exactly 0.625,
    // 0.75, 0.875, 1.0 and 1.125 and can be compared without a tolerance.
    for (int i = 1; i <= lines; ++i) m.SpeedValues[i] = 0.5f + 0.125f * i;
  }

  // The commands the user can reach: an item of the Smooth submenu only while
  // the submenu is on.
  std::set<Cmd> Enabled() const {
    std::set<Cmd> on;
    for (std::size_t i = 0; i < CmdCount; ++i) {
      Cmd c = static_cast<Cmd>(i);
      // Only the menu items depend on the submenu. The buttons for the same windows, such as
      // DrawSpdBtn, are counted by their own state.
      bool inSmooth = c == Cmd::Speed1 || c == Cmd::Efficiency1 || c == Cmd::Secondary1;
      if (logic.commands.IsEnabled(c) && (!inSmooth || logic.commands.IsEnabled(Cmd::Smooth1))) on.insert(c);
    }
    return on;
  }
  bool IsEnabled(Cmd c) const { return logic.commands.IsEnabled(c); }
  std::string Picture(const char* file) const { return m.ProgramDir + "/" + file; }
};

// Compared as a whole set with Enabled(), so a command that is on by mistake fails a test just as
// a missing one does. Later tests copy it and insert what a step should add.
const std::set<Cmd> StartCommands = {
    Cmd::NewMeasuredData,  Cmd::NewCycleData,        Cmd::isentropicEfficiency1, Cmd::polytropicEfficiency1,
    Cmd::MeasuredSmoothData1, Cmd::Bitmap1,          Cmd::ReadCyclanMap,         Cmd::ReadSynthesisTables,
    Cmd::MeasuredPropData, Cmd::CycleData1,          Cmd::Measured1,             Cmd::Exit1,
    Cmd::EditFile,         Cmd::SI1,                 Cmd::US1,                   Cmd::Options1,
    Cmd::Help2,            Cmd::About1,              Cmd::ReadMeaBtn,            Cmd::ReadMeaSmoothBtn,
    Cmd::ConvertToUSBtn,   Cmd::CloseBtn,
};

// The directory is the one the start-up looked for after joining and stripping the arguments, so
// the message also shows how the command line was understood.
const std::string MissingDirMessage(const std::string& dir) {
  return "Stop: Path to map files " + dir +
         " not found\rEnclose the maps path name with < and > when your path name\rcontains blanks. "
         "Example : <C:\\Cambrel\\my maps>";
}

}  // namespace

namespace QTest {
// QCOMPARE calls this to print both sets when they differ. It must return memory from new[], which
// qstrdup gives, since QtTest releases it with delete[]. The specialization has to stand before
// the first QCOMPARE of such sets.
template <>
char* toString(const std::set<Cmd>& cmds) {
  std::string names;
  for (Cmd c : cmds) names += std::string(CmdName(c)) + " ";
  return qstrdup(names.c_str());
}
}  // namespace QTest

// QtTest runs each private slot as a test, apart from init and cleanup. A test builds its own
// Shell, queues answers and window results, runs a command and then reads the logs, the model and
// the command states.
class CambrelWinLogicTest : public QObject {
  Q_OBJECT
 private slots:
  // QtTest calls init before and cleanup after each test, also after a failed check. FormCreate
  // moves the working directory of the whole process, so without the reset one test would start in
  // the data directory of another, possibly one already deleted.
  void init() { startDir_ = QDir::currentPath(); }
  void cleanup() { QDir::setCurrent(startDir_); }

  void StartEnablesOnlyTheFirstCommands();
  void ReferenceCommandEnablesSmoothingWhateverTheTag();
  void DataDirectoryFromTheCommandLine();
  void MissingDataDirectoryHaltsTheStart();
  void StartedOnAFileTheDataDirectoryIsItsFolder();
  void ExitAsksAndWritesTheHistory();
  void EveryCommandOpensItsWindow();
  void FlowBeforeReferenceOpensTheReferenceDialogFirst();
  void FlowWindowThatCannotBuildTheGridSendsBackToEditing();
  void EfficiencyShowsTheSmoothPictureOnce();
  void PicturesCheckTheSurgeLineOnce();
  void OutputNotesAMissingSmoothFileAndGatesTheSurgeLine();
  void OutputOfAScaledMapDropsTheData();
  void InterpolateOnlyBelow58Lines();
  void InterpolateMarksAChangedLineCount();
  void SecondaryMapOpensByMapKind();
  void GridOpensReferenceAndSmoothLines();
  void ReferenceOpensTheSmoothingCommands();
  void DeleteCycleDataAsksFirst();
  void MapTitleIsEditedInAnInputBox();
  void BitmapRead();
  void AboutShowsTheVersionWithAPoint();

 private:
  QString startDir_;
};

void CambrelWinLogicTest::StartEnablesOnlyTheFirstCommands() {
  Shell s;
  QCOMPARE(s.Enabled(), StartCommands);
  QVERIFY(s.logic.commands.IsChecked(Cmd::SI1));
  QVERIFY(!s.logic.commands.IsChecked(Cmd::US1));
  QVERIFY(s.pictures.empty());  // the built-in picture stays
  QVERIFY(s.prompts.Log().empty());
  QVERIFY(!s.logic.TerminateRequested());
  // No file is marked by a single blank, not by an empty string. The output test uses the same
  // blank to stand for smooth data not yet stored.
  QCOMPARE(s.m.MeasuredFileName, std::string(" "));
  QCOMPARE(s.m.SmoothFileName, std::string(" "));
  // The flag stays set from FormCreate until the first FormActivate, so both sides of that call
  // are checked.
  QVERIFY(s.m.FormsInitializing);
  QCOMPARE(s.m.ProgramVersion, 8.3);
  QCOMPARE(s.m.CompileDate.size(), std::size_t{10});
  QCOMPARE(s.m.InletTemperature, 288.15);
  QCOMPARE(s.m.GasGamma, 1.4);
  QVERIFY(!s.m.IdealGasMode);
  s.logic.FormActivate();
  QVERIFY(!s.m.FormsInitializing);
  QVERIFY(!s.m.TempPath.empty() && s.m.TempPath.back() == '/');
}

void CambrelWinLogicTest::DataDirectoryFromTheCommandLine() {
  // No argument: the program directory, and its history.
  {
    Shell s({}, CAMBREL_TEST_DATA "/app/history-12-entries/HISTORY.HST");
    // The expected path is made canonical because the temporary directory may be reached through a
    // symbolic link, while the data directory is kept in resolved form.
    QCOMPARE(s.m.DataDir, QDir(s.programDir.path()).canonicalPath().toStdString());
    QCOMPARE(QDir::currentPath(), QDir(s.programDir.path()).canonicalPath());
    // The menu is given only nine entries of this history, while the full list is kept separately
    // in History().
    QCOMPARE(s.logic.history.HistoryInMenu().size(), std::size_t{9});
  }
  // A directory with a blank, split by the shell and joined again.
  QTemporaryDir root;
  QVERIFY(QDir(root.path()).mkdir("my maps"));
  // With root /tmp/x the arguments are "</tmp/x/my" and "maps>". They are joined with one blank
  // and lose the brackets, which gives "/tmp/x/my maps".
  const std::string first = "<" + root.path().toStdString() + "/my";
  Shell s({first, "maps>"});
  QVERIFY(s.prompts.Log().empty());
  QCOMPARE(s.m.DataDir, QDir(root.filePath("my maps")).canonicalPath().toStdString());
  QVERIFY(!s.m.AutoStartFile);
}

void CambrelWinLogicTest::MissingDataDirectoryHaltsTheStart() {
  // Without brackets only the first argument is the path. The second, "maps", is dropped and does
  // not appear in the message.
  Shell s({"/nonexistent/cambrel", "maps"});
  QCOMPARE(s.prompts.Texts(), Texts{MissingDirMessage("/nonexistent/cambrel")});
  QVERIFY(s.logic.TerminateRequested());
  // A halted start is already marked as closing, reads no history and still leaves the commands in
  // their start state.
  QVERIFY(s.m.ProgramClosing);
  QVERIFY(s.logic.history.History().empty());
  QCOMPARE(s.Enabled(), StartCommands);

  // The same two-part form with brackets is joined before the directory is looked up, so the
  // message names the path with its blank.
  Shell bracketed({"</nonexistent/my", "maps>"});
  QCOMPARE(bracketed.prompts.Texts(), Texts{MissingDirMessage("/nonexistent/my maps")});
}

void CambrelWinLogicTest::StartedOnAFileTheDataDirectoryIsItsFolder() {
  QTemporaryDir startDir;
  QVERIFY(QDir(startDir.path()).mkdir("maps"));
  const QString maps = QDir(startDir.filePath("maps")).canonicalPath();
  // Only the maps folder gets a history. That makes it visible which folder the start-up read it
  // from.
  QVERIFY(QFile::copy(QString::fromUtf8(CAMBREL_TEST_DATA "/app/history-mixed.HST"), maps + "/HISTORY.HST"));
  struct Case {
    const char* param;
    QString dataDir;
  };
  // Neither map file is created, so the start goes by the name alone. The two cases cover both
  // extensions in either letter case, with and without a folder in the argument.
  for (const Case& c : {Case{"maps/run.mea", maps}, Case{"run.SMO", QDir(startDir.path()).canonicalPath()}}) {
    // Needed for each case: the arguments are relative, and the Shell of the previous case has
    // moved the working directory to its data directory.
    QDir::setCurrent(startDir.path());
    Shell s({c.param});
    QVERIFY(s.m.AutoStartFile);
    QVERIFY(s.prompts.Log().empty());
    // The file boxes open where the map is, and the recent files are kept
    // there, not beside the program.
    QCOMPARE(QString::fromStdString(s.m.DataDir), c.dataDir);
    QCOMPARE(QDir::currentPath(), c.dataDir);
    QCOMPARE(s.logic.StartFileName(), startDir.filePath(QString::fromLatin1(c.param)).toStdString());
    // The two sides agree when the history is filled for the maps folder and empty for the other
    // one, which has no HISTORY.HST.
    QCOMPARE(s.logic.history.History().empty(), c.dataDir != maps);
    s.prompts.AnswerNext(Answer::Yes);
    // Puts a name in the list, so that closing has an entry to write even in the case that started
    // with an empty history.
    s.m.MeasuredFileName = startDir.filePath(QString::fromLatin1(c.param)).toStdString();
    QVERIFY(s.logic.FormCloseQuery());
    QVERIFY(QFile::exists(c.dataDir + "/HISTORY.HST"));
    QVERIFY(!QFile::exists(s.programDir.filePath("HISTORY.HST")));
  }
}

void CambrelWinLogicTest::ExitAsksAndWritesTheHistory() {
  Shell s({}, CAMBREL_TEST_DATA "/app/history-mixed.HST");
  const QString historyFile = s.programDir.filePath("HISTORY.HST");
  QFile original(QString::fromUtf8(CAMBREL_TEST_DATA "/app/history-mixed.HST"));
  QVERIFY(original.open(QIODevice::ReadOnly));
  const QByteArray before = original.readAll();
  // An unreadable or missing file gives an empty array, which differs from each expected text, so
  // the comparison fails instead of passing unnoticed.
  auto content = [&] {
    QFile f(historyFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };

  s.prompts.AnswerNext(Answer::No);
  QVERIFY(!s.logic.FormCloseQuery());
  QCOMPARE(s.prompts.Texts(), Texts{"Exit Cambrel ?"});
  QVERIFY(!s.m.ProgramClosing);
  // Answering No must not touch the file: it is compared byte for byte, blank lines included.
  QCOMPARE(content(), before);

  // No measured file: the list is written as it was (without its blank lines).
  s.prompts.AnswerNext(Answer::Yes);
  QVERIFY(s.logic.FormCloseQuery());
  QVERIFY(s.m.ProgramClosing);
  QCOMPARE(content(), QByteArray("/home/eng/maps/fan/F100.mea\r\n/home/eng/maps/fan/F100.SMO\r\nC:\\x.MEA\r\n"
                                 "/data/MEAN/notes.txt\r\n/data/MEA/run.MEA\r\n"));

  // The current measured file goes to the top.
  s.m.MeasuredFileName = "C:\\x.mea";
  QVERIFY(s.logic.FormCloseQuery());
  QCOMPARE(content(), QByteArray("C:\\x.mea\r\n/home/eng/maps/fan/F100.mea\r\n/home/eng/maps/fan/F100.SMO\r\n"
                                 "/data/MEAN/notes.txt\r\n/data/MEA/run.MEA\r\n"));
}

void CambrelWinLogicTest::EveryCommandOpensItsWindow() {
  struct Case {
    Cmd cmd;
    FormId form;
    Placement placement;
  };
  const auto hide = Placement::HideMainWindow;
  const Case cases[] = {
      {Cmd::Reference1, FormId::ReferenceInput, hide}, {Cmd::ReferenceBtn, FormId::ReferenceInput, hide},
      {Cmd::Grid1, FormId::BetaDefinition, hide},      {Cmd::DefineGridBtn, FormId::BetaDefinition, hide},
      {Cmd::Speed1, FormId::MassFlowDef, hide},        {Cmd::DrawSpdBtn, FormId::MassFlowDef, hide},
      {Cmd::Efficiency1, FormId::EfficiencyDefinition, hide},
      {Cmd::DrawEffBtn, FormId::EfficiencyDefinition, hide},
      {Cmd::Secondary1, FormId::InnerEffMap, hide},    {Cmd::SecondaryBtn, FormId::InnerEffMap, hide},
      {Cmd::SurgeLine1, FormId::SurgeLineForm, hide},  {Cmd::SurgeLnBtn, FormId::SurgeLineForm, hide},
      {Cmd::Pictures1, FormId::PlotForm, hide},        {Cmd::PlotBtn, FormId::PlotForm, hide},
      {Cmd::Output1, FormId::SynOut, hide},            {Cmd::OutPutBtn, FormId::SynOut, hide},
      {Cmd::Interpolate1, FormId::InterpolateForm, Placement::OverMainWindow},
      {Cmd::InterpolateBtn, FormId::InterpolateForm, Placement::OverMainWindow},
      {Cmd::EditFile, FormId::EditFileForm, hide},
      {Cmd::Options1, FormId::OptionsForm, Placement::OverMainWindow},
  };
  for (const Case& c : cases) {
    // A fresh Shell for each case, because a command can change the gates for the next one. Five
    // lines, a reference speed, a stored smooth file and no interpolated line satisfy each gate,
    // so exactly one window and no message may appear.
    Shell s;
    s.WithMap(5);
    s.m.RefSpeed = 1.0;
    s.m.SmoothFileName = "/maps/a.SMO";
    s.logic.Dispatch(c.cmd);
    QCOMPARE(s.windows.Log().size(), std::size_t{1});
    QCOMPARE(s.windows.Log()[0].form, c.form);
    QCOMPARE(s.windows.Log()[0].placement, c.placement);
    QVERIFY(s.prompts.Log().empty());
  }
  // The propeller smooth-data entry reads smooth data like the general one,
  // so it is switched with it.
  Shell s;
  s.logic.commands.Enable(Cmd::ReadSmoothLines);
  QVERIFY(s.IsEnabled(Cmd::SmoothPropData));
  s.logic.commands.Disable(Cmd::ReadSmoothLines);
  QVERIFY(!s.IsEnabled(Cmd::SmoothPropData));
}

void CambrelWinLogicTest::FlowBeforeReferenceOpensTheReferenceDialogFirst() {
  Shell s;
  s.WithMap(5);
  s.m.SmoothDataPresent = false;
  // The function runs when the dialog is shown and plays the user's entry. A tag of 0 together
  // with a reference speed lets the command go on to the flow window.
  s.windows.Script(FormId::ReferenceInput, 0, [&] { s.m.RefSpeed = 1.0; });
  s.logic.DrawSpdBtnClick();
  QCOMPARE(s.prompts.Texts(), Texts{"Map reference point not yet defined"});
  QCOMPARE(s.prompts.Log()[0].kind, ScriptedPrompts::Shown::Message);
  QCOMPARE(s.windows.Order(), (Order{FormId::ReferenceInput, FormId::MassFlowDef}));
  QVERIFY(s.m.SwitchingSmoothWindows);
  // The test cleared this flag above, and no script sets it, so it is the command itself that
  // marks the smooth data as present once the flow window returns normally.
  QVERIFY(s.m.SmoothDataPresent);
  for (Cmd c : {Cmd::Reference1, Cmd::ReferenceBtn, Cmd::DrawEffBtn, Cmd::Efficiency1, Cmd::PlotBtn, Cmd::Pictures1,
                Cmd::OutPutBtn, Cmd::Output1, Cmd::WriteBtn, Cmd::SmoothData1, Cmd::Interpolate1,
                Cmd::InterpolateBtn, Cmd::SurgeLnBtn, Cmd::SurgeLine1, Cmd::SecondaryBtn, Cmd::Secondary1})
    QVERIFY2(s.IsEnabled(c), CmdName(c).data());
  QCOMPARE(s.pictures, std::vector<std::string>{s.Picture("CambrelSmoothText.jpg")});
  QCOMPARE(s.logic.status.text[2], std::string());  // no smooth-line file stored yet

  // With the reference point fixed, the next Flow goes straight to the window.
  s.prompts.ClearLog();
  s.windows.ClearLog();
  s.logic.DrawSpdBtnClick();
  QVERIFY(s.prompts.Log().empty());
  QCOMPARE(s.windows.Order(), Order{FormId::MassFlowDef});
  // Still one picture from the first click: it is loaded when the state changes, not each time the
  // window closes.
  QCOMPARE(s.pictures.size(), std::size_t{1});
}

void CambrelWinLogicTest::FlowWindowThatCannotBuildTheGridSendsBackToEditing() {
  Shell s;
  s.WithMap(5);
  s.m.RefSpeed = 1.0;
  s.m.SmoothDataPresent = false;
  // A value other than zero is planted so that the clearing of the grid can be seen below. The
  // button is switched on for the same reason, since it is off after the start.
  s.m.GridMassFlow[1][1] = 2.5f;
  s.logic.commands.Enable(Cmd::DrawSpdBtn);
  // Tag 99 is how the flow window reports that no grid could be built. The command then clears the
  // smooth data and leaves only the way back to the measured data.
  s.windows.Script(FormId::MassFlowDef, 99);
  s.logic.DrawSpdBtnClick();
  QVERIFY(s.IsEnabled(Cmd::EditBtn));
  QVERIFY(s.IsEnabled(Cmd::EditMeasuredData));
  QVERIFY(!s.IsEnabled(Cmd::DrawSpdBtn));
  QVERIFY(!s.IsEnabled(Cmd::DrawEffBtn));
  QVERIFY(!s.IsEnabled(Cmd::OutPutBtn));
  QVERIFY(!s.m.SmoothDataPresent);
  QCOMPARE(s.m.GridMassFlow[1][1], 0.0f);
  QVERIFY(s.pictures.empty());
}

void CambrelWinLogicTest::EfficiencyShowsTheSmoothPictureOnce() {
  Shell s;
  s.WithMap(5);
  s.m.RefSpeed = 1.0;
  s.logic.DrawEffBtnClick();
  s.logic.DrawEffBtnClick();
  QCOMPARE(s.windows.Order(), (Order{FormId::EfficiencyDefinition, FormId::EfficiencyDefinition}));
  QVERIFY(s.m.SwitchingSmoothWindows);
  QCOMPARE(s.pictures, std::vector<std::string>{s.Picture("CambrelSmoothText.jpg")});
  // Dropping the data brings the rough picture back, once.
  DisableDataCommands(s.logic);
  // The second call finds the rough picture already shown and must not load it again, so the list
  // ends with two entries, one for each change.
  DisableDataCommands(s.logic);
  QCOMPARE(s.pictures.size(), std::size_t{2});
  QCOMPARE(s.pictures[1], s.Picture("CambrelRoughText.jpg"));
}

void CambrelWinLogicTest::PicturesCheckTheSurgeLineOnce() {
  Shell s;
  s.WithMap(4);
  s.m.SpeedLineInterpolated[3] = true;
  // The dialog closes with tag 1 but has left a reference speed, and the plot still opens after
  // it.
  s.windows.Script(FormId::ReferenceInput, 1, [&] { s.m.RefSpeed = 0.875; });
  s.logic.PlotBtnClick();
  QCOMPARE(s.prompts.Texts(), (Texts{"Check the surge line first", "Map reference point not yet defined"}));
  QCOMPARE(s.windows.Order(), (Order{FormId::SurgeLineForm, FormId::ReferenceInput, FormId::PlotForm}));
  QVERIFY(s.m.SurgeLineChecked);

  s.prompts.ClearLog();
  s.windows.ClearLog();
  s.logic.PlotBtnClick();
  QVERIFY(s.prompts.Log().empty());
  QCOMPARE(s.windows.Order(), Order{FormId::PlotForm});

  // A flag beyond the last line does not count.
  Shell t;
  t.WithMap(4);
  t.m.RefSpeed = 1.0;
  t.m.SpeedLineInterpolated[5] = true;
  t.logic.PlotBtnClick();
  QCOMPARE(t.windows.Order(), Order{FormId::PlotForm});
}

void CambrelWinLogicTest::OutputNotesAMissingSmoothFileAndGatesTheSurgeLine() {
  struct Case {
    bool propeller;
    const char* smoothFile;
    Texts texts;
    Order order;
  };
  // The missing file is only a note: the output window opens in all four cases. The surge line
  // gate applies to compressor maps alone, so the propeller cases skip it in spite of the
  // interpolated line.
  const Case cases[] = {
      {false, " ", {"Store smooth data first!", "Check the surge line first"},
       {FormId::SurgeLineForm, FormId::SynOut}},
      {false, "/maps/a.SMO", {"Check the surge line first"}, {FormId::SurgeLineForm, FormId::SynOut}},
      {true, " ", {"Store smooth data first!"}, {FormId::SynOut}},
      {true, "/maps/a.SMO", {}, {FormId::SynOut}},
  };
  for (const Case& c : cases) {
    Shell s;
    s.WithMap(4);
    s.m.PropellerMap = c.propeller;
    s.m.SpeedLineInterpolated[2] = true;
    s.m.SmoothFileName = c.smoothFile;
    s.logic.OutPutBtnClick();
    QCOMPARE(s.prompts.Texts(), c.texts);
    QCOMPARE(s.windows.Order(), c.order);
    QVERIFY(s.m.MeasuredDataPresent);  // tag 0: the map stays
  }
}

void CambrelWinLogicTest::OutputOfAScaledMapDropsTheData() {
  Shell s;
  s.WithMap(4);
  s.m.SmoothFileName = "/maps/a.SMO";
  // Run first so that the later commands are on and the smooth picture is loaded. Otherwise the
  // checks that they are switched off and that the rough picture returns would prove nothing.
  s.logic.Reference1Click();
  s.logic.status.SetText(1, "Title");
  // Tag 1 from the output window means that the map in memory no longer stands for the files, so
  // the command drops it. With tag 0, as in the test above, it stays.
  s.windows.Script(FormId::SynOut, 1);
  s.logic.OutPutBtnClick();
  QVERIFY(!s.m.MeasuredDataPresent);
  QCOMPARE(s.m.NumSpeedLines, std::uint8_t{0});
  QVERIFY(!s.m.SmoothDataPresent);
  QCOMPARE(s.logic.status.text[1], std::string());
  for (Cmd c : {Cmd::EditBtn, Cmd::Grid1, Cmd::Reference1, Cmd::Output1, Cmd::OutPutBtn, Cmd::PlotBtn, Cmd::Smooth1,
                Cmd::SecondaryBtn})
    QVERIFY2(!s.IsEnabled(c), CmdName(c).data());
  QCOMPARE(s.pictures.back(), s.Picture("CambrelRoughText.jpg"));
}

void CambrelWinLogicTest::InterpolateOnlyBelow58Lines() {
  Shell s;
  // The limit is on the number of lines before the dialog: 57 still leaves room for one more, 58
  // is refused without opening the window.
  s.WithMap(57);
  s.logic.Interpolate1Click();
  QCOMPARE(s.windows.Order(), Order{FormId::InterpolateForm});
  QVERIFY(s.prompts.Log().empty());

  Shell t;
  t.WithMap(58);
  t.logic.Interpolate1Click();
  QVERIFY(t.windows.Log().empty());
  QCOMPARE(t.prompts.Texts(), Texts{"Sorry, the program does not allow for more lines"});
}

void CambrelWinLogicTest::InterpolateMarksAChangedLineCount() {
  Shell s;
  s.WithMap(6);
  // Chosen above the 3 lines that the script leaves later. The current line must then be pulled
  // back from 4 to 3, or it would point past the last line.
  s.m.CurrentSpeedLine = 4;
  s.logic.Interpolate1Click();  // nothing changed
  QCOMPARE(s.m.ModifiedMarker, std::string());
  s.m.SmoothFileName = "/maps/a.SMO";
  // The marker follows from comparing the count before and after the dialog, so fewer lines, here
  // 3 instead of 6, count as a change just as more lines do.
  s.windows.Script(FormId::InterpolateForm, 0, [&] { s.m.NumSpeedLines = 3; });
  s.logic.Interpolate1Click();
  QCOMPARE(s.m.ModifiedMarker, std::string("(modified)"));
  QCOMPARE(s.logic.status.text[2], std::string("/maps/a.SMO (modified)"));
  QCOMPARE(s.m.CurrentSpeedLine, std::uint8_t{3});
}

void CambrelWinLogicTest::SecondaryMapOpensByMapKind() {
  Shell s;
  s.WithMap(3);
  s.windows.Script(FormId::ReferenceInput, 0, [&] { s.m.RefSpeed = 1.0; });
  s.logic.SecondaryBtnClick();
  QCOMPARE(s.prompts.Texts(), Texts{"Map reference point not yet defined"});
  QCOMPARE(s.windows.Order(), (Order{FormId::ReferenceInput, FormId::InnerEffMap}));
  // Opening the secondary map copies the speeds of the measured lines to the grid unchanged, which
  // is why they are compared for equality.
  for (int i = 1; i <= 3; ++i) QCOMPARE(s.m.GridSpeedValues[i], s.m.SpeedValues[i]);

  s.windows.ClearLog();
  // The reference speed is still set from the first call, so this time only the map kind decides,
  // and the other window opens alone.
  s.m.SecondaryDataPresent = true;
  s.logic.SecondaryBtnClick();
  QCOMPARE(s.windows.Order(), Order{FormId::SecMapDefinition});
}

void CambrelWinLogicTest::GridOpensReferenceAndSmoothLines() {
  Shell s;
  s.WithMap(5);
  s.m.SmoothDataPresent = false;
  // Switched on so that the failed grid can be seen to switch it off: it is absent from the
  // expected set. No window is scripted for the first click, so SmoothDataPresent stays false, and
  // that is read as a grid not built.
  s.logic.commands.Enable(Cmd::DrawSpdBtn);
  // A grid that could not be built: back to editing the measured data.
  s.logic.DefineGridBtnClick();
  std::set<Cmd> expected = StartCommands;
  for (Cmd c : {Cmd::ReadSmoothLines, Cmd::SmoothPropData, Cmd::ReadSmoBtn, Cmd::Grid1, Cmd::DefineGridBtn,
                Cmd::EditBtn, Cmd::EditMeasuredData})
    expected.insert(c);
  QCOMPARE(s.Enabled(), expected);
  // A grid built opens the reference step.
  s.windows.Script(FormId::BetaDefinition, 0, [&] { s.m.SmoothDataPresent = true; });
  s.logic.DefineGridBtnClick();
  QVERIFY(s.IsEnabled(Cmd::Reference1) && s.IsEnabled(Cmd::ReferenceBtn));
  // Cleared again so that the next dialog ends without a grid. The betas are worked out all the
  // same, from the limit lines alone.
  s.m.SmoothDataPresent = false;

  // Each measured point gets its beta between the limit lines the dialog left:
  // straight lines at pressure ratios 1 and 3 put a point at 2 on beta 0.5.
  s.m.PointsPerSpeedLine[2] = 3;
  // Three points at flow 1 with pressure ratios 1.5, 2 and 2.5. Between the limits 1 and 3 they
  // give (1.5 - 1) / 2 = 0.25, then 0.5 and 0.75.
  for (int j = 1; j <= 3; ++j) {
    s.m.MeasuredMassFlow[2][j] = 1.0f;
    s.m.MeasuredPressureRatio[2][j] = 1.5f + 0.5f * (j - 1);
  }
  s.windows.Script(FormId::BetaDefinition, 0, [&] {
    s.m.BetaLineParabola = BetaParabolas{0, 0, 1, 0, 0, 3};
  });
  s.logic.DefineGridBtnClick();
  QCOMPARE(s.m.MeasuredBeta[2][1], 0.25f);
  QCOMPARE(s.m.MeasuredBeta[2][2], 0.5f);
  QCOMPARE(s.m.MeasuredBeta[2][3], 0.75f);
  // Entry 4 lies beyond the three points of the line and keeps its zero.
  QCOMPARE(s.m.MeasuredBeta[2][4], 0.0f);

  // A grid built by the dialog keeps the other commands.
  s.logic.commands.Enable(Cmd::EditBtn);
  s.m.SmoothDataPresent = true;
  s.logic.DefineGridBtnClick();
  QVERIFY(s.IsEnabled(Cmd::EditBtn));
}

void CambrelWinLogicTest::ReferenceOpensTheSmoothingCommands() {
  Shell s;
  s.WithMap(5);
  s.m.RelativizedInput = true;
  // Tag 1 is the cancelled dialog. The commands open anyway, since they depend on the measured
  // lines and the grid and not on how the dialog was closed.
  s.windows.Script(FormId::ReferenceInput, 1);  // even when cancelled
  s.logic.Reference1Click();
  QVERIFY(!s.m.RelativizedInput);
  for (Cmd c : {Cmd::EditBtn, Cmd::EditMeasuredData, Cmd::Grid1, Cmd::DefineGridBtn, Cmd::MapTitle1, Cmd::Output1,
                Cmd::WriteBtn, Cmd::SmoothData1, Cmd::Interpolate1, Cmd::InterpolateBtn, Cmd::SecondaryBtn,
                Cmd::Secondary1, Cmd::Smooth1, Cmd::Speed1, Cmd::DrawSpdBtn, Cmd::DrawEffBtn})
    QVERIFY2(s.IsEnabled(c), CmdName(c).data());
  // These wait for the flow step, which switches them on. DrawEffBtn is already on here while its
  // menu item Efficiency1 is not, so a button and its item cannot be taken to share one state.
  for (Cmd c : {Cmd::Efficiency1, Cmd::OutPutBtn, Cmd::PlotBtn}) QVERIFY2(!s.IsEnabled(c), CmdName(c).data());
  QCOMPARE(s.pictures, std::vector<std::string>{s.Picture("CambrelSmoothText.jpg")});

  // Without a grid the output commands stay off.
  Shell t;
  t.WithMap(5);
  t.m.SmoothDataPresent = false;
  t.logic.Reference1Click();
  for (Cmd c : {Cmd::Output1, Cmd::WriteBtn, Cmd::Interpolate1, Cmd::SecondaryBtn})
    QVERIFY2(!t.IsEnabled(c), CmdName(c).data());
  QVERIFY(t.pictures.empty());
}

void CambrelWinLogicTest::DeleteCycleDataAsksFirst() {
  Shell s;
  s.m.CycleDataPresent = true;
  s.m.CyclePointCount = 4;
  // Both are off after the start, so they are switched on here to make the change after Yes
  // visible.
  s.logic.commands.Enable(Cmd::EditCycleData);
  s.logic.commands.Enable(Cmd::DeleteCycleData);
  s.prompts.AnswerNext(Answer::No);
  s.logic.DeleteCycleDataClick();
  QCOMPARE(s.prompts.Texts(), Texts{"This will erase your cycle data. Continue?"});
  QVERIFY(s.m.CycleDataPresent);
  QVERIFY(s.IsEnabled(Cmd::DeleteCycleData));

  s.prompts.AnswerNext(Answer::Yes);
  s.logic.DeleteCycleDataClick();
  QVERIFY(!s.m.CycleDataPresent);
  QCOMPARE(s.m.CyclePointCount, std::uint8_t{0});
  QVERIFY(!s.IsEnabled(Cmd::EditCycleData));
  QVERIFY(!s.IsEnabled(Cmd::DeleteCycleData));
}

void CambrelWinLogicTest::MapTitleIsEditedInAnInputBox() {
  Shell s;
  s.m.MapTitle = "Old";
  // The trailing blanks are cut before the title is stored and shown.
  s.prompts.InputNext("New title  ");
  s.logic.MapTitle1Click();
  // The log keeps input boxes as caption and label joined by a bar. Texts() leaves them out, so
  // below it holds only the message.
  QCOMPARE(s.prompts.Log()[0].text, std::string("Edit MapTitle|New:"));
  QCOMPARE(s.prompts.Texts(), Texts{"Save measured and smooth data to overwrite the map title in the files"});
  QCOMPARE(s.m.MapTitle, std::string("New title"));
  QCOMPARE(s.logic.status.text[1], std::string("New title"));

  s.prompts.ClearLog();
  s.prompts.CancelNextInput();
  s.logic.MapTitle1Click();
  QVERIFY(s.prompts.Texts().empty());
  QCOMPARE(s.m.MapTitle, std::string("New title"));
}

void CambrelWinLogicTest::BitmapRead() {
  // A fan map cannot be digitized.
  {
    Shell s;
    // The kind of map is known only after the title window has closed. The command stops there, so
    // the digitizer window is never opened.
    s.windows.Script(FormId::MapTitleForm, 0, [&] { s.m.SecondaryDataPresent = true; });
    s.logic.Bitmap1Click();
    QCOMPARE(s.prompts.Texts(), Texts{"Sorry, fan maps cannot be read from a bitmap"});
    QCOMPARE(s.prompts.Log()[0].kind, ScriptedPrompts::Shown::Message);
    QCOMPARE(s.windows.Log().size(), std::size_t{1});
    QCOMPARE(s.windows.Log()[0].placement, Placement::OverMainWindow);
  }
  // Fewer than 3 lines: the data stay, only editing opens.
  {
    Shell s;
    s.windows.Script(FormId::BitMapForm, 0, [&] {
      s.m.NumSpeedLines = 2;
      s.m.PointsPerSpeedLine[1] = s.m.PointsPerSpeedLine[2] = 5;
    });
    s.logic.Bitmap1Click();
    QCOMPARE(s.windows.Order(), (Order{FormId::MapTitleForm, FormId::BitMapForm}));
    QCOMPARE(s.prompts.Texts(), Texts{"Error\rYou need at least 3 lines."});
    QVERIFY(!s.m.MeasuredDataPresent);
    QCOMPARE(s.m.NumSpeedLines, std::uint8_t{2});
    // Although the data do not count as present, the two edit commands come on so that the lines
    // can be completed by hand. The grid stays closed.
    std::set<Cmd> expected = StartCommands;
    expected.insert(Cmd::EditMeasuredData);
    expected.insert(Cmd::EditBtn);
    QCOMPARE(s.Enabled(), expected);
  }
  // Loaded data are erased only after the question; cancelled digitizing
  // leaves nothing.
  {
    Shell s;
    s.WithMap(4);
    s.prompts.AnswerNext(Answer::No);
    s.logic.Bitmap1Click();
    QCOMPARE(s.prompts.Texts(), Texts{"This will erase all your data. Continue?"});
    QVERIFY(s.windows.Log().empty());
    QVERIFY(s.m.MeasuredDataPresent);

    // No answer is queued this time and the command goes on to the digitizer. Its tag 1 discards
    // the four lines that the script had put in.
    s.windows.Script(FormId::BitMapForm, 1, [&] { s.m.NumSpeedLines = 4; });
    s.logic.Bitmap1Click();
    QCOMPARE(s.m.NumSpeedLines, std::uint8_t{0});
    QVERIFY(!s.m.MeasuredDataPresent);
  }
  // Enough lines, one of them empty: no data, no message.
  {
    Shell s;
    s.windows.Script(FormId::BitMapForm, 0, [&] {
      s.m.NumSpeedLines = 3;
      s.m.PointsPerSpeedLine[1] = s.m.PointsPerSpeedLine[3] = 4;
    });
    s.logic.Bitmap1Click();
    QVERIFY(s.prompts.Texts().empty());
    QVERIFY(!s.m.MeasuredDataPresent);
    QCOMPARE(s.Enabled(), StartCommands);
  }
  // Three full lines, relative to the design point and polytropic: made
  // absolute and isentropic, the measured data are present and the first step
  // opens.
  {
    Shell s;
    s.windows.Script(FormId::BitMapForm, 0, [&] {
      s.m.NumSpeedLines = 3;
      for (int i = 1; i <= 3; ++i) {
        // Speeds 0.5, 0.75 and 1.0. The file speeds are filled as well because the real digitizer
        // sets both when it closes.
        s.m.SpeedValues[i] = s.m.FileSpeedValues[i] = 0.25f * (i + 1);
        s.m.PointsPerSpeedLine[i] = 4;
        for (int j = 1; j <= 4; ++j) {
          s.m.MeasuredMassFlow[i][j] = 0.25f * i + 0.5f - 0.0625f * j;
          s.m.MeasuredPressureRatio[i][j] = 0.25f * i + 0.0625f * j;
          s.m.MeasuredEfficiency[i][j] = 0.875f;
        }
      }
      s.m.RelativizedMap = true;
      s.m.PolytropicInput = true;
    });
    s.logic.Bitmap1Click();
    QCOMPARE(s.prompts.Texts(),
             Texts{"Polytropic efficiency input will now be converted to isentropic efficiency."});
    QVERIFY(s.m.MeasuredDataPresent);
    QVERIFY(!s.m.PolytropicInput);
    QVERIFY(!s.m.RelativizedMap);
    // Relative pressure ratios p became (2 - 1) p + 1 with the default design point.
    double lowest = 10;
    for (int j = 1; j <= 4; ++j) lowest = std::min<double>(lowest, s.m.MeasuredPressureRatio[1][j]);
    QCOMPARE(lowest, 1.3125);
    // Relative efficiency 0.875 of the design's polytropic 0.9, then isentropic:
    // a little below that polytropic value.
    QVERIFY(s.m.MeasuredEfficiency[2][2] < 0.7875f && s.m.MeasuredEfficiency[2][2] > 0.76f);
    QCOMPARE(s.m.EditLine, std::uint8_t{1});
    for (Cmd c : {Cmd::EditBtn, Cmd::EditMeasuredData, Cmd::Grid1, Cmd::DefineGridBtn, Cmd::MapTitle1})
      QVERIFY2(s.IsEnabled(c), CmdName(c).data());
  }
}

void CambrelWinLogicTest::AboutShowsTheVersionWithAPoint() {
  Shell s;
  // The date is stored with commas, and the box must show points in their place.
  s.m.CompileDate = "12,05,2024";
  s.logic.About1Click();
  QCOMPARE(s.prompts.Texts(),
           Texts{"Cambrel8.3 - Compiled 12.05.2024\rCompressor maps for performance calculation programs"});
}

void CambrelWinLogicTest::ReferenceCommandEnablesSmoothingWhateverTheTag() {
  for (int tag : {0, 1}) {
    Shell s;
    s.WithMap(4);
    s.m.RelativizedInput = true;
    s.windows.Script(FormId::ReferenceInput, tag);
    // The command hands the dialog's tag back to its caller, who can tell a cancelled dialog from
    // a confirmed one even though the commands are enabled alike.
    QCOMPARE(s.logic.Reference1Click(), tag);
    QCOMPARE(s.windows.Log()[0].placement, Placement::HideMainWindow);
    QVERIFY(!s.m.RelativizedInput);
    QVERIFY(s.m.MeasuredDataPresent);
    for (Cmd c : {Cmd::Smooth1, Cmd::Speed1, Cmd::DrawSpdBtn, Cmd::DrawEffBtn}) QVERIFY2(s.IsEnabled(c), CmdName(c).data());
  }
}

// Runs the tests under a QCoreApplication without a GUI, so no display is needed; windows and
// prompts are the scripted ones.
QTEST_GUILESS_MAIN(CambrelWinLogicTest)
#include "CambrelWinLogicTest.moc"
