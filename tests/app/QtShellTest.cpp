// The Qt layers of the shell: the exception handler of the application, help
// inside the program's windows, the cross-hair cursor, the pictures and the
// whole start-up.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "../ui/WindowFixture.h"
#include "app/CambrelApplication.h"
#include "app/CambrelProgram.h"
#include "ui/core/HelpTopics.h"
#include "ui/HelpWindow.h"
#include "app/Pictures.h"
#include "model/MapModel.h"
#include "model/Prompts.h"

using namespace cambrel;

namespace {

const std::string Pictures = CAMBREL_TEST_DATA "/../../src/app/pictures";

}  // namespace

class QtShellTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { startDir_ = QDir::currentPath(); }
  void cleanup() { QDir::setCurrent(startDir_); }

  void ExceptionsFromHandlersAreShown();
  void F1ShowsTheWindowsTopic();
  void HairCrossCursor();
  void PicturesAreReadThroughTheImageReader();
  void StartUpCreatesEveryWindowOnce();
  void StartUpHaltsOnAMissingDataDirectory();
  void HaltAtActivationEndsTheLoopWithItsCode();

 private:
  QString startDir_;
};

void QtShellTest::ExceptionsFromHandlersAreShown() {
  auto* app = static_cast<CambrelApplication*>(QCoreApplication::instance());
  ScriptedPrompts prompts;
  app->SetPrompter(&prompts);
  bool after = false;
  QTimer::singleShot(0, [] { throw std::runtime_error("Disk full\rTry again"); });
  QTimer::singleShot(0, [] { throw 42; });
  QTimer::singleShot(0, [&] { after = true; });
  QTRY_VERIFY(after);  // the program goes on
  app->SetPrompter(nullptr);
  QCOMPARE(prompts.Texts(), (std::vector<std::string>{"Disk full\rTry again", "Unknown error"}));
}

void QtShellTest::F1ShowsTheWindowsTopic() {
  HelpWindow help;
  HelpKeyFilter keys([&](int topic) { help.ShowTopic(topic); });
  test::WindowFixture<TReferenceInput> w;
  TReferenceInput& window = w.form;
  window.show();
  QTest::keyClick(&window, Qt::Key_F1);
  QCOMPARE(help.CurrentTopic(), HelpTopic::ReferenceInput);
  QVERIFY(help.isVisible());
}

void QtShellTest::HairCrossCursor() {
  auto* app = static_cast<CambrelApplication*>(QCoreApplication::instance());
  const QCursor& c = app->HairCross();
  QCOMPARE(c.shape(), Qt::BitmapCursor);
  QCOMPARE(c.hotSpot(), QPoint(16, 16));
  QImage img = c.pixmap().toImage();
  QCOMPARE(img.size(), QSize(32, 32));
  QCOMPARE(qAlpha(img.pixel(16, 16)), 0);  // the picked point stays visible
  QCOMPARE(img.pixelColor(4, 16), QColor(Qt::black));
  QCOMPARE(img.pixelColor(16, 27), QColor(Qt::black));
}

void QtShellTest::PicturesAreReadThroughTheImageReader() {
  QCOMPARE(ReadPicture(SplashPictureResource).size(), QSize(418, 293));
  QVERIFY(!ReadPicture(QString::fromStdString(Pictures + "/CambrelSmoothText.jpg")).isNull());
  try {
    ReadPicture("/nonexistent/CambrelSmoothText.jpg");
    QFAIL("no exception");
  } catch (const std::runtime_error& e) {
    QVERIFY(std::string(e.what()).starts_with("Cannot read the picture /nonexistent/CambrelSmoothText.jpg\r"));
  }
}

void QtShellTest::StartUpCreatesEveryWindowOnce() {
  ScriptedPrompts prompts;
  CambrelProgram program(prompts, {}, Pictures);
  QVERIFY(!program.Halted());
  QVERIFY(prompts.Log().empty());
  QCOMPARE(program.MainWindow().objectName(), QStringLiteral("CambrelWin"));
  for (int i = 0; i <= static_cast<int>(FormId::InnerEffMap); ++i) {
    FormId id = static_cast<FormId>(i);
    QDialog* form = program.Windows().Form(id);
    QVERIFY2(form, FormName(id).data());
    QCOMPARE(form->objectName().toStdString(), std::string(FormName(id)));
    QVERIFY(form->property("HelpContext").toInt() > 0);
  }
  // No window not shown has drawn its pictures: none has set the shared
  // marker colour or a heading that another window's picture shows.
  QCOMPARE(program.Model().SymbolFillColor, 0x00FFFFu);  // yellow, as the start set it
  QVERIFY(program.PlotSettings().DataPlotTitle2.empty());
  TSplashScreen* second = program.Forms().SplashScreen.get();
  QVERIFY(second && !second->isVisible());
  QCOMPARE(second->size(), QSize(418, 293));
  QVERIFY(second->windowFlags() & Qt::FramelessWindowHint);
  // Its picture is in place when the window has been created.
  QCOMPARE(second->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().size(), QSize(418, 293));
  // The first splash goes when the message loop first runs.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "SplashScreen") QVERIFY(w == program.Forms().SplashScreen.get());
  QCOMPARE(program.Model().ProgramDir, Pictures);

  // A work window hides the main window; the reference window, left through
  // Ignore after its input error (no map), reports the cancel.
  program.MainWindow().show();
  prompts.AnswerNext(Answer::Ignore);
  QTimer::singleShot(0, [&] {
    QDialog* w = program.Windows().Form(FormId::ReferenceInput);
    QVERIFY(w->isVisible());
    QVERIFY(!program.MainWindow().isVisible());
    // Help asked for inside a modal window belongs to it (and must not be
    // deleted twice when the program ends).
    program.Help().ShowTopic(HelpTopic::ReferenceInput);
    QCOMPARE(program.Help().parentWidget(), w);
    w->findChild<QPushButton*>("SpeedButton1")->click();
  });
  QCOMPARE(program.MainWindow().Logic().Reference1Click(), 1);
  QVERIFY(program.MainWindow().isVisible());
}

void QtShellTest::StartUpHaltsOnAMissingDataDirectory() {
  ScriptedPrompts prompts;
  CambrelProgram program(prompts, {"/nonexistent/maps"}, Pictures);
  QVERIFY(program.Halted());
  QCOMPARE(prompts.Texts().size(), std::size_t{1});
  QVERIFY(prompts.Texts()[0].starts_with("Stop: Path to map files /nonexistent/maps not found\r"));
  QCOMPARE(program.Run(), 1);
  QVERIFY(!program.MainWindow().isVisible());
}

void QtShellTest::HaltAtActivationEndsTheLoopWithItsCode() {
  ScriptedPrompts prompts;
  CambrelProgram program(prompts, {}, Pictures);
  TCambrelWin& main = program.MainWindow();
  QTimer::singleShot(0, [&] {
    // As a file named on the command line that cannot be loaded does.
    main.Logic().TerminateApplication();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&main, &activate);
  });
  QCOMPARE(program.Run(), CambrelWinLogic::HaltExitCode);
  QVERIFY(program.Model().ProgramClosing);
}

int main(int argc, char* argv[]) {
  CambrelApplication app(argc, argv);
  QtShellTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "QtShellTest.moc"
