// The main window's widgets: every command reachable by its object name and
// switched as the logic says, the history block of the File menu, the
// background picture and the exit confirmation.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

#include "app/CambrelWin.h"
#include "model/TextCodec.h"
#include "model/MapModel.h"
#include "model/Prompts.h"

using namespace cambrel;

namespace {

// The pictures come from the application's source directory, reached by going up from the test
// data directory.
const QString Pictures = QStringLiteral(CAMBREL_TEST_DATA "/../../src/app/pictures");

// Scripted prompts that look at the main window as each one is shown.
class WatchedPrompts : public ScriptedPrompts {
 public:
  // Does nothing until a test sets it, because calling an empty std::function would throw. It
  // receives the prompt's text, or the title for a file box.
  std::function<void(const std::string& text)> Shown = [](const std::string&) {};

  // The hook runs before the base class handles the prompt, so it sees the window as it stands
  // while the user would be reading the text, before any answer has taken effect. The two
  // overrides below keep the same order.
  void Message(const std::string& text, MessageKind kind) override {
    Shown(text);
    ScriptedPrompts::Message(text, kind);
  }
  Answer Ask(const std::string& text, Buttons buttons, MessageKind kind) override {
    Shown(text);
    return ScriptedPrompts::Ask(text, buttons, kind);
  }
  bool OpenFileName(const FileBoxRequest& request, std::string& path) override {
    Shown(request.Title);
    return ScriptedPrompts::OpenFileName(request, path);
  }
};

// A fresh window in its own temporary program directory. The window works on the model, prompts
// and window runner, so win is declared last and destroyed first; programDir is declared first and
// is removed only after everything else has gone.
struct MainWindow {
  QTemporaryDir programDir;
  std::unique_ptr<MapModel> model = NewMapModel();
  WatchedPrompts prompts;
  ScriptedWindowRunner windows;
  std::unique_ptr<TCambrelWin> win;

  // The files are copied before the window is built, since the history items and the first picture
  // are already there when the constructor returns. A null history leaves the directory without
  // HISTORY.HST.
  explicit MainWindow(const char* history = nullptr, bool withPictures = true) {
    if (history) QFile::copy(QString::fromUtf8(history), programDir.filePath("HISTORY.HST"));
    if (withPictures)
      for (const char* p : {"CambrelRoughText.jpg", "CambrelSmoothText.jpg"})
        QFile::copy(Pictures + "/" + p, programDir.filePath(p));
    win = std::make_unique<TCambrelWin>(*model, prompts, windows, std::vector<std::string>{},
                                        programDir.path().toStdString());
  }
  CambrelWinLogic& Logic() { return win->Logic(); }
  // The widget the user clicks for a command.
  bool Reachable(Cmd c) const {
    // A command's button decides alone when there is one. Otherwise the command must have an
    // action, as the pointer is used without a test.
    if (QPushButton* b = win->Button(c)) return b->isEnabled();
    QAction* a = win->Action(c);
    if (!a->isEnabled()) return false;
    // An item of a submenu is reachable only while the submenu is.
    if (c == Cmd::Speed1 || c == Cmd::Efficiency1 || c == Cmd::Secondary1) return win->Action(Cmd::Smooth1)->isEnabled();
    return true;
  }
  QList<QAction*> FileMenu() const { return win->findChild<QMenu*>("File1")->actions(); }
};

}  // namespace

// QtTest runs the private slots as tests in the order declared, with init and cleanup around each
// one.
class CambrelWinTest : public QObject {
  Q_OBJECT
 private slots:
  // The working directory belongs to the whole process, so a test that changes it would otherwise
  // affect the tests after it.
  void init() { startDir_ = QDir::currentPath(); }
  void cleanup() { QDir::setCurrent(startDir_); }

  void FormLayout();
  void PictureDecodedOnceAtTheSizeShown();
  void WidgetsFollowTheCommandSwitches();
  void HistoryBlockOfTheFileMenu();
  void ExitAsksFirst();
  void CommandsRunFromTheirButtons();
  void MissingPictureRaises();
  void TheMapInMemoryIsShownBehindEveryPrompt();

 private:
  QString startDir_;
};

void CambrelWinTest::FormLayout() {
  MainWindow w;
  QCOMPARE(w.win->objectName(), QStringLiteral("CambrelWin"));
  QCOMPARE(w.win->windowTitle(), QStringLiteral("Cambrel 8.3 - Compressor Maps for Performance Calcualtion Programs"));
  QCOMPARE(w.win->size(), QSize(1024, 768));
  QCOMPARE(w.win->property("HelpContext").toInt(), 10);
  QCOMPARE(w.win->findChild<QWidget*>("Panel1")->width(), 217);
  // The window is not shown here, so isVisible() would be false for every child. isVisibleTo()
  // tells whether the grid would appear once the window does.
  QVERIFY(!w.win->findChild<QWidget*>("StringGrid1")->isVisibleTo(w.win.get()));
  QVERIFY(!w.win->Image1()->pixmap().isNull());
  for (int i = 0; i < 3; ++i) QCOMPARE(w.win->StatusPanel(i)->text(), QString());
  QCOMPARE(w.win->StatusPanel(0)->width(), 217);
  // The menu bar: the menus and the commands on the bar itself, in order.
  QStringList bar;
  for (QAction* a : w.win->menuBar()->actions()) bar << a->text();
  QCOMPARE(bar, (QStringList{"&File", "&Edit", "&Units", "&Reference", "&Grid", "&Interpolate", "&Smooth",
                             "S&urge Line", "&Pictures", "&Output", "O&ptions...", "&Help"}));
  QCOMPARE(w.win->Button(Cmd::ReadMeaBtn)->toolTip(), QStringLiteral("read measured data with isentropic efficiency"));
  QCOMPARE(w.win->Button(Cmd::CloseBtn)->text(), QStringLiteral("Exit Program"));
}

// Walks the commands by number from 0 to CmdCount - 1, so the names are gathered in the order of
// Cmd, and the expected list depends on that order as well as on the switches.
void CambrelWinTest::WidgetsFollowTheCommandSwitches() {
  MainWindow w;
  QStringList reachable;
  for (std::size_t i = 0; i < CmdCount; ++i) {
    Cmd c = static_cast<Cmd>(i);
    // The length is passed with the pointer, so the name need not end in a null character.
    const QString name = QString::fromLatin1(CmdName(c).data(), static_cast<int>(CmdName(c).size()));
    // The cast gives both branches a common type; a QPushButton pointer and a QAction pointer have
    // none of their own.
    QObject* widget = w.win->Button(c) ? static_cast<QObject*>(w.win->Button(c)) : w.win->Action(c);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->objectName(), name);
    // The lookup by name also proves that the widget belongs to the window's object tree.
    QVERIFY(w.win->findChild<QObject*>(name));
    if (w.Reachable(c)) reachable << name;
  }
  QCOMPARE(reachable, (QStringList{"NewMeasuredData", "NewCycleData", "isentropicEfficiency1",
                                   "polytropicEfficiency1", "MeasuredSmoothData1", "Bitmap1", "ReadCyclanMap",
                                   "ReadSynthesisTables", "MeasuredPropData", "CycleData1", "Measured1", "Exit1",
                                   "EditFile", "SI1", "US1", "Options1", "Help2", "About1", "ReadMeaBtn",
                                   "ReadMeaSmoothBtn", "ConvertToUSBtn", "CloseBtn"}));
  QVERIFY(w.win->Action(Cmd::SI1)->isChecked());
  QVERIFY(!w.win->Action(Cmd::US1)->isChecked());
  // The unit system changes only when its command changes it.
  w.win->Action(Cmd::SI1)->trigger();
  // Triggering a checkable action on its own flips its mark, so choosing the system already in
  // force could clear it. The mark has to stay.
  QVERIFY(w.win->Action(Cmd::SI1)->isChecked());
}

void CambrelWinTest::HistoryBlockOfTheFileMenu() {
  MainWindow w(CAMBREL_TEST_DATA "/app/history-12-entries/HISTORY.HST");
  const auto& items = w.win->HistoryItems();
  QCOMPARE(items.size(), std::size_t{9});
  // Item i carries the number i + 1 as its shortcut, and the middle of the path is shortened to
  // "...", leaving the drive, the last directory and the file name.
  QCOMPARE(items[0]->text(), QStringLiteral("&1 C:\\...\\set01\\compressor01.MEA"));
  QCOMPARE(items[8]->text(), QStringLiteral("&9 C:\\...\\set09\\compressor09.MEA"));
  QCOMPARE(items[8]->objectName(), QStringLiteral("History9"));
  // Between N2 and Exit, closed by N_Hist.
  QStringList names;
  for (QAction* a : w.FileMenu()) names << a->objectName();
  const int n2 = names.indexOf("N2");
  // Eleven names follow N2: nine history items, the separator N_Hist and Exit1.
  QCOMPARE(names.mid(n2 + 1, 11), (QStringList{"History1", "History2", "History3", "History4", "History5",
                                               "History6", "History7", "History8", "History9", "N_Hist", "Exit1"}));

  // No history: no block.
  MainWindow empty;
  QVERIFY(empty.win->HistoryItems().empty());
  QVERIFY(!empty.win->findChild<QAction*>("N_Hist"));
}

void CambrelWinTest::ExitAsksFirst() {
  MainWindow w(CAMBREL_TEST_DATA "/app/history-mixed.HST");
  w.win->show();
  // Answers are queued before the click, because the command runs and asks within click() itself.
  w.prompts.AnswerNext(Answer::No);
  w.win->Button(Cmd::CloseBtn)->click();
  QCOMPARE(w.prompts.Texts(), std::vector<std::string>{"Exit Cambrel ?"});
  QVERIFY(w.win->isVisible());

  // A name Windows-1252 cannot hold ("/maps/mapy łopatki/ø中.MEA") shows and
  // is kept as the file system spells it.
  const std::string name = "/maps/mapy \xC5\x82opatki/\xC3\xB8\xE4\xB8\xAD.MEA";
  w.model->MeasuredFileName = name;
  w.Logic().status.SetText(2, name);
  w.win->SyncWithLogic();
  // The bytes C5 82, C3 B8 and E4 B8 AD in name are the UTF-8 forms of U+0142, U+00F8 and U+4E2D.
  QCOMPARE(w.win->StatusPanel(2)->text(), QString::fromUtf8("/maps/mapy \u0142opatki/\u00F8\u4E2D.MEA"));
  w.prompts.AnswerNext(Answer::Yes);
  w.win->Action(Cmd::Exit1)->trigger();
  QVERIFY(!w.win->isVisible());
  QFile history(w.programDir.filePath("HISTORY.HST"));
  QVERIFY(history.open(QIODevice::ReadOnly));
  // The file is opened without text translation and readLine() keeps the line end, so the
  // comparison covers the exact bytes, CR LF included. The current map must be the first line,
  // ahead of the entries copied in at the start.
  QVERIFY(history.readLine() == QByteArray::fromStdString(name + "\r\n"));
}

void CambrelWinTest::PictureDecodedOnceAtTheSizeShown() {
  MainWindow w;
  const QPixmap created = w.win->Image1()->pixmap();
  QCOMPARE(created.size(), w.win->Image1()->size());
  w.win->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.win.get()));
  QCOMPARE(w.win->Image1()->size(), created.size());
  // Equal sizes would not reveal a second decoding at the same size. The cache key changes when
  // the pixmap is replaced or altered, while the copy held in created keeps the original key.
  QCOMPARE(w.win->Image1()->pixmap().cacheKey(), created.cacheKey());
}

void CambrelWinTest::CommandsRunFromTheirButtons() {
  MainWindow w;
  MapModel& m = *w.model;
  // Setting the model directly stands in for reading a map with four speed lines.
  m.NumSpeedLines = 4;
  m.MeasuredDataPresent = true;
  m.SmoothDataPresent = false;
  const QImage rough = w.win->Image1()->pixmap().toImage();
  // Enable changes only the logic's switch. SyncWithLogic must carry it to the button, since
  // click() does nothing on a disabled one.
  w.Logic().commands.Enable(Cmd::ReferenceBtn);
  w.win->SyncWithLogic();
  // The callback runs when the form is opened and enters the value a user would type there.
  w.windows.Script(FormId::ReferenceInput, 0, [&] { m.RefSpeed = 1.0; });
  w.win->Button(Cmd::ReferenceBtn)->click();
  QVERIFY(w.win->Button(Cmd::DrawSpdBtn)->isEnabled());
  QVERIFY(w.win->Action(Cmd::Speed1)->isEnabled());
  QVERIFY(!w.win->Button(Cmd::PlotBtn)->isEnabled());

  w.win->Action(Cmd::Speed1)->trigger();
  QCOMPARE(w.windows.Order(), (std::vector<FormId>{FormId::ReferenceInput, FormId::MassFlowDef}));
  QVERIFY(w.win->Button(Cmd::PlotBtn)->isEnabled());
  QVERIFY(w.win->Button(Cmd::SecondaryBtn)->isEnabled());
  // The smooth-state picture replaced the rough one.
  QVERIFY(w.win->Image1()->pixmap().toImage() != rough);

  // A title edited shows in the status bar.
  w.prompts.InputNext("Axial compressor");
  w.win->Action(Cmd::MapTitle1)->trigger();
  QCOMPARE(w.win->StatusPanel(1)->text(), QStringLiteral("Axial compressor"));
}

void CambrelWinTest::MissingPictureRaises() {
  MainWindow w(nullptr, false);
  w.model->NumSpeedLines = 4;
  w.model->MeasuredDataPresent = true;
  w.model->RefSpeed = 1.0;
  w.Logic().commands.Enable(Cmd::DrawSpdBtn);
  w.win->SyncWithLogic();
  // The window was built without its pictures and did not fail; the exception comes only when this
  // command needs one.
  QVERIFY_THROWS_EXCEPTION(std::runtime_error, w.win->Button(Cmd::DrawSpdBtn)->click());
  // The widgets still show the commands that were switched before the failure.
  QVERIFY(w.win->Button(Cmd::DrawEffBtn)->isEnabled());
}

// Whatever a command has done when it asks, or when a window it opened
// returns, the main window shows: its commands switched and its status bar
// as the map in memory has them.
void CambrelWinTest::TheMapInMemoryIsShownBehindEveryPrompt() {
  MainWindow w;
  CambrelWinLogic& logic = w.Logic();
  QStringList faults;
  // Mismatches are collected instead of checked on the spot, because QVERIFY in a lambda would
  // return from the lambda only and let the test go on. The list is checked at the end.
  w.prompts.Shown = [&](const std::string& text) {
    for (std::size_t i = 0; i < CmdCount; ++i) {
      const Cmd c = static_cast<Cmd>(i);
      QWidget* button = w.win->Button(c);
      QAction* action = w.win->Action(c);
      // A command may lack a button or an action, so each is tested for null. The action of
      // Smooth1 is left out of the comparison; its button, if any, is still compared.
      if ((button && button->isEnabled() != logic.commands.IsEnabled(c)) ||
          (action && c != Cmd::Smooth1 && action->isEnabled() != logic.commands.IsEnabled(c)))
        faults << QString::fromStdString(text) + QStringLiteral(": ") +
                      QString::fromLatin1(CmdName(c).data(), static_cast<int>(CmdName(c).size()));
    }
    for (int i = 0; i < 3; ++i)
      if (w.win->StatusPanel(i)->text().toStdString() != ShownTextToUtf8(logic.status.text[static_cast<std::size_t>(i)]))
        faults << QString::fromStdString(text) + QStringLiteral(": status panel ") + QString::number(i);
  };
  const std::string example = CAMBREL_TEST_DATA "/../../examples/axi5.MEA";
  // A map read first: its commands and its title are shown.
  w.prompts.FileNext(example);
  // Called on the logic and not through a widget, so no click or trigger handler can be what
  // brings the widgets up to date.
  logic.isentropicEfficiency1Click();
  QVERIFY(logic.model->MeasuredDataPresent);
  // The digitizer left with two lines: the map read before is gone.
  w.prompts.AnswerNext(Answer::Yes);
  w.windows.Script(FormId::MapTitleForm, 0, [&] { logic.model->MapTitle = "Digitized"; });
  w.windows.Script(FormId::BitMapForm, 0, [&] {
    MapModel& m = logic.model;
    // Two lines, one short of the three that the error message asks for.
    m.NumSpeedLines = 2;
    for (int i = 1; i <= 2; ++i) {
      m.SpeedValues[i] = static_cast<float>(0.5 * i);
      m.PointsPerSpeedLine[i] = 3;
      for (int j = 1; j <= 3; ++j) {
        m.MeasuredMassFlow[i][j] = static_cast<float>(i + 0.25 * j);
        m.MeasuredPressureRatio[i][j] = static_cast<float>(1 + 0.5 * i - 0.125 * j);
        m.MeasuredEfficiency[i][j] = 0.8125f;
      }
    }
  });
  logic.Bitmap1Click();
  const std::vector<std::string> texts = w.prompts.Texts();
  // Other prompts are recorded too, so the message is searched for among them; it must match
  // whole, carriage return included.
  QVERIFY(std::find(texts.begin(), texts.end(), "Error\rYou need at least 3 lines.") != texts.end());
  QVERIFY(!logic.commands.IsEnabled(Cmd::DefineGridBtn));
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Supplies main() with the application object the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(CambrelWinTest)
#include "CambrelWinTest.moc"
