// The real window runner: the main window hides while a work window runs and
// comes back however the window ends.

#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

#include "ui/QtWindowRunner.h"

using namespace cambrel;

namespace {

// Runs a real dialog through the runner and looks at the main window during and after the run.
// ShowModal() finds the dialog by the FormId it was registered under and hands back its Tag. The
// dialog can throw from exec() instead of running, which tests the way back when no normal return
// happens.
class TestWindow : public QDialog {
 public:
  int Tag = 0;
  bool throwOnExec = false;
  int exec() override {
    if (throwOnExec) throw std::runtime_error("window failed");
    return QDialog::exec();
  }
};

}  // namespace

class QtWindowRunnerTest : public QObject {
  Q_OBJECT
 private slots:
  void WorkWindowHidesTheMainWindowWhileItRuns();
  void MainWindowComesBackAfterAnException();
};

void QtWindowRunnerTest::WorkWindowHidesTheMainWindowWhileItRuns() {
  QWidget main;
  main.show();
  TestWindow dialog;
  QtWindowRunner runner;
  runner.SetMainWindow(&main);
  runner.Register(FormId::SynOut, dialog);

  for (auto [placement, visibleWhileRunning] :
       {std::pair{Placement::HideMainWindow, false}, std::pair{Placement::OverMainWindow, true}}) {
    // Starts as the wrong answer, so a callback that never ran fails the comparison.
    bool seen = !visibleWhileRunning;
    // The timer fires inside the event loop of exec(), the one moment when the main window's state
    // while running can be seen; reject() then ends that loop.
    QTimer::singleShot(0, &dialog, [&] {
      seen = main.isVisible();
      dialog.Tag = 1;
      dialog.reject();
    });
    QCOMPARE(runner.ShowModal(FormId::SynOut, placement), 1);
    QCOMPARE(seen, visibleWhileRunning);
    QVERIFY(main.isVisible());
  }
  // No window was registered for PlotForm.
  QVERIFY_THROWS_EXCEPTION(std::logic_error, runner.ShowModal(FormId::PlotForm, Placement::HideMainWindow));
}

void QtWindowRunnerTest::MainWindowComesBackAfterAnException() {
  QWidget main;
  main.show();
  TestWindow dialog;
  dialog.throwOnExec = true;
  QtWindowRunner runner;
  runner.SetMainWindow(&main);
  runner.Register(FormId::MassFlowDef, dialog);
  QVERIFY_THROWS_EXCEPTION(std::runtime_error, runner.ShowModal(FormId::MassFlowDef, Placement::HideMainWindow));
  QVERIFY(main.isVisible());
}

QTEST_MAIN(QtWindowRunnerTest)
#include "QtWindowRunnerTest.moc"
