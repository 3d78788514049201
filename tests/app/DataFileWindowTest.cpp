// The data-file commands in the real windows: the speed-value table beside
// the question, the recent-files items of the File menu, and the whole
// program started on a file, which loads it or ends with the halt code.

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "FileCommandsFixture.h"
#include "app/CambrelApplication.h"
#include "app/CambrelProgram.h"
#include "app/CambrelWin.h"

using namespace cambrel;

namespace {

// Checks the data-file commands in two set-ups: a main window built around scripted prompts, and
// the whole program with its event loop. In the first, a test triggers a command and then reads
// the model, the status panels and the texts shown; the speed table is noted while the question is
// open, since it is hidden again afterwards. In the second, Run() blocks, so it is ended either by
// a timer set beforehand or by the program's own halt.
const std::string Pictures = CAMBREL_TEST_DATA "/../../src/app/pictures";

// Notes what the main window shows while a question is open.
class WatchingPrompts : public ScriptedPrompts {
 public:
  // Takes its notes first and then lets the base class give the queued answer. Rows are appended,
  // so a second question would add its rows to those of the first.
  Answer Ask(const std::string& text, Buttons buttons, MessageKind kind) override {
    if (grid) {
      // The window is not shown in these tests, so isVisible() would be false whatever the table
      // does; isVisibleTo() tells whether it would appear along with its window.
      gridVisible = grid->isVisibleTo(grid->window());
      header = grid->horizontalHeaderItem(0)->text() + "|" + grid->horizontalHeaderItem(1)->text();
      for (int r = 0; r < grid->rowCount(); ++r)
        rows << (grid->item(r, 0)->text() + "|" + grid->item(r, 1)->text());
    }
    return ScriptedPrompts::Ask(text, buttons, kind);
  }
  // Not owned, and null until the main window exists; questions asked before that are passed on
  // without notes.
  QTableWidget* grid = nullptr;
  bool gridVisible = false;
  QString header;
  QStringList rows;
};

// `win` comes last so that it is destroyed first, while the model, prompts and windows it was
// built on still exist. The pictures are copied before the window is built on that folder.
struct MainWindow {
  QTemporaryDir programDir;
  std::unique_ptr<MapModel> model = NewMapModel();
  WatchingPrompts prompts;
  ScriptedWindowRunner windows;
  std::unique_ptr<TCambrelWin> win;
  MainWindow() {
    for (const char* p : {"CambrelRoughText.jpg", "CambrelSmoothText.jpg"})
      QFile::copy(QString::fromStdString(Pictures) + "/" + p, programDir.filePath(p));
    win = std::make_unique<TCambrelWin>(*model, prompts, windows, std::vector<std::string>{},
                                        programDir.path().toStdString());
    prompts.grid = win->StringGrid1();
  }
  QStringList Panels() const {
    return {win->StatusPanel(0)->text(), win->StatusPanel(1)->text(), win->StatusPanel(2)->text()};
  }
};

}  // namespace

class DataFileWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls init and cleanup around each test. The current directory belongs to the whole
  // process, so a change made by one test would otherwise carry over to the next.
  void init() { startDir_ = QDir::currentPath(); }
  void cleanup() { QDir::setCurrent(startDir_); }

  void SpeedValuesAreShownBesideTheQuestion();
  void HistoryItemOfTheFileMenuOpensTheFile();
  void ProgramStartedOnAFile();
  void ProgramStartedOnAFileWithoutSmoothLinesHalts();

 private:
  QString startDir_;
};

void DataFileWindowTest::SpeedValuesAreShownBesideTheQuestion() {
  MainWindow w;
  // Files and answers have to be queued before the action that uses them, since the command has
  // done its work by the time trigger() returns.
  w.prompts.FileNext(Data("app/speed-moved/three-lines.MEA"));
  w.win->Action(Cmd::isentropicEfficiency1)->trigger();
  w.prompts.FileNext(Data("app/speed-moved/three-lines.SMO"));
  w.prompts.AnswerNext(Answer::Yes);
  w.win->Action(Cmd::ReadSmoothLines)->trigger();
  QCOMPARE(w.prompts.Texts(), Texts{"Employ the new speed values?"});
  QVERIFY(w.prompts.gridVisible);
  QCOMPARE(w.prompts.header, QStringLiteral("old|new"));
  QCOMPARE(w.prompts.rows.size(), 3);
  // The first line has the old value 0.5 and an empty new cell; the second moves from 0.75 to a
  // number of which only the leading 0.781 is compared.
  QCOMPARE(w.prompts.rows[0], QStringLiteral("0.5|"));
  QVERIFY(w.prompts.rows[1].startsWith(QStringLiteral("0.75|0.781")));
  QVERIFY(!w.win->StringGrid1()->isVisibleTo(w.win.get()));
  // Accepted: the smooth data are in, and their commands with them.
  QVERIFY(w.model->SmoothDataPresent);
  QVERIFY(w.win->Action(Cmd::Speed1)->isEnabled());
  QVERIFY(w.win->Button(Cmd::OutPutBtn)->isEnabled());
}

void DataFileWindowTest::HistoryItemOfTheFileMenuOpensTheFile() {
  MainWindow w;
  QTemporaryDir maps;
  const QString mea = maps.filePath("three-lines.MEA");
  QVERIFY(QFile::copy(QString::fromStdString(Data("app/pair/three-lines.MEA")), mea));
  QVERIFY(QFile::copy(QString::fromStdString(Data("app/pair/three-lines.SMO")), maps.filePath("three-lines.SMO")));
  w.win->Logic().AddToHistory(mea.toStdString());
  w.win->Logic().AddToHistory("/elsewhere/other.MEA");
  // The history was changed through the logic, so the menu is brought up to date before its items
  // are read.
  w.win->SyncWithLogic();
  QCOMPARE(w.win->HistoryItems().size(), std::size_t{1});  // the newest is not listed until the next one
  w.win->HistoryItems()[0]->trigger();
  QVERIFY(w.prompts.Texts().empty());
  QVERIFY(w.model->SmoothDataPresent);
  QCOMPARE(w.Panels(), (QStringList{"Compressor Map - SI Units", "Three lines for the beta grid",
                                    maps.filePath("three-lines.SMO") + " "}));
  QVERIFY(w.win->Button(Cmd::ReferenceBtn)->isEnabled());
  QVERIFY(w.win->Action(Cmd::Grid1)->isEnabled());
}

void DataFileWindowTest::ProgramStartedOnAFile() {
  QTemporaryDir maps;
  const QString mea = maps.filePath("three-lines.MEA");
  QVERIFY(QFile::copy(QString::fromStdString(Data("app/pair/three-lines.MEA")), mea));
  QVERIFY(QFile::copy(QString::fromStdString(Data("app/pair/three-lines.SMO")), maps.filePath("three-lines.SMO")));
  ScriptedPrompts prompts;
  CambrelProgram program(prompts, {mea.toStdString()}, Pictures);
  QVERIFY(!program.Halted());
  QStringList panels;
  // Set up before Run(), which blocks until exit(). The outer timer fires once the event loop runs
  // and only then queues the inner one, so the panels are read a turn later. Capturing locals by
  // reference holds because Run() returns before they go out of scope.
  QTimer::singleShot(0, [&] {
    // After the first activation's work.
    QTimer::singleShot(0, [&] {
      TCambrelWin& main = program.MainWindow();
      panels = {main.StatusPanel(0)->text(), main.StatusPanel(1)->text(), main.StatusPanel(2)->text()};
      QCoreApplication::exit(0);
    });
  });
  QCOMPARE(program.Run(), 0);
  QVERIFY(prompts.Texts().empty());
  QVERIFY(program.Model().SmoothDataPresent);
  QCOMPARE(panels, (QStringList{"Compressor Map - SI Units", "Three lines for the beta grid",
                                maps.filePath("three-lines.SMO") + " "}));
  // The commands set the axis titles that every window's diagrams share.
  program.MainWindow().Logic().Dispatch(Cmd::US1);
  QCOMPARE(program.AxisTexts().WorkAxisText, std::string("Spec. Work [BTU/(lbm*R)]"));
}

void DataFileWindowTest::ProgramStartedOnAFileWithoutSmoothLinesHalts() {
  ScriptedPrompts prompts;
  const std::string mea = Data("mea/compressor.MEA");
  CambrelProgram program(prompts, {mea}, Pictures);
  QCOMPARE(program.Run(), CambrelWinLogic::HaltExitCode);
  // The expected name is the .MEA path with the other extension. The failed open gives two
  // messages, with \r between their lines, and the halt makes Run() return without a timer.
  const std::string smo = Data("mea/compressor.SMO");
  QCOMPARE(prompts.Texts(), (Texts{"Can not open\r" + smo, "Error while reading\r" + smo + "\rProgram halted"}));
  QVERIFY(program.Model().ProgramClosing);
}

// QTEST_MAIN would create a plain QApplication; here the tests run under a CambrelApplication,
// which must exist before the first widget. qExec returns the number of failures, which becomes
// the exit code.
int main(int argc, char* argv[]) {
  CambrelApplication app(argc, argv);
  DataFileWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "DataFileWindowTest.moc"
